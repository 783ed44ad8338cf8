"""What the web edition's tests and benchmark share: the site served on a
loopback port as web/serve.py serves it, a headless Chromium driven by
Selenium, the pages' pictures and the script driver's as images to
compare."""

import base64
import io
import os
import shutil
import subprocess
import sys
import tempfile
import time

from PIL import Image, ImageChops, ImageFilter
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from serve import Served  # noqa: E402

SITE = os.environ.get("ROULETTES_SITE", os.path.join(os.path.dirname(__file__), "../../build-web/site"))
SCRIPT = os.environ.get("ROULETTES_SCRIPT", os.path.join(os.path.dirname(__file__), "../../build/bin/roulette-script"))

# The six named colours, the only ones the surface paints in.
NAMED = {(0, 0, 0), (255, 0, 0), (0, 128, 0), (0, 0, 255), (255, 255, 0), (255, 255, 255)}


class Server(Served):
    """The site's folder (or another) served as a school's server serves it
    (web/serve.py), on a port of its own, until stopped."""

    def __init__(self, folder=SITE, **options):
        super().__init__(folder, **options)


class Browser:
    """Debian's Chromium, headless, with a profile of its own that goes with
    it, in `language` (the user's languages a page reads)."""

    def __init__(self, downloads=None, language="cs"):
        self.profile = tempfile.mkdtemp(prefix="roulettes-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for flag in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--disable-renderer-backgrounding", "--disable-background-timer-throttling",
                     f"--user-data-dir={self.profile}", f"--lang={language}", f"--accept-lang={language}"):
            options.add_argument(flag)
        options.add_experimental_option("prefs", {"intl.accept_languages": language})
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        if downloads:
            self.driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": downloads})

    def quit(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)

    def open(self, url, width=979, height=631, ratio=1, mobile=False):
        """The page at `url` in a viewport of that size and device-pixel ratio, once it is ready."""
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": width, "height": height, "deviceScaleFactor": ratio, "mobile": mobile})
        self.driver.get(url)
        self.wait_for(lambda: self.js("return document.documentElement.dataset.ready === 'true'"), "the page is ready")

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def element(self, name):
        return self.driver.find_element(By.ID, name)

    def wait_for(self, condition, what, timeout=30):
        """Waits until `condition()` is true; a page that never gets there fails."""
        end = time.monotonic() + timeout
        while True:
            value = condition()
            if value:
                return value
            if time.monotonic() > end:
                raise AssertionError(f"never came: {what}")
            time.sleep(0.02)

    def state(self):
        return self.js("return roulettes.state()")

    def errors(self):
        """Errors the pages logged since last asked."""
        return [entry["message"] for entry in self.driver.get_log("browser") if entry["level"] == "SEVERE"]

    def canvas_image(self, name="Image1"):
        """The backing store of a <canvas>, every pixel as it holds it."""
        url = self.js("return document.getElementById(arguments[0]).toDataURL('image/png')", name)
        return decode_data_url(url)

    def dialogs(self):
        """The open dialogs, bottom first: their class, caption, text and buttons."""
        return self.js("""return [...document.querySelectorAll('dialog[open]')].map(d => ({
            kind: d.className, caption: d.querySelector('.caption').textContent,
            text: (d.querySelector('.body .text') || {}).textContent,
            buttons: [...d.querySelectorAll('button')].map(b => b.textContent)}))""")

    def programs(self):
        """Every registered program, its captions and its example, as the module tells."""
        return self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "Roulettes().then(m => done(m.programs()));")

    def run_example(self, server, program, inputs, wait, ratio=1, width=979, height=631):
        """The program's page on the simulated clock: inputs typed, "OK" or "Start", its timers run `wait` ms."""
        self.open(f"{server.url}{program}.html?clock=manual", width, height, ratio)
        for i, text in enumerate(inputs):
            self.element(f"Edit{i + 1}").send_keys(text)
        self.element("Button1").click()
        self.wait_for(lambda: not self.js("return roulettes.drawing()"), "the drawing of OK is done", timeout=60)
        self.js("roulettes.advance(arguments[0])", wait)


def decode_data_url(url):
    return Image.open(io.BytesIO(base64.b64decode(url.split(",", 1)[1]))).convert("RGB")


def driver_image(program, script, example=False):
    """The surface the native script driver draws: `script` run, then its
    PNG; None when no handler has made the surface."""
    with tempfile.TemporaryDirectory() as folder:
        png = os.path.join(folder, "surface.png")
        command = [SCRIPT] + (["--example"] if example else []) + [program]
        run = subprocess.run(command, input=(script + f"png {png}\n").encode(), stdout=subprocess.DEVNULL,
                             stderr=subprocess.PIPE)
        if run.returncode != 0 and b"does not exist yet" in run.stderr:
            return None
        run.check_returncode()
        return Image.open(png).convert("RGB")


def native_programs():
    """The names of every program of the native build's table, in its order,
    as the script driver's usage lists them."""
    run = subprocess.run([SCRIPT], capture_output=True, text=True)
    listed = [line for line in run.stderr.splitlines() if line.startswith("programs:")]
    if run.returncode != 2 or len(listed) != 1:
        raise AssertionError(f"no list of programs from {SCRIPT}: {run.stderr}")
    return listed[0].split()[1:]


def native_layout(program, language="cs"):
    """The program's window as the native layout table has it, in `language`,
    one row a control, Form1 first: name, kind, parent, left, top, width,
    height and caption, the numbers as numbers."""
    run = subprocess.run([SCRIPT, "--lang", language, "--layout", program], capture_output=True, text=True,
                         check=True)
    rows = []
    for line in run.stdout.splitlines():
        name, kind, parent, left, top, width, height, caption = line.split("\t")
        rows.append({"name": name, "kind": kind, "parent": parent, "left": int(left), "top": int(top),
                     "width": int(width), "height": int(height), "caption": caption})
    return rows


def differing_pixels(a, b):
    """How many pixels two images of one size differ in."""
    difference = ImageChops.difference(a, b).convert("L").point(lambda v: 255 if v else 0)
    return difference.histogram()[255]


def ink(image):
    """A mask of the pixels that are not white."""
    return ImageChops.difference(image, Image.new("RGB", image.size, (255, 255, 255))).convert("L").point(
        lambda v: 255 if v else 0)


def outside(mask, allowed):
    """How many pixels of `mask` lie outside `allowed`."""
    return ImageChops.subtract(mask, allowed).histogram()[255]


def grown(mask, pixels=1):
    return mask.filter(ImageFilter.MaxFilter(2 * pixels + 1))
