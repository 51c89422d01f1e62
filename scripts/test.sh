#!/usr/bin/env bash
# Installs what the tests need (Debian packages, when run as root), then: the game and its
# tests in release and under AddressSanitizer and UndefinedBehaviorSanitizer, the installed
# game and its packages, the fuzzer for a minute, the measures of the frames sent to a
# terminal, the static checks, the Windows build under wine and the web page in Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
# The game picks its screen-reader mode from the environment: the tests choose it themselves.
unset ORVO_LECTEUR_ECRAN
if [ "${TERM:-dumb}" = dumb ]; then
  export TERM=xterm-256color
fi
source scripts/paquets.sh
installer_paquets g++ cmake ninja-build pkg-config libgtest-dev libvterm-dev libbenchmark-dev \
  hyperfine tmux strace clang-14 libclang-rt-14-dev clang-format-14 clang-tidy-14 espeak-ng

jobs=$(nproc)
for preset in tests sanitizers; do
  echo "=== $preset ==="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done

bash scripts/paquets-test.sh

echo "=== fuzzer ==="
bash scripts/fuzz.sh 60

echo "=== frames ==="
bash bench/frames.sh --strict

bash scripts/style.sh build/tests
bash scripts/windows.sh
bash scripts/web.sh
