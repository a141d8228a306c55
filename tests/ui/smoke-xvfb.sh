#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Smoke test of the real program: starts it under Xvfb, finds its window by
# its caption, and closes it the way a window manager's close box does
# (WM_DELETE_WINDOW). The program must then end by itself with status 0.
# Every wait is bounded.
#   smoke-xvfb.sh PATH/TO/olvasti
set -euo pipefail

if [ "${1:-}" != "--inside" ]; then
  program="$(realpath "$1")"
  unset QT_QPA_PLATFORM  # the real X11 platform, not the tests' offscreen one
  exec timeout -k 5 100 xvfb-run -a -s "-screen 0 1024x768x24" "$0" --inside "$program"
fi

program="$2"
caption="Olvastiのプログラム"

"$program" &
pid=$!

window=""
for _ in $(seq 1 150); do  # up to 30 s
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid" || true
    echo "FAIL: the program ended before its window appeared" >&2
    exit 1
  fi
  window="$(xwininfo -root -tree 2>/dev/null | grep -F "\"$caption\"" | awk '{print $1}' | head -n 1 || true)"
  [ -n "$window" ] && break
  sleep 0.2
done
if [ -z "$window" ]; then
  echo "FAIL: no window with the caption $caption" >&2
  kill -KILL "$pid" 2>/dev/null || true
  exit 1
fi
echo "window $window: $(xwininfo -id "$window" | grep -E 'Width|Height' | tr -s ' ' | tr '\n' ' ')"

# The close box: send WM_DELETE_WINDOW through Xlib.
python3 - "$window" <<'PY'
import ctypes, ctypes.util, sys
x = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]

class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]

class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]

display = x.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display")
window = int(sys.argv[1], 16)
event = XEvent()
event.xclient.type = 33  # ClientMessage
event.xclient.window = window
event.xclient.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.xclient.format = 32
event.xclient.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
event.xclient.data[1] = 0  # CurrentTime
if not x.XSendEvent(display, window, 0, 0, ctypes.byref(event)):
    sys.exit("XSendEvent failed")
x.XFlush(display)
x.XCloseDisplay(display)
PY

for _ in $(seq 1 100); do  # up to 20 s
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
if kill -0 "$pid" 2>/dev/null; then
  echo "FAIL: the program did not end after its window was closed" >&2
  kill -KILL "$pid" 2>/dev/null || true
  exit 1
fi
status=0
wait "$pid" || status=$?
if [ "$status" -ne 0 ]; then
  echo "FAIL: the program ended with status $status" >&2
  exit 1
fi
echo "PASS: started, found \"$caption\", closed, exit status 0"
