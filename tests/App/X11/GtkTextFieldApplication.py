#!/usr/bin/python3
"""A one-entry GTK 3 application for the end-to-end tests on X11.

It prints "started" once GTK is imported, "shown" once its window is, lines "waiting: ..." each second while its
entry has no keyboard focus, and "ready" once it has it, as its accessibility tells it too, then the entry's
whole text after every change, one line each, with a backslash, a line break and a tab written \\\\, \\n and
\\t, so that a test can wait for what another program did to the entry. With --hidden the entry's visibility is off,
as in a password field; with --text the entry starts with that text, the cursor at its end, or with --selected too
selected whole. Its windows' WM_CLASS is "orv-gtk-text-field".
"""

import argparse
import faulthandler
import sys

# A start that takes this long is stuck somewhere: say where, on standard error, for the test's log.
faulthandler.dump_traceback_later(10)

import gi  # noqa: E402

gi.require_version("Atk", "1.0")
gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
from gi.repository import Atk, Gdk, GLib, Gtk  # noqa: E402

FOCUS_POLL_MILLISECONDS = 10


def escaped(text):
    return text.replace("\\", "\\\\").replace("\n", "\\n").replace("\t", "\\t")


def say(line):
    sys.stdout.write(line + "\n")
    sys.stdout.flush()


def main():
    parser = argparse.ArgumentParser(description="A one-entry GTK 3 application for the end-to-end tests.")
    parser.add_argument("--hidden", action="store_true", help="turn the entry's visibility off")
    parser.add_argument("--text", default="", help="the text the entry starts with")
    parser.add_argument("--selected", action="store_true", help="hold that text selected whole")
    options = parser.parse_args()

    say("started")
    GLib.set_prgname("orv-gtk-text-field")
    Gdk.set_program_class("orv-gtk-text-field")
    window = Gtk.Window(title="orv-gtk-text-field")
    window.connect("destroy", Gtk.main_quit)
    entry = Gtk.Entry(visibility=not options.hidden, text=options.text)
    entry.connect("changed", lambda field: say("text:" + escaped(field.get_text())))
    window.add(entry)
    window.set_default_size(400, 40)
    window.show_all()
    entry.grab_focus()
    # Without a window manager nothing else gives the window the keyboard focus.
    window.get_window().focus(Gdk.CURRENT_TIME)
    say("shown")

    # The focus arrives once the window is mapped, and its accessibility learns of it a moment later; say so
    # only then.
    polls = [0]

    # Says now and then which of the three it still waits for, so that a test whose entry never gets there can tell.
    def wait_for_focus():
        focused = entry.get_accessible().ref_state_set().contains_state(Atk.StateType.FOCUSED)
        if not (entry.has_focus() and window.is_active() and focused):
            polls[0] += 1
            if polls[0] % (1000 // FOCUS_POLL_MILLISECONDS) == 0:
                say(f"waiting: entry focused {entry.has_focus()}, window active {window.is_active()}, "
                    f"accessible focused {focused}")
            return GLib.SOURCE_CONTINUE
        # Taking the focus may have selected the text, or not.
        if options.selected:
            entry.select_region(0, -1)
        else:
            entry.set_position(-1)
        faulthandler.cancel_dump_traceback_later()
        say("ready")
        return GLib.SOURCE_REMOVE

    GLib.timeout_add(FOCUS_POLL_MILLISECONDS, wait_for_focus)
    Gtk.main()


if __name__ == "__main__":
    main()
