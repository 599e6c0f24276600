#!/usr/bin/python3
"""Finds a control by its accessible name once it shows, for the end-to-end tests on X11.

It follows the session's accessibility bus and prints "listening" once every application on it hears that it
does; then, when a control of that name shows, its screen rectangle as "x y width height", so that a test can
click it as a user would. Qt lists no popup among its application's windows, so the control is found by the
event of its own showing, never by walking from the application. It prints nothing more when none shows within the
time given.
"""

import argparse
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def showing(accessible):
    return accessible.get_state_set().contains(Atspi.StateType.SHOWING)


def hear_every_application():
    # The registry tells the applications of a new listener, and an application answers a call only after what
    # came to it before; one uncached call to each is thus answered once it sends the events listened to.
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(index)
        if application is not None:
            application.clear_cache()
            application.get_child_count()


def first_shown(answer, within):
    """Prints "listening" once every application on the bus hears that it does; then, for each control that shows
    within the time (in seconds), asks answer(control), and returns its first answer that is not None, else None."""
    loop = GLib.MainLoop()
    found = []

    def shown(event):
        try:
            answered = None if found else answer(event.source)
        except GLib.Error:
            # Gone while it was read; a later event tells of what replaced it.
            return
        if answered is not None:
            found.append(answered)
            loop.quit()

    listener = Atspi.EventListener.new(shown)
    listener.register("object:state-changed:showing")
    hear_every_application()
    print("listening", flush=True)
    GLib.timeout_add(int(within * 1000), loop.quit)
    loop.run()
    return found[0] if found else None


def main():
    parser = argparse.ArgumentParser(description="Print where a control of this accessible name shows on screen.")
    parser.add_argument("name")
    parser.add_argument("--within", type=float, default=10.0, help="seconds to wait for it to show")
    arguments = parser.parse_args()

    def extents_of_named(control):
        if control.get_name() != arguments.name or not showing(control):
            return None
        extents = control.get_extents(Atspi.CoordType.SCREEN)
        return extents if extents.width > 0 and extents.height > 0 else None

    extents = first_shown(extents_of_named, arguments.within)
    if extents is None:
        return 1
    print(extents.x, extents.y, extents.width, extents.height, flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
