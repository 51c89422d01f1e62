/*
 * Compares two game states field by field and builds the states that tests start from. The
 * builders start from a default etatPartie, or from nouvellePartie for a new game, then set fields
 * directly or through the small setters for stocks, army and prices. A field left unset keeps its
 * starting value, and the menu index is used on menuList unchecked, so it must be a valid one.
 */
#include "etatTest.h"

#include <gtest/gtest.h>

#include "display/supplements.h"
#include "session.h"

std::string differences(const etatPartie& a, const etatPartie& b) {
    std::string d;
    // Every field of the state, in its order.
#define CHAMP(f)         \
    if (!(a.f == b.f)) { \
        d += #f " ";     \
    }
    // The macro turns each name into both the comparison and its label: states that differ in menu
    // and ville give "menu ville ", trailing space included. A field missing from this list would
    // differ unnoticed.
    CHAMP(menu)
    CHAMP(jouer)
    CHAMP(civil)
    CHAMP(ville)
    CHAMP(tour)
    CHAMP(pop)
    CHAMP(niv)
    CHAMP(orDispo)
    CHAMP(orPT)
    CHAMP(food)
    CHAMP(foodMax)
    CHAMP(foodPT)
    CHAMP(croissance)
    CHAMP(croissanceOK)
    CHAMP(nivConstructions)
    CHAMP(qConstruction)
    CHAMP(bConstruction)
    CHAMP(work)
    CHAMP(workMax)
    CHAMP(workPT)
    CHAMP(workPT_carriere)
    CHAMP(workPT_mine)
    CHAMP(workPT_bonheur)
    CHAMP(nbSoldats)
    CHAMP(nbCanons)
    CHAMP(nbCavalerie)
    CHAMP(prixSoldat)
    CHAMP(prixCanon)
    CHAMP(prixCavalerie)
    CHAMP(ptsRecrut)
    CHAMP(troupesPT)
    CHAMP(attack)
    CHAMP(ptsScience)
    CHAMP(ferme)
    CHAMP(mine)
    CHAMP(carriere)
    CHAMP(caserne)
    CHAMP(etable)
    CHAMP(marche)
    CHAMP(parc)
    CHAMP(bibliotheque)
    CHAMP(bonheur)
    CHAMP(solde)
    CHAMP(ressourcesBonus)
    CHAMP(condFermeNiv3)
    CHAMP(qRecherche)
    CHAMP(bonheurBonus)
    CHAMP(bonheurSupp)
    CHAMP(tourAvantFinRecherche)
    CHAMP(cause)
    CHAMP(charbon)
    CHAMP(bois)
    CHAMP(pierre)
    CHAMP(taxeHab)
    CHAMP(taxePT)
    CHAMP(bonheurTaxe)
#undef CHAMP
    return d;
}

etatPartie partieDonskoi(Session& s, const tablesJeu& t, indiceMenu menu) {
    // The draws must be scripted before nouvellePartie, which uses them up as it sets the stocks.
    s.ajouterTirages({5, 10, 15});
    etatPartie e;
    nouvellePartie(e, t);
    // Set after nouvellePartie, so that nothing it writes can replace these values.
    e.civil = "Donskoi";
    e.ville = "Donskoier";
    e.menu = t.menuList[menu];
    e.jouer = true;
    return e;
}

etatPartie partieEnCours(const tablesJeu& t, indiceMenu menu) {
    etatPartie e;
    e.menu = t.menuList[menu];
    e.jouer = true;
    e.civil = "Main Coon";
    e.ville = "MainCooner";
    e.tour = 58;
    e.pop = 10;
    e.niv = 8;
    e.orDispo = 12;
    e.orPT = -10;
    e.food = 311;
    e.foodMax = 2000;
    e.foodPT = 13;
    e.croissance = -1;
    e.croissanceOK = 6;
    // The sum of the building levels set below: 2 + 1 + 1 + 2 + 1 = 7. Change one of them and this
    // must follow.
    e.nivConstructions = 7;
    e.qConstruction = constructionEnCours;
    e.bConstruction = "Carrière";
    e.work = 77;
    e.workMax = 180;
    e.workPT = 2;
    e.workPT_carriere = 1;
    e.workPT_mine = 1;
    e.workPT_bonheur = -1;
    reglerArmee(e, 11, 4, 3);
    reglerPrix(e, 8, 40, 80);
    e.ptsRecrut = 77;
    e.troupesPT = 0;
    e.attack = 2;
    e.ptsScience = 3;
    e.ferme = 2;
    e.mine = 1;
    e.carriere = 1;
    e.caserne = 2;
    e.bibliotheque = 1;
    e.bonheur = 61;
    e.solde = 2;
    e.ressourcesBonus = 5;
    e.condFermeNiv3 = true;
    e.qRecherche = "+ de bonheur";
    e.bonheurBonus = 2;
    e.bonheurSupp = 2;
    e.tourAvantFinRecherche = 4;
    // Wood 2, stone 96, coal 140.
    reglerStocks(e, 2, 96, 140);
    e.taxeHab = 6;
    e.taxePT = 70;
    e.bonheurTaxe = -2;
    return e;
}

etatPartie capitaleDuDebut(const tablesJeu& t, indiceMenu menu) {
    etatPartie e;
    e.menu = t.menuList[menu];
    e.jouer = true;
    e.civil = "Toyger";
    e.ville = "Toygerin";
    e.tour = 12;
    e.pop = 6;
    e.niv = 3;
    e.orDispo = 1234;
    e.food = 26;
    e.foodMax = 500;
    e.foodPT = 8;
    e.croissance = 40;
    e.nivConstructions = 3;
    e.qConstruction = pasDeConstruction;
    // A building's name stays here while qConstruction says that none is under way.
    e.bConstruction = "Caserne";
    e.workMax = 80;
    e.workPT = 7;
    reglerPrix(e, 10, 50, 100);
    e.troupesPT = 2;
    e.ptsScience = 14;
    e.ferme = 1;
    e.bonheur = 96;
    e.qRecherche = pasDeRecherche;
    reglerStocks(e, 33, 44, 31);
    e.taxeHab = 2;
    e.taxePT = 30;
    e.bonheurTaxe = 2;
    return e;
}

// The order is wood, stone, coal, while Stocks in ecransAttendus.h goes wood, coal, stone. All
// three have the same type, so a swap compiles silently.
void reglerStocks(etatPartie& e, std::int32_t bois, std::int32_t pierre, std::int32_t charbon) {
    e.bois = bois;
    e.pierre = pierre;
    e.charbon = charbon;
}

void reglerArmee(etatPartie& e, std::int32_t soldats, std::int32_t canons, std::int32_t cavaliers) {
    e.nbSoldats = soldats;
    e.nbCanons = canons;
    e.nbCavalerie = cavaliers;
}

void reglerPrix(etatPartie& e, std::int32_t soldat, std::int32_t canon, std::int32_t cavalier) {
    e.prixSoldat = soldat;
    e.prixCanon = canon;
    e.prixCavalerie = cavalier;
}

// The failure is not fatal: the end of turn runs on, and a second defeat would be reported too.
void sansDefaite(const std::string& cause) { ADD_FAILURE() << "défaite : " << cause; }
