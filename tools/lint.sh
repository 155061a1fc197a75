#!/usr/bin/env bash
# Format, the direction of includes, and static analysis. Started by `./run lint`.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(find src tools tests -name '*.h' -o -name '*.cpp' | sort)
clang-format --dry-run --Werror "${files[@]}"

# forbid FOLDERS PATTERN: no file in these folders of src/ has an include that starts with the pattern.
forbid() {
    if (cd src && grep -rnE "^#include [<\"]($2)" $1); then
        echo "lint: these includes point the wrong way" >&2
        exit 1
    fi
}
game="frame match pieces abilities ui windows services editor"
forbid engine "(data|trails|${game// /|}|scenes|desktop|headless)/"
forbid trails "(data|${game// /|}|scenes|desktop|headless)/"
forbid data "(trails|${game// /|}|scenes|desktop|headless)/"
forbid "$game" "(scenes|desktop|headless)/"
forbid scenes "(desktop|headless)/"
forbid "engine trails data $game scenes headless" "SDL|GLES|AL/|sqlite|sndfile"

read -ra libraries < <(pkg-config --cflags freetype2 harfbuzz sdl2 | sed 's/-I/-isystem/g')
flags=(-std=c++20 -Isrc '-DKELVARI_STAGE_SETS=""' "${libraries[@]}")
find src -name '*.cpp' |
    xargs -P "$(nproc)" -I{} clang-tidy-16 --quiet {} -- "${flags[@]}" 2> >(grep -v ' generated\.$' >&2)
echo "lint: ${#files[@]} files are clean"
