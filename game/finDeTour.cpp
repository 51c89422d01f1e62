// The end of turn: the twenty steps, in their order, each on what the steps before it left.
#include "game/finDeTour.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "display/supplements.h"
#include "game/arithmetique.h"
#include "game/batiments.h"
#include "game/principal.h"
#include "game/recherches.h"
#include "game/recrutement.h"

namespace {

using i64 = std::int64_t;

// Building levels run from 0 to their highest, so their total indexes the 25 entries of the tables.
std::size_t indiceTable(std::int32_t valeur, std::size_t taille) {
    return static_cast<std::size_t>(std::clamp<i64>(valeur, 0, static_cast<i64>(taille) - 1));
}

// Called twice a turn: first so that workMax is current for the progress test, then again once a
// building may have gained a level, so that upkeep, population and growth use the new total.
void recompterConstructions(etatPartie& e, const tablesJeu& t) {
    e.nivConstructions = borne(i64{e.ferme} + e.mine + e.carriere + e.caserne + e.etable +
                               e.marche + e.parc + e.bibliotheque);
    e.workMax = t.workMaxList[indiceTable(e.nivConstructions, t.workMaxList.size())];
}

// In e.croissance a positive value is what remains of the target, 0 means reached, -1 waits for a
// new target and -2 ends growth, since none of the three tests matches it. croissanceOK keeps the
// building total of the last target, so another is set only once that total has risen.
void croissance(etatPartie& e, const tablesJeu& t) {
    if (e.croissance == -1 && e.croissanceOK < e.nivConstructions) {
        const i64 suivant = i64{e.nivConstructions} + 1;
        e.croissance = suivant < static_cast<i64>(t.croissanceList.size())
                           ? t.croissanceList[static_cast<std::size_t>(std::max<i64>(suivant, 0))]
                           : derniereCroissance;
        e.croissanceOK = e.nivConstructions;
    }
    if (e.croissance > 0) {
        // With 50 left, foodPT 12 and pop 8, 30 remain. Overshooting stops at 0, because a
        // negative result could be taken for one of the markers.
        e.croissance = std::max(borne(i64{e.croissance} - e.foodPT - e.pop), 0);
    }
    if (e.croissance == 0) {
        e.croissance = -1;
        if (e.nivConstructions == totalNiveauxMax) {
            e.niv = totalNiveauxMax;
            e.croissance = -2;
        } else {
            e.niv = borne(i64{e.niv} + 1);
            // Uses the level just raised: reaching level 4 brings 5 * 4 = 20 points.
            e.ptsScience = borne(i64{e.ptsScience} + sciencesParNiveau * i64{e.niv});
        }
    }
}

}  // namespace

// No step returns early: after a defeat is reported through defaite the next steps still follow,
// and a later cause replaces an earlier one in e.cause.
void finDeTour(etatPartie& e, const tablesJeu& t, const procDefaite& defaite) {
    e.tour = borne(i64{e.tour} + 1);
    recompterConstructions(e, t);

    // workPT is still the figure left by the turn before; this turn's is reckoned further down.
    if (checkConstruction(e.qConstruction) && e.work < e.workMax) {
        e.work = borne(i64{e.work} + e.workPT);
    }
    if (e.work >= e.workMax) {
        // Surplus work is lost: with workMax 10, 8 + 6 = 14 finishes the building and the next one
        // starts from 0, not 4.
        e.work = 0;
        // A name that matches no building gives null: no level rises, but the slot is freed all
        // the same.
        if (const batiment* b = batimentNomme(e.bConstruction)) {
            e.*(b->niveau) = borne(i64{e.*(b->niveau)} + 1);
        }
        e.qConstruction = pasDeConstruction;
    }
    recompterConstructions(e, t);

    e.pop = borne(i64{e.pop} + habitantsParNiveau * i64{e.nivConstructions});
    e.taxePT = borne(entretienParNiveau * i64{e.nivConstructions});
    // With a tax of 1, 20 inhabitants, market level 2 and 3 levels in all: 20 + 6 - 30 = -4 gold.
    // A stock of exactly 0 is not yet a debt.
    e.orPT = borne(i64{e.taxeHab} * e.pop + orParNiveauMarche * i64{e.marche} - e.taxePT);
    e.orDispo = borne(i64{e.orDispo} + e.orPT);
    if (e.orDispo < 0) {
        e.cause = causeDette;
        defaite(e.cause);
    }

    e.workPT_carriere = echelon(travailParNiveauCarriere, e.carriere);
    e.workPT_mine = echelon(travailParNiveauMine, e.mine);
    e.workPT_bonheur = travailBonheur(e.bonheur);
    // Quarry 2, mine 1 and happiness 55 give 1 + 3 + 1 + 1 = 6. Without quarry or mine, happiness
    // under 40 gives 1 - 1 = 0 or less, and the game is lost. Happiness here is the value before
    // this turn's update.
    e.workPT = travailDeBase + e.workPT_carriere + e.workPT_mine + e.workPT_bonheur;
    if (e.workPT <= 0) {
        e.cause = causeTravailleurs;
        defaite(e.cause);
    }

    if (e.caserne >= 1 && e.caserne <= niveauMaxBatiment) {
        e.troupesPT = echelon(recruesParNiveauCaserne, e.caserne);
    }

    // The population is added here and taken off again when the stock is updated, so farm 2 and
    // stable 1 add 1 + 3 = 4 food whatever the population. croissance, however, counts foodPT with
    // the population in it.
    e.foodPT = borne(i64{e.pop} + vivresDeBase + vivresParNiveau * (i64{e.ferme} + e.etable));
    e.foodMax = t.foodMaxList[indiceTable(e.ferme, t.foodMaxList.size())];
    e.food = borne(i64{e.food} + e.foodPT - e.pop);
    if (e.food > e.foodMax) {
        e.food = e.foodMax;
    }
    // Reckoned afresh from the capped stock, so points left from the last turn do not add up; the
    // remainder of the division is dropped.
    e.ptsRecrut = e.food / vivresParPoint;

    croissance(e, t);

    // On real numbers, then to the nearest integer with halves to the even neighbour.
    const double r = std::nearbyint(e.bonheur - e.pop / double{habitantsParPointDeBonheur} +
                                    double{bonheurParNiveauParc} * e.parc);
    // The clamp keeps the cast within 64 bits, outside which it would be undefined. Happiness 80
    // with 45 inhabitants and no park gives 78.5, rounded to 78, before the two adjustments are
    // added.
    e.bonheur = borne(static_cast<i64>(std::clamp(r, -1e18, 1e18)) + e.bonheurSupp + e.bonheurTaxe);
    if (e.bonheur > bonheurMaximum) {
        e.bonheur = bonheurMaximum;
    }
    if (e.bonheur < 0) {
        e.cause = causeDepression;
        defaite(e.cause);
    }

    // Comes before the stocks below, so a change it makes to ressourcesBonus already counts this
    // turn.
    if (checkRecherche(e.qRecherche)) {
        e.tourAvantFinRecherche = borne(i64{e.tourAvantFinRecherche} - 1);
        if (e.tourAvantFinRecherche == 0) {
            appliquerRecherche(e, e.qRecherche);
            e.qRecherche = pasDeRecherche;
        }
    }

    e.bois = borne(i64{e.bois} + ressourceParNiveau * (i64{e.ferme} + e.ressourcesBonus));
    e.pierre = borne(i64{e.pierre} + ressourceParNiveau * (i64{e.carriere} + e.ressourcesBonus));
    e.charbon = borne(i64{e.charbon} + ressourceParNiveau * (i64{e.mine} + e.ressourcesBonus));
}
