#!/usr/bin/env bash
# Shows the language window of a first start under a real X server with a
# window manager (Xvfb and openbox) and captures it with its frame, as a user
# sees it, and prints what the window tells the window manager: PROGRAM is the
# zelvik60 to run, OUT the PNG to write. language_window_before.png and
# language_window_after.png are its pictures of the program before and after
# fixed borders became fixed sizes (the strip of the resize handle along the
# bottom edge is gone). Needs xvfb, openbox, x11-utils, xdotool and
# imagemagick, which the project's scripts do not install: the pictures are
# made by hand.
set -euo pipefail
program=$(realpath "$1")
out=$(realpath -m "$2")
work=$(mktemp -d)
display=:${DISPLAY_NUMBER:-57}
cleanup() {
  [[ -n ${app:-} ]] && kill "$app" 2>/dev/null || true
  [[ -n ${wm:-} ]] && kill "$wm" 2>/dev/null || true
  [[ -n ${xvfb:-} ]] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 800x600x24 -nolisten tcp &
xvfb=$!
sleep 1
export DISPLAY=$display
openbox --sm-disable &
wm=$!
sleep 1
mkdir -p "$work/data" "$work/config" "$work/home"
XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" HOME="$work/home" QT_QPA_PLATFORM=xcb \
  "$program" &
app=$!
window=$(xdotool search --sync --name '^Select Language$' | head -n 1)
sleep 2
# The frame the window manager draws is the parent of the program's window.
frame=$(xwininfo -id "$window" -children | awk '/Parent window id/ {print $4}')
import -window "$frame" "$out"
xprop -id "$window" WM_NORMAL_HINTS _MOTIF_WM_HINTS _NET_WM_ALLOWED_ACTIONS >&2
