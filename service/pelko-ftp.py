#!/usr/bin/env python3
"""The FTP store for uploads of the players' photos, kept for old clients.

Photos reach the photo folder only through the account script (an upload with
the member's password, checked as a JPEG of 200 x 250 pixels). With one shared
login anyone could write here, so this store never writes where anything is
served: uploads land in a staging folder for the operator to look at.

    pelko-ftp.py --config FILE

The config file holds key=value lines:
    listen=127.0.0.1:2121
    user=pelko
    password=...
    folder=/path/to/data/photo    the service's photo folder, never written
    staging=/path/to/staging      (optional; default: photo-staging next to folder)
    passive_ports=60000-60099     (optional)
    auth_failed_delay=3           (optional, seconds before a wrong password is answered)
    max_upload=131072             (optional, bytes; a longer upload is cut off and removed)
    connections_per_address=4     (optional)
Prints "pelko-ftp listening on ftp://HOST:PORT/" once it accepts connections.
"""
import argparse
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.servers import FTPServer

# What a client needs to log in and store one file; everything else (STOU, APPE,
# DELE, RNFR, RETR, LIST, MKD, SITE ...) is refused.
ALLOWED = {"USER", "PASS", "QUIT", "NOOP", "SYST", "FEAT", "OPTS", "TYPE", "MODE", "STRU",
           "PASV", "EPSV", "PWD", "CWD", "STOR"}


def read_config(path):
    values = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#") or "=" not in line:
                continue
            key, value = line.split("=", 1)
            values[key.strip()] = value.strip()
    for key in ("listen", "user", "password", "folder"):
        if key not in values:
            sys.exit(f"pelko-ftp: {key}= missing in {path}")
    return values


class LimitedReceiver(DTPHandler):
    """Cuts an upload off as soon as it passes the size limit."""

    limit = 128 * 1024

    def handle_read(self):
        super().handle_read()
        if self.receive and self.tot_bytes_received > self.limit and not self._closed:
            self._resp = ("552 Upload too large; discarded.", lambda *a, **k: None)
            self.close()

    handle_read_event = handle_read  # the base class binds its own reader under this name


class PhotoHandler(FTPHandler):
    """Takes only small NICK.jpg files into the staging folder."""

    dtp_handler = LimitedReceiver

    def pre_process_command(self, line, cmd, arg):
        if cmd not in ALLOWED:
            self.respond("502 Command not allowed here.")
            return
        return super().pre_process_command(line, cmd, arg)

    def ftp_STOR(self, file, mode="w"):
        name = os.path.basename(file)
        if (mode != "w" or not name.lower().endswith(".jpg") or name.startswith(".")
                or os.path.dirname(file) != self.fs.root):
            self.respond("553 Only NICK.jpg in the upload folder.")
            return
        return super().ftp_STOR(file, mode)

    def on_incomplete_file_received(self, file):
        try:
            os.remove(file)
        except OSError:
            pass

    def on_file_received(self, file):
        if os.path.getsize(file) > LimitedReceiver.limit:
            os.remove(file)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--config", required=True)
    args = parser.parse_args()
    cfg = read_config(args.config)
    host, _, port = cfg["listen"].rpartition(":")
    photo = os.path.abspath(cfg["folder"])
    staging = os.path.abspath(cfg.get("staging") or os.path.join(os.path.dirname(photo), "photo-staging"))
    if os.path.realpath(staging) == os.path.realpath(photo):
        sys.exit("pelko-ftp: the staging folder must not be the photo folder")
    os.makedirs(staging, exist_ok=True)
    LimitedReceiver.limit = int(cfg.get("max_upload", "131072"))
    authorizer = DummyAuthorizer()
    # e: change folder, w: store. No listing, reading back, deleting or renaming.
    authorizer.add_user(cfg["user"], cfg["password"], staging, perm="ew")
    PhotoHandler.authorizer = authorizer
    PhotoHandler.banner = "Pelko photo store"
    PhotoHandler.permit_foreign_addresses = False
    PhotoHandler.auth_failed_timeout = float(cfg.get("auth_failed_delay", "3"))
    PhotoHandler.timeout = 60
    if "passive_ports" in cfg:
        low, high = (int(x) for x in cfg["passive_ports"].split("-"))
        PhotoHandler.passive_ports = range(low, high + 1)
    server = FTPServer((host or "127.0.0.1", int(port)), PhotoHandler)
    server.max_cons = 64
    server.max_cons_per_ip = int(cfg.get("connections_per_address", "4"))
    bound = server.socket.getsockname()
    print(f"pelko-ftp: uploads go to {staging}", file=sys.stderr, flush=True)
    print(f"pelko-ftp listening on ftp://{bound[0]}:{bound[1]}/", flush=True)
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    import logging
    logging.basicConfig(level=logging.WARNING)
    main()
