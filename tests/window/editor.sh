#!/usr/bin/env bash
# Paints a stage with a belt, a warp pair and a cake in a real window, saves it, and has the game play it. The
# controls are found by name, in the list that the coached editor prints whenever it opens.
# usage: editor.sh COACHED-EDITOR, on a display of 1600x900 that does not reset when its last client leaves
set -euo pipefail

program=$1

scratch=$(mktemp -d)
stage=$scratch/stages/A/7.txt
events=$scratch/data/editor/analytics.jsonl
controls=$scratch/controls
editor=
trap '[[ -z $editor ]] || kill "$editor" || true; wait; rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# until_true WHAT COMMAND...: repeats the command until it succeeds.
until_true() {
    local what=$1 deadline=$((SECONDS + 120))
    shift
    until "$@"; do
        kill -0 "$editor" || fail "the editor ended before $what"
        ((SECONDS < deadline)) || fail "timed out before $what"
        sleep 0.3
    done
}

# The window fills the display, so its pixels are the display's.
start_editor() {
    ALSOFT_DRIVERS=null "$program" --stage 7 --stage-dir "$scratch/stages" --data-dir "$scratch/data" \
        --window 1600x900 --seed 1 >"$controls" &
    editor=$!
    until_true "the editor told where its controls are" grep -qx ready "$controls"
}

stop_editor() {
    kill "$editor"
    wait "$editor" || fail "the editor ended with status $?"
    editor=
}

# at NAME: the pixel of the first control whose path ends in /NAME, such as Warp_In/Toggle, or of the cell
# "cell COLUMN ROW".
at() {
    awk -v want="$1" '{ name = substr($0, length($1) + length($2) + 3) }
        name == want || substr(name, length(name) - length(want)) == "/" want { print $1, $2; found = 1; exit }
        END { exit !found }' "$controls" || fail "the editor has no control $1"
}
# press NAME [BUTTON]: clicks the control, with the left button unless told.
press() {
    local point x y
    point=$(at "$1")
    read -r x y <<<"$point"
    xdotool mousemove "$x" "$y" click "${2:-1}"
}
# on_cell COLUMN ROW XDOTOOL...: moves to the cell, then does the rest.
on_cell() {
    local point x y
    point=$(at "cell $1 $2")
    read -r x y <<<"$point"
    xdotool mousemove "$x" "$y" "${@:3}"
}

holds() { grep -qs -- "$1" "$2"; }
count() { grep -c -- "$1" "$stage" || true; }
save_makes_file() {
    press Save
    [[ -f $stage ]]
}

# Once one press has been answered, the window takes all the later ones in order.
start_editor
until_true "the blank stage was saved" save_makes_file

press ConveyerBelt/Toggle
on_cell 1 6 mousedown 1
on_cell 3 6
on_cell 3 7 mouseup 1
on_cell 3 7 click 5

# One warp from the entry of its pair; the other numbered with Control and the wheel.
press Warp_In/Toggle 3
press "Warp_In, pair 2"
on_cell 7 8 click 1
press Warp_Out/Toggle
on_cell 8 0 click 1
xdotool keydown Control_L
on_cell 8 0 click 4
xdotool keyup Control_L

# A rainbow beside a red gem, from the panel of variants, makes a move that wins.
press Rainbow/Toggle
on_cell 4 4 click 1
press Normal/Toggle 3
press "Normal, RED"
on_cell 5 4 click 1

press Cake_A/Toggle
on_cell 1 1 click 1
press Save
until_true "the painted stage was saved" holds Cake_D "$stage"
stop_editor

[[ $(count '"Cake_[A-D]"') == 4 ]] || fail "the cake lacks a quarter"
[[ $(count '"ConveyerBelt"') == 4 ]] || fail "the belt hasn't four parts"
holds 'End.*Top.*Bottom.*55' "$stage" || fail "the wheel didn't turn the belt's end"
[[ $(grep -A2 '"Warp_\(In\|Out\)"' "$stage" | grep -c '"value": 2,') == 2 ]] || fail "the warps aren't pair 2"
holds '"Rainbow"' "$stage" && holds '"RED"' "$stage" || fail "a piece is missing"

# The moves and the goal are written as text.
sed -i -e 's/"limit_Move": 0/"limit_Move": 1/' -e 's/"isOrderNMission": false/"isOrderNMission": true/' \
    -e 's/"missionInfo": \[\]/"missionInfo": [{"type": "OrderN", "kind": "Red", "count": 1}]/' "$stage"

play_starts_stage() {
    holds Stage_00007_Start "$events" || { press Play && false; }
}
swap_clears_stage() {
    xdotool mousemove 800 470 mousedown 1 mousemove 860 470 mouseup 1
    holds Stage_00007_Clear "$events"
}
leaving_returns_to_editor() {
    xdotool key Escape
    save_makes_file
}

start_editor
until_true "the trial began" play_starts_stage
until_true "the stage was cleared" swap_clears_stage
# Only the editor can bring the file back.
rm "$stage"
until_true "the editor came back" leaving_returns_to_editor
stop_editor

[[ $(ls "$scratch/data") == editor ]] || fail "the trial wrote into the player's data"
