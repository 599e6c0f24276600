#!/usr/bin/python3
"""Copies an image to the clipboard as a GTK 3 application does, and keeps serving it.

GTK offers the one image in every type its pixbuf savers write (PNG, JPEG, BMP, TIFF, ICO, ...), converting
it when asked. The image has a photo's fine grain, or with --flat a screenshot's smooth areas. It prints
"copied" once it owns the clipboard.
"""

import argparse
import os
import sys

import gi

gi.require_version("Gdk", "3.0")
gi.require_version("GdkPixbuf", "2.0")
gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, GdkPixbuf, GLib, Gtk  # noqa: E402


def pixels(width, height, flat):
    if flat:
        row = bytes(x * 255 // max(width - 1, 1) for x in range(width) for _ in range(3))
        return row * height
    # A photo's grain: small random steps, which no lossless type packs much below the pixels' own size.
    return os.urandom(width * height * 3).translate(bytes(b & 0x1F for b in range(256)))


def main():
    parser = argparse.ArgumentParser(description="Copies an image to the clipboard as GTK does.")
    parser.add_argument("width", type=int)
    parser.add_argument("height", type=int)
    parser.add_argument("--flat", action="store_true", help="a screenshot's flat areas rather than a photo's grain")
    options = parser.parse_args()

    data = GLib.Bytes.new(pixels(options.width, options.height, options.flat))
    image = GdkPixbuf.Pixbuf.new_from_bytes(data, GdkPixbuf.Colorspace.RGB, False, 8, options.width,
                                            options.height, options.width * 3)
    clipboard = Gtk.Clipboard.get(Gdk.SELECTION_CLIPBOARD)
    clipboard.set_image(image)
    clipboard.store()

    def say_copied():
        sys.stdout.write("copied\n")
        sys.stdout.flush()
        return GLib.SOURCE_REMOVE

    GLib.idle_add(say_copied)
    Gtk.main()


if __name__ == "__main__":
    main()
