// The buildings screen: its drawing (with and without buildings), where each refusal shows, the
// launch of a construction with its price, leaving, and the end of turn that
// completes what was launched here.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console/GestionEcran.h"
#include "display/supplements.h"
#include "ecransAttendus.h"
#include "etatTest.h"
#include "game/construction.h"
#include "game/principal.h"
#include "golden.h"
#include "maquette.h"
#include "reglesDesEcrans.h"
#include "session.h"

namespace {

const std::string libre{pasDeConstruction};
const std::string enCours{constructionEnCours};

// The buildings screen of the layout: the status panel, the list of what is built, the
// menu and the prompt.
Maquette ecranBatiments(const std::vector<TexteEnPlace>& panneau,
                        const std::vector<TexteEnPlace>& construits) {
    Maquette m;
    m.cadre(0, 3, 119, 3, glyphesSimples);
    m.cadre(1, 5, 118, 10, glyphesSimples);
    m.cadre(23, 11, 95, 13, glyphesDoubles);
    m.textes(panneau);
    m.textes(construits);
    m.textes(optionsDesBatiments);
    m.texte(0, 29, "Choix :");
    m.texte(0, 30, "> ");
    return m;
}

// A capital some turns in, with a farm at level 2 and a library, no construction running,
// every stock different and high enough for any level.
etatPartie capitale(const tablesJeu& t) {
    etatPartie e = capitaleDuDebut(t, menuGestionCapitale);
    e.civil = "Bengal";
    e.ville = "Bengalois";
    e.tour = 15;
    e.pop = 9;
    e.niv = 8;
    e.orDispo = 321;
    e.orPT = -3;
    e.food = 40;
    e.foodMax = 2000;
    e.foodPT = 12;
    e.croissance = 120;
    e.croissanceOK = 3;
    e.bConstruction = "Bibliothèque";
    e.workPT = 9;
    e.workPT_bonheur = 3;
    e.ferme = 2;
    e.bibliotheque = 1;
    e.bonheur = 87;
    reglerStocks(e, 64, 52, 47);
    return e;
}

// One run of the buildings screen: every line given is read, and no more.
void lancerEcran(Session& s, etatPartie& e, const tablesJeu& t) {
    jouerExactement(s, [&] { menu02(e, t); });
}

TEST(Batiments, EcranDUneNouvellePartieSansLaListeDesBatiments) {
    Session s({"9"});
    const tablesJeu t = construireTables();
    etatPartie e = partieDonskoi(s, t, menuGestionCapitale);
    couleurTexte(White);
    lancerEcran(s, e, t);
    ASSERT_EQ(s.ecrans.size(), 1U);
    verifierGolden("batiments_nouvellePartie", s.ecrans[0]);
    const Maquette m =
        ecranBatiments(panneauNouvellePartie("Donskoi", "Donskoier", {30, 25, 35}), {});
    EXPECT_TRUE(rangeesEgales(m.rendu(), s.ecrans[0]));
    // White on black everywhere, and the line is read right after the prompt.
    EXPECT_TRUE(blancSurNoir(s.ecran));
    EXPECT_EQ(s.ecran.curseurX(), 2);
    EXPECT_EQ(s.ecran.curseurY(), 30);
}

TEST(Batiments, EcranAvecUneFermeAuNiveau2EtUneBibliotheque) {
    const tablesJeu t = construireTables();
    etatPartie e = capitale(t);
    e.niv = 4;
    e.qConstruction = enCours;
    e.bConstruction = "Mine";
    e.work = 12;
    e.qRecherche = "Soldes";
    e.tourAvantFinRecherche = 7;
    Session s({""});
    lancerEcran(s, e, t);
    ASSERT_EQ(s.ecrans.size(), 1U);
    verifierGolden("batiments_ferme2_bibliotheque1", s.ecrans[0]);
    const Maquette m = ecranBatiments(
        {
            {1, 1, "Civilisation : Bengal"},
            {108, 1, "Tour : 15"},
            {108, 2, "Niveau : 4"},
            {3, 6, "Ville : Bengalois"},
            {50, 6, "Nourriture : 40/2000"},
            {90, 6, "Travail par tour : 9"},
            {3, 7, "Population : 9"},
            {50, 7, "Nourriture par tour : 12 (Stock +3)"},
            {3, 8, "Or : 321"},
            {50, 8, "Bonheur : 87%"},
            {90, 8, "Soldes (7 trs)"},
            {3, 9, "Temps avant croissance : 120"},
            {50, 9, "Construction : Mine niveau 1"},
            {90, 9, "Travail accumulé : 12/80"},
            {25, 12, "Bois : 64               Charbon : 47               Pierre : 52"},
        },
        {
            {50, 15, "Bâtiments construits : "},
            {50, 16, "   - Fermes <niv 2>"},
            {50, 23, "   - Bibliothèque <niv 1>"},
        });
    EXPECT_TRUE(rangeesEgales(m.rendu(), s.ecrans[0]));
}

// Each building has its own row in the list, whatever else is built.
TEST(Batiments, ChaqueBatimentConstruitSurSaRangee) {
    const tablesJeu t = construireTables();
    const std::vector<std::pair<std::int32_t etatPartie::*, std::string>> liste = {
        {&etatPartie::ferme, "   - Fermes <niv "},
        {&etatPartie::mine, "   - Mines <niv "},
        {&etatPartie::carriere, "   - Carrières <niv "},
        {&etatPartie::caserne, "   - Casernes <niv "},
        {&etatPartie::etable, "   - Etables <niv "},
        {&etatPartie::marche, "   - Marché <niv "},
        {&etatPartie::parc, "   - Parc <niv "},
        {&etatPartie::bibliotheque, "   - Bibliothèque <niv "},
    };
    for (std::size_t i = 0; i < liste.size(); ++i) {
        SCOPED_TRACE(liste[i].second);
        etatPartie e = capitale(t);
        e.ferme = 0;
        e.bibliotheque = 0;
        e.*(liste[i].first) = 3;
        Session s({"x"});
        lancerEcran(s, e, t);
        const auto r = rangees(s.ecrans.at(0));
        EXPECT_EQ(r[15], std::string(50, ' ') + "Bâtiments construits :");
        for (std::size_t j = 0; j < liste.size(); ++j) {
            EXPECT_EQ(caracteres(r[16 + j], 50), i == j ? liste[j].second + "3>" : "")
                << "rangée " << 16 + j;
        }
    }
}

// One refused order on the screen: the state it is given in and the refusal it brings. The
// order of the refusals is the rule's, tested without a screen; here each one shows where its
// answer says.
struct casRefus {
    const char* nom;
    std::string option;
    std::function<void(etatPartie&)> regler;
    refusConstruction refus;
};

// The refused order shows its message from its column of row 26, with no line end, waits for
// Enter and leaves every field as it was; the rest of the screen stays as drawn. A message too
// long for the row goes on at the start of row 27, as the console wraps it at column 120.
TEST(Batiments, ChaqueRefusSAfficheASaPlaceEtAttendEntree) {
    const tablesJeu t = construireTables();
    const std::vector<casRefus> lesCas = {
        {"maximum", "8", [](etatPartie& e) { e.bibliotheque = 3; },
         refusConstruction::niveauMaximum},
        {"running", "2", [](etatPartie& e) { e.qConstruction = enCours; },
         refusConstruction::dejaEnCours},
        {"level too low", "3", [](etatPartie& e) { e.nivConstructions = e.niv; },
         refusConstruction::niveauTropFaible},
        {"stable without a farm", "5", [](etatPartie& e) { e.ferme = 0; },
         refusConstruction::sousLePlafond},
        {"wood short", "2", [](etatPartie& e) { reglerStocks(e, 9, 10, 10); },
         refusConstruction::ressources},
        {"farm 2 to 3 without the research", "1",
         [](etatPartie& e) { reglerStocks(e, 30, 30, 30); }, refusConstruction::rechercheManquante},
    };
    for (const casRefus& c : lesCas) {
        SCOPED_TRACE(c.nom);
        etatPartie e = capitale(t);
        c.regler(e);
        const reponse& r = reponseRefus(c.refus);
        verifierOrdreRefuse(
            e, [&](etatPartie& p) { menu02(p, t); }, c.option, r.colonne, 26, std::string(r.texte));
    }
}

// A launch through the screen, for each building: its answer at its place and no more, the
// state as the rule leaves it (what is paid is the rule's, tested without a screen); then the
// slot is taken and every order is refused on the screen too.
TEST(Batiments, LancementAfficheSaReponsePuisToutOrdreEstRefuse) {
    const tablesJeu t = construireTables();
    for (const batiment& b : batiments) {
        SCOPED_TRACE(b.nom);
        etatPartie e = capitale(t);
        // Each building can be ordered here: the stable stays under the farm of level 2, whose
        // level 3 is unlocked.
        e.condFermeNiv3 = true;
        e.work = 7;  // the screen leaves the work alone
        etatPartie attendu = e;
        ASSERT_EQ(commanderBatiment(attendu, b), std::nullopt);
        EXPECT_EQ(attendu.work, 7);

        Session s({std::string(b.option), ""});
        lancerEcran(s, e, t);
        EXPECT_EQ(differences(e, attendu), "");
        ASSERT_EQ(s.ecrans.size(), 2U);
        EXPECT_TRUE(rangeesEgales(avecSaisie(avecMessage(s.ecrans[0], constructionLancee.colonne,
                                                         26, std::string(constructionLancee.texte)),
                                             std::string(b.option)),
                                  rangees(s.ecrans[1])));
        EXPECT_EQ(s.ecran.curseurX(), constructionLancee.colonne + 21);
        EXPECT_EQ(s.ecran.curseurY(), 26);

        const reponse& r = reponseRefus(refusConstruction::dejaEnCours);
        for (const batiment& autre : batiments) {
            SCOPED_TRACE(std::string("puis ") + std::string(autre.nom));
            verifierOrdreRefuse(
                e, [&](etatPartie& p) { menu02(p, t); }, std::string(autre.option), r.colonne, 26,
                std::string(r.texte));
        }
    }
}

// Through the dispatcher, the screen comes back with the new state: the panel shows the
// construction and the stocks that are left.
TEST(Batiments, RedessineApresLeLancementAvecLeNouvelEtat) {
    const tablesJeu t = construireTables();
    etatPartie e = capitale(t);
    Session s({"2", "", "0"});
    EXPECT_EQ(jouerJusquaLaFin([&] {
                  executerEcran(e, t);
                  executerEcran(e, t);
              }),
              "");
    EXPECT_EQ(s.lignesRestantes(), 0U);
    ASSERT_EQ(s.ecrans.size(), 3U);
    EXPECT_EQ(s.ecran.extrait(50, 9, 28), "Construction : Mine niveau 1");
    EXPECT_EQ(s.ecran.extrait(90, 9, 23), "Travail accumulé : 0/80");
    EXPECT_EQ(s.ecran.extrait(90, 7, 28), std::string(28, ' '));
    EXPECT_EQ(s.ecran.extrait(25, 12, 62),
              "Bois : 54               Charbon : 37               Pierre : 42");
    EXPECT_EQ(s.ecran.ligne(26), "");
    EXPECT_EQ(e.menu, "Principal");
}

TEST(Batiments, ZeroRameneAuMenuPrincipalSansAttendre) {
    const tablesJeu t = construireTables();
    verifierRetourAuMenuPrincipal(
        capitale(t), [&](etatPartie& e) { menu02(e, t); }, 26);
}

TEST(Batiments, UneLigneQuiNEstPasUnChoixRedessineSansMessage) {
    const tablesJeu t = construireTables();
    verifierLignesSansEffet(
        capitale(t), [&](etatPartie& e) { menu02(e, t); }, {"9", "", "1 ", " 1", "01", "a", "10"},
        26);
}

// A farm ordered on the first turn is built by the fourth end of turn, and the screen then
// lists it.
TEST(Batiments, LaFinDeTourAcheveLaConstructionLancee) {
    Session s({"1", ""});
    const tablesJeu t = construireTables();
    etatPartie e = partieDonskoi(s, t, menuGestionCapitale);
    lancerEcran(s, e, t);
    EXPECT_EQ(e.bConstruction, "Ferme");
    for (int tour = 1; tour <= 3; ++tour) {
        finDeTour(e, t, sansDefaite);
        EXPECT_EQ(e.work, 6 * tour);
        EXPECT_EQ(e.qConstruction, enCours);
    }
    finDeTour(e, t, sansDefaite);
    EXPECT_EQ(e.ferme, 1);
    EXPECT_EQ(e.work, 0);
    EXPECT_EQ(e.qConstruction, libre);
    EXPECT_EQ(e.bConstruction, "Ferme");
    EXPECT_EQ(e.nivConstructions, 1);
    EXPECT_EQ(e.workMax, 30);

    s.ajouterLignes({"x"});
    lancerEcran(s, e, t);
    EXPECT_EQ(s.ecran.ligne(15), std::string(50, ' ') + "Bâtiments construits :");
    EXPECT_EQ(s.ecran.ligne(16),
              "  1 - Construire la ferme" + std::string(25, ' ') + "   - Fermes <niv 1>");
    EXPECT_EQ(s.ecran.extrait(90, 7, 28), libre);
    EXPECT_EQ(s.ecran.extrait(50, 9, 12), std::string(12, ' '));
}

}  // namespace
