#!/usr/bin/env bash
# Installs what the tests need (Debian packages, when run as root), builds the game and its
# tests in release and under AddressSanitizer and UndefinedBehaviorSanitizer, and runs them all.
set -euo pipefail
cd "$(dirname "$0")/.."

paquets=(g++ cmake ninja-build pkg-config libgtest-dev libvterm-dev tmux)
manquants=()
for p in "${paquets[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || manquants+=("$p")
done
if [ ${#manquants[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Paquets manquants : ${manquants[*]} (lancez ce script en root pour les installer)" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${manquants[@]}"
fi

jobs=$(nproc)
for preset in tests sanitizers; do
  echo "=== $preset ==="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
