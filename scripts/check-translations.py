#!/usr/bin/env python3
"""Fails when the .ts files are out of date with the sources: lupdate, run on copies of them with the
build's options, must find the same messages (context, source text, comment, plural or not) as they hold.

Usage: check-translations.py LUPDATE SOURCES_LIST OPTIONS... -- FILE.ts...
"""
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree


def messages(path):
    found = set()
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name", default="")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is not None and translation.get("type") in ("obsolete", "vanished"):
                continue
            found.add((name, message.findtext("source", default=""), message.findtext("comment", default=""),
                       message.get("numerus") == "yes"))
    return found


def main(arguments):
    if len(arguments) < 4 or "--" not in arguments:
        sys.exit(__doc__)
    lupdate, sources_list = arguments[0], arguments[1]
    separator = arguments.index("--")
    options, ts_files = arguments[2:separator], arguments[separator + 1:]
    stale = False
    with tempfile.TemporaryDirectory() as folder:
        copies = []
        for ts_file in ts_files:
            copy = os.path.join(folder, os.path.basename(ts_file))
            shutil.copyfile(ts_file, copy)
            copies.append(copy)
        subprocess.run([lupdate, "-silent", *options, "@" + sources_list, "-ts", *copies], check=True)
        for ts_file, copy in zip(ts_files, copies):
            committed, current = messages(ts_file), messages(copy)
            for context, source, _, _ in sorted(current - committed):
                print(f"{os.path.basename(ts_file)}: missing {context}: {source!r}")
            for context, source, _, _ in sorted(committed - current):
                print(f"{os.path.basename(ts_file)}: no longer in the sources {context}: {source!r}")
            stale = stale or current != committed
    if stale:
        print("The translation files are out of date: build the update_translations target.")
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
