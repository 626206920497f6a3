"""Every text of the real program reads at 4.5:1 or more against what it is drawn on (WCAG 2
contrast ratio), measured from the screen's pixels, on Qt's own light palette and on a dark
desktop's (Qt's GTK 3 platform theme with Adwaita-dark): the display, every key's caption with
memory in use, the right-click menu, the error box, Help's labels, introduction and buttons,
and About's lines, agreement and buttons. The texts are found by their boxes on the
accessibility bus. A failure names each text under 4.5:1 with its ratio and its two colours;
the ratios of all are printed.

    python3 contrast.py PROGRAM [--palette NAME]...   on the palettes named, or on both"""
import collections
import sys
import time

import harness
import picture

Floor = 4.5
# The environment of each palette: Qt's own where no platform theme is asked for.
Palettes = {
    "light": {},
    "Adwaita-dark": {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"},
}
# How far a style's shading of a face strays from its commonest colour, as a contrast ratio
# (Fusion's gradient on a dark button: 1.2).
FaceShading = 1.3
# A face that dark: the dark palette applied (Adwaita-dark's buttons are about 0.04).
DarkFace = 0.2
# A window has drawn what it shows once two pictures of it this far apart agree.
StillSeconds = 0.2
Timeout = 20


def luminance(rgb):
    def linear(value):
        channel = value / 255
        return channel / 12.92 if channel <= 0.04045 else ((channel + 0.055) / 1.055) ** 2.4
    red, green, blue = rgb
    return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue)


def ratio(first, second):
    lighter, darker = sorted((first, second), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def hex_colour(rgb):
    return "#%02x%02x%02x" % tuple(rgb)


def text_contrast(screen, box, excluded=()):
    """(ratio, text colour, face colour) of the text drawn in box (left, top, width, height),
    or None where nothing is drawn on the face. The box's commonest colour is its face, which
    a style may shade from row to row: a row's face is its commonest colour near that one. The
    text is the pixels on one side of the face, darker or lighter, whichever has more of them
    (an edge drawn on the other side is no text); its ratio is that of its pixel farthest from
    its face: a small glyph's smoothed pixels are all lighter than its colour, and it is the
    pixels that are read."""
    left, top, width, height = box
    rows = []
    for y in range(max(top, 0), min(top + height, screen.height)):
        row = screen.rgb[3 * (y * screen.width + max(left, 0)):
                         3 * (y * screen.width + min(left + width, screen.width))]
        colours = [tuple(row[i:i + 3]) for i in range(0, len(row), 3)]
        rows.append(collections.Counter(
            colour for x, colour in enumerate(colours, max(left, 0))
            if not any(ex[0] <= x < ex[0] + ex[2] and ex[1] <= y < ex[1] + ex[3]
                       for ex in excluded)))
    everywhere = sum(rows, collections.Counter())
    if not everywhere:
        return None
    lum = {colour: luminance(colour) for colour in everywhere}
    face = everywhere.most_common(1)[0][0]
    sides = {True: [], False: []}  # lighter than the face, and darker: (ratio, text, face, count)
    for counted in rows:
        near = [colour for colour in counted if ratio(lum[colour], lum[face]) <= FaceShading]
        row_face = max(near, key=counted.__getitem__) if near else face
        for colour, count in counted.items():
            if lum[colour] != lum[row_face]:
                sides[lum[colour] > lum[row_face]].append(
                    (ratio(lum[colour], lum[row_face]), colour, row_face, count))
    counts = {side: sum(entry[3] for entry in found) for side, found in sides.items()}
    text = sides[counts[True] > counts[False]]
    if not text:
        return None
    best = max(text)
    return best[0], hex_colour(best[1]), hex_colour(best[2])


def inset(box, by):
    left, top, width, height = box
    return left + by, top + by, width - 2 * by, height - 2 * by


class Measures:
    """The texts measured on one palette: their ratios, and those under the floor."""

    def __init__(self, palette):
        self.palette, self.rows = palette, []

    def add(self, screen, what, box, excluded=()):
        found = text_contrast(screen, box, excluded)
        # Nothing drawn on the face: a text drawn in the face's own colour.
        self.rows.append((what,) + (found or (1.0, "(none)", "(face)")))

    def failures(self):
        return [row for row in self.rows if row[1] < Floor]

    def report(self):
        for what, value, text, face in self.rows:
            print(f"  {self.palette:>12} {value:5.2f}  {text} on {face}  {what}")


class Shown:
    """A window's pixels once it has drawn them, and where it lies on the screen."""

    def __init__(self, session, window):
        last = [picture.capture(session.env, window)]

        def still():
            time.sleep(StillSeconds)
            now = picture.capture(session.env, window)
            same, last[0] = now == last[0], now
            return same
        harness.wait_until(Timeout, still, f"window {window} to keep still")
        self.picture = last[0]
        self.left, self.top = session.client_geometry(window)[:2]

    def box(self, left, top, width, height):
        """A box on the screen, in the window's pixels."""
        return left - self.left, top - self.top, width, height


def wait_for(condition, what):
    """Waits for condition, the bus's news of the program delivered meanwhile (libatspi keeps
    what it was told of the desktop until then)."""
    def delivered():
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)
        return condition()
    return harness.wait_until(Timeout, delivered, what)


def extents(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def top_level(role, name):
    """The program's showing window of that role and name on the accessibility bus."""
    for application in pyatspi.Registry.getDesktop(0):
        try:
            for window in application or ():
                if window is not None and window.getRole() == role and window.name == name \
                        and showing(window):
                    return window
        except GLib.GError:
            pass  # a program that has just ended
    return None


def descendants(accessible):
    for child in accessible:
        if child is not None:
            yield child
            yield from descendants(child)


def measure_window(measures, shown, window, skipped=()):
    """Every showing label, button and text of the window, each named by its window and its
    own name; a scroll bar's part of a text is none of its text."""
    # How far in from a control's box its text lies clear of its frame, bevel and focus mark.
    insets = {pyatspi.ROLE_PUSH_BUTTON: 3, pyatspi.ROLE_TEXT: 2, pyatspi.ROLE_LABEL: 0}
    for control in window:
        if control is None or not showing(control) or control.getRole() not in insets:
            continue
        if control.name in skipped:
            continue
        excluded = [shown.box(*extents(part)) for part in descendants(control)
                    if part.getRole() == pyatspi.ROLE_SCROLL_BAR and showing(part)]
        box = shown.box(*inset(extents(control), insets[control.getRole()]))
        what = f"{window.name}: {control.getRoleName()} '{control.name[:40]}'"
        measures.add(shown.picture, what, box, excluded)


def menu_items(menu):
    """The boxes of a menu's items: its runs of rows that hold something other than the menu's
    face, separators (a row or two) left out."""
    left, top, width, height = inset((0, 0, menu.width, menu.height), 2)
    stride = 3 * menu.width
    rows = [menu.rgb[y * stride + 3 * left:y * stride + 3 * (left + width)]
            for y in range(top, top + height)]
    face = collections.Counter(rows).most_common(1)[0][0]
    items, start = [], None
    for y, row in enumerate(rows + [face]):
        if row != face and start is None:
            start = y
        elif row == face and start is not None:
            if y - start > 2:
                items.append((left, top + start, width, y - start))
            start = None
    return items


def park_pointer(session):
    """The pointer in the screen's corner, over no key or item (xdotool's --sync would wait
    for a move that never comes were it there already)."""
    if not session.run("xdotool", "getmouselocation").startswith("x:0 y:0 "):
        session.run("xdotool", "mousemove", "--sync", "0", "0")


def windows(session):
    return set(session.run("xdotool", "search", "--onlyvisible", "--classname",
                           "ostavin").split())


def measure_palette(session, program, name, env):
    measures = Measures(name)
    environment = session.listened_env()
    for theme in ("QT_QPA_PLATFORMTHEME", "GTK_THEME"):
        environment.pop(theme, None)
    session.start_calculator(program, env=dict(environment, **env))
    main = wait_for(lambda: top_level(pyatspi.ROLE_FRAME, "Dudivez Ostavin"), "the main window")
    # No key under the pointer; memory in use, and a number of every digit but one.
    park_pointer(session)
    session.type_text("c12345.6789s")
    session.check(session.read_display() == "12345.6789", "the display did not show 12345.6789")
    shown = Shown(session, session.window)
    display = next(child for child in main if child.getRole() == pyatspi.ROLE_TEXT)
    _, _, face = text_contrast(shown.picture, shown.box(*inset(extents(display), 2)))
    session.check(name == "light" or luminance(bytes.fromhex(face[1:])) < DarkFace,
                  f"the {name} palette did not apply: the display's face is {face}")
    # The roll key has no caption.
    measure_window(measures, shown, main, skipped=("Roll keypad up or down",))

    before = windows(session)
    width = session.client_geometry()[2]
    session.run("xdotool", "mousemove", "--sync", "--window", session.window, str(width // 3),
                "10", "click", "3")
    menu = wait_for(lambda: (windows(session) - before or {None}).pop(), "the right-click menu")
    park_pointer(session)
    pixels = Shown(session, menu).picture
    items = menu_items(pixels)
    session.check(items, "no items found in the right-click menu")
    for number, item in enumerate(items, 1):
        measures.add(pixels, f"right-click menu: item {number} of {len(items)}", item)
    session.press_keys("Escape")
    wait_for(lambda: not windows(session) - before, "the right-click menu to close")

    session.type_text("c5/=")
    box = wait_for(lambda: top_level(pyatspi.ROLE_ALERT, "ostavin"), "the error box")
    measure_window(measures, Shown(session, session.wait_for_window("ostavin")), box)
    session.press_keys("Return")
    session.wait_until_hidden("ostavin")
    session.run("xdotool", "windowactivate", "--sync", session.window)

    # Help opens on "Close Help"; Tab, Return presses its About, which opens on the agreement.
    session.press_keys("F1")
    help_window = wait_for(lambda: top_level(pyatspi.ROLE_DIALOG, "Ostavin Help"), "Help")
    help_id = session.wait_for_window("Ostavin Help")
    session.wait_until_active(help_id)
    measure_window(measures, Shown(session, help_id), help_window)
    session.press_keys("Tab", "Return")
    about = wait_for(lambda: top_level(pyatspi.ROLE_DIALOG, "About Corvane"), "About")
    about_id = session.wait_for_window("About Corvane")
    session.wait_until_active(about_id)
    measure_window(measures, Shown(session, about_id), about)
    return measures


(program,) = harness.arguments(1)
chosen = [sys.argv[i + 1] for i, arg in enumerate(sys.argv[:-1]) if arg == "--palette"]
chosen = chosen or list(Palettes)
failed = []
# One desktop and accessibility bus for all (libatspi keeps the first bus it reads), the
# program started anew on each palette.
with harness.Session() as session:
    session.start_desktop()
    session.start_accessibility_bus()
    session.read_accessibility_bus_here()
    import pyatspi
    from gi.repository import GLib
    for name in chosen:
        measures = measure_palette(session, program, name, Palettes[name])
        session.stop(session.calculator)
        wait_for(lambda: not top_level(pyatspi.ROLE_FRAME, "Dudivez Ostavin"),
                 "the program to leave the accessibility bus")
        measures.report()
        failed += [f"{name}: {what} {value:.2f}:1 ({text} on {face})"
                   for what, value, text, face in measures.failures()]
if failed:
    print(f"FAILED: {len(failed)} texts under {Floor}:1: " + "; ".join(failed), file=sys.stderr)
    sys.exit(1)
print(f"contrast: every text at {Floor}:1 or more on " + " and ".join(chosen)
      + ": display, keys with memory in use, right-click menu, error box, Help, About")
