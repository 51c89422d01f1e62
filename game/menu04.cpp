// The combat screen: an enemy army raised against the player's, then a fight or a flight.
#include <array>
#include <cmath>

#include "console/GestionEcran.h"
#include "display/supplements.h"
#include "game/arithmetique.h"
#include "game/principal.h"

namespace {

std::string n(std::int64_t valeur) { return std::to_string(valeur); }

// One arm of the enemy, from the player's count n of that arm: a share of n at a small camp,
// up to `multiplicateur` times n at a large one.
std::int32_t leverArme(std::int32_t cbt, std::int32_t nombre, std::int32_t multiplicateur) {
    if (nombre <= 0) {
        return 0;
    }
    double effectif = 0;
    if (cbt == 1) {
        effectif = (Random(100) + 1) / 100.0 * nombre;
    } else if (cbt == 2) {
        const std::int32_t fois = Random(multiplicateur) + 1;
        effectif = fois * (Random(100) + 1) / 100.0 * nombre;
    }
    return borne(static_cast<std::int64_t>(std::trunc(effectif)));
}

// The dice of one arm's comparison; in the rows with two draws the left one comes first.
struct bareme {
    std::int32_t base1, a1, b1;  // n > 2e: base + R(a) + R(b)
    std::int32_t base2, a2, b2;  // n > e
    std::int32_t ecrase;         // 2n < e: -R(ecrase)
    std::int32_t domine;         // e <= 2n: -R(domine)
};

constexpr bareme baremeChats{15, 22, 22, 10, 19, 19, 6, 18};
constexpr bareme baremeCanons{20, 25, 25, 15, 22, 22, 8, 22};
constexpr bareme baremeCavaliers{16, 22, 23, 12, 20, 21, 7, 19};

std::int32_t score(std::int64_t joueur, std::int64_t ennemi, const bareme& b) {
    if (joueur > 2 * ennemi) {
        const std::int32_t premier = Random(b.a1);
        return b.base1 + premier + Random(b.b1);
    }
    if (joueur > ennemi) {
        const std::int32_t premier = Random(b.a2);
        return b.base2 + premier + Random(b.b2);
    }
    if (joueur == ennemi) {
        return Random(20);
    }
    if (2 * joueur < ennemi) {
        return -Random(b.ecrase);
    }
    return -Random(b.domine);
}

struct armee {
    std::int32_t soldats = 0;
    std::int32_t canons = 0;
    std::int32_t cavaliers = 0;
};

void dessiner(const etatPartie& e, const armee& ennemi) {
    afficherEnTete(e.civil, e.tour);
    texteA(40, 3, "              Combat !");
    texteA(40, 4, "_____________________________________");
    texteA(1, 6, "Listes de vos troupes diponibles :");
    texteA(0, 7, "_________________________________");
    texteA(4, 10, "    - Chats combattants disponibles : " + n(e.nbSoldats));
    texteA(4, 11, "    - Lances croquettes disponibles  : " + n(e.nbCanons));
    texteA(4, 12, "    - Chavaliers disponibles : " + n(e.nbCavalerie));
    texteA(2, 15, " Listes des troupes adverses :");
    texteA(2, 16, "_________________________________");
    texteA(2, 19, "    - Chats combattants disponibles : " + n(ennemi.soldats));
    texteA(2, 20, "    - Lances croquettes disponibles  : " + n(ennemi.canons));
    texteA(2, 21, "    - Chavaliers disponibles  : " + n(ennemi.cavaliers));
    texteA(2, 24, "Voulez-vous attaquer ?");
    texteA(2, 25, " 1 - Combattre");
    texteA(2, 26, " 2 - Fuir");
}

// How the battle ended, at (45, 26), what it cost or brought at (0, 28), then the wait.
void annoncerIssue(std::string_view issue, const std::string& detail) {
    deplacerCurseurXY(45, 26);
    ecrire(issue);
    deplacerCurseurXY(0, 28);
    ecrire(detail);
    attendreEntree();
}

void combattre(etatPartie& e, const armee& ennemi) {
    const std::int32_t varCbt1 = score(e.nbSoldats, ennemi.soldats, baremeChats);
    const std::int32_t varCbt2 = score(e.nbCanons, ennemi.canons, baremeCanons);
    const std::int32_t varCbt3 = score(e.nbCavalerie, ennemi.cavaliers, baremeCavaliers);
    const std::int32_t varCbtF = std::clamp((2 * (varCbt1 + varCbt2 + varCbt3)) / 3, 0, 100);
    const std::int32_t tirage = Random(100) + 1;
    deplacerCurseurXY(50, 24);
    ecrire("Chance de victoire : " + n(varCbtF) + "%");
    if (tirage <= varCbtF) {
        const std::int32_t winGold = Random(150) + 50;
        e.orDispo = borne(std::int64_t{e.orDispo} + winGold);
        annoncerIssue("Vous avez vaincus l'armée adverse !",
                      "Vous gagnez " + n(winGold) +
                          " Or et profitez du matériel ennemie pour guérir vos troupes !");
    } else {
        const std::int32_t perte = e.orDispo / 10;
        e.orDispo -= perte;
        annoncerIssue(
            "L'armée adverse vous a décimé !",
            "L'armée adverse vous dérobe " + n(perte) + " Or et décide d'épargner vos troupes !");
    }
}

void fuir(etatPartie& e) {
    const std::int32_t perte = e.orDispo / 20;
    e.orDispo -= perte;
    annoncerIssue(
        "Vous partez discrètement...",
        "Un Ninchat ennemi s'est infiltré parmis vos troupes et vous dérobe " + n(perte) + " Or !");
}

}  // namespace

void menu04(std::int32_t cbt, etatPartie& etat, const tablesJeu& tables) {
    effacerEcran();
    Randomize();
    etat.attack = 0;
    armee ennemi;
    ennemi.soldats = leverArme(cbt, etat.nbSoldats, 23);
    ennemi.canons = leverArme(cbt, etat.nbCanons, 3);
    ennemi.cavaliers = leverArme(cbt, etat.nbCavalerie, 8);
    for (std::int32_t* arme : {&ennemi.soldats, &ennemi.canons, &ennemi.cavaliers}) {
        if (*arme == 0) {
            *arme = Random(2) + 1;
        }
    }
    dessiner(etat, ennemi);
    const std::string choix = demanderChoix(29);
    if (choix == "1") {
        combattre(etat, ennemi);
        etat.menu = tables.menuList[menuGestionMilitaire];
    } else if (choix == "2") {
        fuir(etat);
        etat.menu = tables.menuList[menuGestionMilitaire];
    }
}
