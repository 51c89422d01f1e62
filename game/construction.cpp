// The order of a building: every check first, then the price.
#include "game/construction.h"

#include "display/supplements.h"

// Prices an order, tries the refusals in turn and, when none applies, fills the single
// construction slot and takes the price from the three stocks. The price is worked out once,
// before the checks, and serves both the resources test and the payment. The level does not rise
// here: the order only names the building, and finDeTour raises it later. At level 2 each stock
// pays 10 * (2 + 1) = 30.
std::int64_t coutConstruction(std::int32_t niveau) {
    return coutParNiveau * (std::int64_t{niveau} + 1);
}

namespace {

std::optional<refusConstruction> refus(const etatPartie& e, const batiment& b, std::int64_t cout) {
    const std::int32_t niveau = e.*(b.niveau);
    if (niveau >= niveauMaxBatiment) {
        return refusConstruction::niveauMaximum;
    }
    if (checkConstruction(e.qConstruction)) {
        return refusConstruction::dejaEnCours;
    }
    if (!checkNivCOnstruction(e.nivConstructions, e.niv)) {
        return refusConstruction::niveauTropFaible;
    }
    // The level that plafond points to must be strictly higher: at 1 against 1 the order is
    // refused. Null means no such limit.
    if (b.plafond != nullptr && e.*(b.plafond) <= niveau) {
        return refusConstruction::sousLePlafond;
    }
    if (e.bois < cout || e.pierre < cout || e.charbon < cout) {
        return refusConstruction::ressources;
    }
    // The research counts for the step to the last level alone; lower steps pass without it.
    if (b.deverrouillageDernierNiveau != nullptr && niveau == niveauMaxBatiment - 1 &&
        !(e.*(b.deverrouillageDernierNiveau))) {
        return refusConstruction::rechercheManquante;
    }
    return std::nullopt;
}

}  // namespace

std::optional<refusConstruction> commanderBatiment(etatPartie& e, const batiment& b) {
    const std::int64_t cout = coutConstruction(e.*(b.niveau));
    if (const std::optional<refusConstruction> r = refus(e, b, cout)) {
        return r;
    }
    // Paid only when every stock holds it, so it fits.
    const auto prix = static_cast<std::int32_t>(cout);
    e.qConstruction = constructionEnCours;
    e.bConstruction = b.nom;
    e.bois -= prix;
    e.pierre -= prix;
    e.charbon -= prix;
    return std::nullopt;
}
