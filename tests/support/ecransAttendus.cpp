/*
 * Builds the expected texts that need computing or parameters, as lists of placed texts that
 * Maquette::textes can draw or textesEn can check against the emulator.
 */
#include "ecransAttendus.h"

std::vector<TexteEnPlace> textesDuChoixDeLaRace() {
    // Starting at column 1, the first 119 characters fill the row up to column 119; the rest
    // resumes at column 0 of the next row.
    return {{1, 3, caracteres(histoireDeLaRace, 0, 119)},
            {0, 4, caracteres(histoireDeLaRace, 119)},
            {45, 9, questionDeLaRace},
            {1, 13, refletDeLaRace},
            {3, 16, "1 - Vous n'avez pas de poils -> Le Donskoi"},
            {3, 17, "2 - Vous ressemblez à un mini Tigre -> Le Toyger"},
            {3, 18, "3 - Vous vous trouvez incroyablement grand -> Le Main coon"},
            {3, 19, "4 - Vous êtes disproporsionné(e) -> Le Munchkin"},
            {3, 20, "5 - Vous ressemblez à une mini panthère -> Le Bengal"},
            {0, 29, "Choix :"},
            {0, 30, "> "}};
}

std::string ligneDesStocks(const Stocks& s) {
    // The gaps are fixed, not the columns: going from 5 to 10 wood moves the coal and stone labels
    // one cell right.
    return "Bois : " + std::to_string(s.bois) +
           "               Charbon : " + std::to_string(s.charbon) +
           "               Pierre : " + std::to_string(s.pierre);
}

std::vector<TexteEnPlace> panneauNouvellePartie(const std::string& civil, const std::string& ville,
                                                const Stocks& s) {
    // Only the two names and the stocks vary; the other figures are written out, so a change to a
    // new game's starting values must be repeated here.
    return {{1, 1, "Civilisation : " + civil},
            {108, 1, "Tour : 1"},
            {108, 2, "Niveau : 1"},
            {3, 6, "Ville : " + ville},
            {3, 7, "Population : 1"},
            {3, 8, "Or : 100"},
            {3, 9, "Temps avant croissance : 30"},
            {50, 6, "Nourriture : 0/10"},
            {50, 7, "Nourriture par tour : 2 (Stock +1)"},
            {50, 8, "Bonheur : 100%"},
            {90, 6, "Travail par tour : 6"},
            {90, 7, "Pas de construction en cours"},
            {90, 8, "Pas de recherche en cours"},
            {25, 12, ligneDesStocks(s)}};
}
