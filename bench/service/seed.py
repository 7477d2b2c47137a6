#!/usr/bin/env python3
"""Fills world table 2 of a running pelko-service with N results over kept-alive
connections (8 at once): seed.py BASE_URL N"""
import http.client
import sys
import threading
import urllib.parse

base, total = sys.argv[1], int(sys.argv[2])
url = urllib.parse.urlparse(base)
workers = 8
failed = []


def run(first):
    conn = http.client.HTTPConnection(url.hostname, url.port, timeout=30)
    for i in range(first, total, workers):
        body = f"gid=2&nick=Seed{i % 997}&city=Omsk&country=1-001&score={(i * 7919) % 1000000}&R7=M&R8=5.7f&R9=#&R10=#*"
        conn.request("POST", "/pelko/top10.php", body, {"Content-Type": "application/x-www-form-urlencoded"})
        reply = conn.getresponse().read()
        if not reply.startswith(b"$"):
            failed.append(i)


threads = [threading.Thread(target=run, args=(k,)) for k in range(workers)]
for t in threads:
    t.start()
for t in threads:
    t.join()
if failed:
    sys.exit(f"seed.py: {len(failed)} results refused")
