#!/bin/sh
# Checks the round-trip pictures with exiftool, a reader that shares nothing with ours.
set -eu
folder="$1"
fail() { echo "FAIL: $*"; exit 1; }
jpg=$(exiftool -a -s -Comment "$folder/roundtrip.jpg")
for expected in "SaveFlag: 1" "Calibration: 0.01" "Unit: mm" "rowCount: 3" "02: 12.3457"; do
    echo "$jpg" | grep -qF "$expected" || fail "roundtrip.jpg lacks '$expected'"
done
png=$(exiftool -s -s -s -SaveFlag -Calibration -Unit -RowCount "$folder/roundtrip.png" | tr '\n' ' ')
[ "$png" = "1 0.01 mm 3 " ] || fail "roundtrip.png gives '$png'"
rows=$(exiftool -s -s -s -RowCount "$folder/rows300.png")
[ "$rows" = "300" ] || fail "rows300.png gives RowCount '$rows'"
echo "exiftool agrees"
