#!/usr/bin/env bash
# The static checks: every C++ file laid out by .clang-format, including what it uses and
# including the layers downwards only (scripts/includes.sh), and the game, its tests and the
# frame measures clean under .clang-tidy. Needs a build with compile_commands.json (the tests
# preset's by default); the measures are checked when build/bench exists.
#
#   bash scripts/style.sh [build dir]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/paquets.sh
installer_paquets clang-format-14 clang-tidy-14

construction="${1:-build/tests}"
mapfile -t sources < <(git ls-files '*.cpp' '*.h')

echo "=== clang-format ==="
clang-format-14 --dry-run --Werror "${sources[@]}"

echo "=== inclusions ==="
bash scripts/includes.sh "$construction"

echo "=== clang-tidy ==="
[ -f "$construction/compile_commands.json" ] || {
  echo "Pas de $construction/compile_commands.json : construisez d'abord les tests." >&2
  exit 1
}
# tidy BUILD REGEX: the sources of that build whose path matches.
tidy() {
  local rapport
  # The builds are GCC's: clang-tidy is told to pass over the options only GCC knows.
  rapport=$(run-clang-tidy-14 -p "$1" -quiet -j "$(nproc)" \
    -extra-arg=-Wno-unknown-warning-option "$2" 2>&1) || {
    echo "$rapport" | grep -E "(warning|error):" -A3 >&2 || echo "$rapport" >&2
    exit 1
  }
}
# The walls between the layers (tests/couches) are files that must not compile.
tidy "$construction" "$PWD/(console|display|game|tests/(?!couches/))|$PWD/(ORVO|ligneDeCommande)\.cpp"
# The frame measures, when they were built.
if [ -f build/bench/compile_commands.json ]; then
  tidy build/bench "$PWD/bench/"
fi
echo "clang-tidy : aucune remarque"
