#!/usr/bin/python3
"""Works the program as a person's hands do, for the benchmarks on a private X server with the accessibility bus.

  program-by-hand.py keys CHORD...         types each chord ("super+alt+v", "Escape") through XTEST, its modifiers
                                           down first and its key held 80 ms
  program-by-hand.py row ACTION ROW        once the clipboard history's list shows, prints "shown" and how many rows
                                           it has; then, at a line on its input, runs ACTION ("paste", "pin" or
                                           "remove") on the list's row ROW (0 for the first, -1 for the last) as a
                                           click on that part of the row would, and prints "done"
  program-by-hand.py menu-item X Y NAME    right-clicks the point X, Y of the screen and, once a menu shows there,
                                           chooses its item NAME (the text before the item's shortcut)

`row` and `menu-item` first print "listening" once every application on the accessibility bus hears that they
follow it. Controls are found by the event of their showing: Qt lists no window of these kinds among its
application's. Exits 1, saying why on standard error, when what is waited for does not show within 20 s.
"""

import ctypes
import os
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# Leaves no compiled copy beside the tests' helper.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "tests", "App", "X11"))
from AccessibleExtents import first_shown  # noqa: E402

# Each call of the version the machine has tells it is deprecated, naming a replacement that version lacks.
warnings.simplefilter("ignore", DeprecationWarning)

HELD = 0.08
BETWEEN_KEYS = 0.05
WITHIN = 20
MODIFIERS = {"super": "Super_L", "alt": "Alt_L", "ctrl": "Control_L", "shift": "Shift_L"}
# The row's actions as the program names them; the first is the press that pastes the row.
ACTIONS = {"paste": 0, "pin": "pin", "remove": "remove"}


class XTest:
    def __init__(self):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtest = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.xtest.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.xtest.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.xtest.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                    ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            sys.exit("no X display")

    def key(self, name, down):
        code = self.x11.XKeysymToKeycode(self.display, self.x11.XStringToKeysym(name.encode()))
        if code == 0:
            sys.exit("no key types " + name)
        self.xtest.XTestFakeKeyEvent(self.display, code, 1 if down else 0, 0)
        self.x11.XFlush(self.display)

    def chord(self, chord):
        *modifiers, last = chord.split("+")
        held = [MODIFIERS[modifier.lower()] for modifier in modifiers]
        for name in held:
            self.key(name, True)
            time.sleep(BETWEEN_KEYS)
        self.key(last, True)
        time.sleep(HELD)
        self.key(last, False)
        for name in reversed(held):
            time.sleep(BETWEEN_KEYS)
            self.key(name, False)

    def click(self, x, y, button):
        self.xtest.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        self.x11.XFlush(self.display)
        time.sleep(BETWEEN_KEYS)
        for down in (1, 0):
            self.xtest.XTestFakeButtonEvent(self.display, button, down, 0)
            self.x11.XFlush(self.display)
            time.sleep(HELD)

    def close(self):
        self.x11.XCloseDisplay(self.display)


def children(accessible, role):
    found = []
    for index in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(index)
        if child is not None and child.get_role() == role:
            found.append(child)
    return found


def press(control, action):
    count = Atspi.Action.get_n_actions(control)
    names = [Atspi.Action.get_action_name(control, index) for index in range(count)]
    if isinstance(action, int) and action < count:
        Atspi.Action.do_action(control, action)
    elif action in names:
        Atspi.Action.do_action(control, names.index(action))
    else:
        sys.exit("the control has no action %s, only %s" % (action, names))


def run_on_row(action, wanted):
    history = first_shown(
        lambda control: control if control.get_role() == Atspi.Role.LIST and children(control, Atspi.Role.LIST_ITEM)
        else None, WITHIN)
    if history is None:
        sys.exit("the history's list never showed")
    rows = children(history, Atspi.Role.LIST_ITEM)
    print("shown", len(rows), flush=True)
    sys.stdin.readline()
    if not -len(rows) <= wanted < len(rows):
        sys.exit("the list has no row %d" % wanted)
    press(rows[wanted], ACTIONS[action])
    print("done", flush=True)


def choose_from_menu(x, y, name):
    def item_of_menu(control):
        if control.get_role() != Atspi.Role.POPUP_MENU:
            return None
        items = children(control, Atspi.Role.MENU_ITEM)
        return next((item for item in items if item.get_name().split("\t")[0] == name), None)

    hands = XTest()

    def right_click():
        hands.click(x, y, 3)
        return False

    # Once the listening is heard, from inside the wait for the menu.
    GLib.idle_add(right_click)
    item = first_shown(item_of_menu, WITHIN)
    hands.close()
    if item is None:
        sys.exit("no menu with the item %s showed" % name)
    press(item, 0)


def main():
    arguments = sys.argv[1:]
    if len(arguments) >= 2 and arguments[0] == "keys":
        hands = XTest()
        for chord in arguments[1:]:
            hands.chord(chord)
        hands.close()
    elif (len(arguments) == 3 and arguments[0] == "row" and arguments[1] in ACTIONS
          and arguments[2].lstrip("-").isdigit()):
        run_on_row(arguments[1], int(arguments[2]))
    elif len(arguments) == 4 and arguments[0] == "menu-item" and arguments[1].isdigit() and arguments[2].isdigit():
        choose_from_menu(int(arguments[1]), int(arguments[2]), arguments[3])
    else:
        sys.exit(__doc__)
    return 0


if __name__ == "__main__":
    sys.exit(main())
