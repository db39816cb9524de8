#!/usr/bin/env bash
# Brings the translations up to date with the sources, offline: lupdate reads every tr()
# in ui/ and app/ and writes each text that is new or has changed into every language's
# .ts file as an unfinished entry (texts no longer used are dropped). A language listed in
# translations/languages.cmake without a .ts file yet gets a new one, all unfinished.
# Then it lists, language by language, the entries still to translate, and exits 1 while
# there are any: the build refuses a translation with unfinished entries.
#
#   scripts/update-translations.sh            every language in translations/languages.cmake
#   scripts/update-translations.sh de fr      those only
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || {
    echo "update-translations: $lupdate is missing; 'make test' installs qt6-l10n-tools" >&2
    exit 2
}

if (($# > 0)); then
    languages=("$@")
else
    # The list between "set(ORTHAVEL_LANGUAGES" and its ")".
    read -r -a languages <<<"$(sed -n '/set(ORTHAVEL_LANGUAGES/,/)/p' \
        "$root/translations/languages.cmake" | sed 's/set(ORTHAVEL_LANGUAGES//; s/)//; s/#.*//' |
        tr '\n' ' ')"
fi
((${#languages[@]} > 0)) || {
    echo "update-translations: no languages listed in translations/languages.cmake" >&2
    exit 2
}

files=()
for language in "${languages[@]}"; do
    [[ $language =~ ^[a-z]{2,3}(_[A-Z]{2})?$ ]] || {
        echo "update-translations: '$language' is not a language code such as de or pt_BR" >&2
        exit 2
    }
    files+=("$root/translations/orthavel_$language.ts")
done
# Without line numbers, so that a change elsewhere in a source file changes no .ts file.
"$lupdate" -silent -locations none -no-obsolete "$root/ui" "$root/app" -ts "${files[@]}"

# The entries left to translate: each message whose translation is marked unfinished.
left=0
for file in "${files[@]}"; do
    unfinished=$(awk '
        /<name>/ { sub(/.*<name>/, ""); sub(/<\/name>.*/, ""); context = $0 }
        /<source>/ { source = $0; sub(/.*<source>/, "", source); sub(/<\/source>.*/, "", source) }
        /<translation type="unfinished"/ {
            text = context ": " source
            gsub(/&apos;/, "\x27", text); gsub(/&quot;/, "\"", text)
            gsub(/&lt;/, "<", text); gsub(/&gt;/, ">", text); gsub(/&amp;/, "\\&", text)
            print "    " text
        }
    ' "$file")
    name=$(basename "$file")
    if [ -z "$unfinished" ]; then
        echo "$name: complete"
    else
        echo "$name: $(echo "$unfinished" | wc -l) to translate"
        echo "$unfinished"
        left=1
    fi
done
exit "$left"
