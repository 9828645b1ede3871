#!/bin/sh
# Checks the recorded sound with ffprobe, a reader that shares nothing with ours.
set -eu
file="$1"
fail() { echo "FAIL: $*"; exit 1; }
stream=$(ffprobe -v error -select_streams a:0 -show_entries stream=codec_name,sample_rate,channels \
         -of default=noprint_wrappers=1 "$file") || fail "ffprobe cannot read $file"
echo "$stream" | grep -qx 'codec_name=pcm_s16le' || fail "codec: $stream"
echo "$stream" | grep -qx 'sample_rate=44100' || fail "rate: $stream"
echo "$stream" | grep -qx 'channels=1' || fail "channels: $stream"
duration=$(ffprobe -v error -show_entries format=duration -of default=noprint_wrappers=1:nokey=1 "$file")
awk -v d="$duration" 'BEGIN { exit !(d >= 0.9 && d <= 1.1) }' || fail "duration $duration"
echo "ffprobe agrees"
