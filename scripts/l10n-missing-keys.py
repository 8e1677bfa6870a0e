#!/usr/bin/env python3
"""Lists the keys of the default language file that another language lacks.

Usage: scripts/l10n-missing-keys.py [LANG ...] [--texts DIR]

Each LANG (default: every language file beside en.json) is compared with
en.json in DIR (default: assets/l10n/texts); the missing keys are printed as
"LANG KEY<TAB>English text", in the order of en.json. Exit codes: 0 nothing
is missing, 1 keys are missing, 2 bad usage or a file that cannot be read.
"""

import argparse
import json
import pathlib
import sys


def keys_of(path):
    with open(path, encoding="utf-8") as f:
        document = json.load(f)
    entries = document.get("LocalizationList") if isinstance(document, dict) else None
    if not isinstance(entries, list):
        raise ValueError(f"{path}: no LocalizationList")
    return [(e.get("Key"), e.get("Value")) for e in entries if isinstance(e, dict)]


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("languages", nargs="*", help="language codes, such as ar")
    parser.add_argument("--texts", type=pathlib.Path, default=root / "assets/l10n/texts")
    args = parser.parse_args()

    try:
        default = keys_of(args.texts / "en.json")
        languages = args.languages or sorted(p.stem for p in args.texts.glob("*.json") if p.stem != "en")
        missing = 0
        for language in languages:
            present = {key for key, _ in keys_of(args.texts / f"{language}.json")}
            for key, value in default:
                if key not in present:
                    print(f"{language} {key}\t{value}")
                    missing += 1
    except (OSError, ValueError) as e:
        print(f"l10n-missing-keys: {e}", file=sys.stderr)
        return 2
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
