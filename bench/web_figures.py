#!/usr/bin/python3
"""bench/web_figures.py: the web edition's figures, printed, never asserted.

Serves build-web/site on a loopback port and drives Debian's Chromium,
headless: what one program page transfers, gzipped, fonts apart, and a
first visit all told, and as a logging server sends it, the service worker's
install included; at 4 Mbit/s and 100 ms latency the time to ready; from
navigation to the program ready for input, on a first visit and from the
service worker's cache; inner_tracer 1 : 3 against its 10.8 s of 1080 ticks,
and at 10× (the toolbar's "Rychleji" pressed three times) against 1.08 s;
the longest main-thread gap while inner_roller draws 2147483647 : 1, and
at 4× CPU throttling the tasks over 50 ms; from a click on "OK" to the
next painted frame at device-pixel ratios 1 and 3; the launcher until its
last picture; the smallest text and target of every program at each zoom
step and small size; and one trace tick and one roller "OK" of 2 : 1 as
WebAssembly (node) against the native build, both built here.
Run ./test (or ./run web and a native build in build/) first."""

import gzip
import json
import os
import statistics
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "web", "tests"))
from browser import SITE, Browser, Server  # noqa: E402
from test_frames import Logged, served  # noqa: E402
from test_sizes import MEASURE, SMALL, ZOOMS  # noqa: E402

RUNS = 5


def transfer(browser, server):
    browser.open(server.url + "inner_tracer.html")
    urls = browser.js("return [location.href, ...performance.getEntriesByType('resource').map(e => e.name)]")
    files = sorted({url[len(server.url):].split("?")[0] or "index.html" for url in urls if url.startswith(server.url)})
    print("One program page (inner_tracer.html), gzip -9, as served:")
    total = 0
    for name in files:
        with open(os.path.join(SITE, name), "rb") as file:
            size = len(gzip.compress(file.read(), 9))
        font = name.startswith("fonts/")
        total += 0 if font else size
        print(f"  {name:32} {size / 1024:7.1f} KB{'  (font, apart)' if font else ''}")
    print(f"  {'total, fonts apart':32} {total / 1024:7.1f} KB   (goal: at most 120 KB)")


def first_visit():
    """Everything the service worker fetches on a first visit: the whole site;
    and what another language adds, its catalog and its fonts' letters."""
    with open(os.path.join(SITE, "sw.js"), encoding="utf-8") as worker:
        text = worker.read()

    def listed(name):
        start = text.index(f"const {name} = ") + len(f"const {name} = ")
        return json.loads(text[start:text.index(";", start)])

    def gzipped(names):
        total = 0
        for name in names:
            with open(os.path.join(SITE, name[2:] or "index.html"), "rb") as file:
                total += len(gzip.compress(file.read(), 9))
        return total

    total = gzipped([*listed("FILES"), "./sw.js"])
    print(f"A first visit, every file the service worker keeps, gzip -9: {total / 1024:.1f} KB, {total} bytes "
          "(goal: at most 160 KB)")
    for language, files in listed("LANGUAGES").items():
        more = gzipped(files)
        print(f"  in {language}: {more / 1024:5.1f} KB more (goal: at most 40 KB), {(total + more) / 1024:.1f} KB in all")


def first_visit_sent(browser):
    """What a server sends on a first visit to inner_tracer.html, the
    service worker's install included, as serve.py sends it."""
    site = served(Logged)
    try:
        Logged.sent = 0
        browser.open(site.url + "inner_tracer.html")
        browser.driver.execute_async_script("navigator.serviceWorker.ready.then(() => arguments[0]())")
        print(f"  as sent by web/serve.py to a first visit, the install included: {Logged.sent / 1024:.1f} KB")
    finally:
        site.stop()


def throttled_ready(browser):
    """inner_tracer ready for input over 4 Mbit/s with 100 ms latency, a first visit,
    from a server that gzips as web/serve.py does."""
    times = []
    for _ in range(RUNS):
        fresh = Server()
        browser.driver.execute_cdp_cmd("Network.enable", {})
        browser.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": False, "latency": 100, "downloadThroughput": 4e6 / 8, "uploadThroughput": 4e6 / 8})
        browser.open(fresh.url + "inner_tracer.html")
        times.append(browser.js("return performance.getEntriesByName('roulettes-ready')[0].startTime"))
        browser.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        fresh.stop()
    print(f"inner_tracer ready for input at 4 Mbit/s and 100 ms latency, a first visit: "
          f"{statistics.median(times):.0f} ms (median of {RUNS}; goal: at most 800 ms)")


def ready_time(browser, server):
    mark = "return performance.getEntriesByName('roulettes-ready')[0].startTime"
    first = []
    for _ in range(RUNS):
        # A first visit: an origin of its own, so nothing cached, no worker.
        fresh = Server()
        browser.open(fresh.url + "inner_tracer.html")
        first.append(browser.js(mark))
        fresh.stop()
    again = []
    browser.open(server.url + "inner_tracer.html")
    browser.wait_for(lambda: browser.js("return !!navigator.serviceWorker.controller"), "the service worker")
    for _ in range(RUNS):
        browser.open(server.url + "inner_tracer.html")
        again.append(browser.js(mark))
    print("Navigation start to inner_tracer ready for input (median of %d; goal: at most 300 ms):" % RUNS)
    print(f"  first visit            {statistics.median(first):6.0f} ms   (each: {', '.join(f'{v:.0f}' for v in first)})")
    print(f"  from the worker's cache {statistics.median(again):5.0f} ms   (each: {', '.join(f'{v:.0f}' for v in again)})")


def traced(browser, server, faster=0):
    """inner_tracer 1 : 3 from "OK" to its last tick, "Rychleji" pressed
    `faster` times before: the real time in ms and the ticks. The end is
    looked for at every turn of the page's task loop, not once a frame,
    which would be a frame late."""
    browser.open(server.url + "inner_tracer.html")
    browser.element("Edit1").send_keys("1")
    browser.element("Edit2").send_keys("3")
    for _ in range(faster):
        browser.element("faster").click()
    browser.driver.set_script_timeout(60)
    return browser.driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        const turns = new MessageChannel();
        const start = performance.now();
        Button1.click();
        turns.port1.onmessage = () => {
          const state = roulettes.state();
          if (state.TraceAngle >= state.MaxAngle) done([performance.now() - start, state.MaxAngle]);
          else turns.port2.postMessage(null);
        };
        turns.port2.postMessage(null);""")


def pace(browser, server):
    elapsed, end = traced(browser, server)
    print(f"inner_tracer 1 : 3, {end:.0f} ticks of 10 ms: {elapsed / 1000:.3f} s, "
          f"{100 * (elapsed / (end * 10) - 1):+.2f} % off 10.8 s (goal: within 1 %)")
    runs = [traced(browser, server, faster=3) for _ in range(RUNS)]
    times = [elapsed for elapsed, _ in runs]
    end = runs[0][1]
    median = statistics.median(times)
    print(f"  at 10×: {median / 1000:.3f} s, {100 * (median / end - 1):+.2f} % off {end / 1000:.2f} s "
          f"(median of {RUNS}; each: {', '.join(f'{t:.0f}' for t in times)} ms; goal: within 2 %)")


def gaps(browser, server, throttling=1):
    browser.driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": throttling})
    browser.open(server.url + "inner_roller.html")
    browser.element("Edit1").send_keys("2147483647")
    browser.element("Edit2").send_keys("1")
    browser.driver.set_script_timeout(120)
    longest, drawing, click, long_tasks = browser.driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        let long = 0;
        new PerformanceObserver(list => { long += list.getEntries().length; }).observe({type: 'longtask'});
        const channel = new MessageChannel();
        let last = performance.now(), longest = 0, running = true;
        channel.port1.onmessage = () => {
          const now = performance.now();
          longest = Math.max(longest, now - last);
          last = now;
          if (running) channel.port2.postMessage(null);
        };
        const start = performance.now();
        Button1.click();
        const click = performance.now() - start;
        last = performance.now();
        channel.port2.postMessage(null);
        (function check() {
          if (roulettes.drawing()) return setTimeout(check, 20);
          running = false;
          done([Math.max(longest, click), performance.now() - start, click, long]);
        })();""")
    browser.driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 1})
    slowed = f" at {throttling}× CPU throttling" if throttling > 1 else ""
    print(f"inner_roller 2147483647 : 1{slowed}: drawn in {drawing / 1000:.2f} s in slices; \"OK\" itself {click:.1f} ms;")
    print(f"  longest main-thread gap {longest:.1f} ms (goal: at most 16 ms); tasks over 50 ms: {long_tasks}")


def ok_to_frame(browser, server):
    """From a click on "OK" to the next painted frame (the first task after
    the frame's animation callbacks), each roller's and tracer's example,
    at device-pixel ratios 1 and 3; the click once the page has been idle,
    as it is while a user types."""
    print("\"OK\" to the next painted frame (median of %d; goal: at most 16 ms at ratio 1, 50 ms at 3):" % RUNS)
    for ratio in (1, 3):
        for program, inputs in (("inner_roller", "27"), ("line_roller", "32"), ("inner_pen_tracer", "1421")):
            times = []
            for _ in range(RUNS):
                browser.open(f"{server.url}{program}.html?clock=manual", ratio=ratio)
                for i, value in enumerate(inputs):
                    browser.element(f"Edit{i + 1}").send_keys(value)
                browser.driver.execute_async_script("requestIdleCallback(arguments[0])")
                times.append(browser.driver.execute_async_script("""
                    const done = arguments[arguments.length - 1];
                    const start = performance.now();
                    requestAnimationFrame(() => {
                      const after = new MessageChannel();
                      after.port1.onmessage = () => done(performance.now() - start);
                      after.port2.postMessage(null);
                    });
                    Button1.click();"""))
            print(f"  ratio {ratio}, {program:17} {statistics.median(times):6.1f} ms   "
                  f"(each: {', '.join(f'{t:.0f}' for t in times)})")


def sizes(browser, server):
    """The smallest text (CSS px) and target of each program at each small
    size, and of inner_pen_tracer at each zoom step of a 1280 x 800 laptop."""
    driver = browser.driver
    print("Smallest text / target in CSS px (the window's text on the screen, device px, at each zoom):")
    rows = [(f"{w}x{h}{' touch' if touch else ''}", w, h, r, touch) for w, h, r, touch in SMALL]
    for program in ("inner_pen_tracer", "wheel_animator", "line_roller", "inner_tracer", "outer_pen_tracer",
                    "line_tracer", "inner_roller", "outer_tracer", "outer_roller"):
        browser.open(f"{server.url}{program}.html?clock=manual")
        cells = []
        for name, width, height, ratio, touch in rows:
            driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": touch, "maxTouchPoints": 5})
            driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                   {"width": width, "height": height, "deviceScaleFactor": ratio, "mobile": touch})
            browser.wait_for(lambda: browser.js("return roulettes.placed?.()[0] === innerWidth && "
                                                "roulettes.placed()[1] === innerHeight"), "placed")
            shown = browser.js(MEASURE)
            cells.append(f"{name} {shown['text']:.1f}/{shown['target']:.0f}")
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
        print(f"  {program:17} " + "  ".join(cells))
    browser.open(f"{server.url}inner_pen_tracer.html?clock=manual")
    cells = []
    for zoom in ZOOMS:
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {"width": round(1280 / zoom),
                               "height": round(800 / zoom), "deviceScaleFactor": zoom, "mobile": False})
        browser.wait_for(lambda: browser.js("return roulettes.placed?.()[0] === innerWidth"), "placed")
        shown = browser.js(MEASURE)
        cells.append(f"{zoom:.0%} {shown['windowText'] * zoom:.1f}{' column' if shown['flow'] else ''}")
    print("  inner_pen_tracer on 1280 x 800, the window's smallest text on the screen: " + ", ".join(cells))


def launcher(browser, server):
    times = []
    for _ in range(RUNS):
        browser.open(server.url + "index.html")
        times.append(browser.js("return performance.getEntriesByName('roulettes-ready')[0].startTime"))
    print(f"Launcher, navigation start to its last picture: {statistics.median(times):.0f} ms (median of {RUNS})")


def native_and_wasm():
    native = os.path.join(ROOT, "build", "bin", "bench_tick_and_ok")
    wasm = os.path.join(ROOT, "build-web", "bench", "bench_tick_and_ok.js")
    for build in ("build", "build-web"):
        subprocess.run(["cmake", "--build", os.path.join(ROOT, build), "--target", "bench_tick_and_ok", "-j2"],
                       stdout=subprocess.DEVNULL, check=True)
    rows = {}
    for kind, command in (("native", [native]), ("WebAssembly", ["node", "--no-experimental-fetch", wasm])):
        for line in subprocess.run(command, capture_output=True, text=True, check=True).stdout.splitlines():
            name, value, unit = line.rsplit(" ", 2)
            rows.setdefault(name, {})[kind] = (float(value), unit)
    print("One trace tick and one roller \"OK\", WebAssembly (node) against native:")
    for name, kinds in rows.items():
        cells = "  ".join(f"{kind} {value:8.0f} {unit}" for kind, (value, unit) in kinds.items())
        ratio = kinds["WebAssembly"][0] / kinds["native"][0] if len(kinds) == 2 else float("nan")
        print(f"  {name:16} {cells}   ({ratio:.1f} x)")


def main():
    server = Server()
    browser = Browser()
    try:
        transfer(browser, server)
        first_visit()
        first_visit_sent(browser)
        ready_time(browser, server)
        throttled_ready(browser)
        launcher(browser, server)
        pace(browser, server)
        gaps(browser, server)
        gaps(browser, server, throttling=4)
        ok_to_frame(browser, server)
        sizes(browser, server)
    finally:
        browser.quit()
        server.stop()
    native_and_wasm()


if __name__ == "__main__":
    main()
