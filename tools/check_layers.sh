#!/usr/bin/env bash
# Fails when a file of the engine layer includes a header of the game.
root="${1:-.}"
bad=$(grep -rnE '#include *"(data|combat|actors|cards|battle|run|ui|scene|devtools|app)/' "$root/src/engine" 2>/dev/null)
if [[ -n "$bad" ]]; then
    echo "The engine includes game headers:"; echo "$bad"; exit 1
fi
echo "engine is self-contained"
