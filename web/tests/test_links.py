#!/usr/bin/python3
"""The web edition as a page on the web: links that open a figure, against
the native script driver's pictures, and the address that follows the
figure; the page in another site's <iframe>; the toolbar beside the window;
phones upright and on their side, tapped; and the pages' Content Security
Policy.

ROULETTES_SITE names the built site, ROULETTES_SCRIPT the native
roulette-script."""

import os
import shutil
import sys
import tempfile
import unittest

from PIL import Image
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(__file__))
import test_web as shared  # noqa: E402
from browser import Server, decode_data_url, differing_pixels, driver_image, ink, native_layout  # noqa: E402

READY = "return document.documentElement.dataset.ready === 'true'"


def setUpModule():
    shared.setUpModule()


def tearDownModule():
    shared.tearDownModule()


def typed(inputs):
    """The driver's script that types `inputs` into Edit1, Edit2, ..."""
    return "".join(f'type Edit{i + 1} "{text}"\n' for i, text in enumerate(inputs))


class Folder:
    """A folder of `files` (name: text) served on an origin of its own."""

    def __init__(self, files):
        self.path = tempfile.mkdtemp(prefix="roulettes-other-")
        for name, text in files.items():
            with open(os.path.join(self.path, name), "w", encoding="utf-8") as file:
                file.write(text)
        self.server = Server(self.path)
        self.url = self.server.url

    def stop(self):
        self.server.stop()
        shutil.rmtree(self.path, ignore_errors=True)


class Links(shared.PageTest):
    """A link opens the window as typing its values and pressing "OK" would."""

    def test_a_link_of_each_kind_draws_the_drivers_picture(self):
        cases = (("inner_tracer", "r:a=2:7", ["2", "7"], "r:a=2:7"),
                 ("inner_pen_tracer", "r:a=1:4&d:r=2:1", ["1", "4", "2", "1"], "r:a=1:4&d:r=2:1"),
                 ("line_roller", "d:a=3:2", ["3", "2"], "d:a=3:2"),
                 ("wheel_animator", "start", [], "start"),
                 # Percent-encoded, as a mail program may pass it on, its
                 # separators too; a tempo the window has not, left out.
                 ("outer_tracer", "r:a=%32:%33", ["2", "3"], "r:a=2:3"),
                 ("inner_tracer", "r%3Aa%3D2%3A7", ["2", "7"], "r:a=2:7"),
                 ("inner_tracer", "r:a=2%3A7", ["2", "7"], "r:a=2:7"),
                 ("outer_tracer", "r:a=2:3&tempo=3", ["2", "3"], "r:a=2:3"),
                 ("outer_tracer", "r:a=2:3&tempo=0", ["2", "3"], "r:a=2:3"))
        refused = "Tempo {} program nezná (zná 0.25, 0.5, 1, 2, 5, 10), kreslí rychlostí 1×."
        for program, link, inputs, address in cases:
            self.open(program, f"?clock=manual#{link}")
            # Why the tempo was not taken, in the toolbar's status line.
            tempo = link.partition("tempo=")[2]
            note = self.browser.js("return document.getElementById('toolsStatus').textContent")
            self.assertEqual(note, refused.format(tempo) if tempo else "", link)
            self.browser.wait_for(lambda: not self.browser.js("return roulettes.drawing()"), "the drawing of OK")
            self.browser.js("roulettes.advance(1500)")
            fields = self.browser.js("return [...document.querySelectorAll('input')].map(e => e.value)")
            self.assertEqual(fields, inputs, link)
            reference = driver_image(program, typed(inputs) + "click Button1\nwait 1500\n")
            self.assertEqual(differing_pixels(self.browser.canvas_image(), reference), 0, link)
            self.assertEqual(self.browser.js("return location.hash"), "#" + address, link)
            self.assertEqual(self.browser.dialogs(), [], link)

    def test_the_address_follows_the_figure_on_show(self):
        self.open("inner_tracer", "?clock=manual")
        entries = self.browser.js("return history.length")
        self.type("Edit1", "3")
        self.type("Edit2", "5")
        self.browser.element("Button1").click()
        self.assertEqual(self.browser.js("return location.hash"), "#r:a=3:5")
        # A bad value draws nothing new: the address still names the picture.
        self.type("Edit1", "3x")
        self.browser.element("Button1").click()
        self.keys(Keys.ENTER)
        self.assertEqual(self.browser.js("return location.hash"), "#r:a=3:5")
        self.browser.element("Button3").click()  # "Nové zadání"
        self.assertTrue(self.browser.driver.current_url.endswith("/inner_tracer.html?clock=manual"),
                        self.browser.driver.current_url)
        self.assertEqual(self.browser.js("return history.length"), entries, "replaced, not added")

    def test_a_link_the_window_would_refuse_shows_its_box(self):
        cases = (("r:a=x:3", "message", "r musí být celé číslo. Stiskněte tlačítko Nové zadání a zadejte znovu."),
                 ("r:a=1:0", "error", "Floating point division by zero."))
        for link, kind, text in cases:
            self.open("inner_tracer", "#" + link)
            self.assertEqual(self.browser.dialogs(),
                             [{"kind": "box " + kind, "caption": "inner_tracer", "text": text, "buttons": ["OK"]}])
            self.keys(Keys.ENTER)
            self.assertEqual(self.browser.js("return [Edit1.value, Edit2.value]"), link[4:].split(":"))
            self.assertEqual(self.browser.js("return location.hash"), "", f"{link}: no figure on show")

    def test_a_link_that_is_not_the_windows_opens_the_empty_window(self):
        for link in ("q:a=1:3", "r:a=1", "r:a", "r:a=1:3&r:a=1:3", "d:r=2:1", "start", "%", "r:a=1:3&"):
            self.open("inner_tracer", "#" + link)
            self.assertEqual(self.browser.dialogs(), [], link)
            self.assertEqual(self.browser.js("return [Edit1.value, Edit2.value]"), ["", ""], link)
            self.assertIsNone(self.browser.js("return roulettes.raster()"), link)
            self.assertEqual(self.active(), "Edit1", link)

    def test_a_link_with_a_tempo_opens_at_it_and_the_address_follows_the_tempo(self):
        self.open("inner_tracer", "?clock=manual#r:a=99:100&tempo=10")
        entries = self.browser.js("return history.length")
        self.assertEqual(self.browser.js("return [paceText.textContent, location.hash]"),
                         ["Rychlost 10×", "#r:a=99:100&tempo=10"])
        before = self.browser.state()["TraceAngle"]
        self.browser.js("roulettes.advance(100)")
        self.assertEqual(self.browser.state()["TraceAngle"] - before, 100, "ten times the ticks")
        # Slower by key and by the toolbar, faster by the toolbar; pausing
        # changes no tempo.
        for change, address in (("key", "#r:a=99:100&tempo=5"), ("slower", "#r:a=99:100&tempo=2"),
                                ("key", "#r:a=99:100"), ("key", "#r:a=99:100&tempo=0.5"),
                                ("pause", "#r:a=99:100&tempo=0.5"), ("faster", "#r:a=99:100"),
                                ("faster", "#r:a=99:100&tempo=2")):
            if change == "key":
                self.keys(Keys.F4, held=Keys.SHIFT)
            else:
                self.browser.element(change).click()
            self.assertEqual(self.browser.js("return location.hash"), address, change)
        self.assertEqual(self.browser.js("return history.length"), entries, "replaced, not added")
        # No figure, no address; the next figure's link has the tempo of the moment.
        self.browser.element("Button3").click()
        self.assertEqual(self.browser.js("return location.hash"), "")
        self.type("Edit1", "1")
        self.type("Edit2", "3")
        self.browser.element("Button1").click()
        self.assertEqual(self.browser.js("return [location.hash, paceText.textContent]"),
                         ["#r:a=1:3&tempo=2", "Pozastaveno, rychlost 2×"])

    def test_a_new_link_on_an_open_page_opens_its_figure(self):
        self.open("inner_tracer", "#r:a=2:7")
        self.browser.js("location.hash = 'r:a=1:3'")
        self.browser.wait_for(lambda: self.browser.js(READY + " && Edit2.value === '3'"), "the new figure")
        self.assertEqual(self.browser.js("return [Edit1.value, location.hash]"), ["1", "#r:a=1:3"])


class Embedding(shared.PageTest):
    """In an <iframe> of another site the page fits any size and takes the focus only when given it."""

    def snippet(self, program, link):
        """The toolbar's <iframe> for the figure `link` of `program`, as its box shows it where the clipboard fails."""
        self.open(program, "#" + link)
        self.browser.js("navigator.clipboard.writeText = () => Promise.reject(new Error('no clipboard'))")
        self.browser.element("embed").click()
        self.browser.wait_for(lambda: self.browser.dialogs(), "the box with the snippet")
        text = self.browser.js("return document.querySelector('dialog[open] textarea').value")
        self.keys(Keys.ESCAPE)
        self.assertEqual(self.browser.dialogs(), [])
        self.assertEqual(self.active(), "embed", "the focus goes back")
        return text

    def test_the_snippet_in_a_page_of_another_origin(self):
        snippet = self.snippet("inner_roller", "r:a=1:3")
        self.assertRegex(snippet, r'^<iframe src="http://127\.0\.0\.1:\d+/inner_roller\.html#r:a=1:3" '
                                  r'title="Hypocykloida s odvalující se kružnicí" width="\d+" height="\d+" ')
        snippets = [snippet] + [f'<iframe src="{self.server.url}inner_tracer.html#r:a=2:7" title="t" '
                                f'width="{w}" height="{h}"></iframe>' for w, h in ((400, 300), (1200, 500))]
        outer = Folder({"outer.html": "<!DOCTYPE html><title>Kurz</title><link rel=icon href=data:,>"
                                      "<p><input id=outer autofocus></p>"
                                      + "".join(f"<p>{frame}</p>" for frame in snippets)})
        driver = self.browser.driver
        try:
            self.assertNotEqual(outer.url, self.server.url)
            self.browser.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                                {"width": 1300, "height": 900, "deviceScaleFactor": 1,
                                                 "mobile": False})
            driver.get(outer.url + "outer.html")
            frames = driver.find_elements(By.TAG_NAME, "iframe")
            # The snippet's frame shows the whole window readable; the
            # smaller ones the column, scrolling up and down only.
            for frame, whole in zip(frames, (True, False, False)):
                size = [int(frame.get_attribute("width")), int(frame.get_attribute("height"))]
                driver.switch_to.frame(frame)
                self.browser.wait_for(lambda: self.browser.js(READY), "the page in its frame")
                shown = self.browser.js("""return [innerWidth, innerHeight,
                    document.documentElement.scrollWidth, document.documentElement.scrollHeight]""")
                if whole:
                    self.assertEqual(shown, size * 2, "no scroll bars")
                    outside = self.browser.js("""return [Form1, words, tools].filter(e => {
                        const r = e.getBoundingClientRect();
                        return r.left < 0 || r.top < 0 || r.right > innerWidth || r.bottom > innerHeight;
                    }).map(e => e.id)""")
                    self.assertEqual(outside, [])
                else:
                    self.assertLessEqual(shown[2], shown[0], "no scrolling sideways")
                self.assertNotEqual(self.browser.js("return Edit2.value"), "", "the link's figure")
                self.assertFalse(self.browser.js("return document.hasFocus()"))
                driver.switch_to.default_content()
            self.assertEqual(driver.switch_to.active_element.get_attribute("id"), "outer",
                             "the page around keeps the focus")
            # Given the focus by a click on its surface, the frame puts it
            # where activation would have.
            small = frames[1]
            self.browser.js("arguments[0].scrollIntoView()", small)
            ActionChains(driver).move_to_element(small).click().perform()
            driver.switch_to.frame(small)
            self.browser.wait_for(lambda: self.active() == "Edit1", "the focus in the frame's Edit1")
        finally:
            driver.switch_to.default_content()
            outer.stop()


class Toolbar(shared.PageTest):
    """The toolbar stands beside the window, saves, copies the link and the <iframe>, and goes full screen."""

    def test_it_stands_beside_the_window_and_changes_nothing_in_it(self):
        self.open("inner_tracer")
        self.assertEqual(self.browser.js("return [tools.parentElement.tagName, Form1.contains(tools)]"),
                         ["MAIN", False])
        self.assertEqual(self.browser.js("return [...tools.querySelectorAll('button')].map(b => b.textContent)"),
                         ["Uložit obrázek", "Kopírovat odkaz", "Vložit do stránky", "Celá obrazovka",
                          "Pozastavit", "Krok vpřed", "Pomaleji", "Rychleji", "Zvuk"])
        self.assertEqual(self.browser.js("return save.disabled"), True, "no picture yet")
        self.browser.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"], "origin": self.server.url[:-1]})
        for button in ("copyLink", "embed"):
            self.browser.js("toolsStatus.textContent = ''")
            self.browser.element(button).click()
            self.browser.wait_for(lambda: self.browser.js("return toolsStatus.textContent"), "copied")
        self.assertEqual(self.browser.dialogs(), [])

    def test_copy_link_puts_the_figures_address_into_the_clipboard(self):
        self.open("inner_pen_tracer", "?clock=manual#r:a=1:4&d:r=2:1")
        self.browser.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"], "origin": self.server.url[:-1]})
        self.browser.element("copyLink").click()
        self.browser.wait_for(lambda: self.browser.js("return toolsStatus.textContent"), "copied")
        copied = self.browser.driver.execute_async_script(
            "const done = arguments[0]; navigator.clipboard.readText().then(done, e => done(String(e)))")
        self.assertEqual(copied, f"{self.server.url}inner_pen_tracer.html#r:a=1:4&d:r=2:1")

    def test_it_saves_the_picture(self):
        example = self.examples["inner_tracer"]
        self.browser.run_example(self.server, "inner_tracer", example["inputs"], example["wait"])
        surface = decode_data_url(self.browser.js("return roulettes.raster()"))
        self.browser.element("save").click()
        self.assertEqual([d["caption"] for d in self.browser.dialogs()], ["Uložit obrázek jako"])
        self.browser.js("document.querySelector('dialog[open] input').value = 'z panelu'")
        self.browser.js("document.querySelector('dialog[open] button[value=png]').click()")
        path = os.path.join(shared.DOWNLOADS, "z panelu.png")
        self.browser.wait_for(lambda: os.path.exists(path), "the download")
        self.assertEqual(differing_pixels(Image.open(path).convert("RGB"), surface), 0)
        self.browser.element("Button3").click()
        self.assertTrue(self.browser.js("return save.disabled"), "nothing to save after Nové zadání")

    def test_the_pace_buttons_by_keyboard_after_the_window(self):
        self.open("inner_tracer", "?clock=manual")
        self.type("Edit1", "1")
        self.type("Edit2", "3")
        self.browser.element("Button1").click()
        self.browser.js("roulettes.advance(100)")

        def shown():
            """Each pace button's pressed and disabled state, the pace in words, the focus."""
            return self.browser.js("""return [
                ...['pause', 'step', 'slower', 'faster'].map(id => {
                  const button = document.getElementById(id);
                  return [button.getAttribute('aria-pressed'), button.getAttribute('aria-disabled')];
                }), paceText.textContent, document.activeElement.id]""")

        def angle():
            return self.browser.state()["TraceAngle"]

        self.browser.js("fullScreen.focus()")
        visited = []
        for _ in range(4):
            self.keys(Keys.TAB)
            visited.append(self.active())
        self.assertEqual(visited, ["pause", "step", "slower", "faster"], "a step that cannot be taken too")
        self.keys(Keys.TAB, held=Keys.SHIFT)
        self.keys(Keys.TAB, held=Keys.SHIFT)
        self.keys(Keys.ENTER)  # "Krok vpřed" while running: nothing
        self.assertEqual(angle(), 10)
        self.keys(Keys.TAB, held=Keys.SHIFT)
        self.keys(Keys.SPACE)
        self.assertEqual(shown(), [["true", "false"], [None, "false"], [None, "false"], [None, "false"],
                                   "Pozastaveno, rychlost 1×", "pause"])
        self.browser.js("roulettes.advance(1000)")
        self.assertEqual(angle(), 10, "paused")
        self.keys(Keys.TAB)
        self.keys(Keys.ENTER)
        self.assertEqual(angle(), 11, "a step: the next tick")
        self.keys(Keys.TAB, Keys.TAB)
        for _ in range(4):
            self.keys(Keys.ENTER)
        self.assertEqual(shown(), [["true", "false"], [None, "false"], [None, "false"], [None, "true"],
                                   "Pozastaveno, rychlost 10×", "faster"])
        self.browser.element("pause").click()
        self.browser.js("roulettes.advance(100)")
        self.assertEqual(angle(), 111, "at 10×")
        self.assertEqual(shown(), [["false", "false"], [None, "true"], [None, "false"], [None, "true"],
                                   "Rychlost 10×", "pause"])

    def test_full_screen_and_back(self):
        self.open("outer_roller")
        for pressed in ("true", "false"):
            self.browser.element("fullScreen").click()
            self.browser.wait_for(lambda: self.browser.js("return fullScreen.getAttribute('aria-pressed')") == pressed,
                                  f"full screen {pressed}")
            self.assertEqual(self.browser.js("return !!document.fullscreenElement"), pressed == "true")


class Phones(shared.PageTest):
    """A phone upright gets the controls above the surface, each as wide as the
    screen; on its side, the whole window; on both, a tap on "OK" draws."""

    def controls(self, program):
        """Every control's box in the page, and the toolbar's buttons'; the
        effective size of every text, in CSS pixels; the controls missing
        or moved to another parent; the tab order."""
        return self.browser.js("""
            const boxes = {};
            for (const e of document.querySelectorAll('#Form1 [id], #tools button')) {
              const r = e.getBoundingClientRect();
              boxes[e.id] = [r.left, r.top + scrollY, r.right, r.bottom + scrollY];
            }
            const texts = [...document.querySelectorAll('#Form1 span, #Form1 button, #Form1 input, #tools button')]
              .map(e => parseFloat(getComputedStyle(e).fontSize) * e.getBoundingClientRect().height / e.offsetHeight);
            const layout = roulettes.layout();
            return {boxes, smallest: Math.min(...texts), viewport: [innerWidth, innerHeight],
                    scroll: [document.documentElement.scrollWidth, document.documentElement.scrollHeight],
                    misplaced: arguments[0].filter(c => c.kind !== 'Form' && c.kind !== 'Timer' &&
                      document.getElementById(c.name)?.parentElement.id !== c.parent).map(c => c.name),
                    order: [...document.querySelectorAll('[tabindex]')].filter(e => e.tabIndex > 0)
                      .sort((a, b) => a.tabIndex - b.tabIndex).map(e => e.id),
                    chain: layout.tabChain}""", native_layout(program))

    def tap(self, name):
        """A finger on the control's middle, brought into view first."""
        x, y = self.browser.js("""const e = document.getElementById(arguments[0]);
            e.scrollIntoView({block: 'center'});
            const r = e.getBoundingClientRect();
            return [r.left + r.width / 2, r.top + r.height / 2]""", name)
        driver = self.browser.driver
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})
        driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})

    def tap_ok(self, program):
        example = self.examples[program]
        for i, text in enumerate(example["inputs"]):
            self.type(f"Edit{i + 1}", text)
        self.tap("Button1")
        self.browser.wait_for(lambda: self.browser.state()["MaxAngle"] > 0, f"{program}: OK tapped")
        self.browser.wait_for(lambda: ink(self.browser.canvas_image()).histogram()[255] > 500, f"{program} draws")

    def test_upright_the_controls_stand_above_the_surface_each_as_wide_as_the_screen(self):
        for program in self.examples:
            self.open(program, width=390, height=844, ratio=3, mobile=True)
            shown = self.controls(program)
            width = shown["viewport"][0]
            self.assertEqual(width, 390, f"{program}: the page not widened")
            self.assertLessEqual(shown["scroll"][0], width, f"{program}: no scrolling sideways")
            self.assertEqual(shown["misplaced"], [], f"{program}: the same elements")
            self.assertEqual(shown["order"], shown["chain"], f"{program}: the tab order")
            boxes = shown["boxes"]
            outside = [name for name, (left, _, right, _) in boxes.items() if left < 0 or right > width + 0.01]
            self.assertEqual(outside, [], program)
            self.assertGreaterEqual(shown["smallest"], 12, program)
            image = boxes.pop("Image1")
            controls = [box for name, box in boxes.items() if not name[0].islower()]  # the toolbar's are
            self.assertGreater(image[2] - image[0], width - 17, f"{program}: the surface as wide as the screen")
            self.assertGreater(max(box[2] for box in controls) - min(box[0] for box in controls), width - 17,
                               f"{program}: the controls as wide as the screen")
            self.assertLessEqual(max(box[3] for box in controls), image[1], f"{program}: above the surface")
            self.tap_ok(program)

    def test_on_its_side_the_controls_stand_beside_the_surface_in_view(self):
        for program in self.examples:
            self.open(program, width=844, height=390, ratio=3, mobile=True)
            shown = self.controls(program)
            self.assertEqual(shown["misplaced"], [], program)
            self.assertEqual(shown["viewport"], [844, 390], program)
            self.assertLessEqual(shown["scroll"][0], 844, f"{program}: no scrolling sideways")
            self.assertEqual(shown["order"], shown["chain"], f"{program}: the tab order")
            outside = [name for name, (left, top, right, bottom) in shown["boxes"].items()
                       if left < 0 or top < 0 or right > 844.01]
            self.assertEqual(outside, [], program)
            boxes = shown["boxes"]
            image = boxes.pop("Image1")
            if image[2] - image[0] < 844 / 2:  # beside, where the surface is not as wide as the screen
                beside = [name for name, box in boxes.items() if box[2] > image[0] + 0.01]
                self.assertEqual(beside, [], f"{program}: the controls beside the surface")
                self.assertLessEqual(image[3] - image[1], 390, f"{program}: the surface in view")
            self.tap_ok(program)


class Policy(shared.PageTest):
    """Every page loads only the site's own files, and says so in a Content-Security-Policy."""

    def test_a_foreign_script_is_blocked(self):
        other = Folder({"x.js": "window.foreign = true;\n"})
        try:
            self.open("inner_tracer")
            blocked = self.browser.driver.execute_async_script("""
                const [url, done] = arguments;
                addEventListener('securitypolicyviolation', event => done(event.blockedURI));
                const script = document.createElement('script');
                script.src = url;
                document.head.append(script);""", other.url + "x.js")
            self.assertEqual(blocked, other.url + "x.js")
            self.assertIsNone(self.browser.js("return window.foreign"))
            refused = self.browser.errors()
            self.assertTrue(refused and all("Content Security Policy" in message for message in refused), refused)
        finally:
            other.stop()

    def test_every_page_loads_under_it_without_eval(self):
        for page in ["index"] + list(self.examples):
            self.open(page)
            policy = self.browser.js(
                "return document.querySelector('meta[http-equiv=Content-Security-Policy]').content")
            self.assertIn("default-src 'self'", policy, page)
            self.assertNotIn("unsafe", policy.replace("'wasm-unsafe-eval'", ""), page)
            self.assertEqual(self.browser.errors(), [], page)


if __name__ == "__main__":
    unittest.main(verbosity=2)
