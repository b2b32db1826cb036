#!/usr/bin/env bash
# The menu entry and the software centre's listing in every language of
# po/LINGUAS: each po file holds every text that xgettext finds in the two,
# translated, none fuzzy; and the files the build writes carry them
# (Name[xx]= and Comment[xx]= in the entry, the summary and the description's
# paragraphs with xml:lang="xx" in the listing).
#   listing_translations.sh PO-DIR UNTRANSLATED-DIR DESKTOP-ENTRY METAINFO
set -uo pipefail
po_dir=${1:?usage: listing_translations.sh PO-DIR UNTRANSLATED-DIR DESKTOP-ENTRY METAINFO}
untranslated=${2:?} desktop=${3:?} metainfo=${4:?}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The texts to translate, as a translator's template would list them.
xgettext -o "$work/desktop.pot" "$untranslated"/*.desktop &&
    xgettext -o "$work/metainfo.pot" "$untranslated"/*.metainfo.xml &&
    msgcat -o "$work/listing.pot" "$work/desktop.pot" "$work/metainfo.pot" ||
    { echo "FAIL: xgettext found no texts"; exit 1; }
texts=$(grep -c '^msgid ' "$work/listing.pot")

passed=0 failed=0
for language in $(grep -v '^#' "$po_dir/LINGUAS"); do
    po="$po_dir/$language.po"
    fault=
    statistics=$(msgfmt --check --statistics -o /dev/null "$po" 2>&1) || fault+=" msgfmt: $statistics;"
    grep -Eq 'fuzzy|untranslated' <<<"$statistics" && fault+=" $statistics;"
    # msgcmp names each text the po file lacks by the line of its msgstr in the template.
    missing=$(msgcmp "$po" "$work/listing.pot" 2>&1) ||
        fault+=" not translated: $(sed -n 's/^.*listing.pot:\([0-9]*\): .*/\1/p' <<<"$missing" |
            while read -r line; do sed -n "$((line - 1))p" "$work/listing.pot"; done | tr '\n' ' ');"
    for key in Name Comment GenericName Keywords; do
        grep -q "^$key\[$language\]=." "$desktop" || fault+=" no $key[$language] in the entry;"
    done
    for element in name summary p li caption; do
        grep -q "<$element xml:lang=\"$language\">" "$metainfo" || fault+=" no <$element xml:lang=\"$language\"> in the listing;"
    done
    if [[ -z $fault ]]; then
        echo "PASS $language: $((texts - 1)) texts"
        passed=$((passed + 1))
    else
        echo "FAIL $language:$fault"
        failed=$((failed + 1))
    fi
done
echo "$passed passed, $failed failed"
[[ $failed -eq 0 && $passed -gt 0 ]]
