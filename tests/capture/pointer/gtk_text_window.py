#!/usr/bin/python3
"""A GTK 3 window showing known lines of text, for the word-at-pointer tests.

Once the window is on the screen it prints, for every word of every line, one
line "WORD<TAB>X<TAB>Y" with the screen point in the middle of the word's
middle letter, as GTK itself places it, and "<TAB>X<TAB>Y" for the middle of
every space, then "ready". It runs until killed.

  gtk_text_window.py [--size PX] [--widget label|textview] LINE...
"""
import argparse
import re
import sys

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("Gdk", "3.0")
gi.require_version("Pango", "1.0")
from gi.repository import Gdk, GLib, Gtk, Pango  # noqa: E402

WORD = re.compile(r"[^\W\d_]+(?:['’-][^\W\d_]+)*")


def words_of(line):
    """The words of a line, (word, index of its middle character), and its
    spaces as ("", index): a point on a space finds no word."""
    words = [(m.group(0), (m.start() + m.end() - 1) // 2) for m in WORD.finditer(line)]
    return words + [("", i) for i, c in enumerate(line) if c == " "]


def report_textview(view, lines):
    buffer = view.get_buffer()
    origin = view.get_window(Gtk.TextWindowType.TEXT).get_origin()
    for number, line in enumerate(lines):
        for word, index in words_of(line):
            it = buffer.get_iter_at_line_offset(number, index)
            rect = view.get_iter_location(it)
            x, y = view.buffer_to_window_coords(Gtk.TextWindowType.TEXT, rect.x, rect.y)
            print(f"{word}\t{origin.x + x + rect.width // 2}\t{origin.y + y + rect.height // 2}")


def report_labels(labels, lines):
    for label, line in zip(labels, lines):
        layout = label.get_layout()
        ox, oy = label.get_layout_offsets()  # relative to the widget's window
        _, wx, wy = label.get_window().get_origin()
        encoded = line.encode("utf-8")
        for word, index in words_of(line):
            byte = len(line[:index].encode("utf-8"))
            assert byte < len(encoded)
            rect = layout.index_to_pos(byte)
            x = wx + ox + (rect.x + rect.width // 2) // Pango.SCALE
            y = wy + oy + (rect.y + rect.height // 2) // Pango.SCALE
            print(f"{word}\t{x}\t{y}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--size", type=int, default=14)
    parser.add_argument("--widget", choices=["label", "textview"], default="textview")
    parser.add_argument("lines", nargs="+")
    args = parser.parse_args()

    window = Gtk.Window(title="word-at-pointer fixture")
    window.move(0, 0)
    css = Gtk.CssProvider()
    css.load_from_data(f"* {{ font-family: 'DejaVu Sans'; font-size: {args.size}px; }}".encode())
    Gtk.StyleContext.add_provider_for_screen(window.get_screen(), css, Gtk.STYLE_PROVIDER_PRIORITY_USER)
    if args.widget == "textview":
        view = Gtk.TextView()
        view.set_editable(False)
        view.get_buffer().set_text("\n".join(args.lines))
        window.add(view)
        report = lambda: report_textview(view, args.lines)  # noqa: E731
    else:
        box = Gtk.Box(orientation=Gtk.Orientation.VERTICAL)
        labels = [Gtk.Label(label=line, xalign=0) for line in args.lines]
        for label in labels:
            box.pack_start(label, False, False, 2)
        window.add(box)
        report = lambda: report_labels(labels, args.lines)  # noqa: E731
    window.connect("destroy", Gtk.main_quit)
    window.show_all()

    def when_painted(clock):
        # Geometry is final once the window has been mapped and painted once.
        clock.disconnect(painted[0])
        GLib.idle_add(lambda: (report(), print("ready"), sys.stdout.flush()) and False)

    def when_mapped(*_):
        clock = window.get_frame_clock()
        painted.append(clock.connect("after-paint", when_painted))
        clock.request_phase(Gdk.FrameClockPhase.PAINT)
        return False

    painted = []
    window.connect("map-event", when_mapped)
    Gtk.main()


if __name__ == "__main__":
    main()
