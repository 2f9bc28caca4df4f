#!/usr/bin/env bash
# The Emacs recorder as an Emacs package, in the form GNU ELPA asks for: both files byte-compile
# without a warning, checkdoc finds nothing in them, package-lint (Debian's elpa-package-lint)
# finds nothing in the package whose main file is qelstat.el, and its Version header is the
# project's version.
# Usage: emacs-package.sh LISP_DIR VERSION   (LISP_DIR: qelstat.el beside qelstat-languages.el)
set -uo pipefail

lisp_dir=$(realpath "$1")
version=$2
files=(qelstat.el qelstat-languages.el)

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

command -v emacs >/dev/null || { echo "FAIL: emacs is not installed"; exit 1; }
# Copies: the byte-compiled files stay out of the staged package.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for file in "${files[@]}"; do
    cp "$lisp_dir/$file" "$tmp/" || fail "no $file in $lisp_dir"
done
cd "$tmp" || exit 1

echo "== byte-compile"
emacs -Q --batch -L . --eval '(setq byte-compile-error-on-warn t)' \
    -f batch-byte-compile qelstat-languages.el qelstat.el || fail "byte-compiling gave warnings or errors"

echo "== checkdoc"
out=$(emacs -Q --batch -L . \
    --eval '(dolist (file command-line-args-left) (checkdoc-file file))' "${files[@]}" 2>&1)
[ -z "$out" ] || fail "checkdoc: $out"

echo "== package-lint"
# Not -Q: Emacs activates the packages installed in its site-lisp elpa folder, package-lint's.
out=$(HOME=$tmp emacs --batch -L . --eval "(require 'package-lint)" \
    --eval '(setq package-lint-main-file "qelstat.el")' \
    -f package-lint-batch-and-exit "${files[@]}" 2>&1) || fail "package-lint: $out"
grep -E '^[^ ]+\.el:[0-9]+:[0-9]+: ' <<<"$out" && fail "package-lint reported the lines above"

echo "== the package's version"
header=$(sed -nE 's/^;; Version: (.*)$/\1/p' qelstat.el)
[ "$header" = "$version" ] || fail "qelstat.el's Version is '$header', the project's $version"

[ "$failures" = 0 ] || exit 1
echo PASS
