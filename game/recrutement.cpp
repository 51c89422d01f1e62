// The military orders over the state.
#include "game/recrutement.h"

// Both orders make their checks before they change the state, so a refusal leaves it as it was. An
// accepted attack only stores the camp's size in attack, which the dispatcher hands to the combat
// screen.
std::optional<refusRecrutement> recruter(etatPartie& e, const troupe& t) {
    const std::int32_t prix = e.*(t.prix);
    // Cavalry, at 3 points, eats 12.
    const std::int32_t vivres = vivresParPoint * t.points;
    if (e.*(t.batiment) < t.niveauRequis) {
        return t.sansBatiment;
    }
    if (e.ptsRecrut >= t.points && e.food >= vivres && e.troupesPT > 0 && e.orDispo >= prix) {
        e.*(t.nombre) += 1;
        e.ptsRecrut -= t.points;
        e.food -= vivres;
        e.troupesPT -= 1;
        e.orDispo -= prix;
        return std::nullopt;
    }
    // Reached when at least one of the four means is short; if several are, recruits are named
    // before gold.
    if (e.troupesPT == 0) {
        return refusRecrutement::plusDeRecrues;
    }
    if (e.orDispo < prix) {
        return refusRecrutement::pasAssezDOr;
    }
    return refusRecrutement::pasAssezDePoints;
}

std::optional<refusAttaque> ordonnerAttaque(etatPartie& e, const camp& c) {
    if (e.nbSoldats == 0 && e.nbCanons == 0 && e.nbCavalerie == 0) {
        return refusAttaque::sansTroupes;
    }
    e.attack = c.taille;
    return std::nullopt;
}
