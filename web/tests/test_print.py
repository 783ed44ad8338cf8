#!/usr/bin/python3
"""A program's page printed, as Chromium prints it (Page.printToPDF) on A4
either way round: one page, the figure whole and as large as the words
leave room for, nothing printed over it, the words the module gives (the
heading, the window's equations, the figure's sentence) and the page's link
as text, and no yellow, which a black-and-white printer would lose.

ROULETTES_SITE names the built site, ROULETTES_SCRIPT the native
roulette-script."""

import base64
import html
import io
import os
import re
import subprocess
import sys
import tempfile
import unittest

from PIL import Image

sys.path.insert(0, os.path.dirname(__file__))
import test_web as shared  # noqa: E402
from browser import decode_data_url, ink  # noqa: E402

A4 = {"paperWidth": 210 / 25.4, "paperHeight": 297 / 25.4}
LINK = "r:a=1:4&d:r=2:1"
WORDS = ["Hypotrochoida, r : a = 1 : 4, d : r = 2 : 1",
         "Rovnice popisující pohyb po prodloužené (zkrácené) hypocykloidě - hypotrochoidě je dána vztahy",
         "x = (a-r)*cos(r/a*t) + d*cos((a-r)/r*t),", "y = (a-r)*sin(r/a*t) - d*sin((a-r)/r*t),",
         "kde a je poloměr stojící kružnice, r je poloměr odvalující se kružnice.",
         "Hypotrochoida r : a = 1 : 4, d : r = 2 : 1: 13 smyček, uzavře se po 1 oběhu odvalující se kružnice."]


def setUpModule():
    shared.setUpModule()


def tearDownModule():
    shared.tearDownModule()


def run(*command):
    return subprocess.run(command, capture_output=True, check=True).stdout


class Printing(shared.PageTest):
    """inner_pen_tracer 1 : 4, 2 : 1, drawn whole, printed on A4 portrait and landscape."""

    def print_page(self, landscape):
        """The PDF Chromium prints: its page count, its first page at 72 dpi
        (a pixel a point), its words' boxes in points, and its text."""
        pdf = base64.b64decode(self.browser.driver.execute_cdp_cmd(
            "Page.printToPDF", {"landscape": landscape, **A4})["data"])
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "page.pdf")
            with open(path, "wb") as file:
                file.write(pdf)
            pages = int(re.search(rb"Pages:\s+(\d+)", run("pdfinfo", path)).group(1))
            image = Image.open(io.BytesIO(run("pdftoppm", "-r", "72", "-png", "-f", "1", "-singlefile", path))) \
                .convert("RGB")
            boxes = [tuple(float(v) for v in box) for box in re.findall(
                r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">',
                run("pdftotext", "-bbox", path, "-").decode())]
            text = " ".join(run("pdftotext", path, "-").decode().split())
        return pages, image, boxes, html.unescape(text)

    def test_one_page_either_way_with_the_figure_whole(self):
        self.open("inner_pen_tracer", f"?clock=manual#{LINK}")
        self.browser.wait_for(lambda: not self.browser.js("return roulettes.drawing()"), "the figure's OK")
        self.browser.js("roulettes.advance(14400)")
        surface = decode_data_url(self.browser.js("return roulettes.raster()"))
        left, top, right, bottom = ink(surface).getbbox()
        drawn = (right - left) / (bottom - top)
        url = self.browser.js("return location.href")
        for landscape in (False, True):
            way = "landscape" if landscape else "portrait"
            pages, page, boxes, text = self.print_page(landscape)
            self.assertEqual(pages, 1, way)
            self.assertEqual(text, " ".join(WORDS + [url]), way)
            # The figure: the ink that is no word's.
            figure = ink(page)
            for x0, y0, x1, y1 in boxes:
                figure.paste(0, (int(x0) - 1, int(y0) - 1, int(x1) + 2, int(y1) + 2))
            x0, y0, x1, y1 = figure.getbbox()
            # Whole, not cut at the page's edge: in the proportions of the
            # surface's ink, and inside the page's margins.
            self.assertAlmostEqual((x1 - x0) / (y1 - y0), drawn, delta=0.03 * drawn, msg=way)
            self.assertTrue(x0 > 20 and y0 > 20 and x1 < page.width - 20 and y1 < page.height - 20, way)
            # No word over it; the words above it and under it, which leave
            # it the page's width or all the height between them.
            self.assertEqual([b for b in boxes if b[0] < x1 and b[2] > x0 and b[1] < y1 and b[3] > y0], [], way)
            above = max(b[3] for b in boxes if b[3] <= y0)
            below = min(b[1] for b in boxes if b[1] >= y1)
            width = page.width - 2 * 15 * 72 / 25.4
            scale = (y1 - y0) / (bottom - top)
            self.assertTrue(scale * surface.width > 0.95 * width or scale * surface.height > 0.9 * (below - above),
                            f"{way}: {scale * surface.width:.0f} of {width:.0f} wide, "
                            f"{scale * surface.height:.0f} of {below - above:.0f} high")
            # Nothing yellow: the axes mid grey.
            yellow = [p for p in page.getdata() if p[0] > 180 and p[1] > 180 and p[2] < 120]
            self.assertEqual(yellow, [], way)


if __name__ == "__main__":
    unittest.main(verbosity=2)
