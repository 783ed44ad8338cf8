#!/usr/bin/python3
"""tests/atspi_test.py INNER_PEN_TRACER ROULETTES  reads the desktop's windows
as a screen reader does, through AT-SPI, and prints inner_pen_tracer's tree.

Run it on an X server of its own (tests/on_x11.sh) and a session bus of its
own (dbus-run-session); it starts the programs with Qt's AT-SPI bridge on.
It checks the names and descriptions of inner_pen_tracer's fields, buttons
and surface, fresh and with a figure opened from a link, its message box and
close question, the window under LANGUAGE=uk, as a Ukrainian desktop starts
it, and the launcher's tiles, "Velikost" and "Jazyk". Everything is waited
for by polling the tree, never for a fixed time.
"""
import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi

TIMEOUT = 20  # seconds for anything to appear; a healthy run needs well under one
PEN_RATIO = "Zadejte d/r: d/r>1  - prodloužená, d/r < 1 - zkrácená"


def line(node, depth):
    """`role "name" = "what a field holds" — description`"""
    text = f'{"  " * depth}{node.getRoleName()} "{node.name}"'
    if node.getRoleName() == "text":
        text += f' = "{node.queryText().getText(0, -1)}"'
    return text + (f" — {node.description}" if node.description else "")


def tree(node, depth=0):
    """The subtree as text, one accessible object a line."""
    lines = [line(node, depth)]
    for child in node:
        if child is not None:
            lines.append(tree(child, depth + 1))
    return "\n".join(lines)


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def of_role(node, role):
    return [n for n in walk(node) if n.getRoleName() == role]


def wait_for(what, probe, show=None):
    """probe()'s first truthy answer; fails naming `what`, and showing the
    tree `show` gives, if none comes in time."""
    deadline = time.monotonic() + TIMEOUT
    while True:
        try:
            found = probe()
        except Exception:  # an object that went away while it was read
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            raise AssertionError(f"{what}: not there within {TIMEOUT} s" + (f"; the tree:\n{tree(show())}" if show else ""))
        time.sleep(0.02)


def expect(actual, expected, what):
    if actual != expected:
        raise AssertionError(f"{what}: {actual!r}, expected {expected!r}")


class Desktop:
    """The programs started on the X server the test runs on (tests/on_x11.sh),
    all ended on leaving."""

    def __enter__(self):
        self.home = tempfile.TemporaryDirectory()
        os.chmod(self.home.name, 0o700)
        # Settings and lock files of their own, so that the user's zoom or
        # running copies change nothing here; Czech, whatever the user's
        # language.
        self.env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                        XDG_CONFIG_HOME=self.home.name, XDG_RUNTIME_DIR=self.home.name, LANGUAGE="cs")
        self.started = []
        return self

    def __exit__(self, *_):
        for process in self.started:
            if process.poll() is None:
                process.kill()
            process.wait()
        self.home.cleanup()

    def start(self, *command, language="cs"):
        """The started program's accessible application, once its window is
        in the tree; LANGUAGE as given."""
        process = subprocess.Popen(command, env=dict(self.env, LANGUAGE=language))
        self.started.append(process)

        def application():
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.get_process_id() == process.pid and app.childCount and app[0].childCount:
                    return app
            return None

        return process, wait_for(f"window of {command}", application)


def press(node, name):
    button = wait_for(f'button "{name}"', lambda: [b for b in of_role(node, "push button") if b.name == name],
                      lambda: node)[0]
    action = button.queryAction()
    action.doAction([action.getName(i) for i in range(action.nActions)].index("Press"))


def alert(app):
    return wait_for("message box", lambda: next((w for w in app if w is not None and w.getRoleName() == "alert"), None),
                    lambda: app)


def check_window(app):
    frame = app[0]
    expect((frame.getRoleName(), frame.name), ("frame", "Hypotrochoida"), "the window")
    fields = [(f.name, f.description) for f in of_role(frame, "text")]
    expect(fields, [("r", "Zadejte poměr r/a"), ("a", "Zadejte poměr r/a"), ("d", PEN_RATIO), ("r", PEN_RATIO)],
           "the fields")
    buttons = sorted(b.name for b in of_role(frame, "push button"))
    expect(buttons, ["Konec", "Nové zadání", "OK"], "the buttons")
    images = of_role(frame, "image")
    expect(len(images), 1, "surfaces")
    return images[0]


def check_program(desktop, program):
    title = os.path.basename(program)
    process, app = desktop.start(program)
    surface = check_window(app)
    expect((surface.name, surface.description), ("Prázdný obrázek", ""), "the empty surface")

    # "OK" with empty fields: the message, named by the program's title.
    press(app, "OK")
    box = alert(app)
    expect((box.name, box.description), (title, "r musí být celé číslo. Stiskněte tlačítko Nové zadání a zadejte znovu."),
           "the message box")
    press(box, "OK")
    wait_for("the message box to close", lambda: app.childCount == 1, lambda: app)

    # "Konec": the close question; yes ends the program.
    press(app, "Konec")
    box = alert(app)
    expect((box.name, box.description), ("Confirm", "Opravdu chcete skončit?"), "the close question")
    press(box, "Yes")
    expect(process.wait(TIMEOUT), 0, "the program's exit status after yes")


def check_figure(desktop, program):
    """The window opened with a figure drawn: the surface tells it, and the
    progress of its drawing as it goes on. Its tree is printed."""
    _, app = desktop.start(program, "r:a=1:4&d:r=2:1")
    surface = check_window(app)
    sentence = "Hypotrochoida r : a = 1 : 4, d : r = 2 : 1: 13 smyček, uzavře se po 1 oběhu odvalující se kružnice."
    wait_for("the figure's sentence", lambda: surface.name == sentence, lambda: app)
    drawing = re.compile(r"Kreslí se, hotovo (\d+) %\.")
    first = wait_for("the progress", lambda: drawing.fullmatch(surface.description), lambda: app)
    wait_for("the progress to go on", lambda: surface.description != first.group(0), lambda: app)
    print(tree(app[0]))


def check_ukrainian(desktop, program):
    """Under LANGUAGE=uk the window's title and the surface's words are Ukrainian."""
    _, app = desktop.start(program, "r:a=1:4&d:r=2:1", language="uk")
    frame = app[0]
    expect((frame.getRoleName(), frame.name), ("frame", "Гіпотрохоїда"), "the window under LANGUAGE=uk")
    surface = of_role(frame, "image")[0]
    sentence = "Гіпотрохоїда r : a = 1 : 4, d : r = 2 : 1: 13 петель, замикається після 1 оберту кола, що котиться."
    wait_for("the figure's sentence in Ukrainian", lambda: surface.name == sentence, lambda: app)


def check_launcher(desktop, launcher):
    # The captions the launcher's --help lists, one program a line.
    usage = subprocess.run([launcher, "--help"], capture_output=True, text=True, check=True).stdout
    programs = [row.split(None, 1) for row in usage.split("Programy:\n", 1)[1].splitlines() if row.strip()]
    _, app = desktop.start(launcher)
    frame = app[0]
    expect((frame.getRoleName(), frame.name), ("frame", "Roulettes"), "the launcher's window")
    sizes = of_role(frame, "combo box")
    expect([s.name for s in sizes], ["Velikost", "Jazyk"], "the size and language boxes")
    # The size shown is the selected item of the box's list.
    chosen = [i.name for i in of_role(sizes[0], "list item") if i.getState().contains(pyatspi.STATE_SELECTED)]
    expect(chosen, ["100 %"], "the size chosen")
    languages = [i.name for i in of_role(sizes[1], "list item")]
    expect(languages[0], "čeština", "the first language, named in itself")
    expect("українська" in languages, True, "Ukrainian, named in itself")
    lists = [node for node in of_role(frame, "list") if node.name == "Programy"]
    expect(len(lists), 1, 'lists named "Programy"')
    tiles = [(t.name, t.description) for t in of_role(lists[0], "list item")]
    expect(tiles, [(caption, f"Spustí program {name}") for name, caption in programs], "the tiles")


def main():
    program, launcher = sys.argv[1:3]
    with Desktop() as desktop:
        check_program(desktop, program)
        check_figure(desktop, program)
        check_ukrainian(desktop, program)
        check_launcher(desktop, launcher)


if __name__ == "__main__":
    main()
