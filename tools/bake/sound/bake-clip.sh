#!/bin/bash
# Bakes one score (.abc) or recipe (.sfx) into a 16-bit WAV clip; Assets/Sound/README.md describes the sources.
set -euo pipefail
export LC_ALL=C

if (($# != 5)); then
    echo "usage: bake-clip.sh SOURCE CLIP CACHE_DIR SYNTH SOUNDFONT" >&2
    exit 2
fi
source=$1 clip=$2 cache=$3 synth=$4 soundfont=$5

readonly rate=44100
readonly tail_seconds=4
# Peak ceilings in dB. Effects leave room for a dozen of them at once.
readonly music_ceiling=-3 effect_ceiling=-7

fail() {
    echo "$source: $*" >&2
    exit 1
}

# Repeatable (fixed dither), and silent unless something fails.
sox() { command sox -R -V1 "$@"; }

# The value of the source's line "% NAME: VALUE", or nothing.
setting() { sed -n "s/^% $1: *//p" "$source"; }

# measure FILE ROW: a row of SoX's statistics, over all channels.
# SoX overlooks the first five windows, where an effect is loudest, so silence goes in front.
measure() { sox "$1" -n pad 0.3 stats -w 0.05 2>&1 | awk -v row="$2" 'index($0, row) == 1 { print $4 }'; }

# Plays the source into dry.wav.
perform() {
    if [[ $source == *.sfx ]]; then
        "$synth" "$source" | sox -t f32 -r $rate -c 1 - "$work/dry.wav"
        return
    fi
    local report
    report=$(abc2midi "$source" -o "$work/score.mid")
    if grep -E '^(Error|Warning)' <<<"$report" >&2; then fail "the score has mistakes"; fi
    fluidsynth -niq -R 0 -C 0 -g 0.3 -r $rate -O float -o synth.dynamic-sample-loading=1 \
        -F "$work/dry.wav" "$soundfont" "$work/score.mid"
}

# What rings on past the loop's end is mixed into its start, so the end runs into the start without a seam.
shape_music() {
    local length
    length=$(awk -F '[ =]+' -v beats="$beats" -v rate=$rate \
        '/^Q:/ { printf "%.0fs", beats * 60 / $2 * rate; exit }' "$source")
    sox "$work/dry.wav" "$work/wet.wav" pad 0 $tail_seconds highpass 40 reverb "$room" 60 90 100 15 -3
    sox "$work/wet.wav" "$work/body.wav" trim 0 "$length"
    sox "$work/wet.wav" "$work/tail.wav" trim "$length"
    sox -m -v 1 "$work/body.wav" -v 1 "$work/tail.wav" "$work/shaped.wav"
}

# An effect is mono, and ends where it has died away to 50 dB below its peak.
shape_effect() {
    local reverb=()
    if ((room > 0)); then reverb=(reverb "$room" 60 60 0 8 -6); fi
    sox "$work/dry.wav" "$work/shaped.wav" channels 1 gain -6 pad 0 $tail_seconds highpass 45 lowpass 11000 \
        "${reverb[@]}" gain -n -1 reverse silence 1 1s -51d fade h 0.02 reverse
}

# finish ROW CEILING: brings that statistic to the source's level, as far as the peak ceiling allows.
finish() {
    local gain
    gain=$(awk -v level="$level" -v now="$(measure "$work/shaped.wav" "$1")" \
        -v ceiling="$2" -v peak="$(measure "$work/shaped.wav" "Pk lev dB")" \
        'BEGIN { wanted = level - now; most = ceiling - peak; print (wanted < most ? wanted : most) }')
    sox "$work/shaped.wav" -b 16 -e signed "$work/clip.wav" gain "$gain"
}

tools=$(dirname "$0")
key=$({ cat "$source" "$tools"/*.{sh,h,cpp} && stat -Lc '%n %s' "$soundfont"; } | sha256sum)
cached=$cache/${key%% *}.wav
mkdir -p "$cache" "$(dirname "$clip")"

if [[ ! -f $cached ]]; then
    level=$(setting level) room=$(setting room) beats=$(setting loop)
    [[ $level && $room ]] || fail 'needs the lines "% level: DB" and "% room: PERCENT"'

    # Inside the cache, so that the finished clip appears there in one rename.
    work=$(mktemp -d "$cache/work.XXXXXX")
    trap 'rm -rf "$work"' EXIT
    perform
    if [[ $beats ]]; then
        shape_music
        finish "RMS lev dB" $music_ceiling
    else
        shape_effect
        finish "RMS Pk dB" $effect_ceiling
    fi
    mv "$work/clip.wav" "$cached"
fi
cp "$cached" "$clip.part"
mv "$clip.part" "$clip"
