#!/usr/bin/env bash
# The game in a web page: installs what is missing (Debian's emscripten, chromium and tmux
# when run as root; xterm.js and playwright-core through npm ci, which the build runs), builds
# build/web/orvo.html with the web preset and the Linux build it is held against
# (orvo_graine_fixe, in build/web/linux), then runs the page's tests in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/paquets.sh
installer_paquets emscripten chromium tmux g++ cmake ninja-build pkg-config libgtest-dev \
  libvterm-dev
for outil in node npm; do
  if ! command -v "$outil" >/dev/null; then
    echo "$outil est introuvable : la page se construit avec Node.js et npm" >&2
    exit 1
  fi
done

jobs=$(nproc)
echo "=== web: build ==="
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"

echo "=== web: the Linux build with the same seed ==="
cmake --preset tests -B build/web/linux >/dev/null
cmake --build build/web/linux -j "$jobs" --target orvo_graine_fixe

echo "=== web: tests in Chromium ==="
ORVO_GRAINE_FIXE_LINUX="$PWD/build/web/linux/tests/windows/orvo_graine_fixe" \
  node --test tests/web/*.test.mjs
