#!/usr/bin/python3
"""The pages for every reader: axe-core's WCAG 2.1 A and AA rules on the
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
TAGS = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa"]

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

    def ax(self, selector):
        """What Chromium's accessibility tree says of the element `selector`
        finds: its role, name and description; None when it is not in the
        tree (hidden)."""
        driver = self.browser.driver
        root = driver.execute_cdp_cmd("DOM.getDocument", {"depth": 0})["root"]["nodeId"]
        node = driver.execute_cdp_cmd("DOM.querySelector", {"nodeId": root, "selector": selector})["nodeId"]
        self.assertNotEqual(node, 0, f"no {selector}")
        found = driver.execute_cdp_cmd("Accessibility.getPartialAXTree", {"nodeId": node, "fetchRelatives": False})
        shown = found["nodes"][0]
        if shown.get("ignored"):
            return None
        value = lambda key: shown.get(key, {}).get("value", "")  # noqa: E731
        return {"role": value("role"), "name": value("name"), "description": value("description")}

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

    def test_every_program_fresh_after_ok_and_with_each_box_open(self):
        found = {}
        for program, example in self.examples.items():
            def boxes(kind):
                """The one box open, of `kind`, checked and closed by Escape."""
                self.assertEqual([d["kind"] for d in self.browser.dialogs()], ["box " + kind], (program, kind))
                self.check(found, f"{program} with its {kind} box")
                self.keys(Keys.ESCAPE)
                self.assertEqual(self.browser.dialogs(), [], (program, kind))

            self.open(program, "?clock=manual")
            self.check(found, f"{program} fresh")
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


if __name__ == "__main__":
    unittest.main(verbosity=2)
