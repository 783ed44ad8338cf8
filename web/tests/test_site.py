#!/usr/bin/python3
"""The site as a web server hands it out: the headers of web/serve.py, the
fonts cut down to what the pages write, the zip for a school's server, and
an update on the server reaching a visitor whole, never half.

ROULETTES_SITE names the built site, ROULETTES_SITE_ZIP its zip and
ROULETTES_MODULE the module (roulettes.js) it was made from, with the
catalogs in ROULETTES_CATALOGS."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import urllib.request
import zipfile

from fontTools.ttLib import TTFont

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.dirname(HERE))
from browser import SITE, Browser, Server  # noqa: E402
from serve import Served  # noqa: E402


BROWSER = None


def setUpModule():
    global BROWSER
    BROWSER = Browser()


def tearDownModule():
    BROWSER.quit()


def make_site(out, change=None):
    """The site built again into `out` from a copy of the sources, changed by `change(folder)`."""
    sources = tempfile.mkdtemp(prefix="roulettes-sources-")
    try:
        shutil.copytree(os.path.join(ROOT, "web", "site"), sources, dirs_exist_ok=True)
        if change:
            change(sources)
        subprocess.run(["node", "--no-experimental-fetch", os.path.join(ROOT, "web", "make-site.mjs"),
                        os.environ["ROULETTES_MODULE"], sources, os.path.join(ROOT, "desktop"),
                        "/usr/share/fonts/truetype/liberation2", os.environ["ROULETTES_CATALOGS"], out],
                       check=True, stdout=subprocess.DEVNULL)
    finally:
        shutil.rmtree(sources)


def version(folder):
    with open(os.path.join(folder, "index.html"), encoding="utf-8") as page:
        text = page.read()
    return text.split('data-version="', 1)[1].split('"', 1)[0]


class Headers(unittest.TestCase):
    def test_every_file_is_checked_with_the_server_and_typed(self):
        served = Served(SITE)
        try:
            for name, kind in [("index.html", "text/html"), ("roulettes.wasm", "application/wasm"),
                               ("window.js", "text/javascript"), ("fonts/LiberationSans-Bold.woff2", "font/woff2"),
                               ("manifest.webmanifest", "application/manifest+json"), ("sw.js", "text/javascript")]:
                with urllib.request.urlopen(served.url + name) as answer:
                    self.assertEqual(answer.headers["Cache-Control"], "no-cache", name)
                    self.assertEqual(answer.headers["Content-Type"].split(";")[0], kind, name)
        finally:
            served.stop()


class Fonts(unittest.TestCase):
    """The fonts are WOFF2 and hold every character every page shows, its boxes included."""

    def test_every_character_shown_is_in_the_fonts(self):
        served, browser = Served(SITE), BROWSER
        shown = set()
        try:
            browser.open(served.url + "index.html")
            pages = browser.js("return [...document.querySelectorAll('#tiles a')].map(a => a.id)")
            self.assertTrue(pages)
            shown |= set(browser.js("return document.body.innerText"))
            for page in pages:
                browser.open(served.url + page + ".html")
                shown |= set(browser.js("return document.body.innerText + document.title"))
                # The box of a bad field.
                if browser.js("return !!document.getElementById('Edit1')"):
                    browser.element("Edit1").send_keys("x")
                    browser.element("Button1").click()
                    shown |= set(browser.js("return document.body.innerText"))
        finally:
            served.stop()
        shown = {c for c in shown if c.isprintable() and not c.isspace()}
        self.assertIn("ř", shown)
        for face in ("Regular", "Bold"):
            path = os.path.join(SITE, "fonts", f"LiberationSans-{face}.woff2")
            with open(path, "rb") as file:
                self.assertEqual(file.read(4), b"wOF2", face)
            cmap = TTFont(path).getBestCmap()
            self.assertEqual(sorted(c for c in shown if ord(c) not in cmap), [], face)


class Zip(unittest.TestCase):
    def test_the_zip_is_the_site(self):
        with zipfile.ZipFile(os.environ["ROULETTES_SITE_ZIP"]) as packed:
            names = {name.removeprefix("./") for name in packed.namelist() if not name.endswith("/")}
            for name in names:
                with open(os.path.join(SITE, name), "rb") as file:
                    self.assertEqual(packed.read("./" + name if "./" + name in packed.namelist() else name),
                                     file.read(), name)
        on_disk = {os.path.relpath(os.path.join(folder, name), SITE)
                   for folder, _, files in os.walk(SITE) for name in files}
        self.assertEqual(names, on_disk)


class Update(unittest.TestCase):
    """A new version put on the server reaches a visitor within two visits, and
    no visit ever runs the files of two versions (a page logs it if one does),
    also from a server that leaves the browser to guess how fresh a file is,
    and while an upload has stopped halfway."""

    sites = None  # the old and the new version, built once for the class

    @classmethod
    def setUpClass(cls):
        cls.sites = tempfile.mkdtemp(prefix="roulettes-versions-")
        make_site(os.path.join(cls.sites, "old"))

        def changed(sources):
            with open(os.path.join(sources, "window.js"), "a", encoding="utf-8") as script:
                script.write("\nwindow.roulettesEdition = 'new';\n")
        make_site(os.path.join(cls.sites, "new"), changed)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.sites, ignore_errors=True)

    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="roulettes-update-")
        # One browser for the module: each test's server is an origin of its own.
        self.browser = BROWSER
        self.browser.errors()  # what the tests before it logged
        self.served = None

    def tearDown(self):
        if self.served:
            self.served.stop()
        shutil.rmtree(self.work, ignore_errors=True)

    def visit(self, page):
        self.browser.open(page)
        self.browser.wait_for(lambda: self.browser.js("return !!navigator.serviceWorker.controller"),
                              "the service worker in control")

    def test_a_page_edited_on_the_server_shows_at_the_next_visit(self):
        live = os.path.join(self.work, "live")
        shutil.copytree(SITE, live)
        self.served = Server(live, no_cache=False)
        page = self.served.url + "inner_tracer.html"
        self.visit(page)
        self.visit(page)
        path = os.path.join(live, "inner_tracer.html")
        with open(path, encoding="utf-8") as file:
            text = file.read()
        with open(path, "w", encoding="utf-8") as file:
            file.write(text.replace("<body", '<body data-edited="yes"', 1))
        self.visit(page)
        self.assertEqual(self.browser.js("return document.body.dataset.edited"), "yes")
        self.assertEqual(self.browser.errors(), [])

    def serve_old(self):
        """The old version on the server, twice visited: its worker keeps it."""
        old, new = (os.path.join(self.sites, name) for name in ("old", "new"))
        self.assertNotEqual(version(old), version(new))
        live = os.path.join(self.work, "live")
        shutil.copytree(old, live)
        self.served = Server(live, no_cache=False)
        self.assertEqual(self.seen(), (version(old), "old"))
        self.assertEqual(self.seen(), (version(old), "old"))
        return old, new, live

    def seen(self):
        """A visit: the version of its page and of its window.js."""
        self.visit(self.served.url + "inner_tracer.html")
        return (self.browser.js("return document.documentElement.dataset.version"),
                self.browser.js("return window.roulettesEdition || 'old'"))

    def upload_all(self, new, live):
        """The new version, uploaded over the old one; the visits until it is the visitor's."""
        shutil.rmtree(live)
        shutil.copytree(new, live)
        visits = [self.seen()]
        # Between two visits the new version's worker has time to take over.
        self.browser.wait_for(lambda: self.browser.js("return caches.keys()") == ["roulettes-" + version(new)],
                              "the new version's worker in control", timeout=120)
        visits.append(self.seen())
        return visits

    def assert_never_mixed(self, visits, new):
        for page_version, script in visits:
            self.assertEqual(script, "new" if page_version == version(new) else "old", visits)
        self.assertEqual(visits[-1], (version(new), "new"))
        self.assertEqual(self.browser.errors(), [])

    def test_a_new_version_reaches_the_page_whole(self):
        old, new, live = self.serve_old()
        self.assert_never_mixed(self.upload_all(new, live), new)

    def test_an_upload_stopped_after_the_worker_keeps_the_old_version_whole(self):
        old, new, live = self.serve_old()
        # The upload stops after the new worker, the rest still old.
        shutil.copyfile(os.path.join(new, "sw.js"), os.path.join(live, "sw.js"))
        visits = [self.seen()]
        # The new worker tried and refused: what became of it.
        ended = self.browser.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            navigator.serviceWorker.getRegistration().then(async registration => {
              try {
                await registration.update();
              } catch (error) {
                done('update failed: ' + error);
                return;
              }
              const worker = registration.installing || registration.waiting;
              if (!worker) return done('no new worker');
              const ended = () => {
                if (!['redundant', 'activated'].includes(worker.state)) return false;
                done(worker.state);
                return true;
              };
              if (!ended()) worker.addEventListener('statechange', ended);
            });""")
        self.assertEqual(ended, "redundant")
        visits.append(self.seen())
        self.assertEqual(self.browser.js("return caches.keys()"), ["roulettes-" + version(old)])
        self.assertEqual(visits, [(version(old), "old")] * 2)
        self.assert_never_mixed(visits + self.upload_all(new, live), new)


if __name__ == "__main__":
    unittest.main(verbosity=2)
