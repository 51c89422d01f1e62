// The work-slot checks, the level check and the typewriter.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "console/GestionEcran.h"
#include "display/supplements.h"
#include "session.h"

namespace {

TEST(Emplacements, SeulLeTexteLibreExactDitQueRienNeTourne) {
    EXPECT_FALSE(checkConstruction("Pas de construction en cours"));
    EXPECT_TRUE(checkConstruction("Construction : "));
    EXPECT_TRUE(checkConstruction(""));
    EXPECT_TRUE(checkConstruction("Pas de construction en cours "));
    EXPECT_TRUE(checkConstruction("pas de construction en cours"));
    EXPECT_FALSE(checkRecherche("Pas de recherche en cours"));
    EXPECT_TRUE(checkRecherche("Soldes"));
    EXPECT_TRUE(checkRecherche(""));
}

TEST(Niveau, UnNiveauDeBatimentDePlusSeulementSousLeNiveauDeLaCivilisation) {
    EXPECT_FALSE(checkNivCOnstruction(3, 3));
    EXPECT_TRUE(checkNivCOnstruction(2, 3));
    EXPECT_FALSE(checkNivCOnstruction(4, 3));
    EXPECT_TRUE(checkNivCOnstruction(-1, 0));
}

TEST(Ecriture, UnCaractereEntierParEcritureEtUnePauseApresChacun) {
    Session s;
    effacerEcran();
    deplacerCurseurXY(4, 2);
    ecriture("aéb", 60);
    EXPECT_EQ(s.pauses, (std::vector<std::int32_t>{60, 60, 60}));
    // The screen before the text goes out first, then one write per character.
    ASSERT_EQ(s.ecritures.size(), 4U);
    EXPECT_EQ(s.ecritures[1].substr(s.ecritures[1].size() - 1), "a");
    EXPECT_EQ(s.ecritures[2], "é");
    EXPECT_EQ(s.ecritures[3], "b");
    EXPECT_EQ(s.ecran.extrait(4, 2, 3), "aéb");
    // No line end: the cursor stays right behind the text.
    EXPECT_EQ(s.ecran.curseurX(), 7);
    EXPECT_EQ(s.ecran.curseurY(), 2);
    // A typewriter character is never wrapped in a synchronized frame.
    for (std::size_t i = 1; i < s.ecritures.size(); ++i) {
        EXPECT_EQ(s.ecritures[i].find("\x1b[?2026"), std::string::npos);
    }
}

TEST(Ecriture, UnTexteVideNEcritRienEtNAttendPas) {
    Session s;
    ecriture("", 60);
    EXPECT_TRUE(s.pauses.empty());
    EXPECT_TRUE(s.ecritures.empty());
}

TEST(Ecriture, UnePauseNulleEnvoieQuandMemeChaqueCaractereASonTour) {
    Session s({}, false);
    ecriture("abc", 0);
    EXPECT_EQ(s.ecritures, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(s.pauses, (std::vector<std::int32_t>{0, 0, 0}));
}

}  // namespace
