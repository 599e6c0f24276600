#!/usr/bin/python3
"""Writes a full clipboard history into a data folder: 188 long texts, 29 MB in all, and 10 images, each copy with
its payload file, as the program writes them. Usage: full-clipboard-history.py DATA_FOLDER"""

import base64
import hashlib
import json
import os
import struct
import sys
import time
import uuid
import zlib

SECONDS_BEFORE_2001 = 978307200
TEXT_BYTES = 154000


def png(width, height, seed):
    rows = b"".join(b"\x00" + bytes((x * 7 + y * 13 + seed) & 0xFF for x in range(width * 3)) for y in range(height))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows, 1)) + chunk(b"IEND", b""))


def main():
    data = sys.argv[1]
    payloads = os.path.join(data, "clipboard-history-payloads")
    os.makedirs(payloads, exist_ok=True)
    now = time.time() - SECONDS_BEFORE_2001
    items = []
    for number in range(198):
        if number % 20 == 5:
            kind, type_name, text = "image", "public.png", None
            content = png(400, 300, number)
        else:
            kind, type_name = "text", "public.utf8-plain-text"
            text = " ".join("word%d-%d" % (number, i) for i in range(16000))[:TEXT_BYTES]
            content = text.encode()
        payload_id = str(uuid.uuid4()).upper()
        with open(os.path.join(payloads, payload_id + ".json"), "w") as file:
            json.dump({"version": 1, "items": [{"types": [{"rawType": type_name,
                                                           "data": base64.b64encode(content).decode()}]}]}, file)
        item = {"id": str(uuid.uuid4()).upper(), "payloadID": payload_id, "kind": kind,
                "title": (text or "Image")[:80], "subtitle": "%d chars" % len(content),
                "createdAt": now - number * 60, "isPinned": False, "byteCount": len(content),
                "fingerprint": hashlib.sha256(type_name.encode() + b"\0" + content + b"\0").hexdigest()}
        if text is not None:
            item["plainText"] = text
        items.append(item)
    with open(os.path.join(data, "clipboard-history.json"), "w") as file:
        json.dump({"version": 1, "items": items}, file)


if __name__ == "__main__":
    main()
