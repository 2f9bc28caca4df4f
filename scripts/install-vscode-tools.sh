#!/usr/bin/env bash
# Installs the npm tools of the VS Code recorder once into a cache folder outside the checkout,
# which later runs and other clones reuse (as they reuse the compiler cache):
#   build: TypeScript, the vsce packager and the API's types (editors/vscode/package-lock.json)
#   test:  build, and a real VS Code (code-server) with the browser driver
#          (tests/vscode/package-lock.json), its native modules built here
# Prints the folder of the requested tools. A folder is used only once its stamp (the hash of
# the lock file it was installed from) is written, so an install that broke off starts again.
# Usage: scripts/install-vscode-tools.sh build|test
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cache=${QELSTAT_TOOLS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/qelstat-test}
what=${1:-}
case "$what" in build | test) ;; *) echo "usage: $0 build|test" >&2; exit 2 ;; esac

major=$(node --version 2>/dev/null | sed -nE 's/^v([0-9]+)\..*/\1/p')
if [ -z "$major" ] || [ "$major" -lt 20 ] || ! command -v npm >/dev/null; then
    echo "$0: Node.js 20 or later with npm is needed (found: $(node --version 2>/dev/null || echo none))" >&2
    exit 1
fi

mkdir -p "$cache"
exec 9>"$cache/.install.lock"
flock 9

# npm ci from a committed lock file into DIR, unless DIR holds that install already; a finishing
# script (run inside DIR) completes it and is part of the stamp.
install_locked() { # source-folder dir [finishing-script]
    local src=$1 dir=$2 finish=${3:-}
    local stamp
    stamp=$(cat "$src/package-lock.json" ${finish:+"$finish"} | sha256sum | cut -d' ' -f1)
    if [ -f "$dir/.stamp" ] && [ "$(cat "$dir/.stamp")" = "$stamp" ]; then
        return 0
    fi
    echo "Installing npm tools into $dir" >&2
    rm -rf "$dir"
    mkdir -p "$dir"
    cp "$src/package.json" "$src/package-lock.json" "$dir/"
    # No package's own install scripts: they would download prebuilt binaries.
    (cd "$dir" && npm ci --ignore-scripts --no-audit --no-fund >&2)
    [ -z "$finish" ] || (cd "$dir" && bash "$finish" >&2)
    echo "$stamp" >"$dir/.stamp"
}

install_locked "$root/editors/vscode" "$cache/vscode-build"
if [ "$what" = build ]; then
    echo "$cache/vscode-build"
    exit 0
fi

install_locked "$root/tests/vscode" "$cache/vscode-test" "$root/tests/vscode/finish-code-server.sh"
echo "$cache/vscode-test"
