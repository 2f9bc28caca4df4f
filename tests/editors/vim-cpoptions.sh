#!/usr/bin/env bash
# The Vim package loads and records whatever the user's 'cpoptions': with C among them (line
# continuation off, as in compatible mode) every file of it still sources without an error, its
# functions work, and 'cpoptions' is as it was after each file.
# Usage: vim-cpoptions.sh VIM_PACKAGE
set -uo pipefail

package=$(realpath "$1")
packpath=$(realpath "$package/../../../..")
command -v vim >/dev/null || { echo "FAIL: vim is not installed"; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export HOME=$tmp
# Vim in Ex mode, the commands from a file (-c takes ten at most); what they say goes to
# $tmp/out. The autoload files are sourced on their functions' first calls.
cat >"$tmp/test.vim" <<VIM
set cpoptions+=C
let before = &cpoptions
let g:qelstat_record_program = 'true'
let &packpath = '$packpath'
redir! > $tmp/out
packadd qelstat
echo 'after packadd:' (&cpoptions ==# before)
echo 'language:' qelstat#labels#language('', 'notes.md')
call qelstat#typed()
echo 'values:' join(qelstat#values())
echo 'after autoload:' (&cpoptions ==# before)
redir END
qall!
VIM
vim -u NONE -i NONE -N -es -S "$tmp/test.vim" </dev/null >/dev/null 2>&1
cat "$tmp/out"
failures=0
check() { grep -qxF -- "$1" "$tmp/out" || { echo "FAIL: no line '$1'"; failures=$((failures + 1)); }; }
check 'after packadd: 1'
check 'language: Markdown'
check 'after autoload: 1'
grep -q '^values: .*--characters 1 ' "$tmp/out" || { echo "FAIL: the typed character was not counted"; failures=$((failures + 1)); }
grep -q 'E[0-9]\+:' "$tmp/out" && { echo "FAIL: errors while loading"; failures=$((failures + 1)); }
[ "$failures" = 0 ] || exit 1
echo PASS
