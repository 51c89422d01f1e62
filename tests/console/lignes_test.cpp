// The grid told as plain lines: what a row's phrases are, what is told again, and the echo.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "console/GestionEcran.h"
#include "console/plateforme.h"
#include "session.h"

namespace {

void invite(std::int32_t rangee) {
    deplacerCurseurXY(0, rangee);
    ecrire("Choix :");
    deplacerCurseurXY(0, rangee + 1);
    ecrire("> ");
}

TEST(Lignes, LesPhrasesDUneRangeeSansCadresNiArt) {
    Session s({"1"}, sortieConsole::lignes);
    effacerEcran();
    dessinerCadreXY(0, 0, 119, 4, double_, White, Black);
    deplacerCurseurXY(2, 1);
    ecrire("Ville : Donskoier   Or : 100");
    deplacerCurseurXY(60, 1);
    ecrire("Bonheur : 100%  ");
    deplacerCurseurXY(2, 2);
    ecrire("/$$$$$$  | $$__  $$");
    deplacerCurseurXY(2, 3);
    ecrire("a b  c");
    invite(29);
    EXPECT_EQ(lireLigne(), "1");
    EXPECT_EQ(s.sortie, "Ville : Donskoier\nOr : 100\nBonheur : 100%\na b  c\nChoix :\n> 1\n");
}

TEST(Lignes, UnMessageCoupeParLeBordEstDitEntierPuisSonIndication) {
    Session s({""}, sortieConsole::lignes);
    effacerEcran();
    const std::string message =
        "Vous devez améliorer la recherche 'Plus de ressources ' pour améliorer la ferme au "
        "niveau 3";
    deplacerCurseurXY(35, 26);
    ecrire(message);
    lireLigne(typeLecture::entree);
    EXPECT_EQ(s.sortie, message + "\n(Entrée pour continuer) \n");
}

// A message that waits for Enter says so, and its Enter is no wish to hear the screen again:
// the screen it leaves is told only where it changed. A line typed at the prompt after that
// still tells it whole.
TEST(Lignes, UnMessageAttendEntreeEtLEcranQuiRevientNEstPasReditEntier) {
    Session s({"3", "", "", "x"}, sortieConsole::lignes);
    const auto menu = [](const std::string& orDispo) {
        effacerEcran();
        deplacerCurseurXY(3, 8);
        ecrire("Or : " + orDispo);
        deplacerCurseurXY(2, 15);
        ecrire("3 - Accéder au service Recherche & Développement");
        invite(29);
        return lireLigne();
    };
    menu("100");
    const std::size_t premier = s.sortie.size();
    deplacerCurseurXY(3, 26);
    ecrire("Vous devez construire la bibliothèque pour accéder aux recherches !");
    lireLigne(typeLecture::entree);
    EXPECT_EQ(s.sortie.substr(premier),
              "Vous devez construire la bibliothèque pour accéder aux recherches !\n"
              "(Entrée pour continuer) \n");
    const std::size_t message = s.sortie.size();
    menu("100");
    EXPECT_EQ(s.sortie.substr(message), "Choix :\n> \n");
    const std::size_t retour = s.sortie.size();
    menu("100");
    EXPECT_EQ(s.sortie.substr(retour),
              "Or : 100\n3 - Accéder au service Recherche & Développement\nChoix :\n> x\n");
}

// What the player types at a message is dropped: nothing of it is echoed after the cue, not even
// a Backspace, and the Enter ends the cue's line.
TEST(Lignes, RienNEstRenvoyeDeCeQuOnTapeAUnMessage) {
    Session s({}, sortieConsole::lignes);
    s.ajouterOctets("ab");
    s.ajouterOctets("\x7f" + std::string(200, 'a') + "\r");
    effacerEcran();
    deplacerCurseurXY(0, 20);
    ecrire("Ok");
    EXPECT_EQ(lireLigne(typeLecture::entree), "a" + std::string(200, 'a'));
    EXPECT_EQ(s.sortie, "Ok\n(Entrée pour continuer) \n");
}

// A text the screen's edge wrapped, at a blank or in a word, is one phrase on one line.
TEST(Lignes, UnTexteQueLeBordCoupeEstDitSurUneLigne) {
    for (const std::string mot : {"chat ", "chaton "}) {
        SCOPED_TRACE(mot);
        Session s({""}, sortieConsole::lignes);
        effacerEcran();
        std::string texte;
        while (texte.size() < 200) {
            texte += mot;
        }
        texte.pop_back();
        deplacerCurseurXY(0, 3);
        ecrire(texte);
        invite(29);
        lireLigne();
        EXPECT_EQ(s.sortie, texte + "\nChoix :\n> \n");
    }
}

// A platform that tells the game in lines beside its screen (a page's text view) gets, at each
// read, its lines (new since the last read, and whole), then the line the editor made of the
// keys; its screen still goes out as escape sequences.
TEST(Lignes, DitesACoteDeLEcranChaqueLectureEtLaLigneLue) {
    Session s({}, sortieConsole::sequencesEtLignes);
    struct dit {
        momentLecture moment;
        std::string texte;
        std::string entier;
        bool operator==(const dit&) const = default;
    };
    std::vector<dit> recus;
    plateformeConsole& p = plateforme();
    p.envoyer = [&recus, envoyer = p.envoyer](const envoiConsole& e) {
        if (e.lecture == momentLecture::debut) {
            recus.push_back(
                {e.lecture, std::string(e.lignesNouvelles), std::string(e.lignesEntieres)});
        } else if (e.lecture == momentLecture::fin) {
            recus.push_back({e.lecture, std::string(e.ligneLue), {}});
        }
        return envoyer(e);
    };
    effacerEcran();
    ecrire("Titre");
    invite(29);
    // An arrow typed before the line is no part of it.
    s.ajouterOctets(
        "\x1b[A"
        "ab\x7f");
    s.ajouterOctets("c\r");
    EXPECT_EQ(lireLigne(), "ac");
    deplacerCurseurXY(0, 2);
    ecrire("Suite");
    invite(29);
    s.ajouterOctets("\r");
    EXPECT_EQ(lireLigne(), "");
    const std::vector<dit> attendus = {
        {momentLecture::debut, "Titre\nChoix :\n> ", "Titre\nChoix :\n> "},
        {momentLecture::fin, "ac", {}},
        {momentLecture::debut, "Suite\nChoix :\n> ", "Titre\nSuite\nChoix :\n> "},
        {momentLecture::fin, "", {}},
    };
    EXPECT_EQ(recus, attendus);
    EXPECT_EQ(s.ecran.ligne(0), "Titre");
    EXPECT_EQ(s.sortie.find("Choix :\n"), std::string::npos) << "the screen stays escape sequences";
}

// After a choice only the new phrases are told; the same screen drawn again is told whole.
TEST(Lignes, SeulementCeQuiChangePuisLEcranEntierSIlRevientLeMeme) {
    Session s({"9", "x", "0"}, sortieConsole::lignes);
    const auto ecran = [](const std::string& tour) {
        effacerEcran();
        deplacerCurseurXY(1, 1);
        ecrire("Civilisation : Donskoi");
        deplacerCurseurXY(110, 1);
        ecrire("Tour : " + tour);
        invite(29);
        return lireLigne();
    };
    ecran("1");
    const std::size_t premier = s.sortie.size();
    ecran("2");
    EXPECT_EQ(s.sortie.substr(premier), "Tour : 2\nChoix :\n> x\n");
    const std::size_t second = s.sortie.size();
    ecran("2");
    EXPECT_EQ(s.sortie.substr(second), "Civilisation : Donskoi\nTour : 2\nChoix :\n> 0\n");
}

// Another screen is told whole, though a few of its phrases stood on the last one, in their
// place ("Civilisation") or elsewhere ("Tour"). A screen that comes back, known by its choices,
// is compared with its own last telling: only what moved since is told, however many of its
// phrases moved; nothing but the prompt when none did. A banner starts the telling afresh.
TEST(Lignes, UnAutreEcranEstDitEntierEtUnEcranQuiRevientSeulementCeQuiABouge) {
    Session s({"4", "0", "4", "0", "", "", "9"}, sortieConsole::lignes);
    const auto ecran = [](std::int32_t xTour, const std::string& tour,
                          const std::vector<std::string>& options) {
        effacerEcran();
        deplacerCurseurXY(1, 1);
        ecrire("Civilisation : Donskoi");
        deplacerCurseurXY(xTour, 1);
        ecrire("Tour : " + tour);
        for (std::size_t i = 0; i < options.size(); ++i) {
            deplacerCurseurXY(2, 4 + static_cast<std::int32_t>(i));
            ecrire(options[i]);
        }
        invite(29);
        return lireLigne();
    };
    const std::vector<std::string> menu = {"1 - Accéder à Donskoier", "4 - Gérer les finances",
                                           "9 - Fin de tour"};
    const std::vector<std::string> finances = {"Les Finances", "1 - Passer les taxes",
                                               "0 - Retour au menu"};
    ecran(108, "6", menu);
    std::size_t avant = s.sortie.size();
    ecran(110, "6", finances);
    EXPECT_EQ(s.sortie.substr(avant),
              "Civilisation : Donskoi\nTour : 6\nLes Finances\n1 - Passer les taxes\n"
              "0 - Retour au menu\nChoix :\n> 0\n");
    avant = s.sortie.size();
    ecran(108, "6", menu);
    EXPECT_EQ(s.sortie.substr(avant), "Choix :\n> 4\n");
    avant = s.sortie.size();
    ecran(110, "7", finances);
    EXPECT_EQ(s.sortie.substr(avant), "Tour : 7\nChoix :\n> 0\n");
    avant = s.sortie.size();
    ecran(108, "7", menu);
    EXPECT_EQ(s.sortie.substr(avant), "Tour : 7\nChoix :\n> \n");
    // A banner between: the screen that comes after it is another.
    effacerEcran();
    deplacerCurseurXY(5, 1);
    nommerDessin("Perdu !");
    ecrire("/$$$$$$");
    lireLigne(typeLecture::entree);
    avant = s.sortie.size();
    ecran(108, "1", menu);
    EXPECT_EQ(s.sortie.substr(avant),
              "Civilisation : Donskoi\nTour : 1\n1 - Accéder à Donskoier\n4 - Gérer les finances\n"
              "9 - Fin de tour\nChoix :\n> 9\n");
}

// What a screen drew and cleared before any read is told before it goes. A message that asks
// for Enter in its own words is the cue, with the cursor after it.
TEST(Lignes, UnTexteEffaceAvantLaLectureEstDitQuandMeme) {
    Session s({""}, sortieConsole::lignes);
    effacerEcran();
    ecrire("Il était une fois");
    attendre(2000);
    effacerEcran();
    ecrire("Taper entrer pour continuer");
    lireLigne(typeLecture::entree);
    EXPECT_EQ(s.sortie, "Il était une fois\nTaper entrer pour continuer\n");
    EXPECT_TRUE(s.pauses.empty());
}

// The echo of the keys as plain characters; a Backspace takes one back with "\b \b".
TEST(Lignes, LEchoEnCaracteresSimples) {
    Session s({}, sortieConsole::lignes);
    s.ajouterOctets("9x");
    s.ajouterOctets("\x7f");
    s.ajouterOctets("\xC3\xA9\r");
    effacerEcran();
    invite(29);
    EXPECT_EQ(lireLigne(), "9\xC3\xA9");
    EXPECT_EQ(s.sortie, "Choix :\n> 9x\b \b\xC3\xA9\n");
}

// However long the line typed, its echo stays within the screen's width.
TEST(Lignes, LEchoSArreteAuBordDeLaLigne) {
    Session s({}, sortieConsole::lignes);
    s.ajouterOctets(std::string(300, 'a'));
    s.ajouterOctets("\x7f\r");
    effacerEcran();
    invite(29);
    EXPECT_EQ(lireLigne(), std::string(299, 'a'));
    EXPECT_EQ(s.sortie, "Choix :\n> " + std::string(117, 'a') + "\n");
}

// After a stop and fg the prompt comes again on its own line, with the line half typed.
TEST(Lignes, ApresUnArretLInviteRevientAvecLaLigneEntamee) {
    Session s({}, sortieConsole::lignes);
    s.ajouterOctets("9");
    s.ajouterEvenement(evenementSuspension);
    s.ajouterOctets("\r");
    effacerEcran();
    invite(29);
    EXPECT_EQ(lireLigne(), "9");
    EXPECT_EQ(s.suspensions, 1);
    EXPECT_EQ(s.sortie, "Choix :\n> 9\nChoix :\n> 9\n");
}

// Lines need no window of the game's size: no message about it, and the screen is told.
TEST(Lignes, UneFenetreTropPetiteNeChangeRien) {
    Session s({"1"}, sortieConsole::lignes);
    s.redimensionner(80, 24);
    effacerEcran();
    invite(29);
    lireLigne();
    EXPECT_EQ(s.sortie, "Choix :\n> 1\n");
}

// Art drawn in characters is told by the words its screen gives it, in its place, once; every
// other output of the grid is the same with them or without them.
TEST(Lignes, LArtEstDitParSesMots) {
    Session s({"", "x"}, sortieConsole::lignes);
    const auto titre = [] {
        effacerEcran();
        deplacerCurseurXY(5, 1);
        nommerDessin("Orvonia 0");
        ecrire("/$$$$$$  | $$__  $$");
        deplacerCurseurXY(5, 2);
        ecrire("\\______/  |__/");
        deplacerCurseurXY(25, 12);
        ecrire("Bienvenue");
        invite(28);
        return lireLigne();
    };
    titre();
    EXPECT_EQ(s.sortie, "Orvonia 0\nBienvenue\nChoix :\n> \n");
    // The same screen again after an empty line: told whole, its art's words too.
    const std::size_t premier = s.sortie.size();
    titre();
    EXPECT_EQ(s.sortie.substr(premier), "Orvonia 0\nBienvenue\nChoix :\n> x\n");
    // A new screen has no art unless it names it.
    const std::size_t second = s.sortie.size();
    Session autre({""}, sortieConsole::lignes);
    effacerEcran();
    deplacerCurseurXY(0, 3);
    ecrire("/$$$$$$");
    invite(29);
    lireLigne();
    EXPECT_EQ(autre.sortie, "Choix :\n> \n");
    EXPECT_EQ(s.sortie.size(), second);
}

TEST(Lignes, LesMotsDeLArtNeChangentRienAuxAutresSorties) {
    for (const sortieConsole sortie : {sortieConsole::sequences, sortieConsole::texte}) {
        std::string sans;
        for (const bool nommer : {false, true}) {
            Session s({""}, sortie);
            effacerEcran();
            deplacerCurseurXY(45, 10);
            if (nommer) {
                nommerDessin("Perdu !");
            }
            ecrire(" ______            _         _ ");
            lireLigne(typeLecture::entree);
            if (!nommer) {
                sans = s.sortie;
            } else {
                EXPECT_EQ(s.sortie, sans);
            }
        }
    }
}

// At the end of the input, the prompt's line is ended before the program says why it stops.
TEST(Lignes, LaFinDeLEntreeFinitLaLigneDeLInvite) {
    Session s({}, sortieConsole::lignes);
    effacerEcran();
    invite(29);
    EXPECT_EQ(jouerJusquaLaFin([] { lireLigne(); }),
              "L'entrée standard est fermée : la partie s'arrête.");
    EXPECT_EQ(s.sortie, "Choix :\n> \n");
}

// The order of the phrases: a column of phrases is told whole before the next, a heading
// above a column leads it, a blank row parts two bands, and what a column of blank cells
// does not cross is told row by row.
struct texteA {
    std::int32_t x;
    std::int32_t y;
    std::string texte;
};

struct casDeColonnes {
    const char* nom;
    std::vector<texteA> textes;
    std::string dit;  // before "Choix :"
};

// clang-format off
const std::vector<casDeColonnes> casDeColonnesTous = {
    {"trois colonnes côte à côte, chacune entière",
     {{3, 6, "Ville : V"}, {50, 6, "Nourriture : 0"}, {90, 6, "Travail par tour : 6"},
      {3, 7, "Population : 1"}, {50, 7, "Bonheur : 100%"}, {90, 7, "Pas de construction"}},
     "Ville : V\nPopulation : 1\nNourriture : 0\nBonheur : 100%\nTravail par tour : 6\n"
     "Pas de construction\n"},
    {"un titre au-dessus de sa colonne, des rangées vides dans la colonne",
     {{50, 15, "Bâtiments construits : "}, {50, 16, "   - Fermes <niv 1>"},
      {50, 19, "   - Casernes <niv 2>"}, {2, 16, "1 - Construire la ferme"},
      {2, 17, "2 - Construire la mine"}, {2, 18, "3 - Construire la carrière"},
      {2, 19, "4 - Construire la caserne"}},
     "Bâtiments construits :\n- Fermes <niv 1>\n- Casernes <niv 2>\n1 - Construire la ferme\n"
     "2 - Construire la mine\n3 - Construire la carrière\n4 - Construire la caserne\n"},
    {"une colonne qui commence plus haut passe devant, même à droite",
     {{2, 5, "A gauche"}, {60, 4, "B droite"}, {60, 5, "C droite"}},
     "B droite\nC droite\nA gauche\n"},
    {"une rangée vide sépare deux bandes, dites de haut en bas",
     {{60, 1, "Tour : 1"}, {60, 2, "Niveau : 1"}, {3, 4, "Ville : V"}, {3, 5, "Or : 10"}},
     "Tour : 1\nNiveau : 1\nVille : V\nOr : 10\n"},
    {"un texte qui traverse tout se lit rangée par rangée",
     {{2, 10, "1 - C'est les soldes ! (diminue la valeur en pièces d'or des unités de combat)"},
      {5, 11, "- Prix soldat : 10"}, {60, 11, "X"}, {5, 12, "- Prix cavalerie"}},
     "1 - C'est les soldes ! (diminue la valeur en pièces d'or des unités de combat)\n"
     "- Prix soldat : 10\nX\n- Prix cavalerie\n"},
    {"les phrases d'une rangée seule, de gauche à droite",
     {{25, 12, "Bois : 5               Charbon : 6               Pierre : 7"}},
     "Bois : 5\nCharbon : 6\nPierre : 7\n"},
    {"deux colonnes à la même hauteur, la gauche d'abord",
     {{2, 24, "Voulez-vous attaquer ?"}, {50, 24, "Chance de victoire : 6%"},
      {2, 25, " 1 - Combattre"}, {2, 26, " 2 - Fuir"}, {45, 26, "Vous avez vaincus"}},
     "Voulez-vous attaquer ?\n1 - Combattre\n2 - Fuir\nChance de victoire : 6%\n"
     "Vous avez vaincus\n"},
    {"un texte coupé par le bord prend ses rangées entières",
     {{60, 3, "haut"}, {100, 3, "un texte assez long pour passer le bord"}, {60, 4, "bas"}},
     "haut\nun texte assez long pour passer le bord\nbas\n"},
};
// clang-format on

TEST(Lignes, UneColonneEstDiteEntiereAvantLaSuivante) {
    for (const casDeColonnes& c : casDeColonnesTous) {
        SCOPED_TRACE(c.nom);
        Session s({""}, sortieConsole::lignes);
        effacerEcran();
        for (const texteA& t : c.textes) {
            deplacerCurseurXY(t.x, t.y);
            ecrire(t.texte);
        }
        invite(29);
        lireLigne();
        EXPECT_EQ(s.sortie, c.dit + "Choix :\n> \n");
    }
}

// The rows of one sentence are one line: a row that goes on in lower case after a row without
// a sentence's end, or a list of figures after a ";". A row after a sentence's end, one that
// starts in upper case, or one under another column, is a line of its own.
TEST(Lignes, LesRangeesDUnePhraseSontUneLigne) {
    Session s({""}, sortieConsole::lignes);
    effacerEcran();
    const texteA textes[] = {
        {2, 3, "Vous voyez votre reflet dans la rivière,"},
        {10, 4, "vous êtes un chat !"},
        {2, 6, "Il vaut (total : compte) :"},
        {4, 7, "1 : 100 ; 2 : 200 ;"},
        {4, 8, "3 : 250."},
        {4, 9, "Sous 0 : la partie est perdue."},
        {4, 10, "et ceci une autre"},
        {2, 12, "Ville : V"},
        {2, 13, "Population : 1"},
        {2, 15, "à gauche"},
        {60, 16, "à droite"},
    };
    for (const texteA& t : textes) {
        deplacerCurseurXY(t.x, t.y);
        ecrire(t.texte);
    }
    invite(29);
    lireLigne();
    EXPECT_EQ(s.sortie,
              "Vous voyez votre reflet dans la rivière, vous êtes un chat !\n"
              "Il vaut (total : compte) :\npour 1 : 100 ; pour 2 : 200 ; pour 3 : 250.\n"
              "Sous 0 : la partie est perdue.\net ceci une autre\nVille : V\nPopulation : 1\n"
              "à gauche\nà droite\nChoix :\n> \n");
}

// A changed phrase whose words another phrase of the screen shares (the player's troops and
// the enemy's) is told after the heading it stands under, once; one that says alone what it is
// needs none.
TEST(Lignes, UnePhraseAmbigueEstDiteAvecSonTitre) {
    Session s({"", "x", ""}, sortieConsole::lignes);
    const auto combat = [](const std::string& tour, const std::string& ennemis) {
        effacerEcran();
        deplacerCurseurXY(100, 1);
        ecrire("Tour : " + tour);
        deplacerCurseurXY(1, 6);
        ecrire("Listes de vos troupes diponibles :");
        deplacerCurseurXY(8, 10);
        ecrire("- Chats combattants disponibles : 1");
        deplacerCurseurXY(8, 11);
        ecrire("- Chavaliers disponibles : 0");
        deplacerCurseurXY(3, 15);
        ecrire("Listes des troupes adverses :");
        deplacerCurseurXY(6, 19);
        ecrire("- Chats combattants disponibles : " + ennemis);
        deplacerCurseurXY(6, 20);
        ecrire("- Chavaliers disponibles : " + ennemis);
        deplacerCurseurXY(2, 25);
        ecrire("1 - Combattre");
        invite(29);
        return lireLigne();
    };
    combat("6", "1");
    std::size_t avant = s.sortie.size();
    combat("6", "2");
    EXPECT_EQ(s.sortie.substr(avant),
              "Listes des troupes adverses :\n- Chats combattants disponibles : 2\n"
              "- Chavaliers disponibles : 2\nChoix :\n> x\n");
    avant = s.sortie.size();
    combat("7", "2");
    EXPECT_EQ(s.sortie.substr(avant), "Tour : 7\nChoix :\n> \n");
}

// A page of help is told whole each time it is shown, though it was told before; the screen
// it leaves comes back as it was: its prompt alone is told.
TEST(Lignes, UnePageDAideEstDiteEntiereChaqueFois) {
    Session s({}, sortieConsole::lignes);
    s.ajouterOctets("?");
    s.ajouterOctets("0");
    s.ajouterOctets("?");
    s.ajouterOctets("0");
    s.ajouterOctets("\r");
    effacerEcran();
    deplacerCurseurXY(2, 4);
    ecrire("1 - Combattre");
    invite(29);
    proposerAide([] {
        return std::vector<pageAide>{{"Aide : le combat", {"1 - Combattre : un tirage."}}};
    });
    EXPECT_EQ(lireLigne(), "");
    const std::string page =
        "Aide : le combat\nPage 1 sur 1\n1 - Combattre : un tirage.\n"
        "Entrée, 0 ou Échap : retour au jeu";
    EXPECT_EQ(s.sortie, "1 - Combattre\nChoix :\n> \n" + page + "\n" + "Choix :\n> \n" + page +
                            "\nChoix :\n> \n");
}

}  // namespace
