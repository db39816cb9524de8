#!/usr/bin/env bash
# The desktop files pass their validators: the desktop entry, the AppStream metainfo,
# the word list MIME type (compiled into a scratch MIME database, where *.tst must map
# to it), and the manual page (rendered with every groff warning on).
#
#   validate.sh SOURCE_PACKAGING_DIR BUILD_PACKAGING_DIR APP_ID
set -euo pipefail
src=$1 built=$2 id=$3
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
for tool in desktop-file-validate appstreamcli update-mime-database groff rsvg-convert convert compare; do
    command -v "$tool" >/dev/null || fail "$tool is missing; 'make test' installs it"
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

out=$(desktop-file-validate "$src/$id.desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate reported: $out"
grep -qx 'Exec=orthavel %f' "$src/$id.desktop" || fail "the Exec line is not 'orthavel %f'"

appstreamcli validate --no-net "$built/$id.metainfo.xml" ||
    fail "appstreamcli validate failed"

mkdir -p "$scratch/mime/packages"
cp "$src/$id.mime.xml" "$scratch/mime/packages/"
XDG_DATA_HOME="$scratch" update-mime-database "$scratch/mime" 2>"$scratch/mime.err" || fail "$(cat "$scratch/mime.err")"
[ ! -s "$scratch/mime.err" ] || fail "update-mime-database: $(cat "$scratch/mime.err")"
grep -q 'application/x-orthavel-word-list:\*\.tst' "$scratch/mime/globs2" ||
    fail "*.tst does not map to the word list type"
grep -q "MimeType=application/x-orthavel-word-list;" "$src/$id.desktop" ||
    fail "the desktop entry does not offer the word list type"

# Every language the program speaks (a .ts file beside the packaging) names and describes
# it in the applications menu, the software centre and the file manager too.
languages=0
for ts in "$src"/../translations/orthavel_*.ts; do
    language=$(basename "$ts" .ts)
    language=${language#orthavel_}
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=." "$src/$id.desktop" ||
            fail "the desktop entry has no ${key}[$language]"
    done
    grep -q "<summary xml:lang=\"$language\">" "$built/$id.metainfo.xml" ||
        fail "the metainfo has no summary in $language"
    [ "$(grep -c "<p xml:lang=\"$language\">" "$built/$id.metainfo.xml")" -eq \
        "$(grep -c '<p>' "$built/$id.metainfo.xml")" ] ||
        fail "the metainfo's description is not whole in $language"
    grep -q "<comment xml:lang=\"$language\">" "$src/$id.mime.xml" ||
        fail "the word list type has no comment in $language"
    languages=$((languages + 1))
done
((languages > 0)) || fail "no translations found beside $src"

warnings=$(groff -man -ww -z -Tutf8 "$built/orthavel.1" 2>&1)
[ -z "$warnings" ] || fail "the manual page has warnings: $warnings"
# The scalable icon is drawn, not the 32-pixel picture enlarged: rendered at 256 it is not
# made of 8 x 8 blocks of one colour each (the enlarged grid would give no difference).
rsvg-convert -w 256 -h 256 "$src/icons/orthavel.svg" -o "$scratch/icon-256.png" ||
    fail "the scalable icon does not render"
convert "$scratch/icon-256.png" -filter box -resize 32x32 -filter point -resize 256x256 \
    "$scratch/icon-blocks.png"
differ=$(compare -metric AE "$scratch/icon-256.png" "$scratch/icon-blocks.png" null: 2>&1 || true)
[ "${differ%%.*}" -gt 2000 ] 2>/dev/null ||
    fail "the scalable icon is the 32-pixel grid enlarged ($differ pixels differ from blocks)"
echo "PASS: desktop entry, metainfo, MIME type (in $languages languages besides English), manual page and icon validate"
