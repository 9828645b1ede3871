#!/bin/sh
# Runs one test executable in a fresh home of its own: run-test.sh <home> <exe> [args]
# With VERIDAN_TEST_COSTS set to a folder, GNU time writes the run's figures there under the
# entry's name for tools/test-costs: wall, user and system seconds, and the peak size in KB.
home="$1"; shift
rm -rf "$home"
mkdir -p "$home/config" "$home/data" "$home/cache" "$home/runtime" "$home/Documents" "$home/Pictures"
chmod 700 "$home/runtime"
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
       XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime" \
       XDG_DOCUMENTS_DIR="$home/Documents" XDG_PICTURES_DIR="$home/Pictures"
mkdir -p "${VERIDAN_TEST_OUTPUT:-$home/output}"
if [ -n "${VERIDAN_TEST_COSTS:-}" ]; then
    mkdir -p "$VERIDAN_TEST_COSTS"
    exec /usr/bin/time -o "$VERIDAN_TEST_COSTS/$(basename "$home")" -f "%e %U %S %M" "$@"
fi
exec "$@"
