// The order of a building: every check first, then the price.
#include "game/construction.h"

#include "display/supplements.h"

std::int64_t coutConstruction(std::int32_t niveau) { return 10 * (std::int64_t{niveau} + 1); }

namespace {

std::optional<refusConstruction> refus(const etatPartie& e, const batiment& b) {
    const std::int32_t niveau = e.*(b.niveau);
    const std::int64_t cout = coutConstruction(niveau);
    if (niveau >= niveauMaxBatiment) {
        return refusConstruction::niveauMaximum;
    }
    if (checkConstruction(e.qConstruction)) {
        return refusConstruction::dejaEnCours;
    }
    if (!checkNivCOnstruction(e.nivConstructions, e.niv)) {
        return refusConstruction::niveauTropFaible;
    }
    if (b.plafond != nullptr && e.*(b.plafond) <= niveau) {
        return refusConstruction::sousLePlafond;
    }
    if (e.bois < cout || e.pierre < cout || e.charbon < cout) {
        return refusConstruction::ressources;
    }
    if (b.dernierNiveauParRecherche && niveau == niveauMaxBatiment - 1 && !e.condFermeNiv3) {
        return refusConstruction::rechercheManquante;
    }
    return std::nullopt;
}

}  // namespace

std::optional<refusConstruction> commanderBatiment(etatPartie& e, const batiment& b) {
    const std::optional<refusConstruction> r = refus(e, b);
    if (r) {
        return r;
    }
    const auto prix = static_cast<std::int32_t>(coutConstruction(e.*(b.niveau)));
    e.qConstruction = constructionEnCours;
    e.bConstruction = b.nom;
    e.bois -= prix;
    e.pierre -= prix;
    e.charbon -= prix;
    return std::nullopt;
}
