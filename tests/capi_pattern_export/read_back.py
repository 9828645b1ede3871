#!/usr/bin/env python3
"""Reads an exported table back with Python's own modules, for the export tests.

    read_back.py csv <file.csv>        the rows as JSON lists (";"-separated; the empty
                                       field after each line's closing separator dropped)
    read_back.py xlsx <file.xlsx>      JSON: the sheet names in order, the SHA-256 of every
                                       part, and each sheet's cell texts by reference
"""

import csv
import hashlib
import json
import posixpath
import sys
import xml.etree.ElementTree as ElementTree
import zipfile

MAIN = "{http://schemas.openxmlformats.org/spreadsheetml/2006/main}"
DOC_RELS = "{http://schemas.openxmlformats.org/officeDocument/2006/relationships}"
RELS = "{http://schemas.openxmlformats.org/package/2006/relationships}"


def read_csv(path):
    with open(path, newline="", encoding="utf-8") as source:
        rows = []
        for row in csv.reader(source, delimiter=";"):
            if row and row[-1] == "":
                row = row[:-1]
            rows.append(row)
    return rows


def cell_text(cell, shared):
    kind = cell.get("t")
    if kind == "inlineStr":
        return "".join(t.text or "" for t in cell.iter(MAIN + "t"))
    value = cell.find(MAIN + "v")
    if value is None:
        return ""
    if kind == "s":
        return shared[int(value.text)]
    return value.text or ""


def read_xlsx(path):
    with zipfile.ZipFile(path) as archive:
        parts = {name: hashlib.sha256(archive.read(name)).hexdigest() for name in archive.namelist()}
        shared = []
        if "xl/sharedStrings.xml" in archive.namelist():
            root = ElementTree.fromstring(archive.read("xl/sharedStrings.xml"))
            shared = ["".join(t.text or "" for t in si.iter(MAIN + "t")) for si in root.findall(MAIN + "si")]
        relations = {}
        rels = ElementTree.fromstring(archive.read("xl/_rels/workbook.xml.rels"))
        for relation in rels.findall(RELS + "Relationship"):
            relations[relation.get("Id")] = posixpath.normpath(posixpath.join("xl", relation.get("Target")))
        workbook = ElementTree.fromstring(archive.read("xl/workbook.xml"))
        sheets = []
        cells = {}
        for sheet in workbook.iter(MAIN + "sheet"):
            name = sheet.get("name")
            part = relations[sheet.get(DOC_RELS + "id")]
            sheets.append({"name": name, "part": part})
            root = ElementTree.fromstring(archive.read(part))
            cells[name] = {c.get("r"): cell_text(c, shared) for c in root.iter(MAIN + "c")}
    return {"sheets": sheets, "parts": parts, "cells": cells}


def main(arguments):
    if len(arguments) != 2 or arguments[0] not in ("csv", "xlsx"):
        print(__doc__, file=sys.stderr)
        return 2
    result = read_csv(arguments[1]) if arguments[0] == "csv" else read_xlsx(arguments[1])
    json.dump(result, sys.stdout, ensure_ascii=False)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
