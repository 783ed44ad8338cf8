#!/usr/bin/python3
"""The page readable at every size: each step of the browser's zoom up to
400 % shows the window's text larger, never smaller; on phones, in small
frames and at 320 CSS pixels wide the text and the targets are readable and
touchable, nothing needs sideways scrolling, nothing is cut, every control
and the toolbar can be reached, and the surface fits one screen; the
column keeps its scrolling, the toolbar's note keeps clear of the focus;
axe-core finds nothing there either. A browser zoom of Z on a screen is emulated as
that screen's size divided by Z at a device-pixel ratio of Z.

ROULETTES_SITE names the built site, ROULETTES_SCRIPT the native
roulette-script, ROULETTES_AXE axe-core's axe.min.js."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import test_access  # noqa: E402
import test_web as shared  # noqa: E402

ZOOMS = (1, 1.1, 1.25, 1.5, 1.75, 2, 2.5, 3, 4)
# A phone on its side and upright, course pages' frames, the narrowest
# width: (width, height, ratio, touch).
SMALL = ((740, 360, 3, True), (844, 390, 3, True), (915, 412, 2.625, True), (360, 780, 3, True),
         (400, 300, 1, False), (560, 420, 1, False), (320, 300, 1, False))

# Every text and target of the window and the toolbar as shown: the
# smallest text in CSS pixels (transforms counted), the smallest target;
# what stands outside the page's width or above its top, what is cut
# (a text wider than its box, or than the page), the surface's box, and
# the page's own size and scrolling.
MEASURE = """
const shown = e => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
const scale = e => e.getBoundingClientRect().height / (e.offsetHeight || 1);
const page = document.documentElement;
const texts = [...document.querySelectorAll(
    '#Form1 .Label > span, #Form1 .legend > span, #Form1 button, #Form1 input, #tools button, #paceText, #words')]
  .filter(e => shown(e) && e.textContent + (e.value || '') !== '');
const targets = [...document.querySelectorAll('#Form1 button, #Form1 input, #tools button')].filter(shown);
const box = e => { const r = e.getBoundingClientRect(); return [r.left, r.top + scrollY, r.right, r.bottom + scrollY]; };
const outside = [...targets, ...texts].filter(e => {
  const [left, top, right] = box(e);
  return left < -0.5 || top < -0.5 || right > page.clientWidth + 0.5;
}).map(e => e.id || e.parentElement.id);
const cut = texts.filter(e => e.scrollWidth > e.clientWidth + 1 && e.clientWidth > 0 && e.tagName !== 'SPAN'
                              || e.tagName === 'SPAN' && e.getBoundingClientRect().right >
                                 e.parentElement.getBoundingClientRect().right + 1)
  .map(e => e.id || e.parentElement.id);
const surface = Image1.getBoundingClientRect();
return {
  text: Math.min(...texts.map(e => parseFloat(getComputedStyle(e).fontSize) * scale(e))),
  windowText: Math.min(...texts.filter(e => Form1.contains(e))
    .map(e => parseFloat(getComputedStyle(e).fontSize) * scale(e))),
  target: Math.min(...targets.map(e => Math.min(e.getBoundingClientRect().width, e.getBoundingClientRect().height))),
  outside, cut, surface: [surface.width, surface.height],
  viewport: [page.clientWidth, innerHeight], scroll: [page.scrollWidth, page.scrollHeight],
  flow: document.body.classList.contains('flow'),
};
"""


class SizeTest(shared.PageTest):
    def show(self, program, width, height, ratio=1, touch=False, link=""):
        """The program's page at this size, placed for it."""
        self.open(program, "?clock=manual" + link)
        return self.resize(width, height, ratio, touch)

    def resize(self, width, height, ratio=1, touch=False):
        """The page open, at another size, once it is placed for it; what MEASURE finds."""
        driver = self.browser.driver
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": touch, "maxTouchPoints": 5})
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": width, "height": height, "deviceScaleFactor": ratio, "mobile": touch})

        def placed():
            shown = self.browser.js("return roulettes.placed?.() || [innerWidth, innerHeight, devicePixelRatio]")
            return shown[:2] == [width, height] and abs(shown[2] - ratio) < 1e-3

        self.browser.wait_for(placed, f"placed for {width} x {height}")
        return self.browser.js(MEASURE)

    def tearDown(self):
        self.browser.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
        super().tearDown()

    def readable(self, shown, touch, what):
        """The rule every size keeps."""
        self.assertGreaterEqual(shown["text"], 12 if touch else 11 * 0.8, what)
        if touch:
            self.assertGreaterEqual(shown["target"], 24, what)
        self.assertEqual(shown["outside"], [], what)
        self.assertEqual(shown["cut"], [], what)
        self.assertLessEqual(shown["scroll"][0], shown["viewport"][0], f"{what}: no scrolling sideways")
        width, height = shown["surface"]
        self.assertLessEqual(width, shown["viewport"][0] + 0.5, f"{what}: the surface in one screen")
        self.assertLessEqual(height, shown["viewport"][1] + 0.5, f"{what}: the surface in one screen")


class Zoom(SizeTest):
    """Each step of the browser's zoom shows the window's text larger on
    the screen, or as large where the window already fills the viewport;
    never smaller."""

    def test_each_step_up_to_400_percent(self):
        for program in ("inner_pen_tracer", "wheel_animator"):
            self.open(program, "?clock=manual")
            for width, height in ((1280, 800), (1366, 768)):
                before = 0
                for zoom in ZOOMS:
                    what = f"{program} on {width} x {height} at {zoom:.0%}"
                    shown = self.resize(round(width / zoom), round(height / zoom), zoom)
                    self.readable(shown, False, what)
                    on_screen = shown["windowText"] * zoom
                    self.assertGreaterEqual(on_screen, before - 0.01, what)
                    before = on_screen
                    if not shown["flow"]:
                        self.assertEqual(shown["scroll"], shown["viewport"], f"{what}: the window in the viewport")
                self.assertGreaterEqual(before, 3 * 11, f"{program} on {width} x {height}: text at 400 %")

    def test_full_screen_fills_the_screen_at_any_zoom(self):
        self.open("inner_tracer", "?clock=manual")
        for zoom in (1, 2, 4):
            self.resize(round(1920 / zoom), round(1080 / zoom), zoom)
            self.browser.element("fullScreen").click()
            self.browser.wait_for(lambda: self.browser.js("return !!document.fullscreenElement"), "full screen")
            # The window as large as the viewport lets it be, or the column.
            self.browser.wait_for(lambda: self.browser.js(
                "const r = document.querySelector('main').getBoundingClientRect();"
                "return document.body.classList.contains('flow') ||"
                "  Math.max(r.width / innerWidth, r.height / innerHeight) > 0.98"), f"filled at {zoom:.0%}")
            self.readable(self.browser.js(MEASURE), False, f"full screen at {zoom:.0%}")
            self.browser.element("fullScreen").click()
            self.browser.wait_for(lambda: self.browser.js("return !document.fullscreenElement"), "full screen left")


class Screens(SizeTest):
    """Phones on their side and upright, course pages' frames and 320 CSS
    pixels: every program readable, reachable and whole."""

    def test_every_program_at_every_small_size(self):
        for program in self.examples:
            self.open(program, "?clock=manual")
            for width, height, ratio, touch in SMALL:
                what = f"{program} at {width} x {height}"
                shown = self.resize(width, height, ratio, touch)
                self.readable(shown, touch, what)
                self.assertTrue(shown["flow"], what)


class Column(SizeTest):
    """The column keeps where it was scrolled to as the viewport changes
    (a phone's address bar going away), and the toolbar's note never
    covers the focused control."""

    def test_scrolled_down_it_stays_when_placed_again(self):
        self.show("inner_pen_tracer", 360, 780, 3, True)
        self.browser.js("fullScreen.scrollIntoView({block: 'end'})")
        scrolled = self.browser.js("return scrollY")
        self.assertGreater(scrolled, 100)
        self.resize(360, 740, 3, True)
        self.assertEqual(self.browser.js("return scrollY"), scrolled)

    def test_the_note_never_covers_the_focused_control(self):
        self.browser.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"], "origin": self.server.url[:-1]})
        covered = {}
        for width, height in ((800, 630), (360, 300)):
            self.show("inner_tracer", width, height, link="#r:a=1:3")
            for button in ("copyLink", "embed", "pause", "step", "slower", "faster"):
                self.browser.js("arguments[0].scrollIntoView({block: 'end'}); arguments[0].focus();"
                                "toolsStatus.textContent = ''; copyLink.click()", self.browser.element(button))
                self.browser.wait_for(lambda: self.browser.js("return toolsStatus.textContent"), "the note")
                if self.browser.js("""const a = toolsStatus.getBoundingClientRect();
                        const b = document.activeElement.getBoundingClientRect();
                        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom"""):
                    covered.setdefault(f"{width} x {height}", []).append(button)
        self.assertEqual(covered, {})


class ReflowAxe(SizeTest):
    """axe-core, WCAG 2.1 A and AA and 2.2 AA, on the pages at 400 % and on
    a phone on its side."""

    violations = test_access.Axe.violations
    check = test_access.Axe.check

    def test_at_400_percent_and_on_a_phone_on_its_side(self):
        found = {}
        for width, height, ratio, touch in ((320, 200, 4, False), (844, 390, 3, True)):
            for program in ("inner_pen_tracer", "wheel_animator"):
                link = "#start" if program == "wheel_animator" else "#r:a=1:4&d:r=2:1"
                self.show(program, width, height, ratio, touch, link)
                self.browser.js("roulettes.advance(500)")
                self.check(found, f"{program} at {width} x {height}")
        self.assertEqual(found, {})


def setUpModule():
    shared.setUpModule()


def tearDownModule():
    shared.tearDownModule()


if __name__ == "__main__":
    unittest.main(verbosity=2)
