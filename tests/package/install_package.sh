#!/usr/bin/env bash
# Builds the Debian package, installs it as a user would, starts the installed program
# the way the desktop entry's Exec line does on a list whose path has spaces, checks
# that the test window appears, and removes the package again. Without root the
# package is unpacked into a scratch root instead of being installed.
#
#   install_package.sh BUILD_DIR APP_ID FIXTURE_LIST
source "$(dirname "$0")/../e2e/lib.sh"
build=$1 id=$2 fixture=$3
need cpack dpkg-deb dpkg-shlibdeps file
start_display

packages="$E2E_TMP/packages"
mkdir -p "$packages"
chmod 755 "$E2E_TMP" "$packages"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$packages" >"$E2E_TMP/cpack.log" 2>&1 ||
    fail "cpack failed: $(tail -20 "$E2E_TMP/cpack.log")"
deb=$(ls "$packages"/orthavel_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in fonts-liberation2 libqt6widgets6 libsdl2 libcups2; do
    [[ "$depends" == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
done

if [ "$(id -u)" -eq 0 ]; then
    root=""
    export DEBIAN_FRONTEND=noninteractive
    apt-get install -y --no-install-recommends "$deb" >"$E2E_TMP/install.log" 2>&1 ||
        fail "apt-get install failed: $(tail -20 "$E2E_TMP/install.log")"
    remove_package() { apt-get remove -y orthavel >"$E2E_TMP/remove.log" 2>&1; }
    trap 'remove_package; cleanup' EXIT
else
    root="$E2E_TMP/root"
    dpkg-deb -x "$deb" "$root"
fi
desktop="$root/usr/share/applications/$id.desktop"
for file in "$root/usr/bin/orthavel" "$desktop" \
    "$root/usr/share/icons/hicolor/32x32/apps/$id.png" \
    "$root/usr/share/icons/hicolor/scalable/apps/$id.svg" \
    "$root/usr/share/mime/packages/$id.xml" "$root/usr/share/metainfo/$id.metainfo.xml" \
    "$root/usr/share/man/man1/orthavel.1.gz"; do
    [ -f "$file" ] || fail "the package did not install $file"
done

# The desktop's way to open a list: the Exec line, with %f as the one path argument.
lists="$E2E_TMP/Week 3 lists"
mkdir -p "$lists"
cp "$fixture" "$lists/spelling week 3.tst"
read -r -a exec_line <<<"$(sed -n 's/^Exec=//p' "$desktop")"
argv=()
for word in "${exec_line[@]}"; do
    if [ "$word" = "%f" ]; then
        argv+=("$lists/spelling week 3.tst")
    elif [ "$word" = orthavel ]; then
        argv+=("$root/usr/bin/orthavel")
    else
        argv+=("$word")
    fi
done
(cd "$E2E_TMP" && SDL_AUDIODRIVER=dummy exec "${argv[@]}") >"$E2E_TMP/orthavel.log" 2>&1 &
pid=$!
E2E_PIDS+=($pid)
window=$(find_window '^Orthavel$') || fail "no window appeared"
sleep 0.3
[ "$(window_width "$window")" -eq 539 ] ||
    fail "the list did not open: a $(window_width "$window") wide window appeared instead"
kill "$pid"

if [ -z "$root" ]; then
    remove_package || fail "apt-get remove failed: $(tail -20 "$E2E_TMP/remove.log")"
    trap cleanup EXIT
    [ ! -e /usr/bin/orthavel ] || fail "removing the package left /usr/bin/orthavel"
fi
echo "PASS: the package installed, opened a list from the Exec line and was removed"
