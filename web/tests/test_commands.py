#!/usr/bin/python3
"""The window's commands on a page, by keyboard: Shift+F10 and the Menu key
open the picture menu, each command's key runs it wherever the focus is,
and keys that are not the window's stay the browser's; the pace's commands
pause, step and change the tempo of the module's clock, and a pause of
five seconds loses nothing of the picture.

ROULETTES_SITE names the built site, ROULETTES_SCRIPT the native
roulette-script."""

import os
import sys
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(__file__))
import test_web as shared  # noqa: E402
from browser import decode_data_url, differing_pixels, driver_image  # noqa: E402

# The picture menu on a page: the table's commands but "Uložit animaci…",
# which needs a GIF maker the page does not have.
MENU = [("Kopírovat obrázek", "F2"), ("Uložit obrázek jako…", "Ctrl+S"), ("Tisknout…", "Ctrl+P"),
        ("Pozastavit", "F8"), ("Krok vpřed", "Shift+F8"), ("Pomaleji", "Shift+F4"), ("Rychleji", "F4")]


def setUpModule():
    shared.setUpModule()


def tearDownModule():
    shared.tearDownModule()


class CommandTest(shared.PageTest):
    def menu(self):
        """The open menu: its heading and each item's label, key, whether
        it can be chosen and whether it is ticked; None when it is closed."""
        return self.browser.js("""const menu = document.querySelector('[role=menu]');
            if (!menu) return null;
            return {heading: menu.querySelector('.heading').textContent,
                    items: [...menu.querySelectorAll('[role^=menuitem]')].map(item => [
                      item.querySelector('.label').textContent, item.querySelector('.key').textContent,
                      item.getAttribute('aria-disabled') !== 'true', item.getAttribute('aria-checked') === 'true'])}""")

    def menu_key(self):
        """The Menu key, pressed and released."""
        for kind in ("rawKeyDown", "keyUp"):
            self.browser.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
                "type": kind, "key": "ContextMenu", "code": "ContextMenu", "windowsVirtualKeyCode": 93})

    def angle(self):
        return self.browser.state()["TraceAngle"]

    def pace_text(self):
        return self.browser.js("return paceText.textContent")

    def start_inner_tracer(self, query="?clock=manual"):
        self.open("inner_tracer", query)
        self.type("Edit1", "1")
        self.type("Edit2", "3")
        self.browser.element("Button1").click()


class KeyCommands(CommandTest):
    """Every command's key, and the menu that lists them."""

    def test_shift_f10_and_the_menu_key_open_the_menu_and_escape_gives_the_focus_back(self):
        self.open("inner_tracer", "?clock=manual")
        self.assertEqual(self.active(), "Edit1")
        self.keys(Keys.F10, held=Keys.SHIFT)
        # No picture yet: its commands are greyed; nothing paused: no step.
        self.assertEqual(self.menu(), {"heading": "Rychlost 1×", "items": [
            [label, key, label not in ("Kopírovat obrázek", "Uložit obrázek jako…", "Tisknout…", "Krok vpřed"),
             False] for label, key in MENU]})
        self.assertEqual(self.active(), "menu-copy", "the first item has the focus")
        visited = []
        for key in (Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.END, Keys.ARROW_DOWN, Keys.ARROW_UP, Keys.HOME):
            self.keys(key)
            visited.append(self.active())
        self.assertEqual(visited, ["menu-save", "menu-print", "menu-faster", "menu-copy", "menu-faster",
                                   "menu-copy"])
        self.keys(Keys.ESCAPE)
        self.assertIsNone(self.menu())
        self.assertEqual(self.active(), "Edit1", "the focus goes back")

        # The Menu key, with the focus on a field high in the window and on
        # a button low in it: the menu opens below the one, above the other.
        for button in ("Edit2", "Button2"):
            self.browser.js(f"{button}.focus()")
            self.menu_key()
            self.assertIsNotNone(self.menu())
            at = self.browser.js("""const [menu, control] = [pictureMenu, arguments[0]]
                  .map(e => e.getBoundingClientRect());
                return Math.abs(menu.left - control.left) < 1 &&
                       (Math.abs(menu.top - control.bottom) < 1 || Math.abs(menu.bottom - control.top) < 1)""",
                                 self.browser.element(button))
            self.assertTrue(at, f"at {button}")
            self.keys(Keys.TAB)
            self.assertIsNone(self.menu(), "Tab closes it")
            self.assertEqual(self.active(), button)

        # A contextmenu event from a key, where a browser sends no keydown
        # first, opens it too; one from a mouse keeps the browser's own menu.
        for button, opens in ((-1, True), (2, False)):
            prevented = self.browser.js("""const event = new PointerEvent('contextmenu', {bubbles: true,
                cancelable: true, button: arguments[0], buttons: arguments[0] === 2 ? 2 : 0, pointerType: 'mouse'});
                return !Edit1.dispatchEvent(event)""", button)
            self.assertEqual((prevented, self.menu() is not None), (opens, opens), button)
            self.keys(Keys.ESCAPE)
        ActionChains(self.browser.driver).context_click(self.browser.element("Image1")).perform()
        self.assertIsNone(self.menu())

    def test_a_choice_in_the_menu_runs_its_command_once_the_menu_has_gone(self):
        self.start_inner_tracer()
        self.browser.js("roulettes.advance(100)")
        self.browser.js("Button3.focus()")
        self.keys(Keys.F10, held=Keys.SHIFT)
        self.assertTrue(all(enabled for label, _, enabled, _ in self.menu()["items"] if label != "Krok vpřed"),
                        "the picture's commands with a picture")
        # Down to "Pozastavit", and Enter.
        for _ in range(3):
            self.keys(Keys.ARROW_DOWN)
        self.keys(Keys.ENTER)
        self.assertIsNone(self.menu())
        self.assertEqual(self.active(), "Button3")
        self.assertEqual(self.pace_text(), "Pozastaveno, rychlost 1×")
        self.keys(Keys.F10, held=Keys.SHIFT)
        shown = self.menu()
        self.assertEqual(shown["heading"], "Pozastaveno, rychlost 1×")
        self.assertEqual(shown["items"][3:5], [["Pozastavit", "F8", True, True],
                                               ["Krok vpřed", "Shift+F8", True, False]])
        # A click on an item chooses it and closes the menu.
        self.keys(Keys.ESCAPE)
        self.keys(Keys.F10, held=Keys.SHIFT)
        self.browser.element("menu-step").click()
        self.assertEqual(self.angle(), 11)
        self.assertIsNone(self.menu())
        # The save dialog, after the menu: the focus goes back to where it was before both.
        self.keys(Keys.F10, held=Keys.SHIFT)
        self.browser.element("menu-save").click()
        self.assertEqual([d["caption"] for d in self.browser.dialogs()], ["Uložit obrázek jako"])
        self.keys(Keys.ESCAPE)
        self.assertEqual(self.browser.dialogs(), [])
        self.assertEqual(self.browser.js("return document.querySelectorAll('dialog').length"), 0,
                         "Escape takes the dialog off the page")
        self.assertEqual(self.active(), "Button3")

    def test_each_key_runs_its_command_wherever_the_focus_is(self):
        self.start_inner_tracer()
        self.browser.js("roulettes.advance(100)")
        self.assertEqual(self.angle(), 10)
        self.browser.js("Edit1.focus()")
        # (key, shift, focus, ticks in 100 ms afterwards, pace in words)
        cases = ((Keys.F8, False, "Edit1", 0, "Pozastaveno, rychlost 1×"),
                 (Keys.F8, True, "Edit2", 1, "Pozastaveno, rychlost 1×"),  # a step: one tick
                 (Keys.F8, True, "Button1", 1, "Pozastaveno, rychlost 1×"),
                 (Keys.F4, False, "Button3", 0, "Pozastaveno, rychlost 2×"),
                 (Keys.F8, False, "copyLink", 20, "Rychlost 2×"),
                 (Keys.F8, True, "copyLink", 20, "Rychlost 2×"),  # no step while running
                 (Keys.F4, False, "Edit1", 50, "Rychlost 5×"),
                 (Keys.F4, False, "Edit1", 100, "Rychlost 10×"),
                 (Keys.F4, False, "Edit1", 100, "Rychlost 10×"),  # the fastest
                 (Keys.F4, True, "Edit1", 50, "Rychlost 5×"),
                 (Keys.F4, True, "Edit1", 20, "Rychlost 2×"),
                 (Keys.F4, True, "Edit1", 10, "Rychlost 1×"),
                 (Keys.F4, True, "Edit1", 5, "Rychlost ½×"),
                 (Keys.F4, True, "Edit1", 2, "Rychlost ¼×"),  # 2.5 ticks, the half carried
                 (Keys.F4, True, "Edit1", 3, "Rychlost ¼×"))  # the slowest
        for key, shift, focus, ticks, words in cases:
            self.browser.js(f"{focus}.focus()")
            before = self.angle()
            self.keys(key, held=Keys.SHIFT if shift else None)
            self.browser.js("roulettes.advance(100)")
            self.assertEqual((self.angle() - before, self.pace_text(), self.active()), (ticks, words, focus),
                             (key, shift, focus))
        self.assertEqual(self.browser.js("return [Edit1.value, Edit2.value]"), ["1", "3"], "nothing typed")

    def test_the_picture_keys(self):
        self.start_inner_tracer()
        self.browser.js("roulettes.advance(500)")
        surface = decode_data_url(self.browser.js("return roulettes.raster()"))
        self.browser.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"], "origin": self.server.url[:-1]})
        self.keys(Keys.F2)
        self.browser.wait_for(lambda: self.browser.js("return toolsStatus.textContent"), "copied")
        self.assertEqual(self.browser.js("return toolsStatus.textContent"), "Obrázek: zkopírováno do schránky.")
        copied = self.browser.driver.execute_async_script("""const done = arguments[0];
            navigator.clipboard.read().then(items => items[0].getType('image/png')).then(blob => {
              const reader = new FileReader();
              reader.onload = () => done(reader.result);
              reader.readAsDataURL(blob);
            }, e => done(String(e)));""")
        self.assertEqual(differing_pixels(decode_data_url(copied), surface), 0, "the surface's own pixels")
        self.browser.js("navigator.clipboard.write = () => Promise.reject(new Error('no clipboard'))")
        self.keys(Keys.F2)
        self.browser.wait_for(lambda: "nedovolil" in self.browser.js("return toolsStatus.textContent"), "refused")
        self.assertEqual(self.browser.js("return toolsStatus.textContent"),
                         "Prohlížeč nedovolil zkopírovat obrázek do schránky.")

        # Ctrl+P prints the page; printed, it is the surface and the figure's words.
        self.browser.js("window.printed = 0; window.print = () => ++printed")
        self.keys("p", held=Keys.CONTROL)
        self.assertEqual(self.browser.js("return printed"), 1)
        self.browser.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
        try:
            shown = self.browser.js("""return [...document.querySelectorAll('body *')]
                .filter(e => e.getClientRects().length && getComputedStyle(e).visibility === 'visible'
                             && !e.closest('.unseen') && e.id).map(e => e.id)""")
        finally:
            self.browser.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})
        self.assertEqual(shown, ["Form1", "Image1", "words"])

        self.keys("s", held=Keys.CONTROL)
        self.assertEqual([d["caption"] for d in self.browser.dialogs()], ["Uložit obrázek jako"])
        self.keys(Keys.F8)  # no key of the window's while a box is open
        self.keys(Keys.ESCAPE)
        self.assertEqual(self.pace_text(), "Rychlost 1×")

    def test_only_the_windows_keys_are_kept_from_the_browser(self):
        self.open("inner_tracer", "?clock=manual")
        self.browser.js("""window.kept = [];
            addEventListener('keydown', e => kept.push([e.key, e.defaultPrevented]));
            window.print = () => {};""")
        # Before a picture its keys do nothing, but are still the window's.
        self.keys("p", held=Keys.CONTROL)
        self.keys("s", held=Keys.CONTROL)
        self.keys(Keys.F2, Keys.F4, Keys.F8)
        self.keys(Keys.F2, held=Keys.SHIFT)  # "Uložit animaci…", which the page does not offer
        self.keys(Keys.F9, "a", Keys.F3)
        self.keys(Keys.ARROW_LEFT, held=Keys.SHIFT)
        kept = self.browser.js("return kept.filter(([key]) => !['Control', 'Shift'].includes(key))")
        self.assertEqual(kept, [["p", True], ["s", True], ["F2", True], ["F4", True], ["F8", True], ["F2", False],
                                ["F9", False], ["a", False], ["F3", False], ["ArrowLeft", False]])
        self.assertEqual(self.browser.js("return Edit1.value"), "a")
        self.assertEqual(self.browser.dialogs(), [])


class Pace(CommandTest):
    """A pause on the page's clock: time passes, the figure does not, and after it the picture is the driver's."""

    def test_a_pause_of_five_seconds_in_the_middle_of_inner_tracer_loses_nothing(self):
        self.start_inner_tracer()
        self.browser.js("roulettes.advance(4000)")
        self.browser.wait_for(lambda: self.angle() >= 400, "the trace half way")
        self.keys(Keys.F8)
        paused = self.angle()
        self.assertLess(paused, 1080, "paused before the end")
        self.browser.js("roulettes.advance(5000)")  # the pause itself
        self.assertEqual(self.angle(), paused, "not a tick while paused")
        self.keys(Keys.F8)
        self.browser.js("roulettes.advance(10)")
        self.browser.wait_for(lambda: self.angle() > paused, "ticks again")
        self.browser.js("roulettes.advance(7000)")
        self.browser.wait_for(lambda: self.angle() >= self.browser.state()["MaxAngle"], "the end")
        reference = driver_image("inner_tracer", 'type Edit1 "1"\ntype Edit2 "3"\nclick Button1\nwait 12000\n')
        self.browser.wait_for(lambda: differing_pixels(self.browser.canvas_image(), reference) == 0,
                              "the driver's picture")


if __name__ == "__main__":
    unittest.main(verbosity=2)
