#!/usr/bin/env bash
# A new player in a real window: agrees to the terms, clears stage 1 with the pointer, starts the game again and
# plays stage 2 from the map. usage: first-stage.sh KELVARI-COACHED, with a display of its own.
set -euo pipefail

program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo '{"clock": {"host": ""}}' >"$work/offline.json"
mkfifo "$work/said" "$work/answers"
export ALSOFT_DRIVERS=null

# play SCREEN...: starts the game and does as the coach says. These screens must come, and no others.
play() {
    local expected=("$@") drags=0 line window x1 y1 x2 y2
    "$program" --window 320x568 --seed 1 --settings "$work/offline.json" --data-dir "$work/data" \
        >"$work/said" <"$work/answers" &
    local game=$!
    while read -r line; do
        if [[ $line == drag* ]]; then
            read -r _ x1 y1 x2 y2 <<<"$line"
            window=${window:-$(xdotool search --name 'Kelvari Gem Saga')}
            xdotool mousemove --window "$window" "$x1" "$y1" mousedown 1 \
                mousemove --window "$window" "$x2" "$y2" mouseup 1
            ((++drags < 300)) || break
        elif [[ $line == "${expected[0]}" ]]; then
            echo "$line, after $drags presses" >&2
            expected=("${expected[@]:1}")
            ((${#expected[@]} > 0)) || break
        else
            break
        fi
        echo
    done <"$work/said" >"$work/answers"
    wait "$game"
    ((${#expected[@]} == 0)) || { echo "expected '${expected[0]}', but the last word was '$line'" >&2 && exit 1; }
}

play consent "stage 1" result
play map "stage 2"
