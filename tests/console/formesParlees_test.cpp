// The spoken forms of the lines: screens' lines with their told form, and what is left as it
// is written.
#include "console/formesParlees.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

struct casParle {
    const char* ecrit;
    const char* dit;
};

// clang-format off
const casParle casParles[] = {
    // The signs a speech engine drops.
    {"Aide : « ? » au début d'une ligne", "Aide : « point d'interrogation » au début d'une ligne"},
    {"5 or par habitant par tour  = -1% de bonheur par tour",
     "5 or par habitant par tour  = moins 1% de bonheur par tour"},
    {"Or : -10 d'entretien (de +5 à -2)", "Or : moins 10 d'entretien (de +5 à moins 2)"},
    {"Nourriture : 84/120", "Nourriture : 84 sur 120"},
    {"Page 1/3", "Page 1 sur 3"},
    {"- Prix soldat : 10 -> 9", "- Prix soldat : de 10 à 9"},
    // The short units.
    {"Nombres de points de recrutements : 1 (1pt <=> 4food)",
     "Nombres de points de recrutements : 1 (1 point pour 4 nourriture)"},
    {"(nécessite 2pts et 50 pièces d'or) : 0", "(nécessite 2 points et 50 pièces d'or) : 0"},
    {"Soldes (10 trs)", "Soldes (10 tours)"},
    // A table of pairs, and a pair alone, which is no table.
    {"0 : 20 ; 1 : 30 ; 23 : 8000.", "pour 0 : 20 ; pour 1 : 30 ; pour 23 : 8000."},
    {"taux 1 : 1 or par habitant, bonheur +3 ; avec", "taux 1 : 1 or par habitant, bonheur +3 ; avec"},
    {"90 et plus : +5 ; 40 à 49 : 0 ; 21 à 39 : -1", "90 et plus : +5 ; 40 à 49 : 0 ; 21 à 39 : moins 1"},
    // What a speech engine says right stays as it is written.
    {"- Chats combattants disponibles : 1", "- Chats combattants disponibles : 1"},
    {"1 - Accéder à Donskoier", "1 - Accéder à Donskoier"},
    {"1 - Vous n'avez pas de poils -> Le Donskoi", "1 - Vous n'avez pas de poils -> Le Donskoi"},
    {"Nourriture par tour : 2 (Stock +1)", "Nourriture par tour : 2 (Stock +1)"},
    {"Voulez-vous attaquer ?", "Voulez-vous attaquer ?"},
    {"bois,pierre et charbon", "bois,pierre et charbon"},
    // Not from inside a word or a number.
    {"Casernes-2 ; 3ptsx ; 4food2", "Casernes-2 ; 3ptsx ; 4food2"},
    {"12/3/4", "12 sur 3/4"},
    {"", ""},
};
// clang-format on

TEST(FormesParlees, LesLignesDesEcransEtCeQuiEnEstDit) {
    for (const casParle& c : casParles) {
        EXPECT_EQ(enMotsParles(c.ecrit), c.dit) << c.ecrit;
    }
}

// Each told form keeps the numbers of its written one, and what it gives is said as it is.
TEST(FormesParlees, ChaqueFormeGardeSesNombresEtNeSeRelitPas) {
    for (const formeParlee& f : formesParlees) {
        EXPECT_EQ(std::count(f.ecrit.begin(), f.ecrit.end(), '#'),
                  std::count(f.dit.begin(), f.dit.end(), '#'))
            << f.ecrit;
        std::string exemple;
        int n = 1;
        for (const char c : f.ecrit) {
            exemple += c == '#' ? std::to_string(n++) : std::string(1, c);
        }
        if (f.enSerie) {
            exemple += " ; " + exemple;
        }
        const std::string dit = enMotsParles(exemple);
        EXPECT_NE(dit, exemple) << f.ecrit;
        EXPECT_EQ(enMotsParles(dit), dit) << f.ecrit;
    }
}

}  // namespace
