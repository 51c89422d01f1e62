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

TEST(Lignes, UnMessageCoupeParLeBordEstDitEntierLeCurseurApres) {
    Session s({""}, sortieConsole::lignes);
    effacerEcran();
    const std::string message =
        "Vous devez améliorer la recherche 'Plus de ressources ' pour améliorer la ferme au "
        "niveau 3";
    deplacerCurseurXY(35, 26);
    ecrire(message);
    lireLigne();
    EXPECT_EQ(s.sortie, message + "\n");
}

TEST(Lignes, UnTexteTropLongPourUneLigneEstCoupeEntreDeuxMots) {
    Session s({""}, sortieConsole::lignes);
    effacerEcran();
    std::string texte;
    while (texte.size() < 200) {
        texte += "chat ";
    }
    texte.pop_back();
    deplacerCurseurXY(0, 3);
    ecrire(texte);
    invite(29);
    lireLigne();
    // "chat " five by five: the last blank within 120 characters is after the 24th word.
    constexpr std::size_t coupure = std::size_t{24} * 5;
    const std::string premiere = texte.substr(0, coupure - 1);
    EXPECT_EQ(s.sortie, premiere + "\n" + texte.substr(coupure) + "\nChoix :\n> \n");
}

// A platform that tells the game in lines beside its screen (a page's text view) gets, at each
// read, its lines (new since the last read, and whole), then the line the editor made of the
// keys; its screen still goes out as escape sequences.
TEST(Lignes, DitesACoteDeLEcranChaqueLectureEtLaLigneLue) {
    Session s;
    struct dit {
        momentLecture moment;
        std::string texte;
        std::string entier;
        bool operator==(const dit&) const = default;
    };
    std::vector<dit> recus;
    plateformeConsole& p = plateforme();
    p.aussiEnLignes = true;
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
    // A terminal string typed before the line is no part of it.
    s.ajouterOctets(
        "\x1b]0;x\x07"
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

// What a screen drew and cleared before any read is told before it goes.
TEST(Lignes, UnTexteEffaceAvantLaLectureEstDitQuandMeme) {
    Session s({""}, sortieConsole::lignes);
    effacerEcran();
    ecrire("Il était une fois");
    attendre(2000);
    effacerEcran();
    ecrire("Taper entrer pour continuer");
    lireLigne();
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

}  // namespace
