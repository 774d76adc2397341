#!/usr/bin/env python3
"""Writes the pseudo-language's .ts file from a .ts file's source texts.

Every text comes out about 40 % longer and marked at both ends, "[!! Šàvé ~~ !!]", with its letters
accented, so that on screen a text that was not translated (no marks) or that was cut (a mark missing)
shows. Placeholders (%1, %L1, %n), HTML tags and entities, accelerators (&x, &&) and command-line options
(--help) stay as they are.

Usage: pseudo-translation.py SOURCE.ts OUTPUT.ts
"""
import math
import os
import re
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

LANGUAGE = "en_XA"
ACCENTS = str.maketrans("aeiouycnsAEIOUYCNS", "àéîöüýçñšÀÉÎÖÜÝÇÑŠ")
# What must reach the translation unchanged: placeholders, tags, entities, accelerators and options.
KEPT = re.compile(r"%L?\d{1,2}|%n|<[^>]*>|&[#\w]+;|&&|&\w|--\w[\w-]*")


def pseudo(text):
    if not text:
        return text
    pieces = []
    position = 0
    for kept in KEPT.finditer(text):
        pieces.append(text[position:kept.start()].translate(ACCENTS))
        pieces.append(kept.group())
        position = kept.end()
    pieces.append(text[position:].translate(ACCENTS))
    marks = len("[!! ") + len(" !!]")
    padding = max(1, math.ceil(len(text) * 0.4) - marks - 1)
    return "[!! " + "".join(pieces) + " " + "~" * padding + " !!]"


def main(source_path, output_path):
    tree = ElementTree.parse(source_path)
    root = tree.getroot()
    root.set("language", LANGUAGE)
    root.attrib.pop("sourcelanguage", None)
    for message in root.iter("message"):
        source = message.findtext("source", default="")
        translation = message.find("translation")
        if translation is None:
            translation = ElementTree.SubElement(message, "translation")
        translation.attrib.clear()
        translation.text = None
        for form in list(translation):
            translation.remove(form)
        if message.get("numerus") == "yes":
            # English's two forms, one and more.
            for _ in range(2):
                ElementTree.SubElement(translation, "numerusform").text = pseudo(source)
        else:
            translation.text = pseudo(source)
    # Written whole under another name and then renamed, so that lrelease never reads a file half written
    # (the build may run this rule for two targets at once).
    with tempfile.NamedTemporaryFile("wb", dir=os.path.dirname(os.path.abspath(output_path)), delete=False) as output:
        output.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(output, encoding="utf-8", xml_declaration=False)
    os.chmod(output.name, 0o644)
    os.replace(output.name, output_path)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
