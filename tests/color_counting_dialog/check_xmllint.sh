#!/bin/sh
# Checks the saved colour-counting settings with xmllint, a reader that shares nothing with ours.
set -eu
file="$1"
fail() { echo "FAIL: $*"; exit 1; }
xmllint --noout "$file" || fail "$file is not well-formed XML"
hue=$(xmllint --xpath 'string(/Settings/ChannelHRange)' "$file")
[ "$hue" = "95-145" ] || fail "ChannelHRange is '$hue'"
area=$(xmllint --xpath 'string(/Settings/MinObjectSize)' "$file")
[ "$area" = "50" ] || fail "MinObjectSize is '$area'"
echo "xmllint agrees"
