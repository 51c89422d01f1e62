// The records' screen, from the title's "4": the table of the best games, and the charts of
// the one chosen by its rank, drawn again after each line until "0" goes back to the title.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/GestionEcran.h"
#include "display/supplements.h"
#include "game/aide.h"
#include "game/principal.h"
#include "game/records.h"

namespace {

// Shows the best games as a table, and one chart for each series of the game whose rank is
// `choisie`. The caller owns that rank and calls menuRecords in a loop: a call draws the screen,
// reads one line and may change the rank. dessinerRecords passes each series to dessinerCourbe,
// which turns figures into half rows with demiLignes.
constexpr std::int32_t colonneTableau = 9;
constexpr std::int32_t ligneEntete = 2;
constexpr std::int32_t hautCourbes = 16;
constexpr std::array<std::int32_t, nombreDeSeries> colonnesCourbes = {3, 41, 79};
constexpr std::array<std::string_view, nombreDeSeries> nomsSeries = {"Population", "Or", "Bonheur"};
constexpr std::array<std::uint8_t, nombreDeSeries> couleursSeries = {LightGreen, Yellow, LightCyan};
// Indexed by the half rows filled in a cell: none, the lower one, both.
constexpr std::array<std::string_view, 3> marches = {" ", "▄", "█"};

// How high a figure stands in its chart, in half rows, from the lower of 0 and its lowest
// (nothing) to its highest (every half row); anything above the bottom shows.
std::int32_t demiLignes(std::int32_t v, const extremesSerie& x) {
    const std::int64_t bas = std::min(0, x.bas);
    // At least one above the bottom, so a series that is all 0 does not divide by zero.
    const std::int64_t haut = std::max<std::int64_t>(x.haut, bas + 1);
    const std::int64_t pas = 2 * std::int64_t{hauteurCourbe};
    // Adding half the span rounds to the nearest. Supposing 6 rows, bas 0 and haut 100, a figure
    // of 52 gives (52 * 12 + 50) / 100 = 6 half rows, three full cells.
    std::int64_t h = ((v - bas) * pas + (haut - bas) / 2) / (haut - bas);
    // With those same numbers 3 gives 86 / 100 = 0, and is raised to 1 so that it shows.
    if (h == 0 && v > bas) {
        h = 1;
    }
    return static_cast<std::int32_t>(h);
}

// Needs at least one turn, since `points` is indexed without a check; dessinerRecords tests for
// that first.
void dessinerCourbe(const partieRecord& p, std::size_t serie) {
    const std::int32_t x0 = colonnesCourbes[serie];
    texteA(x0, hautCourbes - 1, nomsSeries[serie]);
    const std::vector<pointDuBilan>& points = p.partie.tours;
    couleurs(couleursSeries[serie], Black);
    for (std::int32_t rangee = 0; rangee < hauteurCourbe; ++rangee) {
        // The half rows that lie under this row: with 6 rows, 10 for the top one and 0 for the
        // bottom one.
        const std::int32_t dessous = 2 * (hauteurCourbe - 1 - rangee);
        std::string ligne;
        for (std::size_t c = 0; c < pointsParCourbe; ++c) {
            // Spreads the turns over a fixed width, repeating some when they are few and skipping
            // some when they are many. Were the width 30, with 10 turns, column 29 would read 290
            // / 30 = 9, the last index.
            const pointDuBilan& pt = points[c * points.size() / pointsParCourbe];
            const std::int32_t h = demiLignes(valeurDe(pt, serie), p.extremes[serie]);
            // With h = 5 and 4 half rows below, 1 is left: the half block.
            ligne += marches[static_cast<std::size_t>(std::clamp(h - dessous, 0, 2))];
        }
        texteA(x0, hautCourbes + rangee, ligne);
    }
    couleurs(White, Black);
    std::string axe;
    for (std::size_t c = 0; c < pointsParCourbe; ++c) {
        axe += bordsSimples[static_cast<std::size_t>(typeBords::H)];
    }
    texteA(x0, hautCourbes + hauteurCourbe, axe);
}

}  // namespace

// Takes the extremes kept with the record, not the columns drawn, so a peak the chart skips is
// still told. It stands outside the unnamed namespaces, so other files can call it.
std::string chiffresDeLaCourbe(const partieRecord& p, std::size_t serie) {
    const extremesSerie& x = p.extremes[serie];
    return std::string(nomsSeries[serie]) + " : au plus bas " + enChiffres(x.bas) + " au tour " +
           enChiffres(x.tourBas) + ", au plus haut " + enChiffres(x.haut) + " au tour " +
           enChiffres(x.tourHaut) + ".";
}

namespace {

void dessinerRecords(const std::vector<partieRecord>& liste, std::size_t choisie) {
    effacerEcran();
    dessinerCadreXY(1, 1, 117, 13, simple, White, Black);
    texteA(47, 1, " Les meilleures parties ");
    texteA(colonneTableau, ligneEntete, enteteDuTableau(blancInsecable));
    for (std::size_t k = 0; k < liste.size(); ++k) {
        couleurs(k + 1 == choisie ? Yellow : White, Black);
        texteA(colonneTableau, ligneEntete + 1 + static_cast<std::int32_t>(k),
               ligneDuTableau(k + 1, liste[k], blancInsecable));
    }
    couleurs(White, Black);
    dessinerCadreXY(1, 14, 117, 27, simple, White, Black);
    // Ranks count from 1. With no records, rank 1 fails this test and the lower frame stays empty.
    if (choisie >= 1 && choisie <= liste.size()) {
        const partieRecord& p = liste[choisie - 1];
        const bilanPartie& b = p.partie;
        texteA(3, 14,
               " Partie " + enChiffres(static_cast<std::int64_t>(choisie)) + " : " + b.civil +
                   ", " + b.ville + ", du tour " + enChiffres(b.premierTour) + " au tour " +
                   enChiffres(b.dernierTour) + ", " + finEnMots(b.fin) + " ");
        if (b.tours.empty()) {
            texteA(3, hautCourbes + 2, "Aucun tour n'a été joué : pas de courbe.");
        } else {
            for (std::size_t s = 0; s < nombreDeSeries; ++s) {
                dessinerCourbe(p, s);
                texteA(3, hautCourbes + hauteurCourbe + 1 + static_cast<std::int32_t>(s),
                       chiffresDeLaCourbe(p, s));
            }
        }
    }
    if (!liste.empty()) {
        const std::string rangs =
            liste.size() > 1 ? "1 à " + enChiffres(static_cast<std::int64_t>(liste.size())) : "1";
        texteA(2, 28, rangs + " - Les courbes de la partie de ce rang");
    }
    texteA(62, 28, "0 - Retour à l'écran titre");
}

}  // namespace

bool menuRecords(std::size_t& choisie, const tablesJeu& tables) {
    const std::vector<partieRecord>& liste = lesRecords();
    dessinerRecords(liste, choisie);
    offrirAide(ecranAide::records, tables);
    const std::string choix = demanderChoix(29);
    if (choix == "0") {
        return false;
    }
    // Compared as text, so nothing is parsed: a line that is no rank keeps `choisie`, and the true
    // returned has the same charts drawn again.
    for (std::size_t k = 1; k <= liste.size(); ++k) {
        if (choix == enChiffres(static_cast<std::int64_t>(k))) {
            choisie = k;
        }
    }
    return true;
}
