#!/usr/bin/env bash
# The measures of the page, by bench/web.mjs in Debian's headless Chromium: its size gzipped,
# the title's first frame after navigation from file:// (median of five fresh launches), the
# term.write calls of each screen, the story's pauses against those asked, and in the text view
# the story's first line in the log after « 1 » (median of five fresh pages).
#
#   bash bench/web.sh [--strict] [--avant PAGE.html]
#
# --strict makes the exit status 2 when a goal is missed (1 is a failed measure); --avant
# measures another page's first frame in the same run (a build kept from before a change), and
# a slower first frame than that one is a goal missed. Installs what is missing (Debian
# packages) when run as root; builds the web preset (build/web) first.
set -euo pipefail
cd "$(dirname "$0")/.."
arguments=("$@")
while [ $# -gt 0 ]; do
  case "$1" in
    --strict) shift ;;
    --avant) [ $# -ge 2 ] && [ -f "$2" ] || { echo "--avant : une page à mesurer" >&2; exit 1; }; shift 2 ;;
    *) echo "usage: bash bench/web.sh [--strict] [--avant PAGE.html]" >&2; exit 1 ;;
  esac
done

source scripts/paquets.sh
installer_paquets emscripten chromium cmake ninja-build
# The build's output is shown only when it fails.
if ! sortie=$(cmake --preset web 2>&1 && cmake --build --preset web 2>&1); then
  echo "$sortie" >&2
  exit 1
fi
# Debian's acorn, with which the page's own script is read, is found where NODE_PATH says.
NODE_PATH="${NODE_PATH:-/usr/share/nodejs}" node bench/web.mjs "${arguments[@]}"
