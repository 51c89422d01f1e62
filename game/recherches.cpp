// What each completed level of research brings, and the start of one.
#include "game/recherches.h"

#include "display/supplements.h"
#include "game/arithmetique.h"

// Starting a research pays its points at once and leaves its name and a countdown in the state.
// appliquerRecherche finds the entry by that name and calls its effect, which raises the level.
// The level therefore moves on completion, not at the start, and both price and duration are
// worked out from the level before.
void effetSoldes(etatPartie& e) {
    e.solde += 1;
    e.prixSoldat = borne(std::int64_t{e.prixSoldat} - baissePrixSoldat);
    e.prixCanon = borne(std::int64_t{e.prixCanon} - baissePrixCanon);
    e.prixCavalerie = borne(std::int64_t{e.prixCavalerie} - baissePrixCavalerie);
}

void effetRessources(etatPartie& e) {
    e.ressourcesBonus += 1;
    // Equality holds just once, on the step from level 4 to 5.
    if (e.ressourcesBonus == niveauMaxRecherche) {
        e.condFermeNiv3 = true;
    }
}

void effetBonheur(etatPartie& e) {
    e.bonheurBonus += 1;
    e.bonheurSupp += bonheurParNiveauDeRecherche;
}

void appliquerRecherche(etatPartie& e, std::string_view nom) {
    for (const recherche& r : recherches) {
        if (r.nom == nom) {
            r.effet(e);
            return;
        }
    }
}

std::optional<refusRecherche> lancerRecherche(etatPartie& e, const recherche& r) {
    // At level 2 this gives 3 points, and the duration below 30 turns.
    const std::int64_t prix = prixRecherche(e.*(r.niveau));
    // A running research is reported first, even when the level asked for is also at its maximum.
    if (checkRecherche(e.qRecherche)) {
        return refusRecherche::enCours;
    }
    if (e.*(r.niveau) >= niveauMaxRecherche) {
        return refusRecherche::auMaximum;
    }
    if (e.ptsScience < prix) {
        return refusRecherche::pasAssezDePoints;
    }
    e.ptsScience -= static_cast<std::int32_t>(prix);
    e.qRecherche = r.nom;
    e.tourAvantFinRecherche = static_cast<std::int32_t>(dureeRecherche(e.*(r.niveau)));
    return std::nullopt;
}
