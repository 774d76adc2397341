#!/usr/bin/env python3
"""Fails when the .ts files are out of date with the sources: lupdate, run on copies of them with the
build's options, must find the same messages (context, source text, comment, plural or not) as they hold.

Fails too on a text the user sees that no .ts file can hold: a tr() call lupdate cannot place (it says so,
"tr() cannot be called without context", and leaves the text out), and a quoted text handed straight to a
widget's or an alert's text without tr() or translate().

Usage: check-translations.py LUPDATE SOURCES_LIST OPTIONS... -- FILE.ts...
"""
import os
import re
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


# Where a text reaches the screen: Qt's setters of what a widget shows or tells a screen reader, and the
# program's alert and question seams.
SHOWN_BY = ("setText", "setWindowTitle", "setToolTip", "setStatusTip", "setWhatsThis", "setAccessibleName",
            "setAccessibleDescription", "setPlaceholderText", "setTitle", "setLabelText", "setTabText",
            "setTabToolTip", "setInformativeText", "setDetailedText", "showMessage", "addAction", "addMenu",
            "addTab", "addItem", "setPrefix", "setSuffix", "setFormat", "showAlert", "showAlertOver",
            "askYesNo", "showError", "showSuccess", "chooseFile", "chooseFileToSave")
# The call, then optionally a wrapper that keeps the text as it is, then a quoted text with a word in it.
UNTRANSLATED = re.compile(r"\b(?:" + "|".join(SHOWN_BY) + r")\s*\(\s*(?:[\w:]+\s*,\s*)?"
                          r"(?:QStringLiteral|QString|QLatin1String|QLatin1StringView|QStringView|u8?)?\s*\(?\s*"
                          r"\"[^\"\n]*[A-Za-z]{2}")
LUPDATE_WARNING = re.compile(r"^(.+?):(\d+): (.+)$")


def without_comments(text):
    def blank(match):
        token = match.group(0)
        return token if token.startswith(('"', "'")) else re.sub(r"[^\n]", " ", token)
    return re.sub(r'"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)+\'|//[^\n]*|/\*.*?\*/', blank, text,
                  flags=re.DOTALL)


def untranslated_texts(sources):
    found = []
    for source in sources:
        if not source.endswith((".cpp", ".h")):
            continue
        with open(source, encoding="utf-8") as file:
            text = without_comments(file.read())
        for match in UNTRANSLATED.finditer(text):
            line = text.count("\n", 0, match.start()) + 1
            found.append(f"{source}:{line}: a text shown without tr(): {match.group(0).strip()}")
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
        run = subprocess.run([lupdate, "-silent", *options, "@" + sources_list, "-ts", *copies],
                             stderr=subprocess.PIPE, text=True, check=True)
        unplaced = [line for line in run.stderr.splitlines() if LUPDATE_WARNING.match(line)]
        for line in unplaced:
            print(f"lupdate: {line}")
        with open(sources_list, encoding="utf-8") as file:
            untranslated = untranslated_texts([line.strip() for line in file if line.strip()])
        for line in untranslated:
            print(line)
        for ts_file, copy in zip(ts_files, copies):
            committed, current = messages(ts_file), messages(copy)
            for context, source, _, _ in sorted(current - committed):
                print(f"{os.path.basename(ts_file)}: missing {context}: {source!r}")
            for context, source, _, _ in sorted(committed - current):
                print(f"{os.path.basename(ts_file)}: no longer in the sources {context}: {source!r}")
            stale = stale or current != committed
    if stale:
        print("The translation files are out of date: build the update_translations target.")
    if unplaced or untranslated:
        print("A text the user sees is not translatable: give it to tr() or QCoreApplication::translate() "
              "with a quoted context and text.")
    return 1 if stale or unplaced or untranslated else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
