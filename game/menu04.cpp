// The combat screen: an enemy army raised against the player's, then a fight or a flight.
#include <cstdint>
#include <string>

#include "console/GestionEcran.h"
#include "display/supplements.h"
#include "game/aide.h"
#include "game/combat.h"
#include "game/journal.h"
#include "game/principal.h"

namespace {

// Raises an enemy army against the player's and settles the meeting by a fight or a flight. menu04
// shows both sides and reads one line; combattre or fuir then gives the gold at stake,
// annoncerIssue tells it and waits, and the military screen is selected. Any other line leaves
// etat.menu alone, and calling menu04 again raises an army anew.
void dessiner(const etatPartie& e, const armee& ennemi) {
    afficherEnTete(e.civil, e.tour);
    texteA(40, 3, "              Combat !");
    texteA(40, 4, "_____________________________________");
    texteA(1, 6, "Listes de vos troupes diponibles :");
    texteA(0, 7, "_________________________________");
    texteA(4, 10, "    - Chats combattants disponibles : " + enChiffres(e.nbSoldats));
    texteA(4, 11, "    - Lances croquettes disponibles  : " + enChiffres(e.nbCanons));
    texteA(4, 12, "    - Chavaliers disponibles : " + enChiffres(e.nbCavalerie));
    texteA(2, 15, " Listes des troupes adverses :");
    texteA(2, 16, "_________________________________");
    texteA(2, 19, "    - Chats combattants disponibles : " + enChiffres(ennemi.soldats));
    texteA(2, 20, "    - Lances croquettes disponibles  : " + enChiffres(ennemi.canons));
    texteA(2, 21, "    - Chavaliers disponibles  : " + enChiffres(ennemi.cavaliers));
    texteA(2, 24, "Voulez-vous attaquer ?");
    texteA(2, 25, " 1 - Combattre");
    texteA(2, 26, " 2 - Fuir");
}

// How the battle ended at row 26, what it cost or brought at (0, 28), then the wait.
void annoncerIssue(const texteIssue& t, std::int32_t orDeLIssue) {
    deplacerCurseurXY(t.issue.colonne, 26);
    ecrire(t.issue.texte);
    deplacerCurseurXY(0, 28);
    ecrire(std::string(t.avantOr) + enChiffres(orDeLIssue) + std::string(t.apresOr));
    attendreEntree();
}

}  // namespace

void menu04(std::int32_t cbt, etatPartie& etat, const tablesJeu& tables) {
    effacerEcran();
    // Comes before leverArmee and combattre, so that whatever they draw at random follows this
    // call.
    Randomize(typeGraine::memePartie);
    // Cleared on entry, before the choice is read, so even an unknown line uses up the order.
    etat.attack = 0;
    // Raised once from the troops held before the fight and const, so the army shown is the one
    // fought.
    const armee ennemi = leverArmee(cbt, {etat.nbSoldats, etat.nbCanons, etat.nbCavalerie});
    dessiner(etat, ennemi);
    offrirAide(ecranAide::combat, tables);
    const std::string choix = demanderChoix(29);
    if (choix == "1") {
        const issueCombat issue = combattre(etat, ennemi);
        // Noted before annoncerIssue waits for Enter; the same result feeds the journal and the
        // screen, so both give the same gold.
        noterBataille(etat.tour, issue.victoire, issue.orGagneOuPerdu);
        deplacerCurseurXY(chanceDeVictoire.colonne, 24);
        ecrire(std::string(chanceDeVictoire.texte) + enChiffres(issue.chance) + "%");
        annoncerIssue(issue.victoire ? texteVictoire : texteDefaite, issue.orGagneOuPerdu);
        etat.menu = tables.menuList[menuGestionMilitaire];
    } else if (choix == "2") {
        // A flight is not noted as a battle; what fuir returns is the gold announced.
        annoncerIssue(texteFuite, fuir(etat));
        etat.menu = tables.menuList[menuGestionMilitaire];
    }
}
