// The title screen: the banner, the story in brief, a new game or the way out.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/GestionEcran.h"
#include "console/utf8.h"
#include "display/supplements.h"
#include "game/aide.h"
#include "game/journal.h"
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

// The end of a path that keeps its last `place` characters, "..." standing for its start.
std::string finDuChemin(const std::string& c, std::size_t place) {
    std::size_t reste = nombreCaracteres(c);
    if (reste <= place) {
        return c;
    }
    std::size_t debut = 0;
    for (; reste + 3 > place; --reste) {
        debut += longueurCaractere(static_cast<unsigned char>(c[debut]));
    }
    return "..." + c.substr(debut);
}

// What the title tells about the storage: under the choices when they leave it room (no
// kept game, two rows), else beside their frame, where the rows of the described screen
// leave 71 columns up to the story's frame's edge. A path too long for its place keeps its end.
void dessinerAvis(bool gardee) {
    const std::vector<ligneAvis>& avis = avisDuTitre();
    const bool dessous = !gardee && avis.size() <= 2;
    const std::int32_t x = dessous ? 10 : 47;
    const std::int32_t y = dessous ? 26 : 22;
    const std::size_t place = dessous ? 108 : 71;
    for (std::size_t k = 0; k < avis.size(); ++k) {
        texteA(
            x, y + static_cast<std::int32_t>(k),
            avis[k].texte + finDuChemin(avis[k].chemin, place - nombreCaracteres(avis[k].texte)));
    }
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
    }
    dessinerAvis(gardee != nullptr);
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
            abandonnerLaPartie();
        }
        nouvellePartie(etat, tables);
        commencerJournal(graineDeLaPartie());
    } else if (choix == "2") {
        etat.jouer = false;
    } else if (choix == "3" && gardee != nullptr) {
        reprendreLaPartie(etat, tables);
    }
}
