#!/usr/bin/python3
"""Writes the DXF drawings of the import test with ezdxf, and beside each one a JSON file
with what ezdxf reports of it: every entity the import should show, with its geometry
in drawing units and its colour number, blocks inserted, and the entities it leaves out.

usage: make_fixtures.py OUTPUT_FOLDER
"""
import json
import math
import os
import sys

import ezdxf
from ezdxf.math import bulge_to_arc

TEXT = "µm Ø ° ± Привет"
SHOWN = {"LINE", "CIRCLE", "ARC", "ELLIPSE", "LWPOLYLINE", "POLYLINE", "MTEXT", "POINT"}


def colour(entity, layers, block_colour, block_layer):
    layer = entity.dxf.layer
    if layer == "0" and block_layer is not None:
        layer = block_layer
    number = entity.dxf.color
    if number == 0:
        return block_colour if block_colour is not None else 7
    if number == 256:
        return abs(layers.get(layer, 7))
    return number


def describe(entity, layers, block_colour=None, block_layer=None, found=None, left_out=None):
    kind = entity.dxftype()
    aci = colour(entity, layers, block_colour, block_layer)
    if kind == "INSERT":
        layer = entity.dxf.layer
        if layer == "0" and block_layer is not None:
            layer = block_layer
        for inner in entity.virtual_entities():
            describe(inner, layers, aci, layer, found, left_out)
        return
    if kind not in SHOWN:
        left_out[kind] = left_out.get(kind, 0) + 1
        return
    item = {"kind": kind, "aci": aci}
    if kind == "LINE":
        item["p1"] = list(entity.dxf.start)[:2]
        item["p2"] = list(entity.dxf.end)[:2]
    elif kind == "POINT":
        item["p"] = list(entity.dxf.location)[:2]
    elif kind in ("CIRCLE", "ARC"):
        item["c"] = list(entity.dxf.center)[:2]
        item["r"] = entity.dxf.radius
        if kind == "ARC":
            item["start"] = entity.dxf.start_angle
            item["end"] = entity.dxf.end_angle
    elif kind == "ELLIPSE":
        item["c"] = list(entity.dxf.center)[:2]
        item["major"] = list(entity.dxf.major_axis)[:2]
        item["ratio"] = entity.dxf.ratio
    elif kind in ("LWPOLYLINE", "POLYLINE"):
        if kind == "LWPOLYLINE":
            points = [(x, y, b) for x, y, _, _, b in entity.get_points("xyseb")]
            closed = entity.closed
        else:
            points = [(v.dxf.location.x, v.dxf.location.y, v.dxf.bulge) for v in entity.vertices]
            closed = entity.is_closed
        item["closed"] = bool(closed)
        item["points"] = [[x, y] for x, y, _ in points]
        # Each bulged segment as the arc ezdxf makes of it: centre and radius.
        arcs = []
        count = len(points)
        for i in range(count if closed else count - 1):
            x1, y1, bulge = points[i]
            x2, y2, _ = points[(i + 1) % count]
            if bulge:
                centre, start, end, radius = bulge_to_arc((x1, y1), (x2, y2), bulge)
                arcs.append([i, centre.x, centre.y, radius])
        item["arcs"] = arcs
    elif kind == "MTEXT":
        item["p"] = list(entity.dxf.insert)[:2]
        item["text"] = entity.plain_text()
    found.append(item)


def report(doc, path):
    layers = {layer.dxf.name: layer.dxf.color for layer in doc.layers}
    found, left_out = [], {}
    for entity in doc.modelspace():
        describe(entity, layers, None, None, found, left_out)
    units = doc.header.get("$INSUNITS", 0) if doc.dxfversion > "AC1009" else 0
    with open(path[:-4] + ".json", "w", encoding="utf-8") as out:
        json.dump({"items": found, "notShown": left_out, "insunits": units}, out,
                  ensure_ascii=False, indent=1)


def blocks(doc):
    inner = doc.blocks.new("INNER")
    inner.add_line((0, 0), (3, 0), dxfattribs={"color": 0})          # BYBLOCK
    inner.add_circle((1, 1), 0.5)                                    # BYLAYER on layer 0
    inner.add_arc((0, 0), 2, 350, 10, dxfattribs={"color": 0})
    inner.add_text("in a block")
    outer = doc.blocks.new("OUTER", base_point=(1, 1))
    outer.add_blockref("INNER", (2, 0), dxfattribs={"color": 0})     # the outer INSERT's colour
    outer.add_line((0, 0), (0, 4), dxfattribs={"layer": "GREEN"})    # the layer's colour
    outer.add_blockref("INNER", (0, 5), dxfattribs={"xscale": 0.5, "yscale": 0.5,
                                                    "rotation": 30, "color": 6})


def drawing(version, name, folder, units=None, codepage=None, text=TEXT):
    doc = ezdxf.new(version)
    if codepage:
        doc.encoding = codepage
    doc.layers.add("RED", color=1)
    doc.layers.add("GREEN", color=3)
    blocks(doc)
    msp = doc.modelspace()
    msp.add_line((0, 0), (40, 0), dxfattribs={"color": 2})
    msp.add_line((0, 0), (0, 30), dxfattribs={"layer": "RED"})       # BYLAYER
    msp.add_line((5, 5), (6, 6), dxfattribs={"color": 0})            # BYBLOCK outside a block
    msp.add_circle((50, 50), 5)
    msp.add_arc((70, 20), 8, 350, 10)                                 # through 0°
    msp.add_arc((70, 40), 3, 170, 100)
    msp.add_polyline2d([(20, 10, 0, 0, 0), (30, 10, 0, 0, 1), (30, 20, 0, 0, 0)],
                       format="xyseb")
    msp.add_polyline2d([(20, 30, 0, 0, -0.4), (30, 30, 0, 0, 0), (25, 35, 0, 0, 0.2)],
                       format="xyseb", close=True)
    msp.add_blockref("OUTER", (60, 80), dxfattribs={"xscale": 2, "yscale": 2, "rotation": 90,
                                                    "color": 5, "layer": "RED"})
    msp.add_text(text + " %%c10 %%d %%p")
    if version != "R12":
        msp.add_lwpolyline([(0, 10, 0, 0, 0.5), (10, 10, 0, 0, 0), (10, 20, 0, 0, -1),
                            (0, 20, 0, 0, 0)], format="xyseb", close=True)
        msp.add_ellipse((80, 60), major_axis=(0.6, 0), ratio=0.5)     # 1.2 × 0.6
        msp.add_ellipse((85, 60), major_axis=(0.3, 0.4), ratio=0.25)  # turned
        msp.add_mtext("{\\fArial|b1;" + text + "}\\P\\C1;second line", dxfattribs={"insert": (10, 70)})
        msp.add_spline([(0, 0), (10, 10), (20, 0)])
    if units is not None:
        doc.header["$INSUNITS"] = units
    path = os.path.join(folder, name + ".dxf")
    doc.saveas(path)
    report(doc, path)
    return path


def long_mtext(folder):
    """An MTEXT whose text is one line of 2,000 bytes, as other programs write it."""
    doc = ezdxf.new("R2018")
    msp = doc.modelspace()
    msp.add_line((0, 0), (10, 5))
    text = ("{\\H2.5x;" + "long text " * 200)[:2000]
    msp.add_mtext(text, dxfattribs={"insert": (1, 2)})
    path = os.path.join(folder, "long_mtext.dxf")
    doc.saveas(path)
    report(doc, path)
    # ezdxf writes the text in chunks of 250 (code 3) before the last (code 1): join them.
    with open(path, encoding="utf-8") as dxf:
        lines = dxf.read().split("\n")
    out, chunks, i, in_mtext = [], [], 0, False
    while i + 1 < len(lines):
        code, value = lines[i].strip(), lines[i + 1]
        if code == "0":
            in_mtext = value == "MTEXT"
        if in_mtext and code == "3":
            chunks.append(value)
        elif in_mtext and code == "1":
            out += [lines[i], "".join(chunks) + value]
            chunks = []
        else:
            out += [lines[i], value]
        i += 2
    out += lines[i:]
    with open(path, "w", encoding="utf-8") as dxf:
        dxf.write("\n".join(out))
    assert max(len(line.encode()) for line in out) >= 2000


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    for version in ("R12", "R2000", "R2010", "R2018"):
        drawing(version, version.lower(), folder)
    drawing("R2000", "units_mm", folder, units=4)
    drawing("R2000", "units_inch", folder, units=1)
    # ezdxf 0.18 cannot write a character outside the code page of an R2000 file but
    # as Python's escape: the Cyrillic code page gets a text it holds whole.
    drawing("R2000", "r2000_cp1251", folder, codepage="cp1251", text="µm ° ± Привет")
    long_mtext(folder)


if __name__ == "__main__":
    main()
