// The capital's status panel, on rows 1 to 13 of the main menu and the buildings screen.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "console/GestionEcran.h"
#include "display/nomsBatiments.h"
#include "display/supplements.h"

namespace {

// The level the building under construction will reach (on 64 bits: no overflow).
std::int64_t niveauVise(const std::string& bConstruction,
                        const std::array<std::int32_t, nomsBatiments.size()>& niveaux) {
    // The position of the matching name picks the level, so niveaux must follow the order of
    // nomsBatiments. With "Mine" and levels {2, 4, ...}, the match at index 1 gives 5.
    for (std::size_t i = 0; i < nomsBatiments.size(); ++i) {
        if (bConstruction == nomsBatiments[i]) {
            return std::int64_t{niveaux[i]} + 1;
        }
    }
    // A name outside the list, the empty one included, counts as a building not yet built.
    return 1;
}

// The stocks inside their frame (columns 25 to 94): 15 blanks between them, fewer only when
// the figures would otherwise reach the frame.
std::string ligneDesStocks(std::int32_t bois, std::int32_t charbon, std::int32_t pierre) {
    const std::string b = "Bois : " + enChiffres(bois);
    const std::string c = "Charbon : " + enChiffres(charbon);
    const std::string p = "Pierre : " + enChiffres(pierre);
    // Both end columns count, which makes 70 places.
    constexpr std::size_t place = 94 - 25 + 1;
    constexpr std::size_t blancs = 15;
    const std::size_t textes = b.size() + c.size() + p.size();
    // Figures of 100 make 35 characters, and 35 + 30 fits in 70, so the gaps stay at 15.
    // Seven-digit figures make 47, and 47 + 30 does not fit: each gap becomes (70 - 47) / 2 = 11.
    // The inner min keeps the unsigned subtraction from wrapping round, and the max leaves at
    // least one blank.
    const std::size_t entre = textes + 2 * blancs <= place
                                  ? blancs
                                  : std::max<std::size_t>((place - std::min(place, textes)) / 2, 1);
    return b + std::string(entre, ' ') + c + std::string(entre, ' ') + p;
}

}  // namespace

// Draws the three frames, then writes each value at a fixed place over them. The two slot texts
// also steer the display: compared with their idle texts, they decide whether progress figures
// appear.
void showEtatCapitale(const std::string& civil, const std::string& ville,
                      const std::string& qConstruction, const std::string& bConstruction,
                      const std::string& qRecherche, std::int32_t tour, std::int32_t pop,
                      std::int32_t croissance, std::int32_t niv, std::int32_t food,
                      std::int32_t foodMax, std::int32_t foodPT, std::int32_t work,
                      std::int32_t workMax, std::int32_t workPT, std::int32_t ferme,
                      std::int32_t mine, std::int32_t carriere, std::int32_t caserne,
                      std::int32_t etable, std::int32_t marche, std::int32_t parc,
                      std::int32_t bibliotheque, std::int32_t orDispo, std::int32_t bonheur,
                      std::int32_t bois, std::int32_t charbon, std::int32_t pierre,
                      std::int32_t tourAvantFinRecherche) {
    dessinerCadreXY(0, 3, 119, 3, simple, White, Black);
    dessinerCadreXY(1, 5, 118, 10, simple, White, Black);
    dessinerCadreXY(23, 11, 95, 13, double_, White, Black);

    texteA(1, 1, "Civilisation : " + civil);
    texteA(3, 6, "Ville : " + ville);
    // Up to five digits fit from column 108; a sixth moves the text to 107.
    texteAuBordA(108, 1, "Tour : " + enChiffres(tour));
    texteA(108, 2, "Niveau : " + enChiffres(niv));
    texteA(3, 7, "Population : " + enChiffres(pop));
    texteA(50, 6, "Nourriture : " + enChiffres(food) + "/" + enChiffres(foodMax));
    // The net gain is on 64 bits: foodPT - pop must not overflow on extreme values.
    texteA(50, 7,
           "Nourriture par tour : " + enChiffres(foodPT) +
               (food >= foodMax ? std::string(" (Aucun stock)")
                                : " (Stock +" + enChiffres(std::int64_t{foodPT} - pop) + ")"));
    // Zero and negative values both read as no growth, so a countdown shown is at least 1.
    texteA(3, 9,
           croissance > 0 ? "Temps avant croissance : " + enChiffres(croissance)
                          : std::string("Aucune croissance"));
    texteA(90, 6, "Travail par tour : " + enChiffres(workPT));
    // qConstruction is the whole message when idle and the prefix of the building's name
    // otherwise.
    if (checkConstruction(qConstruction)) {
        // The braces must list the levels in the order of nomsBatiments: all are plain integers,
        // so a swap would compile and show another building's level.
        texteA(50, 9,
               qConstruction + bConstruction + " niveau " +
                   enChiffres(niveauVise(bConstruction, {ferme, mine, carriere, caserne, etable,
                                                         marche, parc, bibliotheque})));
        texteA(90, 9, "Travail accumulé : " + enChiffres(work) + "/" + enChiffres(workMax));
    } else {
        texteA(90, 7, qConstruction);
    }
    texteA(3, 8, "Or : " + enChiffres(orDispo));
    texteA(50, 8, "Bonheur : " + enChiffres(bonheur) + "%");
    // Without a library the idle text is shown whatever qRecherche holds, so this test comes
    // first.
    if (bibliotheque == 0) {
        texteA(90, 8, pasDeRecherche);
    } else if (checkRecherche(qRecherche)) {
        texteA(90, 8, qRecherche + " (" + enChiffres(tourAvantFinRecherche) + " trs)");
    } else {
        texteA(90, 8, qRecherche);
    }
    // Row 12 is the inside of the double frame, and column 25 is the start that ligneDesStocks
    // counts its room from.
    texteA(25, 12, ligneDesStocks(bois, charbon, pierre));
}
