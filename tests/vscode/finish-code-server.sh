#!/usr/bin/env bash
# Completes code-server's install (run inside the tools folder after npm ci without scripts):
# its native modules are built against the machine's Node.js and Debian's libraries, and
# Debian's ripgrep stands in for the one its install script would download.
set -euo pipefail

npm rebuild argon2
rg=$(command -v rg) || { echo "ripgrep (rg) is missing" >&2; exit 1; }
for part in node_modules/code-server/lib/vscode node_modules/code-server/lib/vscode/extensions; do
    (
        cd "$part"
        npm install --omit=dev --ignore-scripts --no-audit --no-fund
        if [ -d node_modules/@vscode/ripgrep ]; then
            mkdir -p node_modules/@vscode/ripgrep/bin
            cp "$rg" node_modules/@vscode/ripgrep/bin/rg
        fi
        npm_config_yes=true npm rebuild
        ln -sfn node_modules node_modules.asar
    )
done
