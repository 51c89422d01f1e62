// The choice of breed: the typed-out story, five cats, and who the player turns out to be.
#include <string>

#include "console/GestionEcran.h"
#include "display/supplements.h"
#include "game/aide.h"
#include "game/principal.h"
#include "game/races.h"

// Tells the story at typing pace, offers the cats, then looks the answer up among the races. A
// match sets the civilisation and its town, shows the race's message and moves to the main menu.
// Without a match the state stays as it was.
void menu05(etatPartie& etat, const tablesJeu& tables) {
    const std::string phrase1 =
        "Vous avez perdu la mémoire, vous vous demandez ce qu'il vous arrive alors que des "
        "chiens sauvages sont sur le point de vous attaquez... Une voix dans votre tête vous "
        "dit...";
    // Not const like its neighbours, because it later carries the message of the chosen race.
    std::string phrase2 = "Vous êtes un chat, mais lequel ? ";
    const std::string phrase3 = "Vous voyez votre reflet dans la rivière :";

    effacerEcran();
    deplacerCurseurXY(1, 3);
    ecriture(phrase1, 60);
    attendre(1000);
    dessinerCadreXY(44, 8, 80, 10, double_, White, Black);
    deplacerCurseurXY(45, 9);
    ecriture(phrase2, 60);
    attendre(1000);
    deplacerCurseurXY(1, 13);
    ecriture(phrase3, 80);
    attendre(200);
    texteA(3, 16, "1 - Vous n'avez pas de poils -> Le Donskoi");
    texteA(3, 17, "2 - Vous ressemblez à un mini Tigre -> Le Toyger");
    texteA(3, 18, "3 - Vous vous trouvez incroyablement grand -> Le Main coon");
    texteA(3, 19, "4 - Vous êtes disproporsionné(e) -> Le Munchkin");
    texteA(3, 20, "5 - Vous ressemblez à une mini panthère -> Le Bengal");
    offrirAide(ecranAide::race, tables);
    const std::string choix = demanderChoix(29);
    // Cleared before the lookup, so a match draws its frame on an empty screen.
    effacerEcran();

    for (const race& r : races) {
        // The lines offered above are written out by hand, so their numbers must agree with the
        // options in races.
        if (choix != r.option) {
            continue;
        }
        etat.civil = r.civil;
        etat.ville = r.ville;
        phrase2 = r.message;
        dessinerCadreXY(9, 11, 110, 15, double_, White, Black);
        deplacerCurseurXY(17, 13);
        ecriture(phrase2, 60);
        deplacerCurseurXY(0, 29);
        ecrire(taperEntree);
        attendreEntree();
        // Set last, after Enter, so the message has been read before the main menu replaces it.
        etat.menu = tables.menuList[menuPrincipal];
        return;
    }
    // Any other line: nothing is set and the story is told again on the blank screen.
}
