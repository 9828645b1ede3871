#!/usr/bin/env python3
"""Reads an exported drawing with ezdxf (Debian's python3-ezdxf), for interchange_dxf.

    dxf_read_back.py <file.dxf>

Prints JSON: the audit's error and fix counts with their messages, the header's units and
code page, the text styles, every LINE's end points and length, and every MTEXT's plain
text (escapes resolved) with its style.
"""

import json
import math
import sys

import ezdxf
from ezdxf.lldxf.encoding import decode_dxf_unicode


def main(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    result = {
        "errors": [str(e.message) for e in auditor.errors],
        "fixes": [str(f.message) for f in auditor.fixes],
        "insunits": doc.header.get("$INSUNITS", None),
        "codepage": doc.header.get("$DWGCODEPAGE", None),
        "styles": [style.dxf.name for style in doc.styles],
        "lines": [],
        "texts": [],
    }
    for entity in doc.modelspace():
        if entity.dxftype() == "LINE":
            start, end = entity.dxf.start, entity.dxf.end
            result["lines"].append({
                "start": [start.x, start.y],
                "end": [end.x, end.y],
                "length": math.dist((start.x, start.y), (end.x, end.y)),
            })
        elif entity.dxftype() == "MTEXT":
            result["texts"].append({
                "text": decode_dxf_unicode(entity.plain_text()),
                "style": entity.dxf.get("style", ""),
                "height": entity.dxf.get("char_height", 0.0),
            })
    json.dump(result, sys.stdout)


if __name__ == "__main__":
    main(sys.argv[1])
