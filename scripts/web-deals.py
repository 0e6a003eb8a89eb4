#!/usr/bin/env python3
"""Writes the web page's smaller deal pool: the first RECORDS records of each stored deal
table (a record is a deal line and its solution line, CR LF kept) and, of each recycle
companion, the signature, comments and the lines of the records kept. The tables in
assets/deals are read, never changed; the web page is downloaded whole, and a few hundred
deals of each draw mode are plenty for play.

    web-deals.py SOURCE_DEALS_DIR OUT_DIR RECORDS
"""
import pathlib
import sys


def keep_table(text: bytes, records: int) -> bytes:
    lines = text.splitlines(keepends=True)
    kept = [line for line in lines if line.strip()][: 2 * records]
    if len(kept) % 2:
        raise SystemExit("web-deals: a table ends inside a record")
    return b"".join(kept)


def keep_companion(text: bytes, records: int) -> bytes:
    out = []
    for line in text.splitlines(keepends=True):
        index = line.split(b" ", 1)[0]
        if line.startswith(b"#") or not line.strip() or (index.isdigit() and int(index) < records):
            out.append(line)
    return b"".join(out)


def main() -> None:
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    source, out, records = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), int(sys.argv[3])
    out.mkdir(parents=True, exist_ok=True)
    for path in sorted(source.glob("*.txt")):
        text = path.read_bytes()
        kept = keep_companion(text, records) if path.name.endswith(".recycles.txt") else keep_table(text, records)
        (out / path.name).write_bytes(kept)


if __name__ == "__main__":
    main()
