// Must not compile: the console knows nothing of the layers above it.
#include "display/supplements.h"
