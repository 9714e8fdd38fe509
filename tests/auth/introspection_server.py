#!/usr/bin/env python3
"""A token-introspection endpoint (RFC 7662) for the OAuth2 login tests, on 127.0.0.1 only.

Prints its port, answers POST /introspect for the tokens given on the command line
(token=user pairs), and ends by itself after the given number of seconds or when its
standard input closes (the test ended)."""
import http.server
import json
import select
import sys
import time
import urllib.parse


def main():
    lifetime = float(sys.argv[1])
    users = dict(pair.split("=", 1) for pair in sys.argv[2:])

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_POST(self):
            length = min(int(self.headers.get("Content-Length") or 0), 65536)
            form = urllib.parse.parse_qs(self.rfile.read(length).decode("ascii", "replace"))
            token = (form.get("token") or [""])[0]
            user = users.get(token)
            body = {"active": True, "username": user} if user else {"active": False}
            data = json.dumps(body).encode()
            self.send_response(200)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data)

        def log_message(self, *args):
            pass

    server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
    server.timeout = 0.2
    print(server.server_address[1], flush=True)
    deadline = time.monotonic() + lifetime
    while time.monotonic() < deadline:
        server.handle_request()
        readable, _, _ = select.select([sys.stdin], [], [], 0)
        if readable and not sys.stdin.read(1):
            break
    server.server_close()


if __name__ == "__main__":
    main()
