#!/usr/bin/env bash
# Installs what the game needs to build and run on Debian 12: the system packages listed in
# tools/packages.txt and the pinned emblem set from the npm registry. Installs nothing when all is there.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

missing=()
while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done < "$root/tools/packages.txt"
if ! command -v npm >/dev/null 2>&1; then
    missing+=(npm)
fi

if ((${#missing[@]})); then
    echo "Installing system packages: ${missing[*]}"
    sudo_cmd=()
    if [[ $(id -u) -ne 0 ]]; then
        command -v sudo >/dev/null 2>&1 || { echo "These packages are missing and sudo is not available: ${missing[*]}" >&2; exit 1; }
        sudo_cmd=(sudo)
    fi
    "${sudo_cmd[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q "${missing[@]}"
fi

# Emblems for cards, relics and buffs (CC BY 3.0), kept out of the repository.
icons_version="1.2.4"
icons_dir="$root/third_party/game-icons"
if [[ ! -f "$icons_dir/node_modules/@iconify-json/game-icons/icons.json" ]] ||
   ! grep -q "\"version\": \"$icons_version\"" "$icons_dir/node_modules/@iconify-json/game-icons/package.json"; then
    echo "Installing emblem set @iconify-json/game-icons@$icons_version"
    mkdir -p "$icons_dir"
    (cd "$icons_dir" && npm install --no-save --no-audit --no-fund --loglevel=error \
        "@iconify-json/game-icons@$icons_version" >/dev/null)
fi
