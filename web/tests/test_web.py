#!/usr/bin/python3
"""The web edition in a real headless Chromium: the surface's pixels against
the native script driver's, the window built from its table, the keys, the
dialogs with the timers going on behind them, "Konec" back to the launcher,
keeping the picture, other screens, and the site offline.

ROULETTES_SITE names the built site, ROULETTES_SCRIPT the native
roulette-script; ROULETTES_SEED picks other random inputs."""

import os
import random
import shutil
import sys
import tempfile
import time
import unittest
import urllib.request

from PIL import Image
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(__file__))
from browser import (NAMED, Browser, Server, decode_data_url, differing_pixels, driver_image, grown, ink,  # noqa: E402
                     native_layout, native_programs, outside)

SEED = int(os.environ.get("ROULETTES_SEED", "20261217"))


DOWNLOADS = tempfile.mkdtemp(prefix="roulettes-downloads-")
BROWSER = SERVER = EXAMPLES = None


def setUpModule():
    global BROWSER, SERVER, EXAMPLES
    SERVER = Server()
    BROWSER = Browser(DOWNLOADS)
    BROWSER.open(SERVER.url + "index.html")
    EXAMPLES = {p["program"]: p for p in BROWSER.programs()}


def tearDownModule():
    BROWSER.quit()
    SERVER.stop()
    shutil.rmtree(DOWNLOADS, ignore_errors=True)


class PageTest(unittest.TestCase):
    """One browser and one server for all; a test fails on any error a page logs."""

    def setUp(self):
        self.browser, self.server, self.examples = BROWSER, SERVER, EXAMPLES

    def tearDown(self):
        self.assertEqual(self.browser.errors(), [])

    def open(self, program, query="", **viewport):
        self.browser.open(f"{self.server.url}{program}.html{query}", **viewport)

    def keys(self, *keys, held=None):
        """Types the keys, with the modifier `held` pressed throughout."""
        chain = ActionChains(self.browser.driver)
        if held:
            chain.key_down(held)
        chain.send_keys(*keys)
        if held:
            chain.key_up(held)
        chain.perform()

    def type(self, field, text):
        """Puts `text` into a field as typing does, also characters no key types."""
        self.browser.js("const edit = document.getElementById(arguments[0]);"
                        "edit.value = arguments[1];"
                        "edit.dispatchEvent(new Event('input'));", field, text)

    def active(self):
        return self.browser.js("return document.activeElement.id")


class Pixels(PageTest):
    """At a device-pixel ratio of 1 the canvas holds the driver's PNG, pixel for pixel."""

    def compare(self, program, inputs, wait, reference):
        self.browser.run_example(self.server, program, inputs, wait)
        if reference is None:  # "OK" failed before the surface was made
            self.assertIsNone(self.browser.js("return roulettes.raster()"), program)
            return 0
        page = self.browser.canvas_image()
        self.assertEqual(page.size, reference.size, program)
        return differing_pixels(page, reference)

    def test_every_programs_example(self):
        differ = []
        for program, example in self.examples.items():
            reference = driver_image(program, "", example=True)
            count = self.compare(program, example["inputs"], example["wait"], reference)
            if count:
                differ.append(f"{program}: {count} pixels")
        self.assertEqual(differ, [], "pictures that differ from the driver's")

    def test_random_inputs(self):
        chance = random.Random(SEED)
        differ = []
        for program, example in self.examples.items():
            inputs = [str(chance.choice([chance.randint(1, 9), chance.randint(1, 9), chance.randint(-9, 12),
                                         chance.randint(1, 400)])) for _ in example["inputs"]]
            wait = chance.randint(0, 4000)
            script = "".join(f'type Edit{i + 1} "{text}"\n' for i, text in enumerate(inputs))
            reference = driver_image(program, script + f"click Button1\nwait {wait}\n")
            count = self.compare(program, inputs, wait, reference)
            if count:
                differ.append(f"{program} {':'.join(inputs)} after {wait} ms: {count} pixels")
        self.assertEqual(differ, [], f"pictures that differ from the driver's, seed {SEED}")


class Screens(PageTest):
    """Denser screens get the surface drawn at their resolution; small ones get the window scaled."""

    def test_twice_the_density_draws_at_that_resolution_without_ghosts(self):
        for program in ("inner_roller", "wheel_animator"):
            example = self.examples[program]
            self.browser.run_example(self.server, program, example["inputs"], example["wait"], ratio=2)
            self.assertEqual(self.browser.js("return roulettes.scale()"), 2)
            page = self.browser.canvas_image()
            surface = decode_data_url(self.browser.js("return roulettes.raster()"))
            self.assertEqual(page.size, (2 * surface.width, 2 * surface.height), program)
            self.assertLessEqual({colour for _, colour in page.getcolors(1 << 20)}, NAMED, "blended pixels")
            # Nothing lingers where the surface has no ink within two pixels,
            # the reach of the real points the page draws through (up to a
            # pixel and a half from the surface's whole ones): no trace of
            # a wheel or circle erased in white.
            allowed = grown(ink(surface), 2).resize(page.size, Image.NEAREST)
            self.assertEqual(outside(ink(page), allowed), 0, f"{program}: ink the surface does not have")
            # Drawn again, not the surface enlarged pixel by pixel.
            self.assertGreater(differing_pixels(page, surface.resize(page.size, Image.NEAREST)), 1000, program)

    def test_a_new_density_draws_the_picture_again_at_it(self):
        example = self.examples["wheel_animator"]
        self.browser.run_example(self.server, "wheel_animator", example["inputs"], example["wait"], ratio=2)
        from_the_start = self.browser.canvas_image()
        for ratio, scale in ((1, 1), (1.5, 2), (3, 3), (2, 2)):
            self.browser.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                                {"width": 979, "height": 647, "deviceScaleFactor": ratio,
                                                 "mobile": False})
            # As a zoom does; the emulated ratio alone tells the page nothing.
            self.browser.js("dispatchEvent(new Event('resize'))")
            self.browser.wait_for(lambda: self.browser.js("return roulettes.scale()") == scale, f"scale {scale}")
            self.assertEqual(self.browser.canvas_image().size, (921 * scale, 297 * scale))
        self.assertEqual(differing_pixels(self.browser.canvas_image(), from_the_start), 0,
                         "made again from the picture's record, as it was drawn call by call")

    def test_a_screen_shows_the_whole_window_in_proportion_beside_the_toolbar(self):
        # Filling the viewport where it is smaller than the window; at the
        # window's own size where it is larger, the surface's resolution
        # then the screen's.
        for width, height, ratio, scale in ((979, 631, 1, 1), (1366, 900, 1, 1), (1366, 900, 2, 2),
                                            (1000, 700, 3, 3)):
            self.open("outer_roller", width=width, height=height, ratio=ratio)
            window, words, tools = self.browser.js("""return [Form1, words, tools].map(e => {
                const r = e.getBoundingClientRect();
                return [r.left, r.top, r.right, r.bottom];
            })""")
            left, top, right, bottom = (min(window[0], words[0], tools[0]), min(window[1], words[1], tools[1]),
                                        max(window[2], words[2], tools[2]), max(window[3], words[3], tools[3]))
            self.assertGreaterEqual(left, 0)
            self.assertGreaterEqual(top, 0)
            self.assertLessEqual(right, width + 0.01)
            self.assertLessEqual(bottom, height + 0.01)
            apart = window[2] <= tools[0] or window[3] <= tools[1]
            self.assertTrue(apart, f"the toolbar beside the window, not on it: {window}, {tools}")
            own = (window[2] - window[0]) / 979
            self.assertTrue(right - left > width - 1 or bottom - top > height - 1 or abs(own - 1) < 0.001,
                            f"fills the viewport, or the window at its own size: {own}")
            self.assertAlmostEqual((window[2] - window[0]) / (window[3] - window[1]), 979 / 631, places=2)
            self.assertEqual(self.browser.js("return roulettes.scale()"), scale, (width, height, ratio))


class Window(PageTest):
    """The window as its table has it, its keys and its dialogs."""

    def test_the_module_has_every_program_of_the_native_table(self):
        self.assertEqual(list(self.examples), native_programs())

    def test_every_control_is_where_the_native_table_puts_it(self):
        for program in native_programs():
            self.open(program)
            # The tab's title is the launcher's caption: two programs share
            # each window's.
            wrong = self.browser.js("""
                const wrong = [];
                for (const c of arguments[0]) {
                  if (c.kind === 'Timer') continue;
                  const e = document.getElementById(c.name);
                  if (!e) { wrong.push(c.name + ' missing'); continue; }
                  if (c.kind === 'Form') {
                    if (document.title !== arguments[1]) wrong.push('title ' + document.title);
                    if ([e.offsetWidth, e.offsetHeight].join() !== [c.width, c.height].join()) wrong.push('size');
                    continue;
                  }
                  const at = [e.offsetLeft, e.offsetTop, e.offsetWidth, e.offsetHeight];
                  if (at.join() !== [c.left, c.top, c.width, c.height].join()) wrong.push(c.name + ' at ' + at);
                  if (!e.classList.contains(c.kind)) wrong.push(c.name + ' is not a ' + c.kind);
                  const caption = c.kind === 'GroupBox' ? e.getAttribute('aria-label') : e.textContent;
                  if (c.kind !== 'Edit' && caption !== c.caption) wrong.push(c.name + ' says ' + caption);
                  if (e.parentElement.id !== c.parent) wrong.push(c.name + ' in ' + e.parentElement.id);
                }
                const image = document.getElementById('Image1');
                if (image.tagName !== 'CANVAS' || image.width !== image.offsetWidth) wrong.push('Image1 canvas');
                if (document.documentElement.lang !== 'cs') wrong.push('lang');
                return wrong;""", native_layout(program), self.examples[program]["caption"])
            self.assertEqual(wrong, [], program)

    def test_tab_goes_the_windows_tab_order_then_the_toolbars_and_enter_presses_a_button(self):
        self.open("inner_pen_tracer")
        self.assertEqual(self.active(), "Edit1", "activation puts the focus in Edit1")
        visited = []
        for _ in range(6):
            self.keys(Keys.TAB)
            visited.append(self.active())
        # "Uložit obrázek" waits for a picture.
        self.assertEqual(visited, ["Edit2", "Edit3", "Edit4", "Button2", "copyLink", "embed"])
        for back in ("copyLink", "Button2", "Edit4"):
            self.keys(Keys.TAB, held=Keys.SHIFT)
            self.assertEqual(self.active(), back)
        self.browser.js("Button1.focus()")
        self.keys(Keys.TAB)
        self.assertEqual(self.active(), "Button3")

        for field, text in zip(("Edit1", "Edit2", "Edit3", "Edit4"), "1421"):
            self.browser.element(field).send_keys(text)
        self.browser.element("Edit4").send_keys(Keys.ENTER)
        self.assertEqual(self.browser.state()["MaxAngle"], 0, "Enter in a field presses nothing")
        self.browser.js("Button1.focus()")
        self.keys(Keys.ENTER)
        self.assertGreater(self.browser.state()["MaxAngle"], 0, "Enter on OK presses it")

        # The window's order, not the page's: in line_tracer "OK" and "Nové
        # zadání" come before the fields.
        self.open("line_tracer")
        visited = []
        for held in [None] * 3 + [Keys.SHIFT] * 4:
            self.keys(Keys.TAB, held=held)
            visited.append(self.active())
        self.assertEqual(visited, ["Edit2", "Button2", "copyLink", "Button2", "Edit2", "Edit1", "Button3"])

        self.open("wheel_animator")
        self.assertEqual(self.active(), "Button1", "Start, first in the tab order")
        self.keys(Keys.TAB)
        self.assertEqual(self.active(), "copyLink", "Konec is disabled until Start")

    def test_a_held_enter_and_a_second_activation_do_nothing(self):
        self.open("inner_tracer", "?clock=manual")
        self.type("Edit1", "1")
        self.type("Edit2", "3")
        self.browser.js("Button1.focus()")
        self.keys(Keys.ENTER)
        self.browser.js("roulettes.advance(100)")
        self.assertEqual(self.browser.state()["TraceAngle"], 10)
        # The window gets the focus again: activation, which would zero the
        # trace and put the focus in Edit1, does not run again.
        self.browser.js("Button3.focus(); dispatchEvent(new Event('focus'))")
        self.assertEqual(self.browser.state()["TraceAngle"], 10)
        self.assertEqual(self.active(), "Button3")
        # Enter held down on "Nové zadání": its repeats press nothing; a
        # fresh press does.
        enter = {"key": "Enter", "code": "Enter", "windowsVirtualKeyCode": 13, "text": "\r"}
        for repeat in (True, False):
            self.browser.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {"type": "keyDown", "autoRepeat": repeat,
                                                                           **enter})
            self.browser.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {"type": "keyUp", **enter})
            self.assertEqual(self.browser.js("return Edit1.value"), "1" if repeat else "", f"repeat: {repeat}")

    def test_bad_input_and_failed_arithmetic_have_their_boxes(self):
        cases = (("x", "3", "message", "r musí být celé číslo. Stiskněte tlačítko Nové zadání a zadejte znovu."),
                 ("1", "", "message", "a musí být celé číslo. Stiskněte tlačítko Nové zadání a zadejte znovu."),
                 ("1", "0", "error", "Floating point division by zero."),
                 ("0", "0", "error", "Invalid floating point operation."),
                 # A NUL inside a field is a character like any other, as in the window.
                 ("1\x002", "3", "message", "r musí být celé číslo. Stiskněte tlačítko Nové zadání a zadejte znovu."))
        for edit1, edit2, kind, text in cases:
            self.open("inner_tracer")
            self.type("Edit1", edit1)
            self.type("Edit2", edit2)
            self.browser.element("Button1").click()
            self.assertEqual(self.browser.dialogs(),
                             [{"kind": "box " + kind, "caption": "inner_tracer", "text": text, "buttons": ["OK"]}])
            self.keys(Keys.ENTER)
            self.assertEqual(self.browser.dialogs(), [])
            self.assertEqual(self.active(), "Button1", "the focus goes back")

    def test_nothing_in_the_window_takes_a_press_while_a_box_is_open(self):
        self.open("inner_tracer")
        self.type("Edit1", "x")
        self.type("Edit2", "3")
        # A script's presses, which the box's backdrop does not stop.
        self.browser.js("for (let i = 0; i < 3; ++i) { Button1.click(); Button2.click(); }")
        self.assertEqual([d["kind"] for d in self.browser.dialogs()], ["box message"])
        self.keys(Keys.ENTER)
        self.assertEqual(self.browser.dialogs(), [])
        self.browser.js("Button1.click()")
        self.assertEqual([d["kind"] for d in self.browser.dialogs()], ["box message"], "a press once it is closed")
        self.keys(Keys.ENTER)

    def test_the_close_question_with_the_animation_going_on_behind_it(self):
        self.open("inner_tracer")
        self.browser.element("Edit1").send_keys("1")
        self.browser.element("Edit2").send_keys("3")
        self.browser.element("Button1").click()
        question = {"kind": "box confirm", "caption": "Confirm", "text": "Opravdu chcete skončit?",
                    "buttons": ["Yes", "No"]}
        for answer in (Keys.ESCAPE, "n"):
            self.browser.element("Button2").click()
            self.assertEqual(self.browser.dialogs(), [question])
            before = self.browser.state()["TraceAngle"]
            self.browser.wait_for(lambda: self.browser.state()["TraceAngle"] >= before + 10,
                                  "ticks behind the question")
            self.keys(answer)
            self.assertEqual(self.browser.dialogs(), [])
            self.assertTrue(self.browser.driver.current_url.endswith("inner_tracer.html#r:a=1:3"))
        self.browser.element("Button2").click()
        self.browser.js("document.querySelector('dialog[open] button').click()")  # Yes
        self.browser.wait_for(lambda: self.browser.driver.current_url.endswith("/index.html"), "the launcher")
        self.browser.wait_for(lambda: self.browser.js("return document.documentElement.dataset.ready"),
                              "the launcher's pictures")

    def test_a_tick_failing_behind_the_question_is_reported_once_and_the_answer_still_counts(self):
        self.open("inner_pen_tracer", "?clock=manual")
        for field in ("Edit1", "Edit3"):
            self.browser.element(field).send_keys("2147483647")
        for field in ("Edit2", "Edit4"):
            self.browser.element(field).send_keys("1")
        self.browser.element("Button1").click()
        self.browser.element("Button2").click()
        self.browser.js("roulettes.advance(100)")
        dialogs = self.browser.dialogs()
        self.assertEqual([(d["kind"], d["text"]) for d in dialogs],
                         [("box confirm", "Opravdu chcete skončit?"),
                          ("box error", "Invalid floating point operation.")])
        self.keys(Keys.ENTER)
        self.browser.js("roulettes.advance(100)")
        self.assertEqual([d["kind"] for d in self.browser.dialogs()], ["box confirm"], "reported once")
        self.keys("n")
        self.assertEqual(self.browser.dialogs(), [])
        self.browser.element("Button2").click()
        self.keys("y")
        self.browser.wait_for(lambda: self.browser.driver.current_url.endswith("/index.html"), "the launcher")

    def test_a_long_drawing_waits_behind_a_box_and_goes_on_after_it(self):
        self.open("inner_roller")
        # Both presses in one task, so that the drawing (144,000 chords, in
        # slices) cannot end between them however fast the machine is.
        self.browser.js("""const type = (name, text) => {
                       const edit = document.getElementById(name);
                       edit.value = text;
                       edit.dispatchEvent(new Event('input'));
                   };
                   type('Edit1', '20');
                   type('Edit2', '1');
                   document.getElementById('Button1').click();
                   type('Edit1', '20x');
                   document.getElementById('Button1').click();  // not a whole number: its message""")
        self.assertEqual(len(self.browser.dialogs()), 1)
        self.assertTrue(self.browser.js("return roulettes.drawing()"))
        held = self.browser.js("return roulettes.raster()")
        # Every slice the page had asked for comes due within these tasks.
        self.browser.driver.execute_async_script("""const done = arguments[arguments.length - 1];
            let left = 50;
            const channel = new MessageChannel();
            channel.port1.onmessage = () => --left > 0 ? channel.port2.postMessage(null) : done();
            channel.port2.postMessage(null);""")
        self.assertTrue(self.browser.js("return roulettes.raster()") == held, "no slice behind the box")
        self.assertTrue(self.browser.js("return roulettes.drawing()"))
        self.keys(Keys.ESCAPE)
        self.browser.wait_for(lambda: not self.browser.js("return roulettes.drawing()"), "the drawing's end")
        self.assertTrue(self.browser.js("return roulettes.raster()") != held, "the drawing went on")


class Keeping(PageTest):
    """Ctrl+S offers the picture as a PNG of the exact pixels or as SVG vectors."""

    def save(self, button, name):
        self.keys("s", held=Keys.CONTROL)
        self.assertEqual([d["caption"] for d in self.browser.dialogs()], ["Uložit obrázek jako"])
        self.browser.js(f"document.querySelector('dialog[open] button[value={button}]').click()")
        path = os.path.join(DOWNLOADS, name)
        self.browser.wait_for(lambda: os.path.exists(path), f"the download of {name}")
        return path

    def test_png_and_svg(self):
        example = self.examples["outer_roller"]
        self.browser.run_example(self.server, "outer_roller", example["inputs"], example["wait"], ratio=2)
        surface = decode_data_url(self.browser.js("return roulettes.raster()"))
        png = Image.open(self.save("png", "outer_roller.png")).convert("RGB")
        self.assertEqual(png.size, surface.size, "the surface's own pixels, not the screen's")
        self.assertEqual(differing_pixels(png, surface), 0)

        with open(self.save("svg", "outer_roller.svg"), encoding="utf-8") as file:
            svg = file.read()
        # Drawn in a tab of its own: the pages' policy loads no image from data.
        driver = self.browser.driver
        page = driver.current_window_handle
        driver.switch_to.new_window("tab")
        rendered = decode_data_url(driver.execute_async_script("""
            const [svg, done] = arguments;
            const image = new Image();
            image.onload = () => {
              const canvas = document.createElement('canvas');
              canvas.width = image.width;
              canvas.height = image.height;
              canvas.getContext('2d').drawImage(image, 0, 0);
              done(canvas.toDataURL('image/png'));
            };
            image.src = 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(svg);""", svg))
        driver.close()
        driver.switch_to.window(page)
        self.assertEqual(rendered.size, surface.size)
        # The same drawing: ink within a pixel of ink, both ways, but where
        # antialiasing fades the thinnest lines.
        drawn, vectors = ink(surface), ink(rendered.point(lambda v: 255 if v > 200 else v))
        self.assertLess(outside(drawn, grown(vectors)), 0.02 * drawn.histogram()[255])
        self.assertLess(outside(vectors, grown(drawn)), 0.02 * vectors.histogram()[255])

        self.open("outer_roller")
        self.keys("s", held=Keys.CONTROL)
        self.assertEqual(self.browser.dialogs(), [], "nothing to save before the surface is shown")


class Offline(PageTest):
    """After one visit the whole site works without its server, and it can be installed."""

    def test_every_page_from_the_service_workers_cache(self):
        # A server, and so an origin, of its own, to be stopped.
        server = Server()
        self.browser.open(server.url + "index.html")
        driver = self.browser.driver
        self.assertEqual(driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"], [])
        self.browser.wait_for(lambda: self.browser.js("return !!navigator.serviceWorker.controller"),
                              "the service worker in control")
        server.stop()
        with self.assertRaises(OSError):
            urllib.request.urlopen(server.url, timeout=2)
        driver.refresh()
        self.browser.wait_for(lambda: self.browser.js("return document.documentElement.dataset.ready === 'true'"),
                              "the launcher offline")
        # A tile's canvas is transparent until its picture is drawn on it.
        self.assertEqual(self.browser.js("""return [...document.querySelectorAll('#tiles a')].filter(tile => {
                const canvas = tile.querySelector('canvas');
                const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
                return pixels.some((value, i) => i % 4 === 3 && value === 255);
            }).map(tile => tile.id)"""), native_programs(), "a tile with its picture for every program")
        # A page not visited before.
        self.browser.element("outer_tracer").click()
        self.browser.wait_for(lambda: self.browser.js("return document.documentElement.dataset.ready === 'true'"),
                              "outer_tracer offline")
        self.browser.element("Edit1").send_keys("2")
        self.browser.element("Edit2").send_keys("3")
        self.browser.element("Button1").click()
        self.assertGreater(self.browser.state()["MaxAngle"], 0)
        self.browser.wait_for(lambda: ink(self.browser.canvas_image()).histogram()[255] > 1000, "a drawing")


if __name__ == "__main__":
    unittest.main(verbosity=2)
