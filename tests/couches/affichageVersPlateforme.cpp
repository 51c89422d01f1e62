// Must not compile: a file of display/ sees only the public header of the console, not the
// platform the tests swap.
#include "console/plateforme.h"
