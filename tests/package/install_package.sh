#!/usr/bin/env bash
# Builds the Debian package, installs it with dpkg into a scratch root, starts the
# installed program the way the desktop entry's Exec line does on a list whose path has
# spaces, checks that the test window appears, and removes the package again. The
# machine's installed packages are left as they are.
#
#   install_package.sh BUILD_DIR APP_ID FIXTURE_LIST
source "$(dirname "$0")/../e2e/lib.sh"
build=$1 id=$2 fixture=$3
need cpack dpkg-deb dpkg-shlibdeps file lintian
start_display

packages="$E2E_TMP/packages"
mkdir -p "$packages"
chmod 755 "$E2E_TMP" "$packages"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$packages" >"$E2E_TMP/cpack.log" 2>&1 ||
    fail "cpack failed: $(tail -20 "$E2E_TMP/cpack.log")"
deb=$(ls "$packages"/orthavel_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in fonts-liberation2 libqt6widgets6 libsdl2 libcups2 libespeak-ng1 espeak-ng-data \
    libsndfile1 libseccomp2; do
    [[ "$depends" == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
done
[[ "$(dpkg-deb -f "$deb" Recommends)" == *qt6-wayland* ]] ||
    fail "the package does not recommend qt6-wayland"

# lintian: no error, and no warning but those accepted here, each with its reason.
accepted_warnings=(
)
# Its own TMPDIR: lintian leaves a temporary file (mldbm-elf-*) behind in it.
mkdir -p "$E2E_TMP/lintian-tmp"
TMPDIR="$E2E_TMP/lintian-tmp" lintian --no-tag-display-limit "$deb" >"$E2E_TMP/lintian.log" 2>/dev/null ||
    true
while read -r line; do
    case "$line" in
    E:*) fail "lintian: $line" ;;
    W:*)
        tag=$(echo "$line" | awk '{ print $3 }')
        [[ " ${accepted_warnings[*]} " == *" $tag "* ]] || fail "lintian: $line"
        ;;
    esac
done <"$E2E_TMP/lintian.log"

# The machine's own packages are never touched: dpkg installs into a scratch root with
# a package database of its own (as root or not), and apt-get only simulates, to show
# that every dependency can be met from the machine's archives.
apt-get install -s --no-install-recommends "$deb" >"$E2E_TMP/simulate.log" 2>&1 ||
    fail "the package's dependencies cannot be met: $(tail -20 "$E2E_TMP/simulate.log")"
root="$E2E_TMP/root"
admin="$root/var/lib/dpkg"
mkdir -p "$admin/updates" "$admin/info"
: >"$admin/status"
: >"$admin/available"
scratch_dpkg() {
    dpkg --instdir="$root" --admindir="$admin" --log="$E2E_TMP/dpkg.log" \
        --force-not-root --force-depends "$@"
}
scratch_dpkg --install "$deb" >"$E2E_TMP/install.log" 2>&1 ||
    fail "dpkg --install failed: $(tail -20 "$E2E_TMP/install.log")"
[ "$(dpkg-query --admindir="$admin" -W -f='${db:Status-Status}' orthavel)" = installed ] ||
    fail "the package is not recorded as installed"
desktop="$root/usr/share/applications/$id.desktop"
for file in "$root/usr/bin/orthavel" "$root/usr/libexec/orthavel/orthavel-sound-helper" "$desktop" \
    "$root/usr/share/icons/hicolor/32x32/apps/$id.png" \
    "$root/usr/share/icons/hicolor/scalable/apps/$id.svg" \
    "$root/usr/share/mime/packages/$id.xml" "$root/usr/share/metainfo/$id.metainfo.xml" \
    "$root/usr/share/man/man1/orthavel.1.gz" "$root/usr/share/doc/orthavel/copyright" \
    "$root/usr/share/doc/orthavel/changelog.gz"; do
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
launch "$E2E_TMP" env SDL_AUDIODRIVER=dummy "${argv[@]}"
window=$(find_window '^Orthavel$') || fail "no window appeared"
[ "$(window_width "$window")" -eq "$FORM_WIDTH" ] ||
    fail "the list did not open: a $(window_width "$window") wide window appeared instead"
stop_pid "$pid"

# Started as the applications menu starts it: no file, in an empty home folder, with no
# data folder to look in but the one beside the program. The installed sample opens.
menu_home="$E2E_TMP/menu home"
mkdir -p "$menu_home" "$E2E_TMP/no-data"
[ -f "$root/usr/share/orthavel/sample/sample.tst" ] || fail "the package did not install the sample"
audio="$E2E_TMP/menu-audio.raw"
launch "$menu_home" env HOME="$menu_home" XDG_DATA_HOME="$E2E_TMP/no-data" \
    XDG_DATA_DIRS="$E2E_TMP/no-data" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$audio" \
    "$root/usr/bin/orthavel"
window=$(find_window '^Orthavel$') || fail "nothing appeared when started from the menu"
[ "$(window_width "$window")" -eq "$FORM_WIDTH" ] ||
    fail "started from the menu, a $(window_width "$window") wide window appeared, not the test"
# Read 1 is heard: the installed program finds its installed sound helper.
focus_window "$window"
menu=$(($(window_height "$window") - CLIENT_HEIGHT))
xdotool mousemove --window "$window" 48 $((menu + 36)) click 1
sounded() { [ -s "$audio" ] && ! cmp -s -n "$(stat -c %s "$audio")" "$audio" /dev/zero; }
wait_for 10 sounded || fail "Read 1 of the installed program was not heard"
stop_pid "$pid"

# Removing the package takes away every file it installed.
scratch_dpkg --remove orthavel >"$E2E_TMP/remove.log" 2>&1 ||
    fail "dpkg --remove failed: $(tail -20 "$E2E_TMP/remove.log")"
left=$(find "$root" -type f ! -path "$admin/*" | head)
[ -z "$left" ] || fail "removing the package left files behind: $left"
echo "PASS: the package installed into a scratch root, opened a list from the Exec line and was removed"
