// The two work slots are their status texts; the level check bounds the buildings.
#include <cstdint>
#include <string>

#include "display/supplements.h"

bool checkConstruction(const std::string& qConstruction) {
    return qConstruction != pasDeConstruction;
}

bool checkRecherche(const std::string& qRecherche) { return qRecherche != pasDeRecherche; }

bool checkNivCOnstruction(std::int32_t nivConstructions, std::int32_t niv) {
    return nivConstructions < niv;
}
