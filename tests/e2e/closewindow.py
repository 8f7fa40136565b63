#!/usr/bin/python3
# closewindow.py <window id>...: asks windows to close the way a window manager's close button does:
# a WM_DELETE_WINDOW client message (xdotool's windowclose destroys the window instead). A window
# that is gone by now (an editor that ended just before, whose window the server still listed) is
# passed by; it fails only when no window took the message.
import sys

from Xlib import X, display, error, protocol

d = display.Display()
protocols = d.intern_atom("WM_PROTOCOLS")
delete = d.intern_atom("WM_DELETE_WINDOW")
sent = 0
for wid in sys.argv[1:]:
    window = d.create_resource_object("window", int(wid, 0))
    try:
        if delete not in (window.get_wm_protocols() or []):
            continue
        event = protocol.event.ClientMessage(window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(event, event_mask=X.NoEventMask)
        d.sync()
        sent += 1
    except error.XError:
        continue
if not sent:
    sys.exit("no window took WM_DELETE_WINDOW")
