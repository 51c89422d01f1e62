// The console's line input: keys edited by the console itself, or lines of bytes from a pipe.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/GestionEcran.h"
#include "console/aide.h"
#include "console/decodeurTouches.h"
#include "console/editeur.h"
#include "console/plateforme.h"
#include "console/session.h"

namespace {

passageDesLignes& passage() {
    static passageDesLignes p;
    return p;
}

// A line of a pipe or a file, up to its LF, as the bytes are: a CR before the LF is dropped
// unless the line was cut at its cap. The last line may lack its LF. A chunk of many lines is
// taken from where the last line ended, and leaves the input once all of it is taken.
std::string lireLigneBrute() {
    etatConsole& e = console();
    std::size_t& pris = e.touches.pris;
    std::string ligne;
    bool tronquee = false;
    for (;;) {
        const std::size_t fin = e.saisie.find('\n', pris);
        const bool entiere = fin != std::string::npos;
        const std::size_t prendre = (entiere ? fin : e.saisie.size()) - pris;
        const std::size_t place = longueurMaxLigne - ligne.size();
        ligne.append(e.saisie, pris, std::min(prendre, place));
        tronquee = tronquee || prendre > place;
        pris += prendre + (entiere ? 1 : 0);
        if (pris == e.saisie.size()) {
            e.saisie.clear();
            pris = 0;
        }
        if (entiere) {
            if (!tronquee && !ligne.empty() && ligne.back() == '\r') {
                ligne.pop_back();
            }
            return ligne;
        }
        if (e.finDeLEntree) {
            if (ligne.empty()) {
                arreterLaLecture(plateforme().messageFinDeLEntree);
            }
            return ligne;
        }
        attendreSaisie(-1);
    }
}

// A line typed on the console: edited and echoed at the prompt as the keys come.
std::string lireLigneTapee(const std::function<std::vector<pageAide>()>& aide, typeLecture pour) {
    etatConsole& e = console();
    ligneEditee ligne = commencerLigne(e.jeu);
    // A wait for Enter offers no help.
    ligne.aide = pour == typeLecture::choix && static_cast<bool>(aide);
    // What the player typed so far shows before the next keys are awaited.
    const auto montrerEcho = [&ligne, &e] {
        dessinerEcho(ligne, e.jeu);
        direSaisie(ligne.octets);
        envoyerEcran(genreEnvoi::echo);
    };
    for (;;) {
        const std::optional<touche> lue = toucheSuivante(montrerEcho);
        const issueEdition issue = lue ? editerLigne(ligne, *lue) : issueEdition::aSuivre;
        if (issue == issueEdition::aide) {
            // Over the screen as the read found it; then the same read goes on, its line empty.
            viderLigne(ligne);
            dessinerEcho(ligne, e.jeu);
            if (!montrerAide(aide())) {
                arreterLaLecture(plateforme().messageFinDeLEntree);
            }
            envoyerEcran(genreEnvoi::lecture);
            continue;
        }
        if (issue == issueEdition::finEntree || (!lue && ligne.octets.empty())) {
            dessinerEcho(ligne, e.jeu);
            arreterLaLecture(plateforme().messageFinDeLEntree);
        }
        if (issue == issueEdition::finie || !lue) {
            // The line as typed, in the grid before the game takes it: a game watched again
            // may end on it.
            dessinerEcho(ligne, e.jeu);
            break;
        }
    }
    // The game's own line in place of the one typed, echoed as if typed: a game watched again.
    if (passage()) {
        remplacerLigne(ligne, passage()(pour, ligne.octets));
        dessinerEcho(ligne, e.jeu);
    }
    std::string tapee = finirLigne(ligne, e.jeu);
    finirSaisie(tapee);
    return tapee;
}

}  // namespace

void fairePasserLesLignes(passageDesLignes p) { passage() = std::move(p); }

std::string lireLigne(typeLecture pour) {
    console().recit.lecture = pour;
    // The help offered is this read's only.
    const std::function<std::vector<pageAide>()> aide = std::exchange(console().aide, {});
    // The screen sent with the cursor shown at the prompt, before the player types.
    console().jeu.curseurVisible = true;
    envoyerEcran(genreEnvoi::lecture);
    attendreTailleSuffisante();
    if (plateforme().clavier) {
        return lireLigneTapee(aide, pour);
    }
    std::string ligne = lireLigneBrute();
    if (passage()) {
        ligne = passage()(pour, std::move(ligne));
    }
    finirSaisie(ligne);
    return ligne;
}
