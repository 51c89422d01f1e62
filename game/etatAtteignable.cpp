// The rules between the fields of a game in progress, as every screen and every end of turn
// leave them: what one field says, the others agree with.
#include "game/etatAtteignable.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "display/supplements.h"
#include "game/batiments.h"
#include "game/depart.h"
#include "game/finDeTour.h"
#include "game/principal.h"
#include "game/recherches.h"
#include "game/recrutement.h"

namespace {

using i64 = std::int64_t;

std::size_t indice(std::int32_t v) { return static_cast<std::size_t>(v); }

// The levels, the building total and what the rules derive from it; the work of a
// construction; the food.
std::string_view batimentsHorsDesRegles(const etatPartie& e, const tablesJeu& t) {
    i64 total = 0;
    for (const batiment& b : batiments) {
        total += e.*(b.niveau);
    }
    if (e.nivConstructions != total) {
        return "nivConstructions";
    }
    if (e.workMax != t.workMaxList[indice(e.nivConstructions)]) {
        return "workMax";
    }
    if (e.taxePT != entretienParNiveau * e.nivConstructions) {
        return "taxePT";
    }
    // The stable grows only under the farm, whose last level a research unlocks.
    if (e.etable > e.ferme) {
        return "etable";
    }
    if (e.ferme == niveauMaxBatiment && !e.condFermeNiv3) {
        return "ferme";
    }
    if (checkConstruction(e.qConstruction)) {
        const batiment* b = batimentNomme(e.bConstruction);
        if (b == nullptr || e.*(b->niveau) >= niveauMaxBatiment ||
            (b->plafond != nullptr && e.*(b->plafond) <= e.*(b->niveau)) ||
            (b->deverrouillageDernierNiveau != nullptr && e.*(b->niveau) == niveauMaxBatiment - 1 &&
             !(e.*(b->deverrouillageDernierNiveau)))) {
            return "bConstruction";
        }
        // Ordered only below the civilisation's level, and done once its work is there.
        if (e.nivConstructions >= e.niv) {
            return "niv";
        }
        if (e.work >= e.workMax) {
            return "work";
        }
    } else if (e.work != 0) {
        // Work grows only while a construction runs, and its end takes it back to 0.
        return "work";
    }
    if (e.foodPT != i64{e.pop} + vivresDeBase + vivresParNiveau * (i64{e.ferme} + e.etable)) {
        return "foodPT";
    }
    // A new game's cap holds until the first end of turn.
    if (e.foodMax != (e.tour == 1 ? vivresMaxDeDepart : t.foodMaxList[indice(e.ferme)])) {
        return "foodMax";
    }
    if (e.food > e.foodMax) {
        return "food";
    }
    // Recruiting spends 4 food a point, so the points stay those of the stock.
    if (e.ptsRecrut != e.food / vivresParPoint) {
        return "ptsRecrut";
    }
    // Only a building grows the population, by the building total each turn.
    if (i64{e.pop} - 1 > i64{e.nivConstructions} * (i64{e.tour} - 1)) {
        return "pop";
    }
    return {};
}

// The growth counter, the civilisation's level and the science it brought.
std::string_view croissanceHorsDesRegles(const etatPartie& e, const tablesJeu& t) {
    // 0 lasts only inside an end of turn; -2 comes once all 24 levels are there.
    if (e.croissance == 0 || (e.croissance == -2 && (e.niv != totalNiveauxMax ||
                                                     e.nivConstructions != totalNiveauxMax))) {
        return "croissance";
    }
    if (e.croissanceOK > e.nivConstructions) {
        return "croissanceOK";
    }
    // Each growth but the first is armed by a new building level, and waits for it.
    const bool armee = e.croissance > 0;
    if (e.niv < e.nivConstructions || e.niv > e.croissanceOK + (armee ? 1 : 2)) {
        return "niv";
    }
    if (armee) {
        const std::int32_t cible = e.croissanceOK == 0 ? t.croissanceList[0]
                                   : e.croissanceOK < totalNiveauxMax
                                       ? t.croissanceList[indice(e.croissanceOK + 1)]
                                       : derniereCroissance;
        if (e.croissance > cible) {
            return "croissance";
        }
    }
    const std::int32_t plusHautNiveau = e.croissance == -2 ? niveauCivilisationMaximum : e.niv;
    if (e.ptsScience > scienceAuNiveau(plusHautNiveau)) {
        return "ptsScience";
    }
    return {};
}

// What the end of turn reckons from the levels and the population.
std::string_view finDeTourHorsDesRegles(const etatPartie& e) {
    if (e.tour == 1) {
        // A new game's work; its parts and the gold of a turn are reckoned at its first end.
        return e.workPT == travailDeDepart ? std::string_view{} : "workPT";
    }
    if (e.workPT_carriere != echelon(travailParNiveauCarriere, e.carriere)) {
        return "workPT_carriere";
    }
    if (e.workPT_mine != echelon(travailParNiveauMine, e.mine)) {
        return "workPT_mine";
    }
    if (e.workPT != travailDeBase + e.workPT_carriere + e.workPT_mine + e.workPT_bonheur) {
        return "workPT";
    }
    // The tax of that turn on the population, with the markets, less the upkeep: the rate may
    // have changed since, the rest has not.
    const i64 taxes = i64{e.orPT} + e.taxePT - orParNiveauMarche * i64{e.marche};
    if (taxes % e.pop != 0 || taxes / e.pop < lesTaux.front().taxeHab ||
        taxes / e.pop > lesTaux.back().taxeHab) {
        return "orPT";
    }
    return {};
}

// The researches: their levels, the prices and bonuses they set, the one running.
std::string_view recherchesHorsDesRegles(const etatPartie& e) {
    if (e.prixSoldat != prixSoldatDeDepart - baissePrixSoldat * e.solde ||
        e.prixCanon != prixCanonDeDepart - baissePrixCanon * e.solde ||
        e.prixCavalerie != prixCavalerieDeDepart - baissePrixCavalerie * e.solde) {
        return "prixSoldat";
    }
    if (e.bonheurSupp != bonheurParNiveauDeRecherche * e.bonheurBonus) {
        return "bonheurSupp";
    }
    if (e.condFermeNiv3 != (e.ressourcesBonus == niveauMaxRecherche)) {
        return "condFermeNiv3";
    }
    const bool cherche = checkRecherche(e.qRecherche);
    if (e.bibliotheque == 0 && (cherche || e.solde + e.ressourcesBonus + e.bonheurBonus > 0)) {
        return "bibliotheque";
    }
    if (cherche) {
        for (const recherche& r : recherches) {
            if (r.nom == e.qRecherche) {
                const std::int32_t niveau = e.*(r.niveau);
                if (niveau >= niveauMaxRecherche) {
                    return "qRecherche";
                }
                // Started with all its turns, taken back one an end of turn, done at 0.
                if (e.tourAvantFinRecherche < 1 ||
                    e.tourAvantFinRecherche > dureeRecherche(niveau)) {
                    return "tourAvantFinRecherche";
                }
            }
        }
    }
    return {};
}

// The army: each kind needs its building, the recruits of a turn its barracks.
std::string_view armeeHorsDesRegles(const etatPartie& e) {
    if (e.bonheurTaxe != tauxNeutre - e.taxeHab) {
        return "bonheurTaxe";
    }
    const std::int32_t recrues =
        e.caserne == 0 ? recruesDeDepart : echelon(recruesParNiveauCaserne, e.caserne);
    if (e.troupesPT > recrues) {
        return "troupesPT";
    }
    if (e.nbSoldats > 0 && e.caserne < 1) {
        return "nbSoldats";
    }
    if (e.nbCavalerie > 0 && e.caserne < 2) {
        return "nbCavalerie";
    }
    // Without barracks the first turn's recruits are never given again.
    if ((e.nbCanons > 0 && e.mine < 1) ||
        (e.caserne == 0 && e.nbCanons + e.troupesPT > recruesDeDepart)) {
        return "nbCanons";
    }
    if (i64{e.nbSoldats} + e.nbCanons + e.nbCavalerie > troupesMaximum) {
        return "nbSoldats";
    }
    if (e.attack != 0 && e.nbSoldats + e.nbCanons + e.nbCavalerie == 0) {
        return "attack";
    }
    return {};
}

}  // namespace

std::string_view champHorsDesRegles(const etatPartie& e, const tablesJeu& t) {
    for (const std::string_view champ :
         {batimentsHorsDesRegles(e, t), croissanceHorsDesRegles(e, t), finDeTourHorsDesRegles(e),
          recherchesHorsDesRegles(e), armeeHorsDesRegles(e)}) {
        if (!champ.empty()) {
            return champ;
        }
    }
    return {};
}
