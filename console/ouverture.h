// Opening the console, at its top: the platform put in force and the session started on it.
#pragma once

#include "console/plateforme.h"

// Puts a platform in force and starts the console afresh (nothing known of the terminal).
// A platform without every operation is a fault of the program: it stops there.
void installerPlateforme(plateformeConsole p);
