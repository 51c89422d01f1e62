// What each completed level of research brings.
#include "game/recherches.h"

#include "game/arithmetique.h"

void appliquerRecherche(etatPartie& e, std::string_view nom) {
    if (nom == "Soldes") {
        e.solde += 1;
        e.prixSoldat = borne(std::int64_t{e.prixSoldat} - 1);
        e.prixCanon = borne(std::int64_t{e.prixCanon} - 5);
        e.prixCavalerie = borne(std::int64_t{e.prixCavalerie} - 10);
    } else if (nom == "Des ressources en +") {
        e.ressourcesBonus += 1;
        if (e.ressourcesBonus == niveauMaxRecherche) {
            e.condFermeNiv3 = true;
        }
    } else if (nom == "+ de bonheur") {
        e.bonheurBonus += 1;
        e.bonheurSupp += 1;
    }
}
