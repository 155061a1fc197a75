#!/usr/bin/env bash
# Plays generated and packaged stages under the sanitizers, and prints every game that was neither won nor
# lost, with the options that repeat it. `./run soak` builds for it and starts it.
set -euo pipefail

autoplay=$(dirname "$0")/../build-sanitize/kelvari-autoplay
case ${1:-} in
    "") mixed=3000 seeds=5 ;;
    --short) mixed=150 seeds=1 ;;
    *)
        echo "usage: ./run soak [--short]" >&2
        exit 2
        ;;
esac

status=0
play() {
    echo "kelvari-autoplay $*" >&2
    "$autoplay" --jobs "$(nproc)" "$@" | sed -E '/"result":"(clear|fail)"/d' || status=1
}

play --mixed-stages "1-$mixed" --player random
play --mixed-stages "1-$mixed" --player chaos
play --stages 1-300 --seeds "1-$seeds" --player greedy
((seeds == 1)) || play --stages 1-300 --seeds "1-$seeds" --player chaos
exit $status
