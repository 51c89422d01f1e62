// The game kept as it is played, on the test platform's storage in memory: written after each
// screen of a game in progress and never twice the same, offered back by the title and resumed
// on its main menu as it was, given up only when the player confirms, removed by "0" and by a
// defeat; a damaged save set aside, the one before it tried; a failed write told once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "console/GestionEcran.h"
#include "console/stockage.h"
#include "etatTest.h"
#include "game/principal.h"
#include "game/sauvegarde.h"
#include "golden.h"
#include "maquette.h"
#include "session.h"

namespace {

const tablesJeu t = construireTables();

etatPartie auTitre() {
    etatPartie e;
    e.menu = t.menuList[menuInitial];
    e.jouer = true;
    return e;
}

// A session whose storage is open, as the program's is after start-up.
struct Partie {
    explicit Partie(const std::vector<std::string>& lignes = {}) : s(lignes) {
        ouvrirStockage(true);
        recommencerPartieGardee();
        couleurTexte(White);
    }
    ~Partie() { recommencerPartieGardee(); }
    Partie(const Partie&) = delete;
    Partie& operator=(const Partie&) = delete;

    // The dispatcher from the title until the lines run out (the program killed there).
    void jouer() {
        static_cast<void>(jouerJusquaLaFin([] { play(auTitre(), t); }));
    }

    Session s;
};

// A new game of Donskois, an end of turn, a farm ordered, three ends of turn: turn 5 with the
// farm under way.
const std::vector<std::string> quatreTours = {"1", "1", "", "9", "1", "1", "", "0", "9", "9", "9"};

TEST(PartieGardee, EcriteApresChaqueEcranDUnePartieEnCoursEtJamaisDeuxFoisLaMeme) {
    Partie p(quatreTours);
    p.jouer();
    ASSERT_TRUE(p.s.disque.dernier);
    etatPartie lu = auTitre();
    ASSERT_EQ(lireTexteSauvegarde(*p.s.disque.dernier, lu).refus, refusSauvegarde::aucun);
    EXPECT_EQ(lu.tour, 5);  // the program died on the menu of turn 5
    EXPECT_EQ(lu.qConstruction, "Construction : ");
    EXPECT_EQ(lu.bConstruction, "Ferme");
    // The first menu, four ends of turn and the farm ordered: the title and the story write
    // nothing, nor the buildings screen and the menu again, which change nothing of the game.
    EXPECT_EQ(p.s.disque.ecritures, 6);

    Partie q({"1", "1", "", "x", "", "5", "x"});
    q.jouer();
    EXPECT_EQ(q.s.disque.ecritures, 1) << "le même menu, redessiné, a été réécrit";
}

TEST(PartieGardee, LeTitreLaProposeEtTroisRedonneLeMenuPrincipalTelQuIlEtait) {
    Partie avant(quatreTours);
    avant.jouer();
    // The screen the program was killed on, and the one "3" gives.
    const std::string menuAvant = avant.s.ecran.texte();

    Partie apres({"3"});
    apres.s.disque = avant.s.disque;
    apres.jouer();
    ASSERT_EQ(apres.s.ecrans.size(), 1U);
    verifierGolden("titre_partie_gardee", apres.s.ecrans[0]);
    EXPECT_EQ(apres.s.ecran.texte(), menuAvant);
}

TEST(PartieGardee, SansPartieGardeeLeTitreEstCeluiDeToujoursEtTroisLeRedessine) {
    Partie p({"3", "x"});
    p.jouer();
    ASSERT_EQ(p.s.ecrans.size(), 2U);
    EXPECT_EQ(p.s.ecrans[0], lireGolden("titre"));
    EXPECT_EQ(p.s.ecrans[1], lireGolden("titre"));
    EXPECT_EQ(p.s.disque.ecritures, 0);
}

TEST(PartieGardee, UnDemandeAvantDAbandonnerEtZeroOuToutAutreChoseLaGarde) {
    Partie avant(quatreTours);
    avant.jouer();
    for (const char* refus : {"0", "", "oui"}) {
        Partie p({"1", refus});
        p.s.disque = avant.s.disque;
        p.jouer();
        ASSERT_EQ(p.s.ecrans.size(), 2U) << refus;
        verifierGolden("titre_abandon_demande", p.s.ecrans[1]);
        EXPECT_EQ(p.s.ecran.texte(), lireGolden("titre_partie_gardee")) << refus;
        EXPECT_EQ(p.s.disque.dernier, avant.s.disque.dernier) << refus;
    }
    Partie p({"1", "1"});
    p.s.disque = avant.s.disque;
    p.jouer();
    EXPECT_FALSE(p.s.disque.dernier);
    EXPECT_FALSE(p.s.disque.precedent);
    // Then the choice of breed of a new game.
    EXPECT_NE(p.s.ecran.texte().find("Vous êtes un chat, mais lequel ?"), std::string::npos);
}

TEST(PartieGardee, ZeroSurLeMenuPrincipalLEfface) {
    Partie p({"1", "1", "", "9", "0", "x"});
    p.jouer();
    EXPECT_FALSE(p.s.disque.dernier);
    EXPECT_FALSE(p.s.disque.precedent);
    EXPECT_EQ(p.s.ecrans.back(), lireGolden("titre"));
}

TEST(PartieGardee, UneDefaiteLEffaceDesQueLEcranDeDefaiteSAffiche) {
    // Taxes at 7 and every end of turn: the happiness falls until the workers leave.
    std::vector<std::string> lignes = {"1", "1", "", "4", "7", "", "0"};
    lignes.insert(lignes.end(), 60, "9");
    Partie p(lignes);
    p.jouer();
    ASSERT_TRUE(std::any_of(p.s.ecrans.begin(), p.s.ecrans.end(), [](const std::string& e) {
        return e.find("Motif de la défaite") != std::string::npos;
    }));
    // The program killed on the defeat screen leaves nothing to resume.
    EXPECT_FALSE(p.s.disque.dernier);
    EXPECT_FALSE(p.s.disque.precedent);
}

TEST(PartieGardee, UneSauvegardeIllisibleEstMiseDeCoteEtLaPrecedenteReprise) {
    Partie avant(quatreTours);
    avant.jouer();
    Partie p({"3"});
    p.s.disque = avant.s.disque;
    p.s.disque.dernier = "Orvonia 0, partie sauvegardée, version 1\ncivil = \"";
    p.jouer();
    ASSERT_EQ(p.s.disque.misDeCote.size(), 1U);
    EXPECT_EQ(p.s.disque.misDeCote[0], "Orvonia 0, partie sauvegardée, version 1\ncivil = \"");
    ASSERT_EQ(p.s.ecrans.size(), 1U);
    EXPECT_NE(p.s.ecrans[0].find("3 - Reprendre la partie"), std::string::npos);
    // The save before the last: the menu of turn 4.
    EXPECT_NE(p.s.ecran.texte().find("Tour : 4"), std::string::npos) << p.s.ecran.texte();
}

TEST(PartieGardee, SiAucuneNePeutEtreLueLeTitreLeDitEtOffreUneNouvellePartie) {
    for (const std::string& abime :
         {std::string(), std::string(std::size_t{100} * 1024 * 1024, 'x'), std::string("\r\n")}) {
        Partie p({"x"});
        p.s.disque.dernier = abime;
        p.s.disque.precedent = "Orvonia 0, partie sauvegardée, version 9\n";
        p.jouer();
        EXPECT_EQ(p.s.disque.misDeCote.size(), 2U);
        ASSERT_EQ(p.s.ecrans.size(), 1U);
        std::string avecLaPremiere;
        for (const std::string& r :
             avecMessage(lireGolden("titre"), 10, 26,
                         "La partie sauvegardée n'a pas pu être lue : elle est mise de côté sous "
                         "le nom")) {
            avecLaPremiere += r + "\n";
        }
        EXPECT_TRUE(
            rangeesEgales(avecMessage(avecLaPremiere, 10, 27, "/données/orvo/partie.illisible"),
                          rangees(p.s.ecrans[0])));
    }
}

TEST(PartieGardee, OuverteDansUneAutreFenetreLaPartieSeJoueSansRienEcrire) {
    Partie p({"1", "1", "", "9", "0", "x"});
    p.s.disque.ouverture = etatStockage::ailleurs;
    p.s.disque.dernier = "d'un autre programme";
    ouvrirStockage(true);
    p.jouer();
    EXPECT_EQ(p.s.disque.ecritures, 0);
    EXPECT_EQ(p.s.disque.dernier, "d'un autre programme");
    EXPECT_TRUE(p.s.disque.misDeCote.empty());
    const std::string message =
        "La partie sauvegardée est ouverte dans une autre fenêtre : celle-ci se joue sans "
        "sauvegarde.";
    EXPECT_TRUE(
        rangeesEgales(avecMessage(lireGolden("titre"), 10, 26, message), rangees(p.s.ecrans[0])));
    EXPECT_TRUE(rangeesEgales(avecMessage(lireGolden("titre"), 10, 26, message),
                              rangees(p.s.ecrans.back())));
}

TEST(PartieGardee, UneEcritureQuiEchoueEstDiteUneFoisJusquALaProchaineQuiReussit) {
    Partie p;
    etatPartie e = auTitre();
    nouvellePartie(e, t);
    e.civil = "Bengal";
    e.ville = "Bengalois";
    e.menu = t.menuList[menuPrincipal];
    const std::string avis =
        "La partie ne peut plus être sauvegardée (disque plein, dossier disparu ?) : elle "
        "continue, mais ne sera pas gardée.";
    const auto premiereLigneApres = [&](bool echoue) {
        p.s.disque.ecrituresEchouent = echoue;
        ++e.tour;
        garderLaPartie(e, t);
        p.s.ajouterLignes({"x"});
        menu01(e, t);
        return rangees(p.s.ecrans.back()).front();
    };
    EXPECT_EQ(premiereLigneApres(true), avis);
    EXPECT_EQ(premiereLigneApres(true), "");
    EXPECT_EQ(premiereLigneApres(false), "");
    EXPECT_EQ(premiereLigneApres(true), avis);
    EXPECT_EQ(p.s.disque.ecritures, 4);
}

}  // namespace
