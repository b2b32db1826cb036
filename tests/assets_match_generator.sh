#!/usr/bin/env bash
# Draws every picture anew with the picture generator and checks that the
# committed files in assets/ are the very bytes it draws, at both sizes, and
# that nothing is committed that it no longer draws: a scene changed in the
# generator comes with its pictures.
#   assets_match_generator.sh path/to/roulette_draw_assets path/to/assets
set -uo pipefail
tool=${1:?usage: assets_match_generator.sh path/to/roulette_draw_assets path/to/assets}
assets=${2:?usage: assets_match_generator.sh path/to/roulette_draw_assets path/to/assets}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
QT_QPA_PLATFORM=offscreen "$tool" "$work" >/dev/null || { echo "FAIL: the generator failed"; exit 1; }

# The icons are drawn with smoothed edges in full colour, and Qt's painter
# picks its code for the processor it runs on: an edge pixel may come out one
# level of 255 apart on another machine. Such an icon is the same picture:
# the same frames at the same sizes, no channel of any pixel more than that
# one level apart. Every other picture must match byte for byte.
same_picture() {
    local drawn=$1 committed=$2
    case $drawn in *.png | *.ico) ;; *) return 1 ;; esac
    local frames
    frames=$(identify -format '%wx%h\n' "$drawn" 2>/dev/null) || return 1
    [[ "$frames" == "$(identify -format '%wx%h\n' "$committed" 2>/dev/null)" ]] || return 1
    local count i differing
    count=$(wc -l <<<"$frames")
    for ((i = 0; i < count; i++)); do
        differing=$(compare -metric AE -fuzz 0.5% "$drawn[$i]" "$committed[$i]" null: 2>&1) || return 1
        [[ "$differing" == 0 ]] || return 1
    done
}

passed=0 failed=0
for drawn in "$work"/*; do
    name=$(basename "$drawn")
    if cmp -s "$drawn" "$assets/$name" || same_picture "$drawn" "$assets/$name"; then
        passed=$((passed + 1))
    else
        echo "FAIL assets/$name is not what the generator draws (run the build target draw_assets)"
        failed=$((failed + 1))
    fi
done
for committed in "$assets"/*.bmp "$assets"/*.jpg "$assets"/*.png "$assets"/*.ico; do
    [[ -e "$work/$(basename "$committed")" ]] && continue
    echo "FAIL assets/$(basename "$committed") is no longer drawn by the generator"
    failed=$((failed + 1))
done
echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
