#!/usr/bin/env bash
# The Windows build and its tests under wine: orvo.exe cross-built with mingw-w64 and linked
# statically (only system DLLs), the unit tests cross-built and run under wine by ctest, then
# the real orvo.exe under wine: in tmux at 120x31, on pipes against the Linux build, and at
# the end of its input, the Linux side it is held against built in build/tests. Wine runs
# without a display, in a prefix of its own under build/.
set -euo pipefail
# A failure inside a command substitution (the sources' download) stops the step too.
shopt -s inherit_errexit
cd "$(dirname "$0")/.."
source scripts/paquets.sh
installer_paquets g++ cmake ninja-build pkg-config libgtest-dev libvterm-dev tmux \
  g++-mingw-w64-x86-64 wine wine64 googletest

export WINEPREFIX="$PWD/build/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
jobs=$(nproc)
debut=$SECONDS
# Each part's title, with the seconds the step took so far.
etape() { echo "=== windows: $1 ($((SECONDS - debut)) s) ==="; }

# libvterm's sources, from Debian's own source package, for the emulator of the tests.
sources_libvterm() {
  local dossier=build/sources
  local trouve=""
  if [ -d "$dossier" ]; then
    trouve=$(find "$dossier" -maxdepth 3 -name vterm.h -path '*/include/*' -print -quit)
  fi
  if [ -z "$trouve" ]; then
    mkdir -p "$dossier/apt/lists/partial"
    echo "deb-src http://deb.debian.org/debian bookworm main" >"$dossier/apt/sources.list"
    local options=(-o "Dir::Etc::SourceList=$PWD/$dossier/apt/sources.list"
      -o Dir::Etc::SourceParts=/dev/null -o "Dir::State::Lists=$PWD/$dossier/apt/lists")
    apt-get -qq "${options[@]}" update >/dev/null
    (cd "$dossier" && apt-get -qq "${options[@]}" source --download-only libvterm >/dev/null)
    tar -xzf "$(ls "$dossier"/libvterm_*.orig.tar.gz | head -1)" -C "$dossier"
    trouve=$(find "$dossier" -maxdepth 3 -name vterm.h -path '*/include/*' -print -quit)
  fi
  dirname "$(dirname "$trouve")"
}

etape "build"
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$jobs"
dlls=$(x86_64-w64-mingw32-objdump -p build/windows/orvo.exe | sed -n 's/^\s*DLL Name: //p')
echo "orvo.exe importe : $(echo $dlls)"
for dll in $dlls; do
  case "${dll,,}" in
    kernel32.dll | msvcrt.dll | ucrtbase.dll | api-ms-win-*) ;;
    shell32.dll | ole32.dll) ;;  # the Saved Games folder of the kept game
    *) echo "orvo.exe dépend de $dll, qui n'est pas une DLL du système" >&2; exit 1 ;;
  esac
done

etape "wine"
# One server for the whole step, and one program kept running under it: wine's own services
# stop with the last program and start again with the next one, which would then be a test
# whose output they hold open, and ctest would wait for them. Both started here, away from
# any pipe. The prefix is made once (about 5 s cold); then a start of wine takes a fraction
# of a second.
wineserver -p300 </dev/null >/dev/null 2>&1 || true  # already running: kept as it is
[ -f "$WINEPREFIX/system.reg" ] || wineboot -i </dev/null >/dev/null 2>&1
wine ping -n 3600 127.0.0.1 </dev/null >/dev/null 2>&1 &
garde=$!
trap 'kill "$garde" 2>/dev/null; wineserver -k </dev/null >/dev/null 2>&1 || true' EXIT
sleep 1

etape "unit tests under wine"
vterm=$(sources_libvterm)
cmake --preset windows -B build/windows-tests -DORVO_TESTS=ON \
  -DORVO_VTERM_SOURCES="$PWD/$vterm" >/dev/null
cmake --build build/windows-tests -j "$jobs"
# One ctest test per program, each program launched once under wine; the launches wine failed
# silently and that were tried again are listed, whatever the outcome.
statut=0
ctest --test-dir build/windows-tests -j "$jobs" --output-on-failure || statut=$?
find build/windows-tests -name '*.relance' -exec cat {} +
[ "$statut" -eq 0 ] || exit "$statut"

etape "orvo.exe under wine, in tmux and on pipes"
cmake --preset tests >/dev/null
cmake --build --preset tests -j "$jobs" --target test_windows
ORVO_WINDOWS_EXE="$PWD/build/windows/orvo.exe" \
  ORVO_WINDOWS_GRAINE_FIXE="$PWD/build/windows-tests/tests/windows/orvo_graine_fixe.exe" \
  ORVO_WINDOWS_FENETRE_REDUITE="$PWD/build/windows-tests/tests/windows/orvo_fenetre_reduite.exe" \
  build/tests/tests/windows/test_windows

echo "=== windows: $((SECONDS - debut)) s ==="
