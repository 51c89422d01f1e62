// The chronicle of a game: written when a game ends, in the data folder's chroniques/, never
// over another; played again by --revoir to the same screens, cell by cell; and a game killed
// and resumed keeps its chronicle whole, its lines before the stop with it.
#include "game/chronique.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "console/GestionEcran.h"
#include "console/stockage.h"
#include "console/tirages.h"
#include "game/journal.h"
#include "game/principal.h"
#include "game/revoir.h"
#include "game/sauvegarde.h"
#include "partieOuverte.h"
#include "session.h"

namespace {

const tablesJeu t = construireTables();

// A game drawn from one seed, and the chronicles it leaves.
struct Partie : PartieOuverte {
    using PartieOuverte::PartieOuverte;

    // The chronicles written, by name.
    std::map<std::string, std::string> chroniques() const {
        std::map<std::string, std::string> c;
        for (const auto& [nom, octets] : s.disque.entrees) {
            if (nom.starts_with("chroniques/") && octets) {
                c.emplace(nom, *octets);
            }
        }
        return c;
    }

    // The chronicle of the game that the lines began with: its lines are the first ones typed.
    std::string premiere(const std::vector<std::string>& lignes) const {
        for (const auto& [nom, texte] : chroniques()) {
            const std::vector<ligneJouee> l = lireChronique(texte, "1.0.0").lignes;
            bool memes = !l.empty() && l.size() <= lignes.size();
            for (std::size_t k = 0; memes && k < l.size(); ++k) {
                memes = l[k].texte == lignes[k];
            }
            if (memes) {
                return texte;
            }
        }
        return {};
    }
};

// Lines a player could type anywhere: any digit or an empty line is an answer on every
// screen, and a wait for Enter takes any line. Ends of turn most often, so that the capital
// grows; "0" often enough to come back from each screen, and to end the game.
std::vector<std::string> lignesAuHasard(std::uint32_t graine, std::size_t combien) {
    std::mt19937 g(graine);
    std::vector<std::string> l = {"1", "3"};  // a new game of Main Coons
    const std::vector<std::string> choix = {"1", "2", "3", "4", "5", "6", "7", "8", ""};
    for (std::size_t k = 0; k < combien; ++k) {
        const auto de = static_cast<std::uint32_t>(g() % 100);
        l.push_back(de < 45 ? "9" : de < 53 ? "0" : choix[g() % choix.size()]);
    }
    return l;
}

// The chronicle watched again, Enter pressed for each of its lines: the screen at each read,
// and the one after its last line.
std::vector<std::string> revoir(const std::string& chronique, std::size_t lectures) {
    Partie p(std::vector<std::string>(lectures, ""), 0, false);
    static_cast<void>(jouerJusquaLaFin([&] { revoirChronique(chronique); }));
    EXPECT_FALSE(partieRevue());
    EXPECT_TRUE(p.s.disque.entrees.empty()) << "revoir a écrit dans le dossier";
    // The screen that waits after the last line, as the terminal shows it.
    std::vector<std::string> ecrans = p.s.ecrans;
    ecrans.push_back(p.s.ecran.texte());
    return ecrans;
}

// A chronicle's text but for what differs between two runs of the same game: its date, the
// mark of a stop, the check.
std::string sansLaDate(const std::string& c) {
    std::string r;
    for (std::size_t debut = 0; debut < c.size();) {
        const std::size_t fin = c.find('\n', debut);
        const std::string_view l = std::string_view(c).substr(debut, fin - debut + 1);
        if (!l.starts_with("Date de la fin") && !l.starts_with("~ partie arrêtée") &&
            !l.starts_with("contrôle = ")) {
            r += l;
        }
        debut = fin + 1;
    }
    return r;
}

TEST(Chronique, UnePartieFinieLaisseSaChroniqueQuiLaRejoueEcranParEcran) {
    for (const std::uint32_t graine : {3U, 17U, 2024U, 99991U}) {
        SCOPED_TRACE("graine " + std::to_string(graine));
        const std::vector<std::string> lignes = lignesAuHasard(graine, 400);
        Partie p(lignes, graine);
        p.jouer();
        const std::map<std::string, std::string> c = p.chroniques();
        const std::string premiere = p.premiere(lignes);
        ASSERT_FALSE(premiere.empty()) << "aucune chronique de la première partie";
        ASSERT_EQ(refusDeLaChronique(premiere), "") << premiere;
        EXPECT_NE(premiere.find("Civilisation : Main Coon\nCapitale : MainCooner\nGraine : " +
                                std::to_string(graine) + "\n"),
                  std::string::npos)
            << premiere;
        // Each game its own file, named by its end and its breed.
        for (const auto& [nom, texte] : c) {
            if (texte == premiere) {
                EXPECT_TRUE(nom.ends_with("_Main-Coon.txt") || nom.ends_with("_Main-Coon-2.txt"))
                    << nom;
            }
        }
        // The screens at each line read: the title, then one for each line the chronicle holds;
        // played again, the same, cell by cell, and the screen after the last one too.
        const std::size_t n = lireChronique(premiere, "1.0.0").lignes.size();
        const std::vector<std::string> revus = revoir(premiere, n);
        ASSERT_GE(p.s.ecrans.size(), n + 1);
        ASSERT_EQ(revus.size(), n + 1);
        for (std::size_t k = 0; k <= n; ++k) {
            ASSERT_EQ(revus[k], p.s.ecrans[k]) << "écran " << k;
        }
    }
}

TEST(Chronique, UnePartieTueeEtRepriseGardeSaChroniqueEntiere) {
    std::mt19937 hasard(7);
    int reprises = 0;
    for (int essai = 0; essai < 6; ++essai) {
        const auto graine = static_cast<std::uint32_t>(hasard());
        SCOPED_TRACE("graine " + std::to_string(graine));
        std::vector<std::string> lignes = lignesAuHasard(graine, 300);
        // The whole game without a stop.
        Partie sansArret(lignes, graine);
        sansArret.jouer();
        const std::string attendue = sansArret.premiere(lignes);
        ASSERT_FALSE(attendue.empty());
        const std::size_t n = lireChronique(attendue, "1.0.0").lignes.size();
        // Killed on a main menu just drawn by an end of turn, at a moment drawn among them.
        std::vector<std::size_t> moments;
        for (std::size_t k = 3; k + 1 < n; ++k) {
            if (lignes[k] == "9" &&
                sansArret.s.ecrans[k + 1].find("9 - Fin de tour") != std::string::npos) {
                moments.push_back(k + 1);
            }
        }
        if (moments.empty()) {
            continue;
        }
        ++reprises;
        const std::size_t arret = moments[hasard() % moments.size()];
        const auto coupure = lignes.begin() + static_cast<std::ptrdiff_t>(arret);
        Partie avant(std::vector<std::string>(lignes.begin(), coupure), graine);
        avant.jouer();
        ASSERT_TRUE(avant.chroniques().empty());
        std::vector<std::string> suite = {"3"};
        suite.insert(suite.end(), coupure, lignes.end());
        Partie apres(suite, graine);
        apres.s.disque.entrees = avant.s.disque.entrees;
        apres.jouer();
        std::string reprise;
        for (const auto& [nom, texte] : apres.chroniques()) {
            if (sansLaDate(texte) == sansLaDate(attendue)) {
                reprise = texte;
            }
        }
        ASSERT_FALSE(reprise.empty())
            << "aucune chronique égale à celle de la partie sans arrêt :\n"
            << attendue;
        EXPECT_NE(reprise.find("\n~ partie arrêtée ici, puis reprise à son menu principal\n"),
                  std::string::npos);
        EXPECT_EQ(sansLaDate(reprise), sansLaDate(attendue));
        // Its screens from the resumed main menu on are those of the game without a stop.
        for (std::size_t k = 1; arret + k - 1 < n && k < apres.s.ecrans.size(); ++k) {
            ASSERT_EQ(apres.s.ecrans[k], sansArret.s.ecrans[arret + k - 1]) << "écran " << k;
        }
        // And played again, it shows the same screens as the two runs did.
        const std::vector<std::string> revus = revoir(reprise, n);
        ASSERT_EQ(revus.size(), n + 1);
        for (std::size_t k = 0; k <= n; ++k) {
            ASSERT_EQ(revus[k], sansArret.s.ecrans[k]) << "écran " << k;
        }
    }
    EXPECT_GE(reprises, 4) << "trop peu de parties arrêtées";
}

// The kept game given up on the title's question leaves its chronicle too, its lines whole.
TEST(Chronique, UnePartieGardeeAbandonneeLaisseSaChronique) {
    Partie avant({"1", "4", "", "9", "9", "1", "1", "", "0", "9"}, 21);
    avant.jouer();
    ASSERT_TRUE(avant.chroniques().empty());
    Partie apres({"1", "1", "5", ""}, 21);
    apres.s.disque.entrees = avant.s.disque.entrees;
    apres.jouer();
    const std::map<std::string, std::string> c = apres.chroniques();
    ASSERT_EQ(c.size(), 1U);
    const std::string& texte = c.begin()->second;
    EXPECT_TRUE(c.begin()->first.ends_with("_Munchkin.txt")) << c.begin()->first;
    EXPECT_NE(texte.find("Fin : partie abandonnée\n"), std::string::npos) << texte;
    EXPECT_NE(texte.find("Tours : du tour 1 au tour 4\n"), std::string::npos) << texte;
    EXPECT_NE(texte.find("Bâtiments : Ferme 0,"), std::string::npos) << texte;
    EXPECT_NE(texte.find("graine = 21\n> 1\n> 4\n↵\n> 9\n> 9\n> 1\n> 1\n↵\n> 0\n> 9\n"),
              std::string::npos)
        << texte;
    // The game kept now is the new one.
    ASSERT_TRUE(apres.s.disque.fichier("partie"));
    EXPECT_NE(apres.s.disque.fichier("partie")->find("civil = \"Bengal\""), std::string::npos);
}

TEST(Chronique, JamaisDeuxPartiesSousUnMemeNom) {
    Partie p({"1", "1", "", "0", "1", "1", "", "0", "1", "1", "", "0"}, 5);
    p.jouer();
    EXPECT_EQ(p.chroniques().size(), 3U);
}

TEST(Chronique, AucuneSansSauvegarde) {
    Partie p({"1", "1", "", "0"}, 5, false);
    p.jouer();
    EXPECT_TRUE(p.s.disque.entrees.empty());
}

TEST(Chronique, UneChroniqueModifieeOuDUneAutreVersionEstRefusee) {
    Partie p({"1", "2", "", "9", "9", "0"}, 11);
    p.jouer();
    ASSERT_EQ(p.chroniques().size(), 1U);
    const std::string c = p.chroniques().begin()->second;
    ASSERT_EQ(refusDeLaChronique(c), "");
    std::string modifiee = c;
    modifiee[modifiee.find("> 9")] = '<';
    EXPECT_NE(refusDeLaChronique(modifiee).find("modifiée"), std::string::npos);
    EXPECT_NE(lireChronique(c, "0.9.0").refus.find("autre version"), std::string::npos);
    EXPECT_NE(refusDeLaChronique("bonjour\n").find("n'est pas une chronique"), std::string::npos);
    EXPECT_NE(refusDeLaChronique("").find("n'est pas une chronique"), std::string::npos);
}

TEST(Journal, UneLigneJoueeSEcritSurUneLigneEtSeRelitPareille) {
    const std::vector<ligneJouee> cas = {
        {typeLecture::choix, "1"},       {typeLecture::choix, ""},
        {typeLecture::entree, ""},       {typeLecture::entree, "abc"},
        {typeLecture::choix, "a\\b"},    {typeLecture::choix, "1 "},
        {typeLecture::choix, "\x1b[A9"}, {typeLecture::choix, "é\xff\xc3"},
        {typeLecture::choix, "x\ny\rz"}, {typeLecture::choix, "\\x41"},
    };
    for (const ligneJouee& l : cas) {
        const std::string e = ligneEcrite(l);
        EXPECT_EQ(e.find('\n'), std::string::npos) << e;
        EXPECT_EQ(e.find('\x1b'), std::string::npos) << e;
        EXPECT_FALSE(e.ends_with(" ") && l.pour == typeLecture::choix && !l.texte.empty()) << e;
        const std::optional<ligneJouee> relue = ligneRelue(e);
        ASSERT_TRUE(relue) << e;
        EXPECT_EQ(*relue, l) << e;
    }
    for (const std::string_view faux : {"1", ">1", "> \\q", "> \\x4", "↵  ", "> é\\x41\\"}) {
        EXPECT_FALSE(ligneRelue(faux)) << faux;
    }
}

}  // namespace
