#!/usr/bin/python3
"""A screen reader that takes its time over a key, for the end-to-end tests on X11.

It has the session's accessibility registry show it every key before the application's widget gets it, as a screen
reader does, and answers for each press of the key named (as the application names it: "End", "a") only after the
milliseconds given, at once for the others, and takes none. It prints "listening" once the registry lists it among
those it shows the keys to.
"""

import argparse
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402


def keystroke_listeners():
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                GLib.VariantType.new("(s)"), Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)
    reply = bus.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/registry/deviceeventcontroller",
                          "org.a11y.atspi.DeviceEventController", "GetKeystrokeListeners", None, None,
                          Gio.DBusCallFlags.NONE, -1, None)
    return reply.unpack()[0]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("key", help="the key it takes its time over")
    parser.add_argument("milliseconds", type=int, help="how long it takes over each press of it")
    arguments = parser.parse_args()

    def heard(event):
        if event.type == Atspi.EventType.KEY_PRESSED_EVENT and event.event_string == arguments.key:
            time.sleep(arguments.milliseconds / 1000)
        return False

    listener = Atspi.DeviceListener.new(heard)
    kinds = (1 << Atspi.EventType.KEY_PRESSED_EVENT) | (1 << Atspi.EventType.KEY_RELEASED_EVENT)
    # Its answer is no guide: the registry may answer no and still list the listener, so the list is asked.
    Atspi.register_keystroke_listener(listener, None, 0, kinds, Atspi.KeyListenerSyncType.SYNCHRONOUS)
    if not keystroke_listeners():
        print("the registry does not show the keys", file=sys.stderr)
        return 1
    print("listening", flush=True)
    Atspi.event_main()
    return 0


if __name__ == "__main__":
    sys.exit(main())
