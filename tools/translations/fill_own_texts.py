#!/usr/bin/env python3
# Fills the catalogues with the translations of own_texts.tsv: texts written for this
# program's catalogues alone (the standard button texts, texts added after the main
# translation). Run after update_translations:
#   python3 tools/translations/fill_own_texts.py translations/veridan_*.ts
# Prints each catalogue's messages that are still unfinished. A form's button key (comment
# "shortcut key") is given its own text, so no language changes the key.
import os
import sys
import xml.etree.ElementTree as ET

here = os.path.dirname(os.path.abspath(__file__))


def unescape(text):
    return text.replace('\\n', '\n').replace('\\t', '\t')


def read_table():
    rows = open(os.path.join(here, 'own_texts.tsv'), encoding='utf-8').read().splitlines()
    codes = rows[0].lstrip('# ').split('\t')[2:]
    table = {}
    for row in rows[1:]:
        if not row.strip():
            continue
        fields = row.split('\t')
        for code, text in zip(codes, fields[2:]):
            table[(code, fields[0], unescape(fields[1]))] = unescape(text)
    return table


def fill(path, table):
    tree = ET.parse(path)
    root = tree.getroot()
    code = root.get('language')
    unfinished = []
    for context in root.iter('context'):
        name = context.findtext('name') or ''
        for message in context.iter('message'):
            source = message.findtext('source') or ''
            translation = message.find('translation')
            key = (code, name, source)
            if message.findtext('comment') == 'shortcut key':
                # A button's key: the same in every language (the text itself is a key name).
                translation.text = source
                translation.attrib.pop('type', None)
            elif key in table:
                translation.text = table[key]
                translation.attrib.pop('type', None)
            elif translation.get('type') == 'unfinished':
                unfinished.append(name + ': ' + source)
    tree.write(path, encoding='utf-8', xml_declaration=True)
    text = open(path, encoding='utf-8').read().replace(
        "<?xml version='1.0' encoding='utf-8'?>", '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>', 1)
    open(path, 'w', encoding='utf-8').write(text)
    for entry in unfinished:
        print('%s unfinished: %s' % (os.path.basename(path), entry.replace('\n', ' ')[:90]))


table = read_table()
for catalogue in sys.argv[1:]:
    fill(catalogue, table)
