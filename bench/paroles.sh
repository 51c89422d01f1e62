#!/usr/bin/env bash
# How long a whole game takes to hear in the screen-reader mode: the game played on a
# pseudo-terminal (so that "?" opens each screen's help) with a fixed run of keys, its told
# lines counted in words (the prompt and the player's echo left out), and the time at 180 words
# a minute. With --sans-aide, the same game without asking for any help.
#
#   bash bench/paroles.sh [--sans-aide] [path/to/orvo]
# GARDER=file keeps the told lines there.
set -euo pipefail
cd "$(dirname "$0")/.."

aide=1
if [ "${1:-}" = --sans-aide ]; then
  aide=0
  shift
fi
orvo="${1:-build/tests/orvo}"

# The keys: "?" and Enter for each page of a help (one Enter too many tells the screen again).
touches() {
  local t=""
  aideDe() { if [ "$aide" = 1 ]; then t+="?"; for _ in $(seq "$1"); do t+=$'\r'; done; fi; }
  ligne() { t+="$1"$'\r'; }
  aideDe 4; ligne 1; aideDe 3; ligne 1; ligne ""
  aideDe 6; ligne 9; ligne 1; aideDe 4
  for l in 4 "" 0 9 9 9 9 2; do ligne "$l"; done
  aideDe 3; for l in 1 "" 4 ""; do ligne "$l"; done
  aideDe 3; for l in x 1 "" 0 4; do ligne "$l"; done
  aideDe 3; for l in 2 "" 0 9 9 1 8 "" 0 9 9 9 9 9 3; do ligne "$l"; done
  aideDe 2; for l in 1 "" 0 0 2; do ligne "$l"; done
  printf '%s' "$t"
}

dossier=$(mktemp -d)
trap '[ -n "${GARDER:-}" ] && cp "$dossier/dites" "$GARDER"; rm -rf "$dossier"' EXIT
# The terminal's own echo off: the game echoes what is typed itself.
touches | XDG_DATA_HOME="$dossier" HOME="$dossier" ORVO_SANS_SAUVEGARDE=1 \
  script -qefc "stty -echo; '$orvo' --lecteur-ecran" /dev/null >"$dossier/sortie" || true
tr -d '\r' <"$dossier/sortie" | grep -v '^>' >"$dossier/dites" || true
lignes=$(grep -c . "$dossier/dites" || true)
mots=$(wc -w <"$dossier/dites")
awk -v l="$lignes" -v m="$mots" 'BEGIN {
  printf "lignes dites : %d, mots : %d, à 180 mots par minute : %d min %02d s\n",
         l, m, int(m / 180), int((m / 180 - int(m / 180)) * 60 + 0.5) }'
