/*
 * Runs a screen over a copy of a starting state inside a scripted Session, then compares the
 * fields, the captured screens and the lines still queued with what is expected. The given state
 * is never modified, so expected states start from it. A screen is captured at each read, so the
 * size of `ecrans` tells how often input was taken.
 */
#include "reglesDesEcrans.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "console/GestionEcran.h"
#include "etatTest.h"
#include "maquette.h"
#include "session.h"

void verifierRetourAuMenuPrincipal(const etatPartie& depart, const ecranDeJeu& ecran,
                                   int rangeeMessage) {
    etatPartie e = depart;
    etatPartie attendu = depart;
    attendu.menu = "Principal";
    // A screen that waited for Enter would take the second line, leaving none and capturing two
    // screens.
    Session s({"0", "ligne suivante"});
    EXPECT_EQ(jouerJusquaLaFin([&] { ecran(e); }), "");
    EXPECT_EQ(differences(e, attendu), "");
    EXPECT_EQ(s.ecrans.size(), 1U);
    EXPECT_EQ(s.lignesRestantes(), 1U);  // no wait for Enter
    EXPECT_EQ(s.ecran.ligne(rangeeMessage), "");
}

void verifierLignesSansEffet(const etatPartie& depart, const ecranDeJeu& ecran,
                             const std::vector<std::string>& lignes, int rangeeMessage) {
    for (const std::string& ligne : lignes) {
        SCOPED_TRACE("\"" + ligne + "\"");
        etatPartie e = depart;
        Session s({ligne});
        jouerExactement(s, [&] { ecran(e); });
        EXPECT_EQ(differences(e, depart), "");
        EXPECT_EQ(s.ecrans.size(), 1U);
        EXPECT_EQ(s.ecran.ligne(rangeeMessage), "");
    }
}

void verifierOrdreRefuse(const etatPartie& depart, const ecranDeJeu& ecran,
                         const std::string& option, int x, int y, const std::string& message) {
    etatPartie e = depart;
    Session s({option, "Entrée"});
    jouerExactement(s, [&] { ecran(e); });
    EXPECT_EQ(differences(e, depart), "");
    ASSERT_EQ(s.ecrans.size(), 2U);
    // With 120 columns and x = 100, `place` is 20: a message of 25 characters puts 5 on the next
    // row, cursor at column 5. At exactly 20 the cursor is expected at column 120, still on row y.
    const int place = EcranVirtuel::colonnes - x;
    const int longueur = static_cast<int>(nombreCaracteres(message));
    const auto coupure = static_cast<std::size_t>(place);
    // The first capture precedes the typing of the option, so its echo is added here.
    auto attendu =
        avecSaisie(avecMessage(s.ecrans[0], x, y, caracteres(message, 0, coupure)), option);
    if (const std::string suite = caracteres(message, coupure); !suite.empty()) {
        attendu.at(static_cast<std::size_t>(y) + 1) = suite;
    }
    EXPECT_TRUE(rangeesEgales(attendu, rangees(s.ecrans[1])));
    EXPECT_EQ(s.ecran.curseurX(), longueur <= place ? x + longueur : longueur - place);
    EXPECT_EQ(s.ecran.curseurY(), longueur <= place ? y : y + 1);
}
