#!/usr/bin/python3
"""web/serve.py FOLDER PORT  serves the built site on 127.0.0.1:PORT as a
school's web server should: every file with `Cache-Control: no-cache`, so
that the browser asks the server each time whether a file has changed (a
304 answers it in a few bytes) and an update reaches every visitor; each
file with its proper type (WebAssembly, WOFF2, the web manifest, a
language's catalog); the module, pages, scripts, styles and catalogs
gzipped for a browser that takes it; and every file open to any origin
(`Access-Control-Allow-Origin: *`), which a page in a sandboxed frame
needs: its origin is none, so its module script, its WebAssembly and its
fonts are fetched from another origin than its own. The site holds
nothing private."""

import email.utils
import functools
import gzip
import http.server
import io
import os
import sys
import threading

COMPRESSIBLE = (".html", ".js", ".css", ".wasm", ".svg", ".webmanifest", ".json", ".mo")


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".woff2": "font/woff2",
        ".mo": "application/octet-stream",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
        ".mjs": "text/javascript",
    }
    _gzipped = {}  # (path, mtime, size): the gzipped bytes
    no_cache = True

    def end_headers(self):
        if self.no_cache:
            self.send_header("Cache-Control", "no-cache")
        self.send_header("Access-Control-Allow-Origin", "*")
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if (not path.endswith(COMPRESSIBLE) or not os.path.isfile(path)
                or "gzip" not in self.headers.get("Accept-Encoding", "")):
            return super().send_head()
        stat = os.stat(path)
        modified = email.utils.formatdate(stat.st_mtime, usegmt=True)
        if self.headers.get("If-Modified-Since") == modified:
            self.send_response(304)
            self.end_headers()
            return None
        key = (path, stat.st_mtime_ns, stat.st_size)
        if key not in self._gzipped:
            with open(path, "rb") as file:
                self._gzipped[key] = gzip.compress(file.read(), 9)
        body = self._gzipped[key]
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Last-Modified", modified)
        self.end_headers()

        return io.BytesIO(body)

    def log_message(self, *args):
        pass


class Guessed(Handler):
    """Without Cache-Control, as a server that leaves the browser to guess how
    fresh a file is from its Last-Modified: for tests of updates."""

    no_cache = False


class Server(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A browser that went on to another page before a file was sent.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def server(folder, port=0, no_cache=True):
    handler = Handler if no_cache else Guessed
    return Server(("127.0.0.1", port), functools.partial(handler, directory=folder))


class Served:
    """For tests and benchmarks: `folder` served on a port of its own, in a
    thread, until stopped; no_cache=False leaves Cache-Control out."""

    def __init__(self, folder, no_cache=True):
        self.server = server(folder, no_cache=no_cache)
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def stop(self):
        self.server.shutdown()
        self.server.server_close()


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: web/serve.py FOLDER PORT")
    with server(sys.argv[1], int(sys.argv[2])) as httpd:
        try:
            httpd.serve_forever()
        except KeyboardInterrupt:
            pass
