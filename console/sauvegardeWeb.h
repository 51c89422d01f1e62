// The kept game in a page: its localStorage, beside the view it remembers.
#pragma once

#include "console/plateforme.h"

// The storage's operations of the page.
void remplirSauvegardeWeb(plateformeConsole& p);
