#!/usr/bin/env python3
"""The FTP store for the players' photos: one account that may only upload
(and list) files in the photo folder of the service's data folder.

    pelko-ftp.py --config FILE

The config file holds key=value lines:
    listen=127.0.0.1:2121
    user=pelko
    password=...
    folder=/path/to/data/photo
    passive_ports=60000-60099   (optional)
    auth_failed_delay=3         (optional, seconds before a wrong password is answered)
Prints "pelko-ftp listening on ftp://HOST:PORT/" once it accepts connections.
"""
import argparse
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

MAX_UPLOAD = 2 * 1024 * 1024  # a photo of 200 x 250 pixels is far smaller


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


class PhotoHandler(FTPHandler):
    """Takes only small .jpg files with plain names."""

    def ftp_STOR(self, file, mode="w"):
        name = os.path.basename(file)
        if not name.lower().endswith(".jpg") or name.startswith(".") or os.path.dirname(file) != self.fs.root:
            self.respond("553 Only NICK.jpg in the photo folder.")
            return
        return super().ftp_STOR(file, mode)

    def on_file_received(self, file):
        if os.path.getsize(file) > MAX_UPLOAD:
            os.remove(file)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--config", required=True)
    args = parser.parse_args()
    cfg = read_config(args.config)
    host, _, port = cfg["listen"].rpartition(":")
    os.makedirs(cfg["folder"], exist_ok=True)
    authorizer = DummyAuthorizer()
    # e: change folder, l: list, w: store. No reading back, deleting or renaming.
    authorizer.add_user(cfg["user"], cfg["password"], os.path.abspath(cfg["folder"]), perm="elw")
    PhotoHandler.authorizer = authorizer
    PhotoHandler.banner = "Pelko photo store"
    PhotoHandler.permit_foreign_addresses = False
    PhotoHandler.auth_failed_timeout = float(cfg.get("auth_failed_delay", "3"))
    if "passive_ports" in cfg:
        low, high = (int(x) for x in cfg["passive_ports"].split("-"))
        PhotoHandler.passive_ports = range(low, high + 1)
    server = FTPServer((host or "127.0.0.1", int(port)), PhotoHandler)
    server.max_cons = 64
    bound = server.socket.getsockname()
    print(f"pelko-ftp listening on ftp://{bound[0]}:{bound[1]}/", flush=True)
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    import logging
    logging.basicConfig(level=logging.WARNING)
    main()
