// The real program in a real terminal: tmux with a window of 120 columns by 31 rows.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "console/GestionEcran.h"
#include "ecransAttendus.h"
#include "maquette.h"
#include "processus.h"
#include "tmux.h"

namespace {

// The banner as the program prints it without a terminal: its first eight lines.
std::vector<std::string> banniereEnTexte() {
    Lancement l;
    l.debut = "2\n";
    const Resultat r = lancer(l);
    std::istringstream flux(r.sortie);
    std::vector<std::string> lignes;
    std::string ligne;
    while (lignes.size() < 8 && std::getline(flux, ligne)) {
        lignes.push_back(ligne);
    }
    return lignes;
}

TEST(Terminal, LeTitreOccupeSesCellulesEnBlancSurNoir) {
    Tmux t;
    const std::unique_ptr<EcranVirtuel> e = t.attendreEcran(titrePret);

    EXPECT_TRUE(textesEn(*e, textesDuTitre));
    for (const TexteEnPlace& attendu : textesDuTitre) {
        for (int i = 0; i < static_cast<int>(nombreCaracteres(attendu.texte)); ++i) {
            if (e->caractere(attendu.x + i, attendu.y) != " ") {
                EXPECT_EQ(e->couleurTexte(attendu.x + i, attendu.y), 15);
                EXPECT_EQ(e->couleurFond(attendu.x + i, attendu.y), 0);
            }
        }
    }
    EXPECT_TRUE(cadreEn(*e, 1, 11, 117, 20, glyphesSimples));
    EXPECT_TRUE(cadreEn(*e, 8, 22, 44, 25, glyphesDoubles));
    // Both frames are white on black, their inside included.
    for (int y = 11; y <= 20; ++y) {
        for (int x = 1; x <= 117; ++x) {
            EXPECT_EQ(e->couleurFond(x, y), 0) << "(" << x << ", " << y << ")";
        }
        EXPECT_EQ(e->couleurTexte(1, y), 15);
        EXPECT_EQ(e->couleurTexte(117, y), 15);
        EXPECT_EQ(e->caractere(0, y), " ");
        EXPECT_EQ(e->caractere(118, y), " ");
    }
    EXPECT_EQ(e->couleurTexte(8, 22), 15);
    EXPECT_EQ(e->couleurFond(44, 25), 0);

    // The banner: line k at column 5 of row k, the same eight lines as in plain text, all
    // of one length within the frame's width, drawn with the six allowed characters only.
    const std::vector<std::string> banniere = banniereEnTexte();
    ASSERT_EQ(banniere.size(), 8U);
    EXPECT_EQ(e->ligne(0), "");
    for (int k = 1; k <= 8; ++k) {
        const std::string& ligne = banniere[static_cast<std::size_t>(k - 1)];
        SCOPED_TRACE("ligne " + std::to_string(k) + " de la bannière");
        EXPECT_EQ(e->extrait(0, k, 5), "     ");
        EXPECT_NE(e->ligne(k), "");
        EXPECT_EQ(e->extrait(5, k, ligne.size()), ligne);
        EXPECT_EQ(ligne.size(), banniere[0].size());
        EXPECT_LE(ligne.size(), 107U);
        EXPECT_EQ(ligne.find_first_not_of("$/|\\_ "), std::string::npos) << ligne;
        for (std::size_t i = 0; i < ligne.size(); ++i) {
            if (ligne[i] != ' ') {
                EXPECT_EQ(e->couleurTexte(5 + static_cast<int>(i), k), 15);
                EXPECT_EQ(e->couleurFond(5 + static_cast<int>(i), k), 0);
            }
        }
    }
    for (const int vide : {9, 10, 21, 26, 27, 30}) {
        EXPECT_EQ(e->ligne(vide), "") << "ligne " << vide;
    }
    EXPECT_NE(banniere[0].find("$$"), std::string::npos);

    // The player types behind the prompt.
    EXPECT_EQ(t.curseurX(), 2);
    EXPECT_EQ(t.curseurY(), 29);
    EXPECT_TRUE(t.curseurVisible());
}

TEST(Terminal, LeTitreSAfficheEtDeuxQuitteAvecLeStatutZero) {
    Tmux t;
    const std::unique_ptr<EcranVirtuel> e = t.attendreEcran(titrePret);
    EXPECT_TRUE(texteEn(*e, 10, 23, "1 - Débuter une nouvelle partie"));
    EXPECT_EQ(e->ligne(28), "Choix :");
    t.taper("2");
    EXPECT_EQ(t.attendreFin(), 0);
}

}  // namespace
