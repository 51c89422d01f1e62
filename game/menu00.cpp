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
#include "game/records.h"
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

// The rows of the kept game's choice, and of the question before it is given up.
constexpr std::int32_t ligneReprendre = 25;
constexpr std::int32_t ligneQuestion = 27;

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

// What the title tells about the storage and the records: under the choices when they leave
// it room (neither a kept game nor the records, two rows), else beside their frame, where the
// rows of the described screen leave 71 columns up to the story's frame's edge, on the rows
// the kept game's own words beside its choice leave free. A path too long for its place keeps
// its end. `question`: the row under the frame is the question's, no notice goes there.
void dessinerAvis(bool gardee, bool records, bool question) {
    std::vector<ligneAvis> avis = avisDuTitre();
    for (const ligneAvis& l : avisDesRecords()) {
        avis.push_back(l);
    }
    const bool dessous = !gardee && !records && avis.size() <= 2;
    const std::int32_t x = dessous ? 10 : 47;
    const std::size_t place = dessous ? 108 : 71;
    std::int32_t y = dessous ? 26 : 22;
    for (const ligneAvis& l : avis) {
        if (gardee && y == ligneReprendre) {
            ++y;
        }
        if (question && y == ligneQuestion) {
            break;
        }
        texteA(x, y, l.texte + finDuChemin(l.chemin, place - nombreCaracteres(l.texte)));
        ++y;
    }
}

// The screen as described; with a kept game, its choice in the frame made one row taller,
// and what it is beside the frame; with the records, their choice under it, one row more.
void dessinerTitre(const etatPartie* gardee, bool records, bool question = false) {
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
    const std::int32_t bas = 25 + (gardee != nullptr ? 1 : 0) + (records ? 1 : 0);
    dessinerCadreXY(8, 22, 44, bas, double_, White, Black);
    texteA(10, 23, "1 - Débuter une nouvelle partie");
    texteA(10, 24, "2 - Quitter");
    if (gardee != nullptr) {
        texteA(10, ligneReprendre, "3 - Reprendre la partie");
        texteA(47, ligneReprendre, "(" + partieDe(*gardee) + ")");
    }
    if (records) {
        texteA(10, bas - 1, "4 - Les meilleures parties");
    }
    dessinerAvis(gardee != nullptr, records, question);
}

}  // namespace

void menu00(etatPartie& etat, const tablesJeu& tables) {
    const etatPartie* gardee = partieGardee();
    // After the kept game, whose reading may leave the folder read-only for the run.
    const bool records = !lesRecords().empty();
    dessinerTitre(gardee, records);
    offrirAide(ecranAide::titre, tables);
    const std::string choix = demanderChoix(28);
    if (choix == "1") {
        if (gardee != nullptr) {
            // A kept game is given up only when the player says so, under the title as it is
            // with that game alone: the row under its frame is the question's.
            dessinerTitre(gardee, false, true);
            texteA(10, ligneQuestion,
                   "Abandonner la partie de " + partieDe(*gardee) + " ? 1 - Oui, 0 - Non");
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
    } else if (choix == "4" && records) {
        // The first game's charts at first; "0" comes back to this title.
        std::size_t choisie = 1;
        while (menuRecords(choisie, tables)) {
        }
    }
}
