#!/usr/bin/python3
"""The pages for every reader: axe-core's WCAG 2.1 A and AA and 2.2 AA rules on the
launcher and on each program's page, fresh, after "OK" and with each of its
boxes open; the names and descriptions a screen reader gets, read from
Chromium's accessibility tree; the figure in words on the surface, in the
line beside the window and in the live region.

ROULETTES_SITE names the built site, ROULETTES_SCRIPT the native
roulette-script, ROULETTES_AXE axe-core's axe.min.js (installed from npm by
tools/install-deps test)."""

import os
import sys
import unittest

from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(__file__))
import test_web as shared  # noqa: E402

AXE = os.environ.get("ROULETTES_AXE",
                     os.path.join(os.path.dirname(os.path.abspath(__file__)), "node_modules/axe-core/axe.min.js"))
TAGS = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa"]

INNER_1_3 = "Hypocykloida r : a = 1 : 3 je deltoida: 3 hroty, uzavře se po 1 oběhu odvalující se kružnice."


def setUpModule():
    shared.setUpModule()


def tearDownModule():
    shared.tearDownModule()


class AccessTest(shared.PageTest):
    def controls(self):
        """The window's controls as the module gives them to the page, kinds by name."""
        return self.browser.js("""return roulettes.layout().controls.map(c => ({...c,
            kind: ['Image', 'Label', 'GroupBox', 'Edit', 'Button', 'Timer'][c.kind.value]}))""")

    def ax(self, selector, *properties):
        """What Chromium's accessibility tree says of the element `selector`
        finds: its role, name and description, and the values of the
        `properties` asked for ("pressed", "disabled"); None when it is not
        in the tree (hidden)."""
        driver = self.browser.driver
        root = driver.execute_cdp_cmd("DOM.getDocument", {"depth": 0})["root"]["nodeId"]
        node = driver.execute_cdp_cmd("DOM.querySelector", {"nodeId": root, "selector": selector})["nodeId"]
        self.assertNotEqual(node, 0, f"no {selector}")
        found = driver.execute_cdp_cmd("Accessibility.getPartialAXTree", {"nodeId": node, "fetchRelatives": False})
        shown = found["nodes"][0]
        if shown.get("ignored"):
            return None
        value = lambda key: shown.get(key, {}).get("value", "")  # noqa: E731
        said = {"role": value("role"), "name": value("name"), "description": value("description")}
        told = {p["name"]: p["value"].get("value") for p in shown.get("properties", [])}
        said.update({name: told.get(name) for name in properties})
        return said

    def press(self, caption):
        """Clicks the window's button with this caption."""
        name = next(c["name"] for c in self.controls() if c["kind"] == "Button" and c["caption"] == caption)
        self.browser.element(name).click()

    def fields(self):
        return [c["name"] for c in self.controls() if c["kind"] == "Edit"]

    def type_example(self, program, inputs=None):
        for field, text in zip(self.fields(), inputs or self.examples[program]["inputs"]):
            self.type(field, text)


class Axe(AccessTest):
    """axe-core finds nothing against WCAG 2.1 A and AA on any page in any state."""

    maxDiff = None

    def violations(self):
        """axe's WCAG 2.1 A and AA violations on the page as it stands: rule (impact): elements."""
        if not self.browser.js("return typeof axe === 'object'"):
            # A driver's script, which the pages' policy does not govern.
            with open(AXE, encoding="utf-8") as file:
                self.browser.js(file.read())
        found = self.browser.driver.execute_async_script("""
            const [tags, done] = arguments;
            axe.run(document, {runOnly: {type: 'tag', values: tags}, resultTypes: ['violations']})
              .then(r => done(r.violations.map(v => `${v.id} (${v.impact}): ` +
                                                    v.nodes.map(n => n.target.join(' ')).join(', '))),
                    e => done(['axe failed: ' + e]));""", TAGS)
        return found

    def check(self, found, what):
        """Adds `what`'s violations to `found`."""
        violations = self.violations()
        if violations:
            found[what] = violations

    def test_the_launcher_fresh_and_a_tile_focused_by_a_key(self):
        found = {}
        self.browser.open(self.server.url + "index.html")
        self.assertEqual(self.active(), "line_tracer", "the first tile has the focus")
        self.check(found, "fresh")
        self.keys(Keys.ARROW_RIGHT)
        self.assertEqual(self.active(), "line_roller")
        self.check(found, "the second tile focused")
        self.assertEqual(found, {})

    def test_a_phone_upright_and_a_large_screen(self):
        found = {}
        for width, height, ratio, mobile in ((390, 844, 3, True), (1920, 1080, 1, False)):
            self.open("inner_pen_tracer", "?clock=manual#r:a=1:4&d:r=2:1", width=width, height=height, ratio=ratio,
                      mobile=mobile)
            self.browser.js("roulettes.advance(500)")
            self.check(found, f"{width} x {height}")
        self.assertEqual(found, {})

    def test_every_program_fresh_after_ok_and_with_each_box_open(self):
        found = {}

        def menu(what):
            """The picture menu open, checked and closed by Escape."""
            self.keys(Keys.F10, held=Keys.SHIFT)
            self.assertTrue(self.browser.js("return !!document.querySelector('[role=menu]')"), what)
            self.check(found, what)
            self.keys(Keys.ESCAPE)

        for program, example in self.examples.items():
            def boxes(kind):
                """The one box open, of `kind`, checked and closed by Escape."""
                self.assertEqual([d["kind"] for d in self.browser.dialogs()], ["box " + kind], (program, kind))
                self.check(found, f"{program} with its {kind} box")
                self.keys(Keys.ESCAPE)
                self.assertEqual(self.browser.dialogs(), [], (program, kind))

            self.open(program, "?clock=manual")
            self.check(found, f"{program} fresh")
            menu(f"{program} fresh with its menu open")
            if self.fields():
                # Not a whole number: the field's message.
                self.type_example(program, ["x"] + example["inputs"][1:])
                self.browser.element("Button1").click()
                boxes("message")
                # A zero denominator: the error box.
                self.open(program, "?clock=manual")
                self.type_example(program, example["inputs"][:1] + ["0"] + example["inputs"][2:])
                self.browser.element("Button1").click()
                boxes("error")
                self.open(program, "?clock=manual")
            self.type_example(program)
            self.browser.element("Button1").click()
            self.browser.wait_for(lambda: not self.browser.js("return roulettes.drawing()"), "the drawing of OK")
            self.check(found, f"{program} drawing after OK")
            self.browser.js("roulettes.advance(arguments[0])", example["wait"])
            self.check(found, f"{program} after OK, drawn")
            self.keys(Keys.F8)
            menu(f"{program} paused with its menu open")
            self.keys(Keys.F8)
            self.press("Konec")
            boxes("confirm")
            self.browser.element("save").click()
            boxes("save")
            # Where the browser refuses the clipboard, the text in a box.
            self.browser.js("navigator.clipboard.writeText = () => Promise.reject(new Error('no clipboard'))")
            self.browser.element("copyLink").click()
            self.browser.wait_for(lambda: self.browser.dialogs(), "the box with the link")
            boxes("text")
        self.assertEqual(found, {})


class Names(AccessTest):
    """A screen reader gets each control's name and description from the
    module's words, each box's from its caption and text, each tile's from
    its caption."""

    def test_every_control_of_every_page(self):
        facts = {("inner_tracer", "Edit1"): ("r", "Zadejte poměr r/a"),
                 ("inner_tracer", "Edit2"): ("a", "Zadejte poměr r/a"),
                 ("inner_pen_tracer", "Edit3"): ("d", "Zadejte d/r: d/r>1 - prodloužená, d/r < 1 - zkrácená"),
                 ("line_tracer", "Edit2"): ("a", "Zadejte d/a: d/a>1 - prodloužená, d/a < 1 - zkrácená")}
        for program in self.examples:
            self.open(program)
            said = {}
            for c in self.controls():
                if c["kind"] in ("Edit", "Button", "GroupBox"):
                    said[c["name"]] = self.ax("#" + c["name"])
                    role, words = {"Edit": "textbox", "Button": "button", "GroupBox": "group"}[c["kind"]], c["words"]
                    self.assertEqual(said[c["name"]], {"role": role, "name": words["name"],
                                                       "description": " ".join(words["description"].split())},
                                     (program, c["name"]))
                    self.assertNotEqual(words["name"], "", (program, c["name"]))
            for (of, field), (name, description) in facts.items():
                if of == program:
                    self.assertEqual(said[field], {"role": "textbox", "name": name, "description": description})
            self.assertEqual([self.ax("#tools #" + button)["name"] for button in ("save", "copyLink", "embed")],
                             ["Uložit obrázek", "Kopírovat odkaz", "Vložit do stránky"])

    def test_every_box(self):
        def box():
            return self.ax("dialog[open]")

        self.open("inner_tracer")
        self.type("Edit1", "x")
        self.browser.element("Button1").click()
        self.assertEqual(box(), {"role": "dialog", "name": "inner_tracer", "description":
                                 "r musí být celé číslo. Stiskněte tlačítko Nové zadání a zadejte znovu."})
        self.keys(Keys.ESCAPE)
        self.type("Edit1", "1")
        self.type("Edit2", "0")
        self.browser.element("Button1").click()
        self.assertEqual(box(), {"role": "dialog", "name": "inner_tracer",
                                 "description": "Floating point division by zero."})
        self.keys(Keys.ESCAPE)
        self.press("Konec")
        self.assertEqual(box(), {"role": "dialog", "name": "Confirm", "description": "Opravdu chcete skončit?"})
        self.keys(Keys.ESCAPE)
        self.type("Edit2", "3")
        self.browser.element("Button1").click()
        self.browser.element("save").click()
        self.assertEqual(box(), {"role": "dialog", "name": "Uložit obrázek jako",
                                 "description": "Obrázek PNG (*.png) nebo vektorový obrázek SVG (*.svg)"})
        self.keys(Keys.ESCAPE)
        self.browser.js("navigator.clipboard.writeText = () => Promise.reject(new Error('no clipboard'))")
        self.browser.element("copyLink").click()
        self.browser.wait_for(lambda: self.browser.dialogs(), "the box with the link")
        self.assertEqual(box(), {"role": "dialog", "name": "Odkaz", "description": ""})
        self.keys(Keys.ESCAPE)

    def test_the_pace_buttons_and_the_picture_menu(self):
        self.open("inner_tracer", "?clock=manual")
        pace = {button: self.ax("#" + button, "pressed", "disabled", "keyshortcuts")
                for button in ("pause", "step", "slower", "faster")}
        self.assertEqual(pace, {button: {"role": "button", "name": name, "description": "Rychlost 1×",
                                         "pressed": pressed, "disabled": disabled, "keyshortcuts": key}
                                for button, name, pressed, disabled, key in (
                                    ("pause", "Pozastavit", "false", None, "F8"),
                                    ("step", "Krok vpřed", None, True, "Shift+F8"),
                                    ("slower", "Pomaleji", None, None, "Shift+F4"),
                                    ("faster", "Rychleji", None, None, "F4"))})
        self.keys(Keys.F8)
        self.keys(Keys.F10, held=Keys.SHIFT)
        self.assertEqual(self.ax("[role=menu]"), {"role": "menu", "name": "Obrázek", "description": ""})
        items = {item: self.ax("#menu-" + item, "disabled", "checked", "keyshortcuts")
                 for item in ("copy", "save", "print", "pause", "step")}
        self.assertEqual(items, {item: {"role": role, "name": name, "description": "", "disabled": disabled,
                                        "checked": checked, "keyshortcuts": key}
                                 for item, role, name, disabled, checked, key in (
                                     ("copy", "menuitem", "Kopírovat obrázek", True, None, "F2"),
                                     ("save", "menuitem", "Uložit obrázek jako…", True, None, "Control+S"),
                                     ("print", "menuitem", "Tisknout…", True, None, "Control+P"),
                                     ("pause", "menuitemcheckbox", "Pozastavit", None, "true", "F8"),
                                     ("step", "menuitem", "Krok vpřed", None, None, "Shift+F8"))})
        self.assertEqual(self.ax("[role=menu] [role=group]"),
                         {"role": "group", "name": "Pozastaveno, rychlost 1×", "description": ""})
        self.keys(Keys.ESCAPE)

    def test_the_launchers_tiles(self):
        self.browser.open(self.server.url + "index.html")
        said = {program: self.ax("#" + program) for program in self.examples}
        self.assertEqual(said, {program: {"role": "link", "name": example["caption"], "description": program}
                                for program, example in self.examples.items()})


class Words(AccessTest):
    """The surface is an image named by its figure's sentence and described
    by its progress; the line under the window shows both; the live region
    says when a drawing starts and when it has closed or ended, and each
    change of pace, nothing at each tick."""

    def said(self):
        return self.browser.js("return said")

    def listen(self):
        """Keeps in `said` every text the live region is given."""
        self.browser.js("""window.said = [];
            new MutationObserver(() => said.push(announcement.textContent))
              .observe(announcement, {childList: true, characterData: true, subtree: true});""")

    def line(self):
        return self.browser.js("return words.innerText")

    def test_a_figure_from_ok_to_its_end_and_again(self):
        cases = (("inner_tracer", ["1", "3"], INNER_1_3, "Křivka je uzavřená.", "Křivka se uzavřela."),
                 ("line_tracer", ["2", "1"], None, "Kreslení skončilo.", "Kreslení skončilo."))
        for program, inputs, sentence, end, ended in cases:
            self.open(program, "?clock=manual")
            self.listen()
            self.assertEqual(self.browser.js("return Image1.getAttribute('aria-label')"), "Prázdný obrázek")
            self.assertEqual(self.line(), "")
            self.type_example(program, inputs)
            self.browser.element("Button1").click()
            self.browser.wait_for(lambda: self.said(), "the start said")
            surface = self.ax("#Image1")
            self.assertEqual(surface["role"], "image")
            if sentence:
                self.assertEqual(surface["name"], sentence)
            self.assertEqual(surface["description"], "Kreslí se, hotovo 0 %.", program)
            self.assertEqual(self.line(), surface["name"] + "\nKreslí se, hotovo 0 %.", program)
            self.assertEqual(self.said(), ["Kreslení začalo."], program)
            # A tick at a time, each followed by its frame: nothing is said.
            for _ in range(100):
                self.browser.js("roulettes.advance(10)")
            self.assertNotEqual(self.ax("#Image1")["description"], "Kreslí se, hotovo 0 %.", program)
            self.assertEqual(self.said(), ["Kreslení začalo."], program)
            self.browser.js("roulettes.advance(arguments[0])", 60000)
            self.assertEqual(self.ax("#Image1"), {"role": "image", "name": surface["name"], "description": end})
            self.assertEqual(self.line(), surface["name"] + "\n" + end, program)
            self.assertEqual(self.said(), ["Kreslení začalo.", ended], program)
            # "Nové zadání" says nothing; the same figure again is said again.
            self.press("Nové zadání")
            self.browser.js("roulettes.advance(10)")
            self.assertEqual(self.browser.js("return Image1.getAttribute('aria-label')"), "Prázdný obrázek")
            self.assertEqual(self.line(), "", program)
            self.type_example(program, inputs)
            self.browser.element("Button1").click()
            self.browser.wait_for(lambda: len(self.said()) == 3, "the start said again")
            self.assertEqual(self.said(), ["Kreslení začalo.", ended, "Kreslení začalo."], program)

    def test_each_change_of_pace(self):
        self.open("inner_tracer", "?clock=manual")
        self.listen()
        self.type_example("inner_tracer", ["1", "3"])
        self.browser.element("Button1").click()
        said = ["Kreslení začalo."]
        for key, held, words in ((Keys.F8, None, "Pozastaveno"), (Keys.F8, Keys.SHIFT, "Krok vpřed"),
                                 (Keys.F4, None, "Pozastaveno, rychlost 2×"), (Keys.F8, None, "Pokračuje"),
                                 (Keys.F4, Keys.SHIFT, "Rychlost 1×")):
            self.keys(key, held=held)
            said.append(words)
            self.browser.wait_for(lambda: len(self.said()) == len(said), words)
            self.assertEqual(self.said(), said)

    def test_on_the_real_clock(self):
        self.open("inner_tracer")
        self.listen()
        self.type_example("inner_tracer", ["1", "3"])
        self.browser.element("Button1").click()
        self.browser.wait_for(lambda: self.said() == ["Kreslení začalo."], "the start said")
        self.browser.wait_for(lambda: self.ax("#Image1")["description"] not in ("", "Kreslí se, hotovo 0 %."),
                              "the progress")
        self.assertEqual(self.ax("#Image1")["name"], INNER_1_3)

    def test_the_line_beside_the_window_on_every_screen(self):
        screens = ((979, 631, 1, False), (1366, 900, 1, False), (667, 375, 2, False), (844, 390, 3, True),
                   (390, 844, 3, True))
        for width, height, ratio, mobile in screens:
            screen = (width, height, ratio)
            self.open("inner_pen_tracer", "?clock=manual#r:a=1:4&d:r=2:1", width=width, height=height, ratio=ratio,
                      mobile=mobile)
            self.browser.wait_for(self.line, "the line")
            self.browser.wait_for(lambda: self.browser.js("return roulettes.placed?.()[0] === innerWidth"), "placed")
            shown = self.browser.js("""
                const box = e => { const r = e.getBoundingClientRect();
                                   return [r.left, r.top + scrollY, r.right, r.bottom + scrollY]; };
                return {words: box(words), window: box(Form1), tools: box(tools),
                        font: parseFloat(getComputedStyle(words).fontSize) * visualViewport.scale,
                        clipped: words.scrollHeight > words.clientHeight,
                        flow: document.body.classList.contains('flow'),
                        page: [document.documentElement.scrollWidth, document.documentElement.scrollHeight]}""")
            left, top, right, bottom = shown["words"]
            self.assertGreater(right - left, 300, screen)
            self.assertGreaterEqual(left, 0, screen)
            self.assertGreaterEqual(top, 0, screen)
            self.assertLessEqual(right, shown["page"][0] + 0.01, screen)
            self.assertLessEqual(bottom, shown["page"][1] + 0.01, screen)
            self.assertFalse(shown["clipped"], screen)
            self.assertGreaterEqual(shown["font"], 12, screen)
            for other in ("window", "tools"):
                o_left, o_top, o_right, o_bottom = shown[other]
                apart = right <= o_left or o_right <= left or bottom <= o_top or o_bottom <= top
                self.assertTrue(apart, f"{screen}: the line on the {other}: {shown}")
            # The whole window in view where it is readable so; the column
            # otherwise, scrolling up and down only.
            self.assertEqual(shown["flow"], width < 979, f"{screen}: the column")
            if not shown["flow"]:
                self.assertEqual(shown["page"], [width, height], f"{screen}: no scroll bars")
                self.assertLessEqual(bottom, height + 0.01, screen)
            self.assertLessEqual(shown["page"][0], width, f"{screen}: no scrolling sideways")


if __name__ == "__main__":
    unittest.main(verbosity=2)
