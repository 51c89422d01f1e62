// The defeat screen: the banner, the cause typed out, the wait, and the way back to the title.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "console/GestionEcran.h"
#include "ecransAttendus.h"
#include "game/principal.h"
#include "golden.h"
#include "maquette.h"
#include "session.h"

namespace {

const std::string dette{causeDette};
const std::string ligneDette = std::string(motifDeDefaite) + dette;

class Defaite : public ::testing::Test {
protected:
    void SetUp() override { couleurTexte(White); }
    Session s;
    const tablesJeu t = construireTables();
    std::string menu = "Principal";
};

TEST_F(Defaite, EcranDeReference) {
    s.ajouterLignes({""});
    perdu(dette, menu, t.menuList);
    ASSERT_EQ(s.ecrans.size(), 1U);
    verifierGolden("defaite_dette", s.ecrans[0]);
}

TEST_F(Defaite, LaBanniereEnColonne45PuisLeMotifTapeDepuis35_25) {
    // Enter never comes: the screen stays as the player sees it during the wait.
    EXPECT_NE(jouerJusquaLaFin([&] { perdu(dette, menu, t.menuList); }), "");
    for (std::size_t k = 0; k < banniereDeDefaite.size(); ++k) {
        ASSERT_EQ(banniereDeDefaite[k].size(), 31U);
        const int y = 10 + static_cast<int>(k);
        EXPECT_EQ(s.ecran.extrait(44, y, 32), " " + banniereDeDefaite[k]) << y;
        // Trailing blanks of the banner are written, nothing after them.
        EXPECT_EQ(s.ecran.ligne(y),
                  std::string(45, ' ') + banniereDeDefaite[k].substr(
                                             0, banniereDeDefaite[k].find_last_not_of(' ') + 1));
    }
    EXPECT_EQ(s.ecran.ligne(9), "");
    EXPECT_EQ(s.ecran.ligne(16), "");
    EXPECT_EQ(s.ecran.ligne(25), std::string(35, ' ') + ligneDette);
    // No line end and no prompt: the cursor waits right behind the cause.
    EXPECT_EQ(s.ecran.curseurX(), 35 + static_cast<int>(nombreCaracteres(ligneDette)));
    EXPECT_EQ(s.ecran.curseurY(), 25);
    for (int y = 0; y < EcranVirtuel::lignes; ++y) {
        if (y != 25 && (y < 10 || y > 15)) {
            EXPECT_EQ(s.ecran.ligne(y), "") << y;
        }
    }
    EXPECT_TRUE(blancSurNoir(s.ecran));
    EXPECT_EQ(menu, "Principal");
}

TEST(DefaiteRythme, LesPausesDeLaBanniereEtDuMotif) {
    // On a pipe each write is only text: the banner line by line, then the typewriter.
    Session s({""}, false);
    std::string menu = "Principal";
    perdu(dette, menu, construireTables().menuList);
    std::vector<std::int32_t> attendues = {80, 80, 80, 80, 80, 1000};
    attendues.insert(attendues.end(), nombreCaracteres(ligneDette), 60);
    EXPECT_EQ(s.pauses, attendues);
    // Each banner line reaches the console before its pause, the next one after it.
    std::vector<std::string> attendus;
    attendus.reserve(banniereDeDefaite.size() + ligneDette.size());
    for (const std::string& ligne : banniereDeDefaite) {
        attendus.push_back(ligne + "\n");
    }
    // Then the cause, one whole character per write: the "é" is never cut in two.
    for (std::size_t i = 0; i < ligneDette.size();) {
        const std::size_t n = longueurCaractere(static_cast<unsigned char>(ligneDette[i]));
        attendus.push_back(ligneDette.substr(i, n));
        i += n;
    }
    EXPECT_EQ(s.ecritures, attendus);
    EXPECT_EQ(menu, "Initial");
}

TEST_F(Defaite, ToutesLignesTermineLAttenteEtMenentAuTitre) {
    const std::vector<std::string> lignes = {"", "1", "du texte", "0"};
    for (const std::string& l : lignes) {
        menu = "Principal";
        s.ajouterLignes({l});
        perdu(std::string(causeTravailleurs), menu, t.menuList);
        EXPECT_EQ(menu, "Initial") << "« " << l << " »";
        EXPECT_EQ(s.lignesRestantes(), 0U) << "« " << l << " »";
    }
}

TEST_F(Defaite, ChaqueMotifSurSaLigne) {
    const std::vector<std::string> causes = {dette, std::string(causeTravailleurs),
                                             std::string(causeDepression)};
    for (const std::string& cause : causes) {
        EXPECT_NE(jouerJusquaLaFin([&] { perdu(cause, menu, t.menuList); }), "");
        EXPECT_EQ(s.ecran.ligne(25), std::string(35, ' ') + "    Motif de la défaite : " + cause);
    }
}

}  // namespace
