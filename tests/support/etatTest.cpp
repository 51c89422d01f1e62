/*
 * Prepares and compares game states for tests: partieDonskoi builds a starting state from scripted
 * draws, reglerStocks adjusts it, and differences names what changed between two of them.
 */
#include "etatTest.h"

#include <gtest/gtest.h>

#include "session.h"

// A field missing from this list can differ unnoticed, so a new one must be added by hand. Each
// name is followed by a space: a change of turn and wood gives "tour bois ".
std::string differences(const etatPartie& a, const etatPartie& b) {
    std::string d;
    // Every field of the state, in its order.
#define CHAMP(f)         \
    if (!(a.f == b.f)) { \
        d += #f " ";     \
    }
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
    // Queued before nouvellePartie, which takes its draws from them.
    s.ajouterTirages({5, 10, 15});
    etatPartie e;
    nouvellePartie(e, t);
    // Set after nouvellePartie, so these values replace whatever it put there.
    e.civil = "Donskoi";
    e.ville = "Donskoier";
    e.menu = t.menuList[menu];
    e.jouer = true;
    return e;
}

// The order is wood, stone, coal, unlike Stocks, which has coal second; the types are equal, so a
// swap compiles silently.
void reglerStocks(etatPartie& e, std::int32_t bois, std::int32_t pierre, std::int32_t charbon) {
    e.bois = bois;
    e.pierre = pierre;
    e.charbon = charbon;
}

// The failure is recorded without stopping the test, which runs on after the handler returns.
void sansDefaite(const std::string& cause) { ADD_FAILURE() << "défaite : " << cause; }
