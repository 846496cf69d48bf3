#!/usr/bin/env python3
"""A small HTTP server on 127.0.0.1 for the Windows tests of the update check.

    http_server.py FOLDER

Serves the files of FOLDER on a free port. Once it listens it writes the port
into FOLDER/port; every request's path is appended to FOLDER/requests, one a
line, before it is answered. It stops when FOLDER/stop appears (or after five
minutes at the latest) and then removes FOLDER/port.
"""
import functools
import http.server
import os
import sys
import threading
import time


class Handler(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        with open(os.path.join(self.directory, "requests"), "a") as log:
            log.write(self.path + "\n")
        super().do_GET()

    def end_headers(self):
        # Every answer is fetched anew, never taken from a cache.
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, format, *args):
        pass


def main():
    folder = os.path.abspath(sys.argv[1])
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(Handler, directory=folder))
    port_file = os.path.join(folder, "port")
    with open(port_file + ".tmp", "w") as f:
        f.write(str(server.server_address[1]))
    os.replace(port_file + ".tmp", port_file)

    def watch():
        deadline = time.monotonic() + 300
        while not os.path.exists(os.path.join(folder, "stop")) and time.monotonic() < deadline:
            time.sleep(0.05)
        server.shutdown()

    threading.Thread(target=watch, daemon=True).start()
    try:
        server.serve_forever(poll_interval=0.05)
    finally:
        server.server_close()
        os.remove(port_file)


if __name__ == "__main__":
    main()
