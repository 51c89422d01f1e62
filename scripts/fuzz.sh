#!/usr/bin/env bash
# Builds the fuzzers with clang and runs them for a number of seconds (60 by default in all):
# three quarters of it the game's, on a copy of the seed games of tests/corpus/, which it never
# writes into; the last quarter the save reader's, from the reference save of tests/golden/. It explores under
# UndefinedBehaviorSanitizer alone, more than twice as fast, then plays every input of the
# corpus again on a build with AddressSanitizer too. A crash or a broken rule of the game
# ends the run with a non-zero status; the input that did it is kept under
# build/fuzz/crashes/ and replays with: build/fuzz/fuzz/orvo_fuzz <file>
# (or build/fuzz-adresses/fuzz/orvo_fuzz <file> for what AddressSanitizer found)
#
#   bash scripts/fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."

secondes="${1:-60}"
if ! [[ "$secondes" =~ ^[0-9]+$ ]] || [ "$secondes" -eq 0 ]; then
  echo "Durée invalide : « $secondes » (un nombre de secondes est attendu)" >&2
  exit 2
fi

source scripts/paquets.sh
installer_paquets clang-14 libclang-rt-14-dev cmake ninja-build pkg-config libgtest-dev libvterm-dev

compilateur=$(command -v clang++-14 || command -v clang++)
# construire <directory> <AddressSanitizer ON|OFF>
construire() {
  cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER="$compilateur" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DORVO_FUZZ=ON \
    -DORVO_FUZZ_ADRESSES="$2" -DORVO_TESTS=OFF >/dev/null
  cmake --build "$1" --target orvo_fuzz orvo_fuzz_sauvegarde
}
construction=build/fuzz
adresses=build/fuzz-adresses
construire "$construction" OFF
construire "$adresses" ON

# The fuzzer adds what it finds to its corpus: a copy, never tests/corpus/ itself.
corpus="$construction/corpus"
rm -rf "$corpus"
mkdir -p "$corpus" "$construction/crashes"
cp tests/corpus/* "$corpus"/

partie=$(( secondes * 3 / 4 > 0 ? secondes * 3 / 4 : 1 ))
lecteur=$(( secondes - partie > 0 ? secondes - partie : 1 ))
"$construction/fuzz/orvo_fuzz" -max_total_time="$partie" -max_len=20000 -timeout=20 \
  -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$construction/crashes/" "$corpus"

# Every input kept, the seeds included, once more under AddressSanitizer.
echo "=== le corpus sous AddressSanitizer ==="
"$adresses/fuzz/orvo_fuzz" -runs=0 -max_len=20000 -timeout=20 -rss_limit_mb=4096 \
  -artifact_prefix="$construction/crashes/" "$corpus"

# The save reader, from the reference save, its inputs once more under AddressSanitizer.
echo "=== le lecteur de sauvegardes ==="
sauvegardes="$construction/sauvegardes"
rm -rf "$sauvegardes"
mkdir -p "$sauvegardes"
cp tests/golden/sauvegarde_partie.txt tests/golden/sauvegarde_partie_version1.txt "$sauvegardes"/
"$construction/fuzz/orvo_fuzz_sauvegarde" -max_total_time="$lecteur" -max_len=70000 \
  -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
  -artifact_prefix="$construction/crashes/" "$sauvegardes"
"$adresses/fuzz/orvo_fuzz_sauvegarde" -runs=0 -max_len=70000 -timeout=20 -rss_limit_mb=4096 \
  -artifact_prefix="$construction/crashes/" "$sauvegardes"
