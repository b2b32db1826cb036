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

passed=0 failed=0
for drawn in "$work"/*; do
    name=$(basename "$drawn")
    if cmp -s "$drawn" "$assets/$name"; then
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
