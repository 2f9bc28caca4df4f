#!/usr/bin/env bash
# The language table as the build stages it for each editor: the editor loads it from the
# staged package and names C++ and Markdown by it; the Emacs library byte-compiles without a
# warning and passes checkdoc.
# Usage: staged-languages-test.sh vim|nvim|emacs|json PACKAGE_DIR|LISP_DIR|JSON_FILE
set -uo pipefail

editor=$1
place=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

case $editor in
vim)
    [ -s "$place/autoload/qelstat/languages.vim" ] || fail "no languages.vim in $place"
    vim -u NONE -i NONE -N -es --cmd "set rtp^=$place" \
        -c "let t = qelstat#languages#table()" \
        -c "call writefile([t.filetype.cpp, t.extension.md, t.filename['CMakeLists.txt']], '$work/out')" \
        -c 'qall!' </dev/null || fail "vim could not read the table"
    ;;
nvim)
    [ -s "$place/lua/qelstat/languages.lua" ] || fail "no languages.lua in $place"
    nvim --headless -u NONE -i NONE --cmd "set rtp^=$place" \
        -c "lua local t = require('qelstat.languages')
            vim.fn.writefile({ t.filetype.cpp, t.extension.md, t.filename['CMakeLists.txt'] }, '$work/out')" \
        -c 'qall!' </dev/null || fail "nvim could not read the table"
    ;;
emacs)
    lisp=$place/qelstat-languages.el
    [ -s "$lisp" ] || fail "no qelstat-languages.el in $place"
    # A copy is compiled, so that no .elc is left beside the staged source.
    cp "$lisp" "$work/" || fail "cannot copy $lisp"
    emacs -Q --batch --eval "(progn
          (setq byte-compile-error-on-warn t)
          (unless (byte-compile-file \"$work/qelstat-languages.el\") (kill-emacs 1))
          (require 'checkdoc)
          (checkdoc-file \"$work/qelstat-languages.el\"))" >"$work/compile.out" 2>&1 ||
        { cat "$work/compile.out"; fail "byte-compiling the library"; }
    grep -E 'Warning|Error|qelstat-languages.el:[0-9]+' "$work/compile.out" &&
        fail "the library is not clean"
    emacs -Q --batch -L "$place" --eval "(progn (require 'qelstat-languages)
          (with-temp-file \"$work/out\"
            (insert (cdr (assq 'c++-ts-mode qelstat-languages-by-mode)) \"\\n\"
                    (cdr (assoc \"md\" qelstat-languages-by-extension)) \"\\n\"
                    (cdr (assoc \"CMakeLists.txt\" qelstat-languages-by-filename)) \"\\n\")))" ||
        fail "emacs could not read the table"
    ;;
json)
    [ -s "$place" ] || fail "no $place"
    python3 -c 'import json, sys
t = json.load(open(sys.argv[1], encoding="utf-8"))
open(sys.argv[2], "w").write("\n".join([t["languageId"]["cpp"], t["extension"]["md"],
                                        t["filename"]["CMakeLists.txt"]]) + "\n")' "$place" "$work/out" ||
        fail "the JSON file does not parse"
    ;;
*)
    fail "unknown editor $editor"
    ;;
esac
printf 'C++\nMarkdown\nCMake\n' | cmp -s - "$work/out" ||
    fail "read: $(cat "$work/out")"
echo "PASS: $editor reads the staged language table"
