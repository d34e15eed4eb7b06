# SPDX-License-Identifier: MIT
"""Whether a window manager runs on $DISPLAY: it owns the WM_S0 selection
and names its check window on the root (_NET_SUPPORTING_WM_CHECK). Exits 0
when both hold; otherwise says what it saw and exits 1."""

import ctypes
import subprocess
import sys

xlib = ctypes.CDLL("libX11.so.6")
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XInternAtom.restype = ctypes.c_ulong
xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
xlib.XGetSelectionOwner.restype = ctypes.c_ulong
xlib.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]

display = xlib.XOpenDisplay(None)
if not display:
    print("no X display to open")
    sys.exit(1)
owner = xlib.XGetSelectionOwner(display, xlib.XInternAtom(display, b"WM_S0", 0))
xlib.XCloseDisplay(display)
check = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True,
                       text=True).stdout.strip()
if owner and "window id" in check:
    sys.exit(0)
print("WM_S0 owner %s; %s" % (hex(owner) if owner else "none", check))
sys.exit(1)
