#!/usr/bin/env bash
# Runs a widget test on an X server of its own, with a window manager that activates its
# windows as a desktop would, for what cannot run on Qt's offscreen platform: GTK's
# platform theme needs a display to start. The display is the end-to-end tests' (started
# afresh when it does not come up); the server and the window manager are stopped by their
# PIDs when the test ends. Run inside isolated.sh, which gives the test its folders.
#
#   on_display.sh COMMAND [ARGUMENT...]
source "$(dirname "$0")/../e2e/lib.sh"
(($# > 0)) || fail "usage: on_display.sh COMMAND [ARGUMENT...]"
start_display

status=0
"$@" || status=$?
exit "$status"
