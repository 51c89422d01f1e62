// Must not compile: a file of game/ sees only the public header of the console.
#include "console/session.h"
