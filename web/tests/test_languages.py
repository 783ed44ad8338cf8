#!/usr/bin/python3
"""The web edition in every language: a page opened with a link's "lang=uk",
a browser whose language is Ukrainian, the visitor's choice kept and carried
by the links, the launcher page's choice, a language's files kept for
offline use once used; every page in every language at 100 % with no text
cut or overlapping, in the positions the layouts fix; axe-core on a page of
each language.

ROULETTES_SITE names the built site, ROULETTES_SCRIPT the native
roulette-script (its --lang --layout gives each language's captions),
ROULETTES_AXE axe-core's axe.min.js."""

import os
import sys
import unittest
import urllib.request

from selenium.webdriver.support.select import Select

sys.path.insert(0, os.path.dirname(__file__))
import test_access  # noqa: E402
import test_web as shared  # noqa: E402
from browser import Browser, Server, native_layout  # noqa: E402

LANGUAGES = ["cs", "sk", "uk", "en", "pl", "de"]
UK_SENTENCE = ("Гіпоциклоїда r : a = 1 : 3 — це дельтоїда: 3 точки звороту, замикається після 1 оберту кола, "
               "що котиться.")
# What a page in Ukrainian shows of itself.
UKRAINIAN = ["uk", "Гіпоциклоїда", "Зберегти малюнок", "Копіювати посилання", "Вставити на сторінку", "Нові дані",
             "Вихід", "Кочення всередині кола", "Мова"]
PAGE_TEXTS = """return [document.documentElement.lang, document.title, save.textContent, copyLink.textContent,
    embed.textContent, Button3.textContent, Button2.textContent, GroupBox1.getAttribute('aria-label'),
    language.getAttribute('aria-label')]"""


def setUpModule():
    shared.setUpModule()


def tearDownModule():
    shared.tearDownModule()


class LanguageTest(shared.PageTest):
    def tearDown(self):
        # The next test finds no choice kept.
        self.browser.js("localStorage.clear()")
        super().tearDown()

    def wait_until_ready_in(self, language, what):
        """Waits for the page opened again in `language` to be ready."""
        self.browser.wait_for(lambda: self.browser.js(
            "const page = document.documentElement;"
            "return page.lang === arguments[0] && page.dataset.ready === 'true'",
            language), what)

    def copied_link(self):
        self.browser.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"], "origin": self.server.url[:-1]})
        self.browser.js("toolsStatus.textContent = ''")
        self.browser.element("copyLink").click()
        self.browser.wait_for(lambda: self.browser.js("return toolsStatus.textContent"), "copied")
        return self.browser.driver.execute_async_script(
            "const done = arguments[0]; navigator.clipboard.readText().then(done, e => done(String(e)))")


class Choosing(LanguageTest):
    """The page's language: the link's, the visitor's, the browser's, else Czech."""

    def test_a_link_asks_for_ukrainian(self):
        self.open("inner_tracer", "?clock=manual#r:a=1:3&lang=uk")
        self.assertEqual(self.browser.js(PAGE_TEXTS), UKRAINIAN)
        self.assertEqual(self.browser.js("return Image1.getAttribute('aria-label')"), UK_SENTENCE)
        self.assertEqual(self.browser.js("return words.textContent.split('\\n')[0]"), UK_SENTENCE)
        self.assertEqual(self.browser.js("return location.hash"), "#r:a=1:3&lang=uk")
        # The link and the <iframe> carry the language.
        self.assertEqual(self.copied_link(), f"{self.server.url}inner_tracer.html#r:a=1:3&lang=uk")
        self.assertIn('inner_tracer.html#r:a=1:3&amp;lang=uk" title="Гіпоциклоїда"', self.embedding())
        # A bad field's box in Ukrainian; the arithmetic's as ever.
        self.type("Edit1", "x")
        self.browser.element("Button1").click()
        self.assertEqual(self.browser.dialogs()[0]["text"],
                         "r має бути цілим числом. Натисніть кнопку Нові дані й введіть знову.")

    def embedding(self):
        self.browser.js("navigator.clipboard.writeText = () => Promise.reject(new Error('no clipboard'))")
        self.browser.element("embed").click()
        self.browser.wait_for(lambda: self.browser.dialogs(), "the box with the snippet")
        snippet = self.browser.js("return document.querySelector('dialog[open] textarea').value")
        self.browser.js("document.querySelector('dialog[open] button').click()")
        return snippet

    def test_a_browser_whose_language_is_ukrainian(self):
        browser = Browser(language="uk")
        try:
            self.assertEqual(browser.js("return navigator.languages"), ["uk"])
            browser.open(self.server.url + "inner_tracer.html")
            self.assertEqual(browser.js(PAGE_TEXTS), UKRAINIAN)
            # Czech, the default, is what a link without a language gives the
            # visitor; a page in another language names its own.
            self.assertEqual(browser.js("return location.hash"), "#lang=uk")
            browser.open(self.server.url + "inner_tracer.html#r:a=1:3&lang=cs")
            self.assertEqual(browser.js("return [document.documentElement.lang, Button3.textContent]"),
                             ["cs", "Nové zadání"])
            self.assertEqual(browser.js("return location.hash"), "#r:a=1:3")
            browser.open(self.server.url + "index.html")
            self.assertEqual(browser.js("return [document.documentElement.lang, heading.textContent]"),
                             ["uk", "Виберіть програму; її запускає клацання або клавіша Enter."])
        finally:
            browser.quit()

    def test_an_unknown_language_is_czech(self):
        self.open("inner_tracer", "#r:a=1:3&lang=fr")
        self.assertEqual(self.browser.js("return [document.documentElement.lang, Button3.textContent, location.hash]"),
                         ["cs", "Nové zadání", "#r:a=1:3"])

    def test_the_visitors_choice_is_kept_and_opens_the_figure_again(self):
        self.open("inner_pen_tracer", "?clock=manual#r:a=1:4&d:r=2:1&tempo=2")
        self.assertEqual([o.text for o in Select(self.browser.element("language")).options],
                         ["čeština", "Deutsch", "English", "polski", "slovenčina", "українська"])
        Select(self.browser.element("language")).select_by_value("de")
        self.wait_until_ready_in("de", "the page again in German")
        self.assertEqual(self.browser.js("return [location.hash, Edit1.value, Edit3.value, Button3.textContent]"),
                         ["#r:a=1:4&d:r=2:1&tempo=2&lang=de", "1", "2", "Neue Eingabe"])
        # Kept: another page, with no language in its link, is German too.
        self.open("outer_tracer")
        self.assertEqual(self.browser.js("return [document.documentElement.lang, document.title]"),
                         ["de", "Epizykloide"])
        # Czech chosen: the link names no language again.
        Select(self.browser.element("language")).select_by_value("cs")
        self.wait_until_ready_in("cs", "the page again in Czech")
        self.assertEqual(self.browser.js("return [location.hash, Button3.textContent]"), ["", "Nové zadání"])

    def test_the_launcher_page_chooses_for_every_program(self):
        self.browser.open(self.server.url + "index.html")
        self.assertEqual(self.browser.js("return [heading.textContent,"
                                         " languageLabel.querySelector('span').textContent]"),
                         ["Vyberte program; spustí se kliknutím nebo klávesou Enter.", "Jazyk:"])
        Select(self.browser.element("language")).select_by_value("pl")
        self.wait_until_ready_in("pl", "the launcher in Polish")
        self.assertEqual(self.browser.js("return [heading.textContent, document.querySelector('#inner_tracer span')"
                                         ".textContent, inner_tracer.getAttribute('href')]"),
                         ["Wybierz program; uruchamia go kliknięcie lub klawisz Enter.", "Hipocykloida",
                          "inner_tracer.html#lang=pl"])
        self.browser.element("inner_tracer").click()
        self.browser.wait_for(lambda: self.browser.js("return document.documentElement.dataset.ready === 'true'"),
                              "inner_tracer")
        self.assertEqual(self.browser.js("return [document.documentElement.lang, Button3.textContent]"),
                         ["pl", "Nowe dane"])


class Offline(LanguageTest):
    """A language used once works without the server, its catalog and fonts kept."""

    def test_ukrainian_offline_after_one_visit(self):
        server = Server()
        browser = self.browser
        try:
            browser.open(server.url + "inner_tracer.html#lang=uk")
            browser.wait_for(lambda: browser.js("return !!navigator.serviceWorker.controller"),
                             "the service worker in control")
            # A first visit: the worker keeps the language's files when the page asks.
            browser.wait_for(lambda: browser.driver.execute_async_script("""
                const done = arguments[0];
                caches.keys().then(keys => caches.open(keys[0])).then(cache => cache.keys())
                  .then(requests => done(requests.filter(r => /uk\\.(mo|woff2)$/.test(r.url)).length))"""),
                             "the Ukrainian files kept")
        finally:
            server.stop()
        with self.assertRaises(OSError):
            urllib.request.urlopen(server.url, timeout=2)
        browser.driver.refresh()
        browser.wait_for(lambda: browser.js("return document.documentElement.dataset.ready === 'true'"),
                         "inner_tracer offline")
        self.assertEqual(browser.js("return [document.documentElement.lang, Button3.textContent]"),
                         ["uk", "Нові дані"])
        self.assertTrue(browser.driver.execute_async_script(
            "const done = arguments[0]; document.fonts.ready.then(() => done(document.fonts.check("
            "'16px \"Liberation Sans\"', 'Кочення всередині кола')))"), "the Ukrainian letters' fonts")


# Each control of the window, its caption and whether it fits, and the
# toolbar's buttons and groups: the text's own width against its room, and
# what of the toolbar lies outside the viewport or over another group.
MEASURED = """
const controls = [...document.querySelectorAll('#Form1 .Label, #Form1 .GroupBox, #Form1 .Button')].map(e => {
  const text = e.classList.contains('GroupBox') ? e.querySelector('.legend span') : e.querySelector('span') || e;
  // A group's caption starts 8 px into its frame and keeps as far from its end.
  const room = e.classList.contains('GroupBox') ? e.clientWidth - 16 : e.clientWidth;
  return {name: e.id, caption: e.classList.contains('GroupBox') ? e.getAttribute('aria-label') : e.textContent,
          width: text.scrollWidth, room};
});
const tools = [...document.querySelectorAll('#tools button, #tools select')].filter(e => e.offsetParent)
  .filter(e => e.scrollWidth > e.clientWidth).map(e => e.id);
const groups = [...document.querySelectorAll('#tools > div')].filter(e => e.offsetParent)
  .map(e => e.getBoundingClientRect());
const overlapping = groups.some((a, i) => groups.some((b, j) => i < j &&
  a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom));
const box = document.getElementById('tools').getBoundingClientRect();
const outside = box.left < 0 || box.top < 0 || box.right > innerWidth || box.bottom > innerHeight;
return {controls, tools, overlapping, outside};
"""


class Fitting(LanguageTest):
    """Every text fits where the layouts put it, in every language, at 100 %."""

    def test_every_window_in_every_language(self):
        wrong = []
        for language in LANGUAGES:
            for program in self.examples:
                self.open(program, f"?clock=manual#lang={language}", width=1280, height=800)
                self.browser.driver.execute_async_script("document.fonts.ready.then(arguments[0])")
                czech = {row["name"]: row["caption"] for row in native_layout(program)}
                captions = {row["name"]: row["caption"] for row in native_layout(program, language)}
                measured = self.browser.js(MEASURED)
                for c in measured["controls"]:
                    where = f"{program} {language} {c['name']}"
                    if c["caption"] != captions[c["name"]]:
                        wrong.append(f"{where} says {c['caption']!r}, not {captions[c['name']]!r}")
                    # Only the formulas, the same in every language, may be condensed.
                    if c["width"] > c["room"] and captions[c["name"]] != czech[c["name"]]:
                        wrong.append(f"{where} {c['caption']!r}: {c['width']} px in {c['room']}")
                if measured["tools"] or measured["overlapping"] or measured["outside"]:
                    wrong.append(f"{program} {language} the toolbar: {measured}")
            # The longest pace, in the row's fixed width too.
            self.open("inner_tracer", f"?clock=manual#r:a=1:3&tempo=10&lang={language}")
            self.browser.element("pause").click()
            for side in ("row", "column"):
                cut = self.browser.js("tools.className = arguments[0];"
                                      "return paceText.scrollWidth > paceText.clientWidth ? paceText.textContent : ''",
                                      side)
                if cut:
                    wrong.append(f"{language} {side}: the pace {cut!r} is cut")
            # The launcher page: the heading beside "Jazyk", each caption whole.
            self.browser.open(self.server.url + f"index.html#lang={language}", width=1280, height=800)
            launcher = self.browser.js("""
                const [a, b] = [heading, languageLabel].map(e => e.getBoundingClientRect());
                const apart = a.right <= b.left || a.bottom <= b.top;
                const cut = [...document.querySelectorAll('#tiles span, #heading, #languageLabel')]
                  .filter(e => e.scrollWidth > e.clientWidth).map(e => e.textContent);
                return {apart, cut};""")
            if not launcher["apart"] or launcher["cut"]:
                wrong.append(f"the launcher in {language}: {launcher}")
        self.assertEqual(wrong, [])


class AxeInLanguages(test_access.Axe):
    """axe-core finds nothing on a page of each language, a figure drawn (its
    own case only: web/CMakeLists.txt names it, Axe's run in test_access)."""

    def test_a_page_of_each_language(self):
        found = {}
        for language in LANGUAGES:
            self.open("inner_pen_tracer", f"?clock=manual#r:a=1:4&d:r=2:1&lang={language}")
            self.browser.js("roulettes.advance(2000)")
            self.check(found, f"inner_pen_tracer in {language}")
            self.browser.open(self.server.url + f"index.html#lang={language}")
            self.check(found, f"the launcher in {language}")
        self.assertEqual(found, {})


if __name__ == "__main__":
    unittest.main(verbosity=2)
