// The kept game on Windows: the Saved Games folder, "Orvonia 0\partie" in it.
#pragma once

#include "console/plateforme.h"

// The storage's operations of the Windows platform.
void remplirSauvegardeWindows(plateformeConsole& p);
