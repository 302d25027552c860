#!/usr/bin/env python3
"""Fills the English catalogue's numerus forms from the source texts.

The source texts say "%n backup(s)"; English shows "1 backup" and "2 backups"
only through a catalogue with the two forms. This writes them: the first
"(s)" of a text becomes "" in the singular and "s" in the plural; a text
without one keeps its words in both forms. Run after lupdate has put every
numerus text into the catalogue (the tavrino_update_translations target).
"""
import sys
import xml.etree.ElementTree as ET


def forms(source):
    if "(s)" not in source:
        return [source, source]
    return [source.replace("(s)", "", 1), source.replace("(s)", "s", 1)]


def main(path):
    tree = ET.parse(path)
    for message in tree.getroot().iter("message"):
        if message.get("numerus") != "yes":
            continue
        translation = message.find("translation")
        for child in list(translation):
            translation.remove(child)
        translation.text = None
        translation.attrib.pop("type", None)
        for text in forms(message.findtext("source")):
            form = ET.SubElement(translation, "numerusform")
            form.text = text
    ET.indent(tree, space="    ")
    with open(path, "wb") as out:
        out.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(out, encoding="utf-8", xml_declaration=False)
        out.write(b"\n")


if __name__ == "__main__":
    main(sys.argv[1])
