// The title screen: the banner, the story in brief, a new game or the way out.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/GestionEcran.h"
#include "display/supplements.h"
#include "game/aide.h"
#include "game/principal.h"
#include "game/sauvegarde.h"

namespace {

// "Orvonia 0" in large letters, eight rows of the same length.
constexpr std::array<std::string_view, 8> banniere = {
    R"(  /$$$$$$                                                /$$                    /$$$$$$ )",
    R"( /$$__  $$                                              |__/                   /$$$_  $$)",
    R"(| $$  \ $$   /$$$$$$   /$$    /$$   /$$$$$$   /$$$$$$$   /$$    /$$$$$$       | $$$$\ $$)",
    R"(| $$  | $$  /$$__  $$ |  $$  /$$/  /$$__  $$ | $$__  $$ | $$   |____  $$      | $$ $$ $$)",
    R"(| $$  | $$ | $$  \__/  \  $$/$$/  | $$  \ $$ | $$  \ $$ | $$    /$$$$$$$      | $$\ $$$$)",
    R"(| $$  | $$ | $$         \  $$$/   | $$  | $$ | $$  | $$ | $$   /$$__  $$      | $$ \ $$$)",
    R"(|  $$$$$$/ | $$          \  $$/   |  $$$$$$/ | $$  | $$ | $$  |  $$$$$$$      |  $$$$$$/)",
    R"( \______/  |__/           \__/     \______/  |__/  |__/ |__/   \_______/       \______/ )",
};

// The kept game, as the title names it.
std::string partieDe(const etatPartie& g) {
    return "la civilisation " + g.civil + ", au tour " + enChiffres(g.tour);
}

// The screen as described; with a kept game, its choice in the frame made one row taller,
// and what it is beside the frame.
void dessinerTitre(const etatPartie* gardee) {
    effacerEcran();
    Randomize();
    deplacerCurseurXY(5, 1);
    nommerDessin("Orvonia 0");
    for (std::size_t k = 0; k < banniere.size(); ++k) {
        texteA(5, static_cast<std::int32_t>(k + 1), banniere[k]);
    }
    dessinerCadreXY(1, 11, 117, 20, simple, White, Black);
    texteA(25, 12, "Bienvenue dans Orvonia 0 ! Un jeu qui se passe dans un univers irréel. ");
    texteA(55, 14, "En Bref : ");
    texteA(33, 16, "Vous vous réveillez dans la forêt, près d'une rivière.");
    texteA(3, 17,
           "Alors que vous ne vous savez plus qui vous êtes, vous entendez des cris. Vous voyez "
           "votre reflet dans la rivière,");
    texteA(17, 18,
           "vous êtes un chat !  Et les ennemis qui attaque les villages voisins sont des "
           "chiens !");
    texteA(7, 19,
           "Choisissez votre civilisation de chat et combattez ces chiens tout en prenant soin "
           "de votre civilisation.");
    dessinerCadreXY(8, 22, 44, gardee != nullptr ? 26 : 25, double_, White, Black);
    texteA(10, 23, "1 - Débuter une nouvelle partie");
    texteA(10, 24, "2 - Quitter");
    if (gardee != nullptr) {
        texteA(10, 25, "3 - Reprendre la partie");
        texteA(47, 25, "(" + partieDe(*gardee) + ")");
    } else if (!avisDuTitre().empty()) {
        texteA(10, 26, avisDuTitre());
        if (!avisDuTitreSuite().empty()) {
            texteA(10, 27, avisDuTitreSuite());
        }
    }
}

}  // namespace

void menu00(etatPartie& etat, const tablesJeu& tables) {
    const etatPartie* gardee = partieGardee();
    dessinerTitre(gardee);
    offrirAide(ecranAide::titre, tables);
    const std::string choix = demanderChoix(28);
    if (choix == "1") {
        if (gardee != nullptr) {
            // A kept game is given up only when the player says so.
            dessinerTitre(gardee);
            texteA(10, 27, "Abandonner la partie de " + partieDe(*gardee) + " ? 1 - Oui, 0 - Non");
            if (demanderChoix(28) != "1") {
                return;
            }
            oublierLaPartie();
        }
        nouvellePartie(etat, tables);
    } else if (choix == "2") {
        etat.jouer = false;
    } else if (choix == "3" && gardee != nullptr) {
        reprendreLaPartie(etat, tables);
    }
}
