// Compiles: what a file of game/ may include of the layers below. The walls' witness: the
// cases that must not compile fail on their header, not on the way they are built.
#include "console/GestionEcran.h"
#include "display/supplements.h"
