// The help in the real program, in tmux: "?" and F1 at the title's prompt, a page turned, and
// the screen given back as it was, cell for cell, cursor included.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "ecranVirtuel.h"
#include "tmux.h"

namespace {

// The screen as it was, cell for cell, the cursor where it was.
bool commeAvant(const EcranVirtuel& avant, const EcranVirtuel& e) {
    return memesCellules(avant, e) && e.curseurX() == avant.curseurX() &&
           e.curseurY() == avant.curseurY();
}

TEST(AideDansLeTerminal, PointDInterrogationEtF1SurLeTitrePuisLEcranRevient) {
    const Tmux t;
    t.attendreTexte("2 - Quitter");
    const std::unique_ptr<EcranVirtuel> avant = t.ecran();

    t.saisir("?");
    t.attendreTexte("Aide : l'écran titre");
    t.saisir("0");
    t.attendreEcran([&](const EcranVirtuel& e) { return commeAvant(*avant, e); });

    t.touche("F1");
    t.attendreTexte("Page 1/3");
    t.touche("Enter");
    t.attendreTexte("Page 2/3");
    t.touche("Escape");
    t.attendreEcran([&](const EcranVirtuel& e) { return commeAvant(*avant, e); });
    EXPECT_TRUE(t.curseurVisible());

    // The same read goes on: the title's "2" still quits.
    t.taper("2");
    EXPECT_EQ(t.attendreFin(), 0);
}

// Told in lines, the help's key is said once before the first screen, and the help is lines.
TEST(AideDansLeTerminal, EnLignesLaToucheEstDiteAvantLePremierEcran) {
    const std::string script = "/tmp/orvo-aide-" + std::to_string(::getpid()) + ".sh";
    std::ofstream(script) << "#!/bin/sh\nexec '" << ORVO_BINAIRE << "' --lecteur-ecran\n";
    ::chmod(script.c_str(), 0700);
    {
        const Tmux t(script);
        t.attendreTexte("Choix :");
        EXPECT_EQ(t.ecran()->ligne(0),
                  "Aide : « point d'interrogation » au début d'une ligne, sur chaque écran qui "
                  "attend un choix.");
        EXPECT_EQ(t.ecran()->ligne(1), "Orvonia 0");
        t.saisir("?");
        t.attendreTexte("Entrée : page suivante - 0 ou Échap : retour au jeu");
        t.saisir("0");
        t.taper("2");
        EXPECT_EQ(t.attendreFin(), 0);
    }
    std::remove(script.c_str());
}

}  // namespace
