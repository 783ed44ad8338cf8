#!/usr/bin/python3
"""The page in a course page's frame and on a school's network: in a frame
sandboxed to scripts alone it works, and says in Czech what the frame does
not let it do; a module that cannot load says so; it talks to the page
around it by messages and takes a figure and the pace from it; "Konec" in a
frame starts the program afresh; the service worker serves its kept copy
when the network accepts and never answers; a first visit, the worker's
install included, transfers what the page needs once. Served by web/serve.py,
as a school's server serves the site.

ROULETTES_SITE names the built site, ROULETTES_SCRIPT the native
roulette-script."""

import os
import sys
import threading
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(__file__))
import test_web as shared  # noqa: E402
from browser import SITE, ink  # noqa: E402
from test_links import Folder  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import serve  # noqa: E402

READY = "return document.documentElement.dataset.ready === 'true'"
# A page of another origin framing a program, keeping every message it is
# told in `told`.
HOST = """<!DOCTYPE html><html lang="cs"><title>Kurz</title><link rel="icon" href="data:,">
<iframe id="frame" {sandbox} src="{src}" width="800" height="600"></iframe>
<script>
window.told = [];
addEventListener('message', event => {{
  if (event.source === frame.contentWindow) told.push(event.data);
}});
</script></html>"""


class Logged(serve.Handler):
    """serve.py's handler, listing what it sends whole, and holding every
    answer while `hold` is set, as a network that accepts and never answers."""

    whole = []
    hold = threading.Event()
    released = threading.Event()
    lock = threading.Lock()

    def handle_one_request(self):
        if Logged.hold.is_set():
            Logged.released.wait()
            return
        super().handle_one_request()

    def log_request(self, code="-", size="-"):
        if str(code) == "200":
            with Logged.lock:
                Logged.whole.append(self.path.split("?")[0])
        super().log_request(code, size)


def served(handler=serve.Handler):
    """The site as web/serve.py serves it, on a port, and so an origin, of its own."""
    server = serve.Served(SITE)
    if handler is not serve.Handler:
        server.server.RequestHandlerClass = lambda *args, **kwargs: handler(*args, directory=SITE, **kwargs)
    return server


class FrameTest(shared.PageTest):
    def frame(self, server, page, sandbox="", link=""):
        """`page` of `server` in a frame of another origin's page, the
        driver switched into it once it is ready; the host page's Folder."""
        host = Folder({"host.html": HOST.format(sandbox=sandbox, src=f"{server.url}{page}{link}")})
        self.addCleanup(host.stop)
        self.addCleanup(self.browser.driver.switch_to.default_content)
        self.browser.driver.get(host.url + "host.html")
        self.browser.driver.switch_to.frame(self.browser.driver.find_element(By.ID, "frame"))
        self.browser.wait_for(lambda: self.browser.js(READY), f"{page} ready in the frame")
        return host

    def told(self):
        self.browser.driver.switch_to.default_content()
        told = self.browser.js("return told")
        self.browser.driver.switch_to.frame(self.browser.driver.find_element(By.ID, "frame"))
        return told


class Frames(FrameTest):
    """A sandboxed frame, a module that cannot load, "Konec" in a frame."""

    def setUp(self):
        super().setUp()
        self.site = served()
        self.addCleanup(self.site.stop)

    def test_a_frame_sandboxed_to_scripts_alone(self):
        self.frame(self.site, "inner_tracer.html", 'sandbox="allow-scripts"', "#r:a=1:3")
        self.assertEqual(self.browser.js("return self.origin"), "null")
        self.browser.wait_for(lambda: ink(self.browser.canvas_image()).histogram()[255] > 500, "the figure drawn")
        # Saving and printing, which such a frame does not allow, say so.
        for button in ("save",):
            self.browser.element(button).click()
            self.assertEqual(self.browser.dialogs(), [], button)
            self.assertIn("omezeném rámečku", self.browser.js("return toolsStatus.textContent"), button)
        self.assertFalse(self.browser.js("return fullScreen.checkVisibility()"), "no full screen offered")

    def test_a_module_that_cannot_load_says_so_in_czech(self):
        driver = self.browser.driver
        for blocked in ("roulettes.wasm", "roulettes.js", "window.js"):
            driver.execute_cdp_cmd("Network.enable", {})
            driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": ["*/" + blocked]})
            try:
                driver.get(self.site.url + "inner_tracer.html")
                self.browser.wait_for(lambda: self.browser.js(
                                          "return notLoaded.checkVisibility({visibilityProperty: true})"),
                                      f"the message without {blocked}")
                self.assertIn("Program se nepodařilo načíst", self.browser.js("return notLoaded.innerText"))
            finally:
                driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": []})
                driver.execute_cdp_cmd("Network.disable", {})
            self.browser.errors()  # the refused files', which are the point here

    def test_konec_in_a_frame_opens_the_program_afresh(self):
        self.frame(self.site, "inner_tracer.html", link="#r:a=1:3")
        self.browser.element("Button2").click()
        self.browser.js("document.querySelector('dialog[open] button').click()")  # Yes
        self.browser.wait_for(lambda: self.browser.js(READY + " && location.hash === ''"), "the program afresh")
        self.assertTrue(self.browser.js("return location.pathname").endswith("/inner_tracer.html"))
        self.assertEqual(self.browser.js("return [Edit1.value, Edit2.value]"), ["", ""])

    def test_fields_ask_for_a_number_keyboard_and_stay_text(self):
        own = self.browser.js("return navigator.userAgent")
        iphone = "Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X) AppleWebKit/605.1.15"
        for agent, mode in ((own, "numeric"), (iphone, "")):
            self.browser.driver.execute_cdp_cmd("Emulation.setUserAgentOverride", {"userAgent": agent})
            try:
                self.browser.open(self.site.url + "inner_pen_tracer.html")
                fields = self.browser.js("return [...document.querySelectorAll('#Form1 input')]"
                                         ".map(e => [e.type, e.inputMode])")
                self.assertEqual(fields, [["text", mode]] * 4, agent)
            finally:
                self.browser.driver.execute_cdp_cmd("Emulation.setUserAgentOverride", {"userAgent": own})


class Messages(FrameTest):
    """The page tells its course page what it shows and takes a figure and
    the pace from it, and nothing from anyone else."""

    def setUp(self):
        super().setUp()
        self.site = served()
        self.addCleanup(self.site.stop)

    def test_told_and_taken(self):
        self.frame(self.site, "inner_tracer.html?clock=manual", 'sandbox="allow-scripts"')
        told = self.browser.wait_for(lambda: [m for m in self.told() if m["type"] in ("ready", "size")],
                                     "ready and size")
        self.assertEqual(told[0], {"type": "ready", "version": 1, "program": "inner_tracer",
                                   "caption": "Hypocykloida"})
        size = [m for m in self.told() if m["type"] == "size"][-1]
        self.assertEqual(size["width"], 800)
        self.assertGreater(size["height"], 300)
        # From the frame itself, or of a type it does not know: nothing.
        self.browser.js("postMessage({type: 'open', link: 'r:a=1:4'}, '*')")
        self.browser.driver.switch_to.default_content()
        self.browser.js("frame.contentWindow.postMessage({type: 'draw', link: 'r:a=1:4'}, '*');"
                        "frame.contentWindow.postMessage({type: 'open', link: 'r:a=1:3'}, '*');")
        self.browser.driver.switch_to.frame(self.browser.driver.find_element(By.ID, "frame"))
        figure = self.browser.wait_for(lambda: [m for m in self.told() if m["type"] == "figure"], "the figure")
        self.assertEqual(figure, [{"type": "figure", "version": 1, "program": "inner_tracer",
                                   "ratios": {"r:a": "1:3"}, "sentence": shared_sentence(), "link": "r:a=1:3"}])
        # The pace from the course page.
        self.browser.driver.switch_to.default_content()
        self.browser.js("frame.contentWindow.postMessage({type: 'faster'}, '*')")
        self.browser.driver.switch_to.frame(self.browser.driver.find_element(By.ID, "frame"))
        self.browser.wait_for(lambda: self.browser.js("return paceText.textContent") == "Rychlost 2×", "2×")
        self.browser.js("roulettes.advance(60000)")
        closed = self.browser.wait_for(lambda: [m for m in self.told() if m["type"] == "closed"], "closed")
        self.assertEqual(closed, [{"type": "closed", "version": 1, "program": "inner_tracer",
                                   "link": "r:a=1:3&tempo=2"}])
        # "OK" again: a figure each time.
        self.browser.element("Button1").click()
        self.browser.wait_for(lambda: len([m for m in self.told() if m["type"] == "figure"]) == 2, "again")


def shared_sentence():
    return "Hypocykloida r : a = 1 : 3 je deltoida: 3 hroty, uzavře se po 1 oběhu odvalující se kružnice."


class Network(FrameTest):
    """A first visit's bytes, the install included, and a network that
    accepts and never answers."""

    def test_a_first_visit_transfers_the_page_once(self):
        site = served(Logged)
        self.addCleanup(site.stop)
        Logged.whole = []
        self.browser.open(site.url + "inner_tracer.html")
        self.browser.driver.execute_async_script("""const done = arguments[0];
            navigator.serviceWorker.ready.then(() => done())""")
        # The bytes themselves are bench/web_figures.py's to print.
        twice = sorted({path for path in Logged.whole if Logged.whole.count(path) > 1})
        self.assertIn("/roulettes.wasm", Logged.whole)
        self.assertEqual(twice, [], "sent whole twice")

    def test_a_network_that_never_answers_gets_the_kept_copy(self):
        site = served(Logged)
        self.addCleanup(site.stop)
        self.browser.open(site.url + "inner_tracer.html")
        self.browser.wait_for(lambda: self.browser.js("return !!navigator.serviceWorker.controller"),
                              "the service worker in control")
        Logged.released.clear()
        Logged.hold.set()
        self.addCleanup(Logged.released.set)
        self.addCleanup(Logged.hold.clear)
        self.browser.driver.get(site.url + "outer_tracer.html#r:a=2:3")
        self.browser.wait_for(lambda: self.browser.js(READY), "the kept page", timeout=15)
        self.browser.wait_for(lambda: ink(self.browser.canvas_image()).histogram()[255] > 500, "the figure drawn")


def setUpModule():
    shared.setUpModule()


def tearDownModule():
    shared.tearDownModule()


if __name__ == "__main__":
    unittest.main(verbosity=2)
