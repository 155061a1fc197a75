#!/usr/bin/env bash
# Automatic play, fuzzing and kills under the sanitizers. Started by `./run soak [--short]`.
set -euo pipefail
cd "$(dirname "$0")/../build-sanitize"

case ${1:-} in
    "") seeds=1-10 mixed=1-2000 runs=20000 games=500 kills=200 journey=300 ;;
    --short) seeds=1 mixed=1-40 runs=300 games=8 kills=10 journey=20 ;;
    *)
        echo "usage: ./run soak [--short]" >&2
        exit 2
        ;;
esac

export UBSAN_OPTIONS=print_stacktrace=1
# With one job a crash would end the whole run, and not just one game.
jobs=$(($(nproc) > 1 ? $(nproc) : 2))
failed=0

# play OPTION...: shows only the games that went wrong.
play() {
    ./kelvari-autoplay --jobs "$jobs" "$@" | awk -v options="$*" '
        /"stuck"|"rejected"/ { print; ++faults }
        END { print options ": " NR " games, " faults + 0 " faults" }' || failed=1
}

# quietly PROGRAM OPTION...: without the game's rightful complaints of spoilt tables and a store it can't write.
quietly() {
    "$@" --jobs "$jobs" 2>&1 | sed -E "/^kelvari: (missing |can't write )/d" || failed=1
}

# It uses one core, and takes longest.
./kelvari-journey --to "$journey" &
traveller=$!

play --player chaos --stages 1-300 --seeds "$seeds"
play --player chaos --mixed-stages "$mixed"
play --player greedy --mixed-stages "$mixed" --seeds 2

quietly ./kelvari-fuzz --runs "$runs" --games "$games"
for disk in roomy full readonly; do quietly ./kelvari-kills --kills "$kills" --disk "$disk"; done

wait "$traveller" || failed=1
((failed == 0)) || { echo "soak: there were faults" >&2 && exit 1; }
echo "soak: no faults in $SECONDS s"
