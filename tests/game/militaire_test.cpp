// The military screen: its drawing, the recruits and their refusals, the attack orders, and
// leaving it.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console/GestionEcran.h"
#include "etatTest.h"
#include "game/principal.h"
#include "game/recrutement.h"
#include "golden.h"
#include "maquette.h"
#include "moyensDeRecrue.h"
#include "reglesDesEcrans.h"
#include "session.h"

namespace {

// A capital in the middle of a game, on the military screen. Its prices are those of two
// levels of sales, so that a price written anywhere is the state's and not the new game's.
etatPartie capitale(const tablesJeu& t) {
    etatPartie e = capitaleDuDebut(t, menuGestionMilitaire);
    e.civil = "Main Coon";
    e.ville = "MainCooner";
    e.orPT = 4;
    e.croissanceOK = 2;
    reglerArmee(e, 3, 0, 1);
    reglerPrix(e, 8, 40, 80);
    e.ptsRecrut = 6;
    e.troupesPT = 4;
    e.mine = 1;
    e.caserne = 2;
    e.solde = 2;
    e.bois = 12;
    return e;
}

class Militaire : public ::testing::Test {
protected:
    const tablesJeu t = construireTables();
    etatPartie e = capitale(t);

    // One run of the screen with these lines; fails when the screen asks for more of them.
    void jouer(Session& s) {
        jouerExactement(s, [&] { menu03(e, t); });
    }
};

// Row 26 as it reads when only `message` is on it, starting at column x.
std::string ligneMessage(int x, const std::string& message) {
    return std::string(static_cast<std::size_t>(x), ' ') + message;
}

TEST_F(Militaire, EcranDessineAuxPlacesDuJeuBlancSurNoir) {
    Session s({"7"});
    jouer(s);
    ASSERT_EQ(s.ecrans.size(), 1U);
    verifierGolden("militaire_capitale", s.ecrans[0]);
    // The frame leaves white on black and the screen sets no colour of its own.
    EXPECT_TRUE(blancSurNoir(s.ecran));
    // The prompt's cursor waits right after "> ".
    EXPECT_EQ(s.ecran.curseurX(), 2);
    EXPECT_EQ(s.ecran.curseurY(), 30);
}

// From turn 1,000 the turn ends on the last column; the rest is the screen of turn 12.
TEST_F(Militaire, AuTourMilleLeTourFinitALaDerniereColonne) {
    e.tour = 1000;
    Session s({"7"});
    jouer(s);
    ASSERT_EQ(s.ecrans.size(), 1U);
    verifierGolden("militaire_tour1000", s.ecrans[0]);
    EXPECT_TRUE(
        rangeesEgales(avecTourAuBord(rangees(lireGolden("militaire_capitale")), 110, "Tour : 1000"),
                      rangees(s.ecrans[0])));
}

// The counts and means on the screen are the state's, whatever their values.
TEST_F(Militaire, EcranMontreLesValeursDeLEtat) {
    e.civil = "Bengal";
    e.tour = 1;
    e.nbSoldats = 0;
    e.nbCanons = 17;
    e.nbCavalerie = 0;
    e.prixSoldat = 10;
    e.prixCanon = 50;
    e.prixCavalerie = 100;
    e.ptsRecrut = 0;
    e.troupesPT = -1;
    e.orDispo = 0;
    Session s({""});
    jouer(s);
    const EcranVirtuel& v = s.ecran;
    EXPECT_EQ(v.ligne(1).substr(1, 24), "Civilisation : Bengal   ");
    EXPECT_EQ(v.extrait(110, 1, 8), "Tour : 1");
    EXPECT_EQ(v.ligne(10),
              "    - Chats combattants disponibles (nécessite 1pt de recrutement et 10 pièces "
              "d'or) : 0");
    EXPECT_EQ(v.ligne(11),
              "    - Lances Croquettes disponibles  (nécessite 2pts et 50 pièces d'or) : 17");
    EXPECT_EQ(v.ligne(12), "    - Chavaliers disponibles (nécessite 3pts et 100 pièces d'or) : 0");
    EXPECT_EQ(v.ligne(14), "  Nombres de points de recrutements : 0 (1pt <=> 4food)");
    EXPECT_EQ(v.ligne(15), "  Nombres recrutements disponible pour ce tour : -1");
    EXPECT_EQ(v.ligne(16), "  Quantité d'or disponible : 0");
}

// One recruit order on the screen, in a state that brings one answer. Which answer comes in
// which state is the rule's, tested without a screen; here each answer shows at its place.
struct casRecrue {
    const char* nom;
    std::string option;
    moyensDeRecrue moyens;
    std::optional<refusRecrutement> refus;  // none: the recruit is taken
};

// Prices of the state: cat 8, launcher 40, cavalier 80.
// clang-format off
const std::vector<casRecrue> casRecrues = {
    {"chat au plus juste", "1", {1, 0, 1, 4, 1, 8}, std::nullopt},
    {"lance croquette au plus juste, sans caserne", "2", {0, 1, 2, 8, 1, 40}, std::nullopt},
    {"chavalier au plus juste", "3", {2, 0, 3, 12, 1, 80}, std::nullopt},
    {"chavalier avec 2 points", "3", {2, 0, 2, 12, 1, 80}, refusRecrutement::pasAssezDePoints},
    {"plus de recrues pour ce tour", "1", {1, 0, 5, 20, 0, 100}, refusRecrutement::plusDeRecrues},
    {"un or de moins que le prix", "2", {0, 1, 2, 8, 1, 39}, refusRecrutement::pasAssezDOr},
    {"chat sans caserne", "1", {0, 3, 9, 50, 4, 500}, refusRecrutement::sansCaserne},
    {"lance croquette sans mine", "2", {3, 0, 9, 50, 4, 500}, refusRecrutement::sansMine},
    {"chavalier avec une caserne de niveau 1", "3", {1, 3, 9, 50, 4, 500},
     refusRecrutement::sansCaserneNiveau2},
};
// clang-format on

TEST_F(Militaire, ChaqueReponseDUneRecrueASaPlace) {
    for (const casRecrue& c : casRecrues) {
        SCOPED_TRACE(c.nom);
        e = capitale(t);
        donnerMoyens(e, c.moyens);
        const troupe& tr = troupes.at(std::stoul(c.option) - 1);
        const std::int32_t prix = e.*(tr.prix);
        etatPartie regle = e;
        // The screen does what the rule does, and nothing more.
        ASSERT_EQ(recruter(regle, tr), c.refus);
        // The choice, then Enter under the message.
        Session s({c.option, ""});
        jouer(s);
        EXPECT_EQ(differences(e, regle), "");
        ASSERT_EQ(s.ecrans.size(), 2U);
        // The message is on the screen while the game waits for Enter.
        if (c.refus) {
            const reponse& r = reponseRefus(*c.refus);
            EXPECT_EQ(s.ecran.ligne(26), ligneMessage(r.colonne, std::string(r.texte)));
        } else {
            // The confirmation names the price paid, from the state.
            EXPECT_EQ(
                s.ecran.ligne(26),
                ligneMessage(tr.recrue.colonne, std::string(tr.recrue.texte) +
                                                    std::to_string(prix) + std::string(finRecrue)));
        }
        EXPECT_EQ(s.ecrans[1], s.ecran.texte());
        EXPECT_EQ(s.ecran.curseurY(), 26);
    }
}

TEST_F(Militaire, RecruterAuPlusJusteMetLesQuatreMoyensAZero) {
    e.caserne = 1;
    e.ptsRecrut = 1;
    e.food = 4;
    e.troupesPT = 1;
    e.orDispo = e.prixSoldat;
    e.nbSoldats = 0;
    Session s({"1", ""});
    jouer(s);
    EXPECT_EQ(e.nbSoldats, 1);
    EXPECT_EQ(e.ptsRecrut, 0);
    EXPECT_EQ(e.food, 0);
    EXPECT_EQ(e.troupesPT, 0);
    EXPECT_EQ(e.orDispo, 0);
    EXPECT_EQ(e.menu, "Gestion Militaire");
}

// After a recruit the dispatcher draws the screen again with what is left.
TEST_F(Militaire, EcranRedessineAvecLesMoyensRestants) {
    Session s({"1", "", "3", "", "7"});
    for (int i = 0; i < 3; ++i) {
        executerEcran(e, t);
    }
    EXPECT_EQ(s.lignesRestantes(), 0U);
    EXPECT_EQ(e.nbSoldats, 4);
    EXPECT_EQ(e.nbCavalerie, 2);
    EXPECT_EQ(s.ecran.ligne(10),
              "    - Chats combattants disponibles (nécessite 1pt de recrutement et 8 pièces "
              "d'or) : 4");
    EXPECT_EQ(s.ecran.ligne(12),
              "    - Chavaliers disponibles (nécessite 3pts et 80 pièces d'or) : 2");
    EXPECT_EQ(s.ecran.ligne(14), "  Nombres de points de recrutements : 2 (1pt <=> 4food)");
    EXPECT_EQ(s.ecran.ligne(15), "  Nombres recrutements disponible pour ce tour : 2");
    EXPECT_EQ(s.ecran.ligne(16), "  Quantité d'or disponible : 1146");
    // Each drawing starts from a cleared screen: the last message is gone.
    EXPECT_EQ(s.ecran.ligne(26), "");
}

TEST_F(Militaire, AttaqueRefuseeSansAucuneTroupe) {
    for (const std::string option : {"4", "5"}) {
        SCOPED_TRACE(option);
        e = capitale(t);
        e.nbSoldats = 0;
        e.nbCanons = 0;
        e.nbCavalerie = 0;
        const etatPartie avant = e;
        Session s({option, ""});
        jouer(s);
        EXPECT_EQ(differences(e, avant), "");
        const reponse& r = reponseRefus(refusAttaque::sansTroupes);
        EXPECT_EQ(s.ecran.ligne(26), ligneMessage(r.colonne, std::string(r.texte)));
        ASSERT_EQ(s.ecrans.size(), 2U);
        EXPECT_EQ(s.ecrans[1], s.ecran.texte());
    }
}

TEST_F(Militaire, AttaqueAccepteeAvecUneSeuleUniteDeNImporteQuelType) {
    struct armee {
        std::int32_t soldats, canons, cavaliers;
    };
    const std::vector<armee> armees = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (const armee& a : armees) {
        for (const camp& o : camps) {
            SCOPED_TRACE(std::string(o.option) + " avec " + std::to_string(a.soldats) + "/" +
                         std::to_string(a.canons) + "/" + std::to_string(a.cavaliers));
            e = capitale(t);
            e.nbSoldats = a.soldats;
            e.nbCanons = a.canons;
            e.nbCavalerie = a.cavaliers;
            // Nothing is left to recruit with: the attack costs nothing and needs nothing.
            e.troupesPT = 0;
            e.orDispo = 0;
            etatPartie attendu = e;
            attendu.attack = o.option == "4" ? 1 : 2;  // the small camp, or the large one
            attendu.menu = "Combat";
            Session s({std::string(o.option), ""});
            jouer(s);
            EXPECT_EQ(differences(e, attendu), "");
            EXPECT_EQ(s.ecran.ligne(26),
                      ligneMessage(o.preparation.colonne, std::string(o.preparation.texte)));
            ASSERT_EQ(s.ecrans.size(), 2U);
            EXPECT_EQ(s.ecrans[1], s.ecran.texte());
        }
    }
}

TEST_F(Militaire, ZeroRetourneAuMenuPrincipalSansMessageNiAttente) {
    verifierRetourAuMenuPrincipal(
        e, [&](etatPartie& p) { menu03(p, t); }, 26);
}

// Anything but the six options leaves the screen as it was, without a word, and the
// dispatcher draws it again.
TEST_F(Militaire, LigneInconnueRedessineLEcran) {
    for (const std::string ligne : {"1 ", " 1", "", "6", "9", "01", "4 ", "a", "00"}) {
        SCOPED_TRACE("[" + ligne + "]");
        e = capitale(t);
        const etatPartie avant = e;
        Session s({ligne, "0"});
        executerEcran(e, t);
        EXPECT_EQ(differences(e, avant), "");
        EXPECT_EQ(s.ecran.ligne(26), "");
        executerEcran(e, t);
        ASSERT_EQ(s.ecrans.size(), 2U);
        EXPECT_EQ(s.ecrans[1], s.ecrans[0]);
        EXPECT_EQ(e.menu, "Principal");
        EXPECT_EQ(s.lignesRestantes(), 0U);
    }
}

}  // namespace
