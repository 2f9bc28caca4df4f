#!/usr/bin/env bash
# `cmake --install --strip` into a staging folder (DESTDIR), as a package build does: the
# files land in the GNU folders under the prefix, no installed program or module carries an
# RPATH, and the staged tree, moved elsewhere, still works: the report tool draws an image
# through the module found from its own folder, and both programs print their version.
# Usage: staged-install-test.sh <build folder> <version> <sample stats.log>
set -uo pipefail

build=$1
version=$2
sample=$(realpath "$3")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

prefix=/opt/qelstat-staged
DESTDIR=$work/stage cmake --install "$build" --prefix "$prefix" --strip >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; fail "cmake --install"; }
root=$work/stage$prefix
libdir=$(sed -nE 's/^CMAKE_INSTALL_LIBDIR:[A-Z]+=(.*)$/\1/p' "$build/CMakeCache.txt")
app_id=$(awk -F= '/^Exec=qelstat$/ { found = 1 } END { exit !found }' \
    "$root"/share/applications/*.desktop && basename "$root"/share/applications/*.desktop .desktop)

echo "== the installed files"
for file in bin/qelstat bin/qelstat-report bin/qelstat-record \
    "$libdir/qelstat/qelstat-report-images.so" \
    share/man/man1/qelstat.1.gz share/man/man1/qelstat-report.1.gz \
    share/man/man1/qelstat-record.1.gz \
    share/bash-completion/completions/qelstat-report share/fish/vendor_completions.d/qelstat-report.fish \
    share/bash-completion/completions/qelstat-record share/fish/vendor_completions.d/qelstat-record.fish \
    "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
    "share/icons/hicolor/scalable/apps/$app_id.svg" "share/icons/hicolor/48x48/apps/$app_id.png" \
    share/vim/vimfiles/pack/qelstat/opt/qelstat/plugin/qelstat.vim \
    share/vim/vimfiles/pack/qelstat/opt/qelstat/autoload/qelstat.vim \
    share/vim/vimfiles/pack/qelstat/opt/qelstat/autoload/qelstat/languages.vim \
    share/vim/vimfiles/pack/qelstat/opt/qelstat/doc/tags \
    share/nvim/site/pack/qelstat/opt/qelstat/plugin/qelstat.lua \
    share/nvim/site/pack/qelstat/opt/qelstat/lua/qelstat/session.lua \
    share/nvim/site/pack/qelstat/opt/qelstat/lua/qelstat/languages.lua \
    share/nvim/site/pack/qelstat/opt/qelstat/doc/qelstat.txt \
    share/emacs/site-lisp/qelstat.el share/emacs/site-lisp/qelstat-languages.el; do
    [ -s "$root/$file" ] || fail "missing: $file"
done
ls "$root"/share/zsh/*/_qelstat-report >/dev/null 2>&1 || fail "missing: the zsh completion"
ls "$root"/share/zsh/*/_qelstat-record >/dev/null 2>&1 ||
    fail "missing: the zsh completion of qelstat-record"
gzip -t "$root"/share/man/man1/*.gz || fail "a man page is no gzip file"
[ ! -e "$root/bin/qelstat-report-images.so" ] || fail "the module lies in bin/"

echo "== no RPATH, no build folder in the installed files"
for elf in "$root"/bin/qelstat "$root"/bin/qelstat-report "$root"/bin/qelstat-record \
    "$root/$libdir"/qelstat/*.so; do
    readelf -d "$elf" | grep -E 'R(UN)?PATH' && fail "$elf carries an RPATH"
done
# A sanitized build keeps the names of its generated sources for its reports: not checked.
if [ -z "${QELSTAT_SANITIZED:-}" ]; then
    grep -rl --binary-files=text -F "$(realpath "$build")" "$root" && fail "a file names the build folder"
fi

echo "== the tree moved elsewhere still works"
mv "$work/stage$prefix" "$work/moved"
unset DISPLAY WAYLAND_DISPLAY
faults=0
out=$("$work/moved/bin/qelstat" --version 2>&1)
[ "$out" = "qelstat $version" ] || { echo "FAIL: qelstat --version: $out"; faults=1; }
out=$("$work/moved/bin/qelstat-report" --version 2>&1 | head -3)
[ "$out" = "qelstat-report $version" ] || { echo "FAIL: qelstat-report --version: $out"; faults=1; }
if ! "$work/moved/bin/qelstat-report" --log "$sample" --chart day-of-week \
    --output "$work/chart.svg" || ! grep -q '<svg' "$work/chart.svg"; then
    echo "FAIL: the moved report tool drew no image"
    faults=1
fi
out=$("$work/moved/bin/qelstat-record" --version 2>&1)
[ "$out" = "qelstat-record $version" ] || { echo "FAIL: qelstat-record --version: $out"; faults=1; }
line=1785675797,1785684565,9082,310,7901
if ! XDG_STATE_HOME=$work/state "$work/moved/bin/qelstat-record" --log "$work/new/stats.log" \
    append "$line" || [ "$(cat "$work/new/stats.log")" != "$line,machine=$(uname -n)" ]; then
    echo "FAIL: the moved qelstat-record appended no line"
    faults=1
fi
[ "$faults" = 0 ] || exit 1
echo "PASS"
