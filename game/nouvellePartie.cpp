// The values of a new game, in the order that fixes the three random stocks.
#include "console/GestionEcran.h"
#include "display/supplements.h"
#include "game/depart.h"
#include "game/principal.h"
#include "game/taxes.h"

// Overwrites the state that play() carries from one game to the next, so what the last game left
// in these fields is gone. A field not assigned here, such as civil, ville or jouer, keeps its
// value.
void nouvellePartie(etatPartie& e, const tablesJeu& tables) {
    e.tour = 1;
    e.pop = 1;
    e.niv = 1;
    e.food = 0;
    e.foodMax = vivresMaxDeDepart;
    e.foodPT = 2;
    e.croissance = tables.croissanceList[0];
    e.qConstruction = pasDeConstruction;
    e.qRecherche = pasDeRecherche;
    e.work = 0;
    e.workMax = tables.workMaxList[0];
    e.workPT = travailDeDepart;
    e.nbSoldats = 0;
    e.nbCanons = 0;
    e.nbCavalerie = 0;
    e.ptsRecrut = 0;
    e.ferme = 0;
    e.mine = 0;
    e.carriere = 0;
    e.caserne = 0;
    e.etable = 0;
    e.marche = 0;
    e.parc = 0;
    e.bibliotheque = 0;
    e.nivConstructions = 0;
    // Reads the field set just above, so it has to stay after it.
    e.croissanceOK = e.nivConstructions;
    e.attack = 0;
    e.troupesPT = recruesDeDepart;
    e.bonheur = bonheurDeDepart;
    e.solde = 0;
    e.ressourcesBonus = 0;
    e.bonheurBonus = 0;
    e.bonheurSupp = 0;
    e.prixSoldat = prixSoldatDeDepart;
    e.prixCanon = prixCanonDeDepart;
    e.prixCavalerie = prixCavalerieDeDepart;
    e.condFermeNiv3 = false;
    e.cause.clear();
    e.ptsScience = scienceDeDepart;
    // Each draw moves the generator on: swapping two of these lines would give the same seed other
    // stocks.
    e.charbon = stockDeDepart + Random(stockTirage);
    e.bois = stockDeDepart + Random(stockTirage);
    e.pierre = stockDeDepart + Random(stockTirage);
    e.orDispo = orDeDepart;
    e.taxeHab = tauxDeDepart;
    e.taxePT = 0;
    // Positive when the starting rate is under the neutral one, negative when over.
    e.bonheurTaxe = tauxNeutre - tauxDeDepart;
    // garderLaPartie() does not count this screen as a game in progress, so nothing is saved until
    // the main menu.
    e.menu = tables.menuList[menuSelection];
}
