// A whole game of the real program in a real terminal of 120 by 31: the title, the breed
// story in real time, the capital, a farm, the finances in colour, the refusals of research
// and recruits, twenty-one turns of heavy taxes until the workers leave, the defeat screen,
// a second game that starts afresh, and quitting.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "console/GestionEcran.h"
#include "ecransAttendus.h"
#include "lent.h"
#include "maquette.h"
#include "tmux.h"

namespace {

using namespace std::chrono_literals;

const Condition batimentsPrets = et(inviteMenu, texteA(2, 24, "0 - Retour au menu"));
const Condition militairePret = et(inviteMenu, texteA(2, 24, "0 - Retour au menu principal"));
const Condition sansMessage = [](const EcranVirtuel& e) { return e.ligne(26).empty(); };

// A message answers a choice at its cell, the cursor right behind it, while the screen it
// answers stays where it was (the Enter typed on the last row must not have moved it).
void message(const Tmux& t, int x, int y, const std::string& texte,
             const std::vector<TexteEnPlace>& ecran) {
    const std::unique_ptr<EcranVirtuel> e = t.attendreEcran(texteA(x, y, texte));
    EXPECT_TRUE(textesEn(*e, ecran)) << "sous « " << texte << " »";
    EXPECT_TRUE(texteEn(*e, 0, 29, "Choix :")) << e->texte();
    EXPECT_EQ(t.curseurX(), x + static_cast<int>(nombreCaracteres(texte))) << texte;
    EXPECT_EQ(t.curseurY(), y) << texte;
}

const std::vector<TexteEnPlace> menuEnPlace = {
    {1, 1, "Civilisation : Main Coon"}, {108, 1, "Tour : 1"}, {2, 22, "0 - Quitter la partie"}};
const std::vector<TexteEnPlace> batimentsEnPlace = {{1, 1, "Civilisation : Main Coon"},
                                                    {2, 16, "1 - Construire la ferme"},
                                                    {2, 24, "0 - Retour au menu"}};
const std::vector<TexteEnPlace> financesEnPlace = {
    {1, 1, "Civilisation : Main Coon"}, {55, 4, "Les Finances"}, {2, 26, "0 - Retour au menu"}};
const std::vector<TexteEnPlace> militaireEnPlace = {{1, 1, "Civilisation : Main Coon"},
                                                    {40, 3, "     Ecran de gestion militaire"},
                                                    {2, 24, "0 - Retour au menu principal"}};

Stocks lireStocks(const EcranVirtuel& e) {
    Stocks s;
    const std::string l = e.extrait(25, 12, 70);
    EXPECT_EQ(std::sscanf(l.c_str(), "Bois : %d Charbon : %d Pierre : %d", &s.bois, &s.charbon,
                          &s.pierre),
              3)
        << l;
    EXPECT_TRUE(texteEn(e, 25, 12, ligneDesStocks(s))) << l;
    return s;
}

// The story, from the title's "1" to the breed prompt, in seconds.
double histoireJusquALInvite(const Tmux& t, std::unique_ptr<EcranVirtuel>& e) {
    const auto debut = std::chrono::steady_clock::now();
    t.taper("1");
    e = t.attendreEcran(
        et(inviteMenu, texteA(3, 20, "5 - Vous ressemblez à une mini panthère -> Le Bengal")), 30s);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}

void verifierHistoire(const EcranVirtuel& e) {
    // The first sentence runs from (1, 3) to the edge and wraps onto row 4.
    EXPECT_TRUE(textesEn(e, textesDuChoixDeLaRace()));
    EXPECT_TRUE(cadreEn(e, 44, 8, 80, 10, glyphesDoubles));
    EXPECT_EQ(e.couleurTexte(1, 3), 15);
    EXPECT_EQ(e.couleurFond(1, 3), 0);
    EXPECT_EQ(e.couleurTexte(44, 8), 15);
    EXPECT_EQ(e.couleurTexte(3, 20), 15);
}

// The capital's panel and the main menu's options.
void verifierMenuPrincipal(const EcranVirtuel& e, const std::vector<TexteEnPlace>& panneau,
                           const std::string& ville) {
    EXPECT_TRUE(textesEn(e, panneau));
    EXPECT_TRUE(textesEn(e, {{2, 15, "1 - Accéder à " + ville},
                             {2, 16, "2 - Gestion millitaire et diplomatique"},
                             {2, 17, "3 - Accéder au service Recherche & Développement"},
                             {2, 18, "4 - Gérer les finances"},
                             {2, 21, "9 - Fin de tour"},
                             {2, 22, "0 - Quitter la partie"}}));
    EXPECT_EQ(e.ligne(19), "");
    EXPECT_EQ(e.ligne(20), "");
    // The rule on row 3 is a frame whose two edges share the row: the bottom one shows.
    EXPECT_TRUE(cadreEn(e, 0, 3, 119, 3, {"└", "─", "┘", "─", "└", "┘"}));
    EXPECT_TRUE(cadreEn(e, 1, 5, 118, 10, glyphesSimples));
    EXPECT_TRUE(cadreEn(e, 23, 11, 95, 13, glyphesDoubles));
    for (const TexteEnPlace& t : panneau) {
        EXPECT_EQ(e.couleurTexte(t.x, t.y), 15) << t.texte;
        EXPECT_EQ(e.couleurFond(t.x, t.y), 0) << t.texte;
    }
}

void verifierNouveauxStocks(const Stocks& s) {
    for (const int v : {s.bois, s.charbon, s.pierre}) {
        EXPECT_GE(v, 20);
        EXPECT_LE(v, 59);
    }
}

TEST(PartieComplete, DuTitreALaDefaiteEtAUneSecondePartieLent) {
    ORVO_TEST_LENT();
    Tmux t;
    t.attendreEcran(titrePret);

    // The breed story, in real time.
    std::unique_ptr<EcranVirtuel> e;
    const double histoire = histoireJusquALInvite(t, e);
    RecordProperty("histoireSecondes", std::to_string(histoire));
    std::printf("L'histoire de la race a duré %.2f s.\n", histoire);
    // 172 + 33 characters at 60 ms, 41 at 80 ms, and pauses of 1000, 1000 and 200 ms.
    EXPECT_GE(histoire, 17.78);
    EXPECT_LT(histoire, 20.0);
    verifierHistoire(*e);
    EXPECT_EQ(t.curseurY(), 30);
    EXPECT_EQ(t.curseurX(), 2);
    EXPECT_TRUE(t.curseurVisible());

    // Main Coon: the message typed in its frame, then the wait for Enter.
    e = choisirLeMainCoon(t);
    EXPECT_EQ(e->ligne(3), "");
    EXPECT_EQ(t.curseurX(), 27);
    EXPECT_EQ(t.curseurY(), 29);

    // The capital of a new game.
    t.taper("");
    e = t.attendreEcran(menuPret);
    const Stocks depart = lireStocks(*e);
    verifierNouveauxStocks(depart);
    verifierMenuPrincipal(*e, panneauNouvellePartie("Main Coon", "MainCooner", depart),
                          "MainCooner");

    // No library: research is refused, and Enter brings the menu back.
    t.taper("3");
    message(t, 25, 26, "Vous devez construire la bibliothèque pour accéder aux recherches !",
            menuEnPlace);
    t.taper("");
    t.attendreEcran(et(menuPret, sansMessage));

    // The buildings: none built yet; a farm is ordered and paid, a second order refused.
    t.taper("1");
    e = t.attendreEcran(batimentsPrets);
    EXPECT_TRUE(textesEn(*e, optionsDesBatiments));
    EXPECT_EQ(e->extrait(50, 15, 23), std::string(23, ' '));
    t.taper("1");
    message(t, 50, 26, "Construction lancée !", batimentsEnPlace);
    t.taper("");
    e = t.attendreEcran(et(batimentsPrets, sansMessage));
    EXPECT_TRUE(textesEn(
        *e,
        {{50, 9, "Construction : Ferme niveau 1"},
         {90, 9, "Travail accumulé : 0/20"},
         {25, 12, ligneDesStocks({depart.bois - 10, depart.charbon - 10, depart.pierre - 10})}}));
    EXPECT_EQ(e->extrait(90, 7, 28), std::string(28, ' '));
    t.taper("1");
    message(t, 45, 26, "Une construction est déjà en cours !", batimentsEnPlace);
    t.taper("");
    t.attendreEcran(et(batimentsPrets, sansMessage));
    t.taper("0");
    t.attendreEcran(menuPret);

    // The finances, in colour; taxes go up to 7.
    t.taper("4");
    e = t.attendreEcran(financesPretes);
    EXPECT_TRUE(textesEn(
        *e, {{1, 1, "Civilisation : Main Coon"},
             {110, 1, "Tour : 1"},
             {2, 7, "Vous devez payer 0 or d'entretient de votre civilization par tour"},
             {2, 8, "Les taxes que vous prélevez à vos habitants s'élèvent à 1 or par tour"},
             {2, 26, "0 - Retour au menu"}}));
    EXPECT_TRUE(cadreEn(*e, 0, 2, 119, 2, {"└", "─", "┘", "─", "└", "┘"}));
    EXPECT_TRUE(cadreEn(*e, 46, 3, 75, 5, glyphesDoubles));
    const std::vector<std::string> nombres = {"une",  "deux", "trois", "quatre",
                                              "cinq", "six",  "sept"};
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE("taux " + std::to_string(n));
        const int y = 9 + n;
        const std::string effet = std::string(n <= 4 ? "+" : "-") +
                                  std::to_string(std::abs(4 - n)) + "% de bonheur par tour";
        const int couleur = n < 4 ? 2 : n == 4 ? 7 : 4;  // Green, LightGray, Red
        EXPECT_TRUE(
            textesEn(*e, {{33, y, std::to_string(n) + " or par habitant par tour  = "},
                          {63, y, effet},
                          {2, 17 + n,
                           std::to_string(n) + " - Passer les taxes à " +
                               nombres[static_cast<std::size_t>(n - 1)] +
                               (n == 1 ? " pièce" : " pièces") + " d'or par habitant par tour"}}));
        for (int x = 63; x < 63 + static_cast<int>(nombreCaracteres(effet)); ++x) {
            EXPECT_EQ(e->couleurTexte(x, y), couleur) << x;
            EXPECT_EQ(e->couleurFond(x, y), 0) << x;
        }
        EXPECT_EQ(e->couleurTexte(33, y), 15);
        EXPECT_EQ(e->couleurTexte(2, 17 + n), 15);
    }
    EXPECT_EQ(e->couleurTexte(2, 26), 15);
    t.taper("7");
    message(t, 55, 27, "Choix 7 Validé !", financesEnPlace);
    t.taper("");
    t.attendreEcran(
        texteA(2, 8, "Les taxes que vous prélevez à vos habitants s'élèvent à 7 or par tour"));
    t.taper("0");
    t.attendreEcran(menuPret);

    // The army: no barracks, no cat; no troops, no attack.
    t.taper("2");
    e = t.attendreEcran(militairePret);
    EXPECT_TRUE(textesEn(
        *e, {{1, 1, "Civilisation : Main Coon"},
             {110, 1, "Tour : 1"},
             {40, 3, "     Ecran de gestion militaire"},
             {4, 10,
              "- Chats combattants disponibles (nécessite 1pt de recrutement et 10 pièces "
              "d'or) : 0"},
             {4, 11, "- Lances Croquettes disponibles  (nécessite 2pts et 50 pièces d'or) : 0"},
             {4, 12, "- Chavaliers disponibles (nécessite 3pts et 100 pièces d'or) : 0"},
             {2, 14, "Nombres de points de recrutements : 0 (1pt <=> 4food)"},
             {2, 15, "Nombres recrutements disponible pour ce tour : 2"},
             {2, 16, "Quantité d'or disponible : 100"}}));
    t.taper("1");
    message(t, 50, 26, "Vous n'avez pas de Caserne !", militaireEnPlace);
    t.taper("");
    t.attendreEcran(et(militairePret, sansMessage));
    t.taper("4");
    message(t, 35, 26,
            "Attaque impossible sans chat combattant, lances croquettes ou chavaleries...",
            militaireEnPlace);
    t.taper("");
    t.attendreEcran(et(militairePret, sansMessage));
    t.taper("0");
    t.attendreEcran(menuPret);

    // Turns. The farm is done at the fourth end of turn.
    const Condition banniere = texteA(45, 10, banniereDeDefaite[0]);
    int defaite = 0;
    for (int tour = 1; tour <= 30 && defaite == 0; ++tour) {
        t.taper("9");
        e = t.attendreEcran(
            [&](const EcranVirtuel& s) {
                return banniere(s) ||
                       (menuPret(s) && texteEn(s, 108, 1, "Tour : " + std::to_string(tour + 1)));
            },
            10s);
        if (banniere(*e)) {
            defaite = tour;
        } else if (tour == 4) {
            // Turns 1 to 3: +7 gold, happiness -3, food +1; the fourth adds the farm: two
            // inhabitants, 10 of upkeep, food capped at 500 and one more wood.
            EXPECT_TRUE(textesEn(
                *e,
                {{108, 1, "Tour : 5"},
                 {3, 7, "Population : 2"},
                 {3, 8, "Or : 125"},
                 {3, 9, "Temps avant croissance : 15"},
                 {50, 6, "Nourriture : 5/500"},
                 {50, 7, "Nourriture par tour : 4 (Stock +2)"},
                 {50, 8, "Bonheur : 88%"},
                 {90, 6, "Travail par tour : 6"},
                 {90, 7, "Pas de construction en cours"},
                 {25, 12,
                  ligneDesStocks({depart.bois - 9, depart.charbon - 10, depart.pierre - 10})}}));
            EXPECT_EQ(e->extrait(50, 9, 30), std::string(30, ' '));
            t.taper("1");
            e = t.attendreEcran(batimentsPrets);
            EXPECT_TRUE(textesEn(
                *e, {{50, 15, "Bâtiments construits : "}, {50, 16, "   - Fermes <niv 1>"}}));
            t.taper("0");
            t.attendreEcran(menuPret);
        }
    }
    // Happiness fell below 40 and the work per turn to 0 at the 21st end of turn.
    EXPECT_EQ(defaite, 21);
    e = t.attendreEcran(
        texteA(35, 25, "    Motif de la défaite : tous vos travailleurs sont partis !"), 15s);
    std::vector<TexteEnPlace> banniereEnPlace;
    for (std::size_t k = 0; k < banniereDeDefaite.size(); ++k) {
        banniereEnPlace.push_back({45, 10 + static_cast<int>(k), banniereDeDefaite[k]});
    }
    EXPECT_TRUE(textesEn(*e, banniereEnPlace));
    EXPECT_EQ(e->ligne(29), "");
    EXPECT_EQ(e->couleurTexte(39, 25), 15);

    // Enter: the title again, and a second game with every value afresh.
    t.taper("");
    t.attendreEcran(titrePret);
    const double seconde = histoireJusquALInvite(t, e);
    RecordProperty("secondeHistoireSecondes", std::to_string(seconde));
    std::printf("La seconde histoire a duré %.2f s.\n", seconde);
    EXPECT_GE(seconde, 17.78);
    EXPECT_LT(seconde, 20.0);
    verifierHistoire(*e);
    t.taper("1");
    e = t.attendreEcran(texteA(0, 29, "Taper entrer pour continuer"), 15s);
    EXPECT_TRUE(textesEn(*e, {{17, 13,
                               "La mémoire vous revient ! Vous êtes le dirigeant de la "
                               "civilisation des Donskois !"}}));
    t.taper("");
    e = t.attendreEcran(menuPret);
    const Stocks nouveaux = lireStocks(*e);
    verifierNouveauxStocks(nouveaux);
    verifierMenuPrincipal(*e, panneauNouvellePartie("Donskoi", "Donskoier", nouveaux), "Donskoier");
    t.taper("4");
    e = t.attendreEcran(financesPretes);
    EXPECT_TRUE(textesEn(
        *e, {{2, 7, "Vous devez payer 0 or d'entretient de votre civilization par tour"},
             {2, 8, "Les taxes que vous prélevez à vos habitants s'élèvent à 1 or par tour"}}));
    t.taper("0");
    t.attendreEcran(menuPret);

    // Leaving the game, then the program.
    t.taper("0");
    t.attendreEcran(titrePret);
    t.taper("2");
    EXPECT_EQ(t.attendreFin(), 0);
}

}  // namespace
