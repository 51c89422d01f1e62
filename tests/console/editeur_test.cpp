// The console's line editor, fed the raw bytes a terminal sends: what each key does to the
// line, and the echo the player sees at the prompt.
#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "console/GestionEcran.h"
#include "maquette.h"
#include "session.h"

namespace {

// The screen's last row holds the prompt; the keys come in pieces, each typed on its own.
std::string lireApres(Session& s, const std::vector<std::string>& morceaux) {
    for (const std::string& m : morceaux) {
        s.ajouterOctets(m);
    }
    effacerEcran();
    couleurTexte(White);
    deplacerCurseurXY(0, 29);
    ecrire("Choix :");
    deplacerCurseurXY(0, 30);
    ecrire("> ");
    return lireLigne();
}

struct CasDEdition {
    const char* nom;
    std::vector<std::string> morceaux;
    std::string ligne;
};

class Edition : public ::testing::TestWithParam<CasDEdition> {};

TEST_P(Edition, LaLigneEstCeQueLesTouchesFont) {
    Session s;
    EXPECT_EQ(lireApres(s, GetParam().morceaux), GetParam().ligne);
}

const std::string cinqMilleA(5000, 'a');

INSTANTIATE_TEST_SUITE_P(
    Touches, Edition,
    ::testing::Values(
        CasDEdition{"RetourChariot", {"9\r"}, "9"}, CasDEdition{"SautDeLigne", {"9\n"}, "9"},
        CasDEdition{"DeuxRetoursArriere", {"9x", "\x7f\x7f", "9\r"}, "9"},
        CasDEdition{"CtrlHCommeRetourArriere", {"12\b\r"}, "1"},
        CasDEdition{
            "RetourArriereSurUnAccentRetireTouteLaLettre", {"\xC3\xA9", "\x7f", "9\r"}, "9"},
        CasDEdition{"FlechesEtTouchesDeFonctionIgnorees", {"\x1b[A\x1bOP\x1b[15~9\r"}, "9"},
        CasDEdition{"MarqueursDeCollage", {"\x1b[200~12\x1b[201~\r"}, "12"},
        CasDEdition{"EchapSeulEnleve", {"\x1b\x1b[A9\r"}, "9"},
        CasDEdition{"AltEtUneToucheIgnores", {"\x1bx9\r"}, "9"},
        CasDEdition{"LongueSequenceIgnoreeEntiere", {"\x1b[" + std::string(40, '1') + "~9\r"}, "9"},
        CasDEdition{"ChaineDuTerminalIgnoree", {"\x1b]11;rgb:0/0/0\x1b\\9\r"}, "9"},
        CasDEdition{"EchapSeulALaFinDesTouches", {"9\x1b"}, "9"},
        CasDEdition{"SequenceCoupeeEntreDeuxLectures", {"\x1b[", "B9\r"}, "9"},
        CasDEdition{"CtrlUVideLaLigne", {"abc", "\x15", "9\r"}, "9"},
        CasDEdition{"CtrlWRetireLesBlancsPuisLeMot", {"un deux  \x17", "\r"}, "un "},
        CasDEdition{"DeuxCtrlW",
                    {"un deux\x17\x17"
                     "9\r"},
                    "9"},
        CasDEdition{"AutresControlesIgnores", {"a\tb\x01\x1f\r"}, "ab"},
        CasDEdition{"CtrlDSurUneLigneEntameeIgnore",
                    {"ab\x04"
                     "c\r"},
                    "abc"},
        CasDEdition{"OctetsHorsUtf8Ignores",
                    {"\xff\x80"
                     "9\r"},
                    "9"},
        CasDEdition{"LettreCoupeeEntreDeuxLectures", {"\xC3", "\xA9\r"}, "\xC3\xA9"},
        CasDEdition{
            "LigneTropLongueGardeSes4096Octets", {cinqMilleA + "\r"}, std::string(4096, 'a')}),
    [](const ::testing::TestParamInfo<CasDEdition>& cas) { return std::string(cas.param.nom); });

TEST(Editeur, UnRetourChariotSuiviDUnSautDeLigneNeFaitQuUneLigne) {
    Session s;
    EXPECT_EQ(lireApres(s, {"1\r\n2\r"}), "1");
    EXPECT_EQ(lireLigne(), "2");
    EXPECT_EQ(s.ecrans.size(), 1U) << "the second line was typed ahead: no second read";
}

TEST(Editeur, CtrlDSurUneLigneVideEstLaFinDeLEntree) {
    Session s;
    s.ajouterOctets("\x04");
    const std::string message = jouerJusquaLaFin([&] { lireApres(s, {}); });
    EXPECT_EQ(message, "L'entrée standard est fermée : la partie s'arrête.");
}

// A platform where there is no standard input to speak of (a page) gives its own words.
TEST(Editeur, CtrlDSeDitAvecLesMotsDeLaPlateforme) {
    Session s;
    plateforme().messageFinDeLEntree = "Vous avez mis fin à la saisie.";
    s.ajouterOctets("\x04");
    EXPECT_EQ(jouerJusquaLaFin([&] { lireApres(s, {}); }), "Vous avez mis fin à la saisie.");
}

// The echo as the player sees it before each piece of keys: at the prompt, in the prompt's
// colours, the cursor after it.
TEST(Editeur, LEchoSuitLesTouchesALInvite) {
    Session s;
    lireApres(s, {"9x", "\x7f", "\xC3\xA9", "\r"});
    ASSERT_EQ(s.ecrans.size(), 4U);
    const auto rangee30 = [&s](std::size_t i) {
        const std::string& e = s.ecrans[i];
        return e.substr(e.rfind('\n', e.size() - 2) + 1);
    };
    EXPECT_EQ(rangee30(1), "> 9x\n");
    EXPECT_EQ(rangee30(2), "> 9\n");
    EXPECT_EQ(rangee30(3), "> 9\xC3\xA9\n");
    EXPECT_EQ(s.ecran.couleurTexte(3, 30), White);
}

// However long the line, its echo stays on the prompt's row and shows its end; nothing else
// on the screen moves.
TEST(Editeur, UneLigneTropLonguePourSaRangeeDefileDansLaRangee) {
    Session s;
    std::string longue;
    for (int i = 0; i < 300; ++i) {
        longue += static_cast<char>('a' + i % 26);
    }
    lireApres(s, {longue, "\r"});
    ASSERT_EQ(s.ecrans.size(), 2U);
    std::vector<std::string> avant = rangees(s.ecrans[0]);
    std::vector<std::string> apres = rangees(s.ecrans[1]);
    ASSERT_EQ(apres.size(), 31U);
    EXPECT_EQ(apres[29], "Choix :");
    avant.pop_back();
    apres.pop_back();
    EXPECT_TRUE(rangeesEgales(avant, apres));
    EXPECT_EQ(s.ecran.ligne(30), "> " + longue.substr(300 - 117));
    EXPECT_EQ(s.ecran.curseurX(), 119);
    EXPECT_EQ(s.ecran.curseurY(), 30);
}

// Whatever bytes come, in whatever pieces, every line is at most 4096 bytes of whole UTF-8
// characters with no control byte, and the echo never leaves the prompt's row.
TEST(Editeur, DesOctetsAuHasardNeDonnentQueDesLignesPropres) {
    std::mt19937 hasard(20261225);
    Session s;
    const std::string alphabet = std::string("\x1b[O~;0123456789AB\x7f\b\x15\x17\r\n\t ") +
                                 "\xC3\xA9\xE2\x94\x80\xF0\x9F\x98\x80\x80\xFF" + "abc";
    for (int i = 0; i < 300; ++i) {
        std::string morceau(std::uniform_int_distribution<std::size_t>(1, 40)(hasard), ' ');
        for (char& c : morceau) {
            c = alphabet[std::uniform_int_distribution<std::size_t>(0,
                                                                    alphabet.size() - 1)(hasard)];
        }
        s.ajouterOctets(morceau);
    }
    s.ajouterOctets(std::string(5000, 'z') + "\r");
    effacerEcran();
    deplacerCurseurXY(0, 30);
    ecrire("> ");
    int lignes = 0;
    const std::string fin = jouerJusquaLaFin([&] {
        for (;;) {
            const std::string ligne = lireLigne();
            ++lignes;
            ASSERT_LE(ligne.size(), 4096U);
            for (std::size_t k = 0; k < ligne.size();) {
                const auto c = static_cast<unsigned char>(ligne[k]);
                ASSERT_TRUE(c >= 0x20 && c != 0x7F) << "octet " << int{c} << " dans la ligne";
                const std::size_t n = longueurCaractere(c);
                ASSERT_LE(k + n, ligne.size()) << "caractère coupé";
                k += n;
            }
            for (int y = 0; y < 30; ++y) {
                ASSERT_EQ(s.ecran.ligne(y), "") << "rangée " << y;
            }
        }
    });
    EXPECT_EQ(fin, "L'entrée standard est fermée : la partie s'arrête.");
    EXPECT_GT(lignes, 50);
}

// A character typed costs only its echo: no frame, no cursor move.
TEST(Editeur, UnCaractereTapeCouteAuPlusHuitOctets) {
    Session s;
    lireApres(s, {"a", "\r"});
    ASSERT_GE(s.ecritures.size(), 2U);
    EXPECT_LE(s.ecritures[1].size(), 8U) << s.ecritures[1];
    EXPECT_EQ(s.ecritures[1], "a");
}

}  // namespace
