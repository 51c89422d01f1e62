// The kept game on a POSIX system: $XDG_DATA_HOME/orvo/ (by default ~/.local/share/orvo/).
#pragma once

#include "console/plateforme.h"

// The storage's operations of the POSIX platform.
void remplirSauvegardePosix(plateformeConsole& p);
