// The game kept as it is played, on the test platform's storage in memory: written after each
// screen of a game in progress and never twice the same, offered back by the title and resumed
// on its main menu as it was, given up only when the player confirms, removed by "0" and by a
// defeat; a damaged save set aside, the one before it tried; a failed write told once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "console/GestionEcran.h"
#include "console/stockage.h"
#include "etatTest.h"
#include "game/principal.h"
#include "game/sauvegarde.h"
#include "golden.h"
#include "maquette.h"
#include "partieOuverte.h"
#include "session.h"

namespace {

const tablesJeu t = construireTables();

etatPartie auTitre() {
    etatPartie e;
    e.menu = t.menuList[menuInitial];
    e.jouer = true;
    return e;
}

using Partie = PartieOuverte;

// A new game of Donskois, an end of turn, a farm ordered, three ends of turn: turn 5 with the
// farm under way.
const std::vector<std::string> quatreTours = {"1", "1", "", "9", "1", "1", "", "0", "9", "9", "9"};

TEST(PartieGardee, EcriteApresChaqueEcranDUnePartieEnCoursEtJamaisDeuxFoisLaMeme) {
    Partie p(quatreTours);
    p.jouer();
    ASSERT_TRUE(p.s.disque.fichier("partie"));
    etatPartie lu = auTitre();
    ASSERT_EQ(lireTexteSauvegarde(*p.s.disque.fichier("partie"), lu).refus, refusSauvegarde::aucun);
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
        EXPECT_EQ(p.s.disque.fichier("partie"), avant.s.disque.fichier("partie")) << refus;
    }
    Partie p({"1", "1"});
    p.s.disque = avant.s.disque;
    p.jouer();
    EXPECT_FALSE(p.s.disque.fichier("partie"));
    EXPECT_FALSE(p.s.disque.fichier("partie.precedente"));
    // Then the choice of breed of a new game.
    EXPECT_NE(p.s.ecran.texte().find("Vous êtes un chat, mais lequel ?"), std::string::npos);
}

TEST(PartieGardee, ZeroSurLeMenuPrincipalLEfface) {
    Partie p({"1", "1", "", "9", "0", "x"});
    p.jouer();
    EXPECT_FALSE(p.s.disque.fichier("partie"));
    EXPECT_FALSE(p.s.disque.fichier("partie.precedente"));
    // The game given up is the first of the records, which the title now offers.
    EXPECT_TRUE(p.s.disque.fichier("records"));
    EXPECT_EQ(p.s.ecrans.back(), lireGolden("titre_records"));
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
    EXPECT_FALSE(p.s.disque.fichier("partie"));
    EXPECT_FALSE(p.s.disque.fichier("partie.precedente"));
}

TEST(PartieGardee, UneSauvegardeIllisibleEstMiseDeCoteEtLaPrecedenteReprise) {
    Partie avant(quatreTours);
    avant.jouer();
    Partie p({"3"});
    p.s.disque = avant.s.disque;
    p.s.disque.entrees["partie"] = "Orvonia 0, partie sauvegardée, version 1\ncivil = \"";
    p.jouer();
    EXPECT_EQ(p.s.disque.fichier("partie.illisible"),
              "Orvonia 0, partie sauvegardée, version 1\ncivil = \"");
    EXPECT_FALSE(p.s.disque.entrees.contains("partie.illisible.2"));
    ASSERT_EQ(p.s.ecrans.size(), 1U);
    EXPECT_NE(p.s.ecrans[0].find("3 - Reprendre la partie"), std::string::npos);
    // The save before the last: the menu of turn 4.
    EXPECT_NE(p.s.ecran.texte().find("Tour : 4"), std::string::npos) << p.s.ecran.texte();
}

// What the title tells of the folder and of each file that could not be read: under the
// choices when there is no kept game and it takes two rows, else beside their frame. Each
// state's screen is the described title with those texts on its blank cells, and its golden.
TEST(PartieGardee, LeTitreNommeChaqueFichierMisDeCoteEtDitPourquoiIlNeSauvegardePas) {
    Partie avant(quatreTours);
    avant.jouer();
    const std::string tourCinq = *avant.s.disque.fichier("partie");
    const std::string abime = "Orvonia 0, partie sauvegardée, version 1\ncivil = \"";
    struct casAvis {
        const char* golden;
        std::map<std::string, std::optional<std::string>, std::less<>> entrees;
        etatStockage ouverture;
        bool deCoteImpossible;
        bool offerte;  // the game of turn 5 offered
        std::vector<TexteEnPlace> avis;
        std::vector<std::string> misDeCote;  // the names where something was set aside
    };
    const std::vector<casAvis> cas = {
        {"titre_illisible",
         {{"partie", abime}},
         etatStockage::pret,
         false,
         false,
         {{10, 26, "La partie gardée n'a pu être lue : elle est mise de côté sous le nom"},
          {10, 27, "/données/orvo/partie.illisible"}},
         {"partie.illisible"}},
        {"titre_derniere_illisible",
         {{"partie", abime}, {"partie.precedente", tourCinq}},
         etatStockage::pret,
         false,
         true,
         {{47, 22, "La dernière partie gardée, illisible, est mise de côté sous le nom"},
          {47, 23, "/données/orvo/partie.illisible"},
          {47, 24, "Voici la précédente, au tour 5."}},
         {"partie.illisible"}},
        {"titre_precedente_pas_un_fichier",
         {{"partie", tourCinq}, {"partie.precedente", std::nullopt}},
         etatStockage::pret,
         false,
         true,
         {{47, 22, "La partie précédente, illisible, est mise de côté sous le nom"},
          {47, 23, "/données/orvo/partie.illisible"}},
         {"partie.illisible"}},
        {"titre_deux_illisibles",
         {{"partie", std::nullopt},
          {"partie.precedente", "Orvonia 0, partie sauvegardée, version 9\n"},
          {"partie.illisible", "d'une autre fois"}},
         etatStockage::pret,
         false,
         false,
         {{47, 22, "Les deux parties gardées, illisibles, sont mises de côté sous les noms"},
          {47, 23, "/données/orvo/partie.illisible.2"},
          {47, 24, "et /données/orvo/partie.illisible.3"}},
         {"partie.illisible.2", "partie.illisible.3"}},
        {"titre_mise_de_cote_impossible",
         {{"partie", abime}},
         etatStockage::pret,
         true,
         false,
         {{10, 26, "La partie se joue sans sauvegarde : impossible de mettre de côté"},
          {10, 27, "/données/orvo/partie"}},
         {}},
        {"titre_lecture_seule",
         {{"partie", tourCinq}},
         etatStockage::lectureSeule,
         false,
         true,
         {{47, 22, "La partie se joue sans sauvegarde, car rien ne peut être écrit dans"},
          {47, 23, "/données/orvo"}},
         {}},
        {"titre_dossier_pas_a_vous",
         {{"partie", tourCinq}},
         etatStockage::pasAVous,
         false,
         false,
         {{10, 26,
           "La partie se joue sans sauvegarde, car un autre utilisateur possède le dossier"},
          {10, 27, "/données/orvo"}},
         {}},
        {"titre_dossier_ouvert_a_autrui",
         {{"partie", tourCinq}},
         etatStockage::ouvertAAutrui,
         false,
         false,
         {{10, 26,
           "La partie se joue sans sauvegarde, car d'autres utilisateurs peuvent écrire dans le "
           "dossier"},
          {10, 27, "/données/orvo"}},
         {}},
    };
    for (const casAvis& c : cas) {
        // The title, then the kept game resumed or a new one, played two turns: nothing written
        // where it cannot be.
        Partie p(c.offerte ? std::vector<std::string>{"x", "3", "9", "9"}
                           : std::vector<std::string>{"x", "1", "1", "", "9", "9"});
        p.s.disque.entrees = c.entrees;
        p.s.disque.ouverture = c.ouverture;
        p.s.disque.deCoteImpossible = c.deCoteImpossible;
        ouvrirStockage(true);
        p.jouer();
        ASSERT_GE(p.s.ecrans.size(), 2U) << c.golden;
        EXPECT_TRUE(rangeesEgales(
            avecTextesSurLeBlanc(lireGolden(c.offerte ? "titre_partie_gardee" : "titre"), c.avis),
            rangees(p.s.ecrans[0])))
            << c.golden;
        verifierGolden(c.golden, p.s.ecrans[0]);
        // Drawn again the same after a line it does not take.
        EXPECT_EQ(p.s.ecrans[1], p.s.ecrans[0]) << c.golden;
        for (const std::string& nom : c.misDeCote) {
            EXPECT_TRUE(p.s.disque.entrees.contains(nom)) << c.golden << " : " << nom;
        }
        const bool ecrit = c.ouverture == etatStockage::pret && !c.deCoteImpossible;
        EXPECT_EQ(p.s.disque.ecritures > 0, ecrit) << c.golden;
        if (!ecrit) {
            EXPECT_EQ(p.s.disque.fichier("partie"), c.entrees.at("partie")) << c.golden;
        }
    }
}

// A path longer than its place keeps its end, "..." for its start, to the frame's edge.
TEST(PartieGardee, UnCheminTropLongGardeSaFinJusquAuBordDuCadre) {
    Partie p({"x"});
    p.s.disque.chemin = "/" + std::string(40, 'd') + "/é" + std::string(60, 'x') + "/orvo";
    p.s.disque.entrees = {{"partie", std::nullopt}, {"partie.precedente", std::nullopt}};
    p.jouer();
    ASSERT_EQ(p.s.ecrans.size(), 1U);
    const std::string fin = "/orvo/partie.illisible";
    const std::string finPrecedente = fin + ".2";
    EXPECT_TRUE(rangeesEgales(
        avecTextesSurLeBlanc(
            lireGolden("titre"),
            {{47, 22, "Les deux parties gardées, illisibles, sont mises de côté sous les noms"},
             {47, 23, "..." + std::string(71 - 3 - fin.size(), 'x') + fin},
             {47, 24, "et ..." + std::string(71 - 6 - finPrecedente.size(), 'x') + finPrecedente}}),
        rangees(p.s.ecrans[0])));
}

TEST(PartieGardee, OuverteDansUneAutreFenetreLaPartieSeJoueSansRienEcrire) {
    Partie p({"1", "1", "", "9", "0", "x"});
    p.s.disque.ouverture = etatStockage::ailleurs;
    p.s.disque.entrees["partie"] = "d'un autre programme";
    ouvrirStockage(true);
    p.jouer();
    EXPECT_EQ(p.s.disque.ecritures, 0);
    EXPECT_EQ(p.s.disque.fichier("partie"), "d'un autre programme");
    EXPECT_FALSE(p.s.disque.entrees.contains("partie.illisible"));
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
