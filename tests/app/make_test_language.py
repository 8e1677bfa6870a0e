#!/usr/bin/env python3
"""Writes a test language from a language file: "doubled" gives every text
twice (the longest a translation may be), "missing" keeps only a key that
no screen shows, so every shown text misses its key.

Usage: make_test_language.py doubled|missing SOURCE.json OUT.json"""
import json
import sys


def main(variant, source, out):
    with open(source, encoding="utf-8") as f:
        texts = json.load(f)["LocalizationList"]
    if variant == "doubled":
        texts = [dict(entry, Value=f"{entry['Value']} {entry['Value']}" if entry["Value"] else "")
                 for entry in texts]
    elif variant == "missing":
        # A language file holds at least one text.
        texts = [{"Key": "test_language_missing", "Value": "-"}]
    else:
        print(f"unknown test language {variant}: doubled or missing", file=sys.stderr)
        return 2
    with open(out, "w", encoding="utf-8") as f:
        json.dump({"LocalizationList": texts}, f, ensure_ascii=False, indent=2)
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(*sys.argv[1:]))
