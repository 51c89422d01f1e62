// The research screen: its drawing at the levels that change it, "Choix : " with its blank,
// where each refusal shows, the start of a research,
// leaving, and the end of turn that completes what was started here.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console/GestionEcran.h"
#include "display/supplements.h"
#include "etatTest.h"
#include "game/principal.h"
#include "game/recherches.h"
#include "golden.h"
#include "maquette.h"
#include "reglesDesEcrans.h"
#include "session.h"

namespace {

const std::string sansRecherche{pasDeRecherche};

const std::string maxTexte = "Vous avez atteint le niveau maximum de cette recherche";

// The research screen as its layout describes it; `textes` holds the texts that depend on
// the state (rows 8, 10 to 13, 16 to 18 and 21).
Maquette ecranRecherche(const std::vector<std::pair<int, std::pair<int, std::string>>>& textes) {
    Maquette m;
    m.cadre(38, 2, 80, 6, glyphesDoubles);
    m.texte(47, 4, "Recherche & Développement");
    for (const auto& [y, t] : textes) {
        m.texte(t.first, y, t.second);
    }
    m.texte(2, 15, "2 - Plus de ressources !");
    m.texte(2, 20, "3 - Plus de bonheur (Permet d'augmenter votre bonheur !)");
    m.texte(2, 23, "1 - Améliorer la recherche 'C'est les soldes !'");
    m.texte(2, 24, "2 - Améliorer la recherche 'Plus de ressources !'");
    m.texte(2, 25, "3 - Améliorer la recherche 'Plus de bonheur ! '");
    m.texte(2, 26, "0 - Retour au menu");
    m.texte(0, 29, "Choix : ");
    m.texte(0, 30, "> ");
    return m;
}

std::string ligneSoldes(int prix) {
    return "1 - C'est les soldes ! (diminue la valeur en pièces d'or des unités de combat pour " +
           std::to_string(prix) + " points de science)";
}

std::string ligneRessources(int prix) {
    return "(Produit plus de ressources par tour. Au niveau 5, donne accès à la ferme de niveau 3 "
           "pour " +
           std::to_string(prix) + " points de science)";
}

const std::string ligneBois =
    "- Permet de créer une unité de bois,pierre et charbon supplémentaire par tour";
const std::string ligneFerme = "- Permet de débloquer la ferme de niveau 3";
const std::string ligneBonheur =
    "- Permet d'augmenter 1% par tour le bonheur de votre civilisation";

// A capital with a library, between two researches.
etatPartie capitale(const tablesJeu& t) {
    etatPartie e = capitaleDuDebut(t, menuRecherches);
    e.tour = 23;
    e.pop = 7;
    e.niv = 4;
    e.orDispo = 212;
    e.food = 30;
    e.foodPT = 10;
    e.croissance = 80;
    e.bConstruction = "Bibliothèque";
    e.workPT = 8;
    e.ptsScience = 20;
    e.ferme = 2;
    e.bibliotheque = 1;
    e.bonheur = 93;
    reglerStocks(e, 33, 29, 41);
    e.taxeHab = 1;
    e.bonheurTaxe = 3;
    return e;
}

// One run of the research screen: every line given is read, and no more.
void lancerEcran(Session& s, etatPartie& e, const tablesJeu& t) {
    jouerExactement(s, [&] { menu06(e, t); });
}

// The screen at the levels that change it, each against its layout, cell by cell.
struct casEcran {
    const char* golden;
    std::function<void(etatPartie&)> regler;
    std::vector<std::pair<int, std::pair<int, std::string>>> textes;
};

TEST(Recherche, EcranAuxNiveaux0_4Et5) {
    const tablesJeu t = construireTables();
    const std::vector<casEcran> lesCas = {
        {"recherche_niveau0",
         [&](etatPartie& e) {
             Session tirages;
             tirages.ajouterTirages({5, 10, 15});
             nouvellePartie(e, t);  // prices 10, 50, 100 and 10 points
             e.bibliotheque = 1;
         },
         {
             {8, {2, "Vous possédez 10 points de sciences à dépenser dans les recherches"}},
             {10, {2, ligneSoldes(1)}},
             {11, {5, "- Prix soldat : 10 -> 9"}},
             {12, {5, "- Prix lance croquette : 50 -> 45"}},
             {13, {5, "- Prix cavalerie : 100 -> 90"}},
             {16, {2, ligneRessources(1)}},
             {17, {5, ligneBois}},
             {21, {5, ligneBonheur}},
         }},
        {"recherche_niveau4",
         [](etatPartie& e) {
             e.solde = 4;
             e.prixSoldat = 6;
             e.prixCanon = 30;
             e.prixCavalerie = 60;
             e.ressourcesBonus = 4;
             e.bonheurBonus = 4;
             e.ptsScience = 4;
         },
         {
             {8, {2, "Vous possédez 4 points de sciences à dépenser dans les recherches"}},
             {10, {2, ligneSoldes(5)}},
             {11, {5, "- Prix soldat : 6 -> 5"}},
             {12, {5, "- Prix lance croquette : 30 -> 25"}},
             {13, {5, "- Prix cavalerie : 60 -> 50"}},
             {16, {2, ligneRessources(5)}},
             {17, {5, ligneBois}},
             {18, {5, ligneFerme}},
             {21, {5, ligneBonheur}},
         }},
        {"recherche_niveau5",
         [](etatPartie& e) {
             e.solde = 5;
             e.prixSoldat = 5;
             e.prixCanon = 25;
             e.prixCavalerie = 50;
             e.ressourcesBonus = 5;
             e.condFermeNiv3 = true;
             e.bonheurBonus = 5;
             e.bonheurSupp = 5;
             e.ptsScience = 137;
         },
         {
             {8, {2, "Vous possédez 137 points de sciences à dépenser dans les recherches"}},
             {10, {2, ligneSoldes(6)}},
             {11, {5, maxTexte}},
             {16, {2, ligneRessources(6)}},
             {18, {5, maxTexte}},
             {21, {5, maxTexte}},
         }},
    };
    for (const casEcran& c : lesCas) {
        SCOPED_TRACE(c.golden);
        etatPartie e = capitale(t);
        c.regler(e);
        e.menu = t.menuList[menuRecherches];
        Session s({"4"});
        couleurTexte(White);
        lancerEcran(s, e, t);
        ASSERT_EQ(s.ecrans.size(), 1U);
        verifierGolden(c.golden, s.ecrans[0]);
        EXPECT_TRUE(rangeesEgales(ecranRecherche(c.textes).rendu(), s.ecrans[0]));
        EXPECT_TRUE(blancSurNoir(s.ecran));
        EXPECT_EQ(s.ecran.curseurX(), 2);
        EXPECT_EQ(s.ecran.curseurY(), 30);
    }
}

// Rows 11 to 13, 17, 18 and 21 at each level from 0 to 5 of their research.
TEST(Recherche, RangeesSelonLeNiveau) {
    const tablesJeu t = construireTables();
    for (std::int32_t niveau = 0; niveau <= 5; ++niveau) {
        SCOPED_TRACE(niveau);
        etatPartie e = capitale(t);
        e.solde = niveau;
        e.ressourcesBonus = niveau;
        e.bonheurBonus = niveau;
        Session s({""});
        lancerEcran(s, e, t);
        const EcranVirtuel& v = s.ecran;
        EXPECT_EQ(v.ligne(10), "  " + ligneSoldes(niveau + 1));
        EXPECT_EQ(v.ligne(11), niveau < 5 ? "     - Prix soldat : 10 -> 9" : "     " + maxTexte);
        EXPECT_EQ(v.ligne(12), niveau < 5 ? "     - Prix lance croquette : 50 -> 45" : "");
        EXPECT_EQ(v.ligne(13), niveau < 5 ? "     - Prix cavalerie : 100 -> 90" : "");
        EXPECT_EQ(v.ligne(16), "  " + ligneRessources(niveau + 1));
        EXPECT_EQ(v.ligne(17), niveau < 5 ? "     " + ligneBois : "");
        EXPECT_EQ(v.ligne(18), niveau == 4   ? "     " + ligneFerme
                               : niveau == 5 ? "     " + maxTexte
                                             : "");
        EXPECT_EQ(v.ligne(21), "     " + (niveau < 5 ? ligneBonheur : maxTexte));
    }
}

// The prompt's label has a trailing blank: on a plain output every character goes out in
// order, blanks included.
TEST(Recherche, ChoixAvecSonBlancFinal) {
    const tablesJeu t = construireTables();
    etatPartie e = capitale(t);
    Session s({""}, false);
    lancerEcran(s, e, t);
    const std::string fin = "0 - Retour au menu\nChoix : \n> ";
    ASSERT_GE(s.sortie.size(), fin.size());
    EXPECT_EQ(s.sortie.substr(s.sortie.size() - fin.size()), fin);
}

// One refused start on the screen. Which refusal comes in which state is the rule's, tested
// without a screen; here each refusal shows at its place, the maximum at each research's own
// column.
struct casRefus {
    const char* nom;
    std::string option;
    std::function<void(etatPartie&)> regler;
    refusRecherche refus;
};

// The refused start shows its message on row 27, with no line end, waits for Enter and
// leaves every field as it was; the rest of the screen stays as drawn.
TEST(Recherche, ChaqueRefusSAfficheASaPlaceEtAttendEntree) {
    const tablesJeu t = construireTables();
    const std::vector<casRefus> lesCas = {
        {"running", "2", [](etatPartie& e) { e.qRecherche = "Soldes"; }, refusRecherche::enCours},
        {"sales at level 5", "1", [](etatPartie& e) { e.solde = 5; }, refusRecherche::auMaximum},
        {"resources at level 5", "2", [](etatPartie& e) { e.ressourcesBonus = 5; },
         refusRecherche::auMaximum},
        {"happiness at level 5", "3", [](etatPartie& e) { e.bonheurBonus = 5; },
         refusRecherche::auMaximum},
        {"no points", "3", [](etatPartie& e) { e.ptsScience = 0; },
         refusRecherche::pasAssezDePoints},
    };
    for (const casRefus& c : lesCas) {
        SCOPED_TRACE(c.nom);
        etatPartie e = capitale(t);
        c.regler(e);
        const reponse r = reponseRefus(c.refus, recherches.at(std::stoul(c.option) - 1));
        const std::string message(r.texte);
        ASSERT_LE(r.colonne + static_cast<int>(nombreCaracteres(message)), EcranVirtuel::colonnes);
        verifierOrdreRefuse(
            e, [&](etatPartie& p) { menu06(p, t); }, c.option, r.colonne, 27, message);
    }
}

// A start through the screen: the answer at its place and no more, and the state as the
// rule leaves it; then every start is refused there too.
TEST(Recherche, DepartAfficheSaReponsePuisToutDepartEstRefuse) {
    const tablesJeu t = construireTables();
    for (const recherche& r : recherches) {
        SCOPED_TRACE(r.nom);
        etatPartie e = capitale(t);
        etatPartie attendu = e;
        ASSERT_EQ(lancerRecherche(attendu, r), std::nullopt);

        Session s({std::string(r.option), ""});
        lancerEcran(s, e, t);
        EXPECT_EQ(differences(e, attendu), "");
        ASSERT_EQ(s.ecrans.size(), 2U);
        EXPECT_EQ(rangees(s.ecrans[1])[27],
                  std::string(rechercheLancee.colonne, ' ') + std::string(rechercheLancee.texte));
        EXPECT_EQ(s.ecran.curseurX(), rechercheLancee.colonne + 18);
        EXPECT_EQ(s.ecran.curseurY(), 27);

        const reponse enCours = reponseRefus(refusRecherche::enCours, r);
        for (const std::string option : {"1", "2", "3"}) {
            SCOPED_TRACE("puis " + option);
            verifierOrdreRefuse(
                e, [&](etatPartie& p) { menu06(p, t); }, option, enCours.colonne, 27,
                std::string(enCours.texte));
        }
    }
}

TEST(Recherche, ZeroRameneAuMenuPrincipalSansAttendre) {
    const tablesJeu t = construireTables();
    verifierRetourAuMenuPrincipal(
        capitale(t), [&](etatPartie& e) { menu06(e, t); }, 27);
}

TEST(Recherche, UneLigneQuiNEstPasUnChoixRedessineSansMessage) {
    const tablesJeu t = construireTables();
    verifierLignesSansEffet(
        capitale(t), [&](etatPartie& e) { menu06(e, t); }, {"4", "", "1 ", " 1", "01", "a", "9"},
        27);
}

// Through the dispatcher, the screen comes back with the points left after a start.
TEST(Recherche, RedessineApresLeDepartAvecLeNouvelEtat) {
    const tablesJeu t = construireTables();
    etatPartie e = capitale(t);
    Session s({"3", "", "0"});
    EXPECT_EQ(jouerJusquaLaFin([&] {
                  executerEcran(e, t);
                  executerEcran(e, t);
              }),
              "");
    EXPECT_EQ(s.lignesRestantes(), 0U);
    ASSERT_EQ(s.ecrans.size(), 3U);
    EXPECT_EQ(rangees(s.ecrans[2])[8],
              "  Vous possédez 19 points de sciences à dépenser dans les recherches");
    EXPECT_EQ(rangees(s.ecrans[2])[27], "");
    EXPECT_EQ(e.menu, "Principal");
}

// "Soldes" started on the first turn of a new game completes at the tenth end of turn; the
// screen then shows the lowered prices and the next price.
TEST(Recherche, LaFinDeTourAcheveLaRechercheLancee) {
    Session s({"1", ""});
    const tablesJeu t = construireTables();
    etatPartie e = partieDonskoi(s, t, menuRecherches);
    e.bibliotheque = 1;
    lancerEcran(s, e, t);
    EXPECT_EQ(e.ptsScience, 9);
    for (int tour = 1; tour <= 9; ++tour) {
        finDeTour(e, t, sansDefaite);
        EXPECT_EQ(e.tourAvantFinRecherche, 10 - tour);
        EXPECT_EQ(e.qRecherche, "Soldes");
        EXPECT_EQ(e.solde, 0);
    }
    finDeTour(e, t, sansDefaite);
    EXPECT_EQ(e.qRecherche, sansRecherche);
    EXPECT_EQ(e.solde, 1);
    EXPECT_EQ(e.prixSoldat, 9);
    EXPECT_EQ(e.prixCanon, 45);
    EXPECT_EQ(e.prixCavalerie, 90);

    s.ajouterLignes({"x"});
    lancerEcran(s, e, t);
    const EcranVirtuel& v = s.ecran;
    EXPECT_EQ(v.ligne(8), "  Vous possédez " + std::to_string(e.ptsScience) +
                              " points de sciences à dépenser dans les recherches");
    EXPECT_EQ(v.ligne(10), "  " + ligneSoldes(2));
    EXPECT_EQ(v.ligne(11), "     - Prix soldat : 9 -> 8");
    EXPECT_EQ(v.ligne(12), "     - Prix lance croquette : 45 -> 40");
    EXPECT_EQ(v.ligne(13), "     - Prix cavalerie : 90 -> 80");
}

}  // namespace
