// The title screen: its drawing, its two options, the new game it sets up, and a second
// game in the same process.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "console/GestionEcran.h"
#include "ecransAttendus.h"
#include "etatTest.h"
#include "game/principal.h"
#include "golden.h"
#include "maquette.h"
#include "session.h"

namespace {

// A state as a long game leaves it when it is lost: no field holds its starting value.
etatPartie partiePerdue(const tablesJeu& t) {
    etatPartie e = partieEnCours(t, menuInitial);
    e.civil = "Toyger";
    e.ville = "Toygerin";
    e.pop = 9;
    e.niv = 7;
    e.orDispo = -12;
    e.orPT = -40;
    e.foodMax = 500;
    e.bConstruction = "Caserne";
    e.workPT = 14;
    e.workPT_carriere = 3;
    e.workPT_mine = 2;
    e.workPT_bonheur = 5;
    reglerPrix(e, 8, 41, 82);
    e.caserne = 1;
    e.etable = 1;
    e.cause = "votre civilisation s'est endettée !";
    return e;
}

// What the title's "1" makes of `avant` when the three stock draws give 5, 0 and 39:
// every value of a new game, and the six fields it leaves alone as they were.
etatPartie nouvellePartieDepuis(etatPartie e) {
    e.menu = "Sélection";
    e.tour = 1;
    e.pop = 1;
    e.niv = 1;
    e.food = 0;
    e.foodMax = 10;
    e.foodPT = 2;
    e.croissance = 30;
    e.qConstruction = "Pas de construction en cours";
    e.qRecherche = "Pas de recherche en cours";
    e.work = 0;
    e.workMax = 20;
    e.workPT = 6;
    e.nbSoldats = 0;
    e.nbCanons = 0;
    e.nbCavalerie = 0;
    e.ptsRecrut = 0;
    e.ferme = 0;
    e.mine = 0;
    e.carriere = 0;
    e.caserne = 0;
    e.etable = 0;
    e.marche = 0;
    e.parc = 0;
    e.bibliotheque = 0;
    e.nivConstructions = 0;
    e.croissanceOK = 0;
    e.attack = 0;
    e.troupesPT = 2;
    e.bonheur = 100;
    e.solde = 0;
    e.ressourcesBonus = 0;
    e.bonheurBonus = 0;
    e.bonheurSupp = 0;
    e.prixSoldat = 10;
    e.prixCanon = 50;
    e.prixCavalerie = 100;
    e.condFermeNiv3 = false;
    e.cause = "";
    e.ptsScience = 10;
    e.charbon = 25;
    e.bois = 20;
    e.pierre = 59;
    e.orDispo = 100;
    e.taxeHab = 1;
    e.taxePT = 0;
    e.bonheurTaxe = 3;
    return e;
}

const std::vector<std::int32_t> tiragesDesStocks = {5, 0, 39};

class Titre : public ::testing::Test {
protected:
    void SetUp() override {
        // The dispatcher's one colour call before the first screen.
        couleurTexte(White);
    }
    Session s;
    const tablesJeu t = construireTables();
};

TEST_F(Titre, EcranDeReference) {
    s.ajouterLignes({"x"});
    etatPartie e = partiePerdue(t);
    menu00(e, t);
    ASSERT_EQ(s.ecrans.size(), 1U);
    verifierGolden("titre", s.ecrans[0]);
}

TEST_F(Titre, TextesEtCadresASaPlace) {
    s.ajouterLignes({"x"});
    etatPartie e = partiePerdue(t);
    menu00(e, t);
    EXPECT_TRUE(textesEn(s.ecran, textesDuTitre));
    EXPECT_TRUE(textesEn(s.ecran, {
                                      // The simple frame from (1, 11) to (117, 20).
                                      {1, 11, "┌─"},
                                      {116, 11, "─┐"},
                                      {1, 15, "│ "},
                                      {116, 15, " │"},
                                      {1, 20, "└─"},
                                      {116, 20, "─┘"},
                                      {0, 11, " "},
                                      {118, 11, " "},
                                      // The double frame from (8, 22) to (44, 25), mixed corners.
                                      {8, 22, "╒═"},
                                      {43, 22, "═╖"},
                                      {8, 23, "║ "},
                                      {44, 24, "║"},
                                      {8, 25, "╙═"},
                                      {43, 25, "═╛"},
                                  }));
    // The prompt: the cursor waits right behind "> ".
    EXPECT_EQ(s.ecran.curseurX(), 2);
    EXPECT_EQ(s.ecran.curseurY(), 29);
    // White on black everywhere: the banner, the frames and every text.
    EXPECT_TRUE(blancSurNoir(s.ecran));
}

TEST(TitreBanniere, HuitLignesDeMemeLongueurEnDollarsEtOmbres) {
    // On a pipe the texts come out alone, in order: the eight banner lines first.
    Session s({"x"}, false);
    etatPartie e;
    menu00(e, construireTables());
    std::vector<std::string> lignes;
    std::size_t debut = 0;
    for (int k = 0; k < 8; ++k) {
        const std::size_t fin = s.sortie.find('\n', debut);
        ASSERT_NE(fin, std::string::npos);
        lignes.push_back(s.sortie.substr(debut, fin - debut));
        debut = fin + 1;
    }
    for (const std::string& l : lignes) {
        EXPECT_EQ(l.size(), lignes[0].size()) << l;
        EXPECT_LE(l.size(), 107U) << l;
        EXPECT_EQ(l.find_first_not_of("$/|\\_ "), std::string::npos) << l;
        // Strokes are runs of two dollars or more.
        for (std::size_t i = 0; i < l.size(); ++i) {
            if (l[i] == '$' && (i == 0 || l[i - 1] != '$')) {
                EXPECT_TRUE(i + 1 < l.size() && l[i + 1] == '$') << l << " : " << i;
            }
        }
    }
    // And on a terminal, line k of the banner at column 5 of row k.
    Session console({"x"});
    couleurTexte(White);
    menu00(e, construireTables());
    for (int k = 1; k <= 8; ++k) {
        const std::string& l = lignes[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(console.ecran.extrait(0, k, 5), "     ");
        EXPECT_EQ(console.ecran.extrait(5, k, l.size()), l) << k;
    }
    EXPECT_EQ(console.ecran.ligne(0), "");
    EXPECT_EQ(console.ecran.ligne(9), "");
    EXPECT_EQ(console.ecran.ligne(10), "");
}

TEST_F(Titre, UnDonneLesValeursDUneNouvellePartieEtMeneAuChoixDeLaRace) {
    s.ajouterLignes({"1"});
    s.ajouterTirages(tiragesDesStocks);
    const etatPartie avant = partiePerdue(t);
    etatPartie e = avant;
    menu00(e, t);
    EXPECT_EQ(differences(e, nouvellePartieDepuis(avant)), "");
    // Coal, then wood, then stone: three draws among 40, after the one reseed.
    EXPECT_EQ(s.tiragesDemandes, (std::vector<std::int32_t>{40, 40, 40}));
    EXPECT_EQ(s.reseeds, 1);
    EXPECT_TRUE(e.jouer);
    EXPECT_EQ(s.lignesRestantes(), 0U);
    // Nothing is shown after the choice but its echo: the breed screen comes next.
    envoyerEcran();
    ASSERT_EQ(s.ecrans.size(), 1U);
    EXPECT_TRUE(rangeesEgales(avecSaisie(rangees(s.ecrans[0]), "1"), rangees(s.ecran.texte())));
}

TEST_F(Titre, LesStocksVontDeVingtACinquanteNeuf) {
    s.ajouterLignes({"1", "1"});
    s.ajouterTirages({0, 0, 0, 39, 39, 39});
    etatPartie e = partiePerdue(t);
    menu00(e, t);
    EXPECT_EQ(e.charbon, 20);
    EXPECT_EQ(e.bois, 20);
    EXPECT_EQ(e.pierre, 20);
    e.menu = t.menuList[menuInitial];
    menu00(e, t);
    EXPECT_EQ(e.charbon, 59);
    EXPECT_EQ(e.bois, 59);
    EXPECT_EQ(e.pierre, 59);
}

TEST_F(Titre, DeuxQuitteEtLaisseLEcranInitial) {
    s.ajouterLignes({"2"});
    const etatPartie avant = partiePerdue(t);
    etatPartie e = avant;
    menu00(e, t);
    etatPartie attendu = avant;
    attendu.jouer = false;
    EXPECT_EQ(differences(e, attendu), "");
    EXPECT_EQ(e.menu, "Initial");
    EXPECT_TRUE(s.tiragesDemandes.empty());
}

TEST_F(Titre, ToutAutreLigneNeChangeRien) {
    const std::vector<std::string> lignes = {"3", "0", "01", "", " 1", "1 ", "2 ", "12", "un"};
    s.ajouterLignes(lignes);
    const etatPartie avant = partiePerdue(t);
    etatPartie e = avant;
    for (const std::string& l : lignes) {
        menu00(e, t);
        EXPECT_EQ(differences(e, avant), "") << "ligne « " << l << " »";
    }
    EXPECT_EQ(s.lignesRestantes(), 0U);
    EXPECT_TRUE(s.tiragesDemandes.empty());
    // Drawn again from the beginning each time: one reseed per drawing.
    EXPECT_EQ(s.reseeds, static_cast<int>(lignes.size()));
    EXPECT_EQ(s.ecrans.size(), lignes.size());
    for (const std::string& ecran : s.ecrans) {
        EXPECT_EQ(ecran, s.ecrans[0]);
    }
}

TEST_F(Titre, ChaqueDessinReseedAvantDeLireLaLigne) {
    etatPartie e = partiePerdue(t);
    s.ajouterLignes({"5"});
    menu00(e, t);
    EXPECT_EQ(s.reseeds, 1);
    // No line left: the second drawing stops at its read, its reseed already done.
    EXPECT_NE(jouerJusquaLaFin([&] { menu00(e, t); }), "");
    EXPECT_EQ(s.reseeds, 2);
    EXPECT_EQ(s.ecrans.size(), 1U);
}

TEST_F(Titre, UneSecondePartieRepartDesMemesValeurs) {
    // First game: the title, then the breed.
    s.ajouterLignes({"1", "3", ""});
    s.ajouterTirages(tiragesDesStocks);
    etatPartie e;
    e.menu = t.menuList[menuInitial];
    e.jouer = true;
    menu00(e, t);
    const etatPartie premiere = e;
    menu05(e, t);
    ASSERT_EQ(e.menu, "Principal");
    // A long game changes nearly everything; its six untouched fields and the names stay.
    etatPartie jouee = partiePerdue(t);
    jouee.civil = e.civil;
    jouee.ville = e.ville;
    e = jouee;
    // Lost, back at the title, and a new game.
    s.ajouterLignes({"1"});
    s.ajouterTirages(tiragesDesStocks);
    menu00(e, t);
    etatPartie attendu = premiere;
    attendu.civil = "Main Coon";
    attendu.ville = "MainCooner";
    attendu.orPT = jouee.orPT;
    attendu.bConstruction = jouee.bConstruction;
    attendu.workPT_carriere = jouee.workPT_carriere;
    attendu.workPT_mine = jouee.workPT_mine;
    attendu.workPT_bonheur = jouee.workPT_bonheur;
    attendu.tourAvantFinRecherche = jouee.tourAvantFinRecherche;
    EXPECT_EQ(differences(e, attendu), "");
    EXPECT_EQ(e.nbCavalerie, 0);
    EXPECT_EQ(e.bonheurBonus, 0);
    EXPECT_EQ(e.bonheurSupp, 0);
    EXPECT_EQ(e.taxePT, 0);
    EXPECT_EQ(e.foodPT, 2);
    // The panel of the second game is that of any new game.
    s.ajouterLignes({"3", ""});
    menu05(e, t);
    effacerEcran();
    afficherEtatCapitale(e);
    envoyerEcran();
    verifierGolden("panneau_nouvelle_partie", s.ecran.texte());
}

}  // namespace
