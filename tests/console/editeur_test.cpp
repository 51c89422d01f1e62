// The console's line editor, fed the raw bytes a terminal sends: what each key does to the
// line, and the echo the player sees at the prompt.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "console/GestionEcran.h"
#include "console/codageAnsi.h"
#include "console/grille.h"
#include "console/session.h"
#include "maquette.h"
#include "morceaux.h"
#include "session.h"

namespace {

// The screen's last row holds the prompt; the keys come in pieces, each typed on its own.
std::string lireApres(Session& s, const std::vector<Morceau>& morceaux) {
    for (const Morceau& m : morceaux) {
        if (m.silence > 0) {
            s.ajouterSilence(m.silence);
        } else {
            s.ajouterOctets(m.octets);
        }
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
    std::vector<Morceau> morceaux;
    std::string ligne;
};

// A case prints as its name, in ctest's list and in its failures.
void PrintTo(const CasDEdition& c, std::ostream* os) { *os << c.nom; }

class Edition : public ::testing::TestWithParam<CasDEdition> {};

TEST_P(Edition, LaLigneEstCeQueLesTouchesFont) {
    Session s;
    EXPECT_EQ(lireApres(s, GetParam().morceaux), GetParam().ligne);
}

const std::string cinqMilleA(5000, 'a');
const std::string quatreMilleA(4096, 'a');
const std::string quatreMille95A(4095, 'a');

INSTANTIATE_TEST_SUITE_P(
    Touches, Edition,
    ::testing::Values(
        CasDEdition{"RetourChariot", {"9\r"}, "9"}, CasDEdition{"SautDeLigne", {"9\n"}, "9"},
        CasDEdition{"DeuxRetoursArriere", {"9x", "\x7f\x7f", "9\r"}, "9"},
        CasDEdition{"CtrlHCommeRetourArriere", {"12\b\r"}, "1"},
        CasDEdition{
            "RetourArriereSurUnAccentRetireTouteLaLettre", {"\xC3\xA9", "\x7f", "9\r"}, "9"},
        CasDEdition{"FlechesEtTouchesDeFonctionIgnorees", {"\x1b[A\x1bOP\x1b[15~\x1b[[B9\r"}, "9"},
        CasDEdition{"MarqueursDeCollage", {"\x1b[200~12\x1b[201~\r"}, "12"},
        CasDEdition{"EchapSeulEnleve", {"\x1b\x1b[A9\r"}, "9"},
        CasDEdition{"AltEtUneToucheIgnores", {"\x1bx9\r"}, "9"},
        CasDEdition{"LongueSequenceIgnoreeEntiere", {"\x1b[" + std::string(40, '1') + "~9\r"}, "9"},
        // The string openers are Alt with a key: what follows them is typed.
        CasDEdition{"EchapCrochetFermantPuisUneLigne", {"\x1b]", "9\r"}, "9"},
        CasDEdition{"EchapPPuisUneLigne", {"\x1bP9\r"}, "9"},
        CasDEdition{"RapportDeSouris", {"\x1b[M !!9\r"}, "9"},
        CasDEdition{"RapportDeSourisEnMorceaux", {"\x1b[M", " !", "!9\r"}, "9"},
        CasDEdition{"RapportDeSourisSgr", {"\x1b[<0;10;5M9\r"}, "9"},
        // A slow link cuts a key: its parts within half a second still make one.
        CasDEdition{"FlecheCoupeeParTroisCentsMs", {"\x1b[", silence(300), "A9\r"}, "9"},
        CasDEdition{"FlecheCoupeeEnTroisParties",
                    {"\x1b", silence(300), "[1;", silence(300), "5A9\r"},
                    "9"},
        CasDEdition{"LaFinDUneFlecheApresLAttenteEstTapee", {"\x1b[", silence(600), "A\r"}, "A"},
        CasDEdition{"EchapSeulPuisUneToucheApresLAttente", {"\x1b", silence(600), "9\r"}, "9"},
        CasDEdition{"LettreCoupeeParTroisCentsMs", {"\xC3", silence(300), "\xA9\r"}, "\xC3\xA9"},
        CasDEdition{"LettreCoupeeAttendSaFinSansLimite",
                    {"\xE4\xB8", silence(60000), "\xAD\r"},
                    "\xE4\xB8\xAD"},
        CasDEdition{"LettreCoupeeParUnOctetQuiNEnEstPas", {"\xC3", "A\r"}, "A"},
        CasDEdition{"CtrlSEtCtrlQIgnores",
                    {"\x13"
                     "9\x11\r"},
                    "9"},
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
            "LigneTropLongueGardeSes4096Octets", {cinqMilleA + "\r"}, std::string(4096, 'a')},
        // A character that does not fit under the cap ends what the line keeps.
        CasDEdition{"ApresLaLimiteLeResteDeLaLigneEstPerdu",
                    {quatreMille95A, "\xC3\xA9 b c", "\r"},
                    quatreMille95A},
        // Past the cap the editing keys work on what the line kept, and a new choice can be
        // typed in the room they make.
        CasDEdition{"ApresLaLimiteRetourArriereRetireLeDernierGarde",
                    {quatreMilleA, "b", "\x7f\x7f\x7f", "\r"},
                    std::string(4093, 'a')},
        CasDEdition{"ApresLaLimiteRetourArrierePuisUnCaractereQuiTient",
                    {quatreMille95A, "\xC3\xA9 b", "\x7f", "\xC3\xA9\r"},
                    std::string(4094, 'a') + "\xC3\xA9"},
        CasDEdition{"ApresLaLimiteCtrlUVideLaLigne", {quatreMilleA, "b", "\x15", "9\r"}, "9"},
        CasDEdition{"ApresLaLimiteCtrlWRetireLeDernierMot",
                    {std::string(4000, 'a') + " " + std::string(95, 'b'), "cd", "\x17", "9\r"},
                    std::string(4000, 'a') + " 9"},
        CasDEdition{"ApresLaLimiteTroisRetoursArriereCtrlUCtrlWPuisUnNouveauChoix",
                    {quatreMilleA, "b", "\x7f\x7f\x7f", "\x15", "\x17", "1\r"},
                    "1"}),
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

// In the help's pages, Ctrl-D ends the input as it does on an empty line, and so does the end
// of the input itself: the game ends there, on its first page.
TEST(Editeur, LaFinDeLEntreeDansLAideFinitLaPartie) {
    for (const std::string touches : {"?\x04", "?"}) {
        Session s;
        s.ajouterOctets(touches);
        proposerAide([] {
            return std::vector<pageAide>{{"Aide : un", {"Une ligne."}}, {"Aide : deux", {}}};
        });
        EXPECT_EQ(jouerJusquaLaFin([&] { lireApres(s, {}); }),
                  "L'entrée standard est fermée : la partie s'arrête.")
            << touches;
        EXPECT_NE(s.sortie.find("Aide : un"), std::string::npos) << touches;
        EXPECT_EQ(s.sortie.find("Aide : deux"), std::string::npos) << touches;
    }
}

// A line emptied past the cap is an empty line: Ctrl-D there ends the input.
TEST(Editeur, CtrlDSurUneLigneVideeApresLaLimiteEstLaFinDeLEntree) {
    Session s;
    const std::string message = jouerJusquaLaFin([&] {
        lireApres(s, {quatreMilleA, "b", "\x15", "\x04"});
    });
    EXPECT_EQ(message, "L'entrée standard est fermée : la partie s'arrête.");
}

// Past the cap the echo follows the editing keys: it shows the end of what the line kept.
TEST(Editeur, ApresLaLimiteLEchoMontreLaFinDeLaLigneGardee) {
    Session s;
    lireApres(s, {std::string(4090, 'a') + "bcdef", "gh", "\x7f\x7f", "\x17", "\r"});
    ASSERT_EQ(s.ecrans.size(), 5U);
    const auto rangee30 = [&s](std::size_t i) {
        const std::string& e = s.ecrans[i];
        return e.substr(e.rfind('\n', e.size() - 2) + 1);
    };
    EXPECT_EQ(rangee30(1), "> " + std::string(112, 'a') + "bcdef\n");
    EXPECT_EQ(rangee30(2), "> " + std::string(111, 'a') + "bcdefg\n") << "h is past the cap";
    EXPECT_EQ(rangee30(3), "> " + std::string(113, 'a') + "bcde\n");
    EXPECT_EQ(rangee30(4), ">\n");
    EXPECT_EQ(s.ecran.curseurX(), 2);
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

// A game watched again may end on the line it takes (the watcher's "0"): the line as typed is
// in the echo before the game takes it, even when it came with its Enter in one piece.
TEST(Editeur, LaLigneTapeeEstEnEchoAvantQueLeJeuNeLaPrenne) {
    Session s;
    std::string vu;
    fairePasserLesLignes([&s, &vu](typeLecture /*pour*/, std::string lue) {
        envoyerEcran();
        vu = s.ecran.ligne(30);
        return lue;
    });
    const std::string lue = lireApres(s, {"0\r"});
    fairePasserLesLignes({});
    EXPECT_EQ(lue, "0");
    EXPECT_EQ(vu, "> 0");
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

// What a terminal shows once the game's grid is painted on it whole, from nothing.
std::unique_ptr<EcranVirtuel> peintureEntiere() {
    vueTerminal inconnue;
    auto e = std::make_unique<EcranVirtuel>();
    e->ecrire(coderEcran(console().jeu, inconnue, faconCodage{true, true, true}));
    return e;
}

// The screen shows what a whole paint of the grid shows, the cursor where it puts it, and
// every cell in the grid's own colours: a cell erased or written in the terminal's default
// colours would read them, and a terminal whose default background is not Black would show it.
::testing::AssertionResult commeRepeint(const EcranVirtuel& ecran, int debut, int fin) {
    const std::unique_ptr<EcranVirtuel> entier = peintureEntiere();
    for (int y = debut; y < fin; ++y) {
        if (ecran.ligne(y) != entier->ligne(y)) {
            return ::testing::AssertionFailure() << "rangée " << y << " : « " << ecran.ligne(y)
                                                 << " » au lieu de « " << entier->ligne(y) << " »";
        }
        for (int x = 0; x < EcranVirtuel::colonnes; ++x) {
            const celluleEcran& c = console().jeu.cellules[indiceCellule(x, y)];
            if (ecran.couleurFond(x, y) != c.attribut >> 4 ||
                (!estBlanche(c) && ecran.couleurTexte(x, y) != (c.attribut & 0x0F))) {
                return ::testing::AssertionFailure()
                       << "(" << x << ", " << y << ") en " << ecran.couleurTexte(x, y) << "/"
                       << ecran.couleurFond(x, y) << " au lieu de " << (c.attribut & 0x0F) << "/"
                       << (c.attribut >> 4);
            }
        }
    }
    if (ecran.curseurX() != entier->curseurX() || ecran.curseurY() != entier->curseurY()) {
        return ::testing::AssertionFailure()
               << "curseur en " << ecran.curseurX() << ", " << ecran.curseurY() << " au lieu de "
               << entier->curseurX() << ", " << entier->curseurY();
    }
    return ::testing::AssertionSuccess();
}

struct CasIncertain {
    const char* nom;
    std::string caractere;
};

void PrintTo(const CasIncertain& c, std::ostream* os) { *os << c.nom; }

class EchoIncertain : public ::testing::TestWithParam<CasIncertain> {};

// A character a terminal may draw in two cells or in none shows as one mark: once erased and
// followed by a key, the prompt's row is what a whole repaint shows, the cursor too.
TEST_P(EchoIncertain, PuisRetourArrierePuisXLInviteEstCommeRepeinte) {
    Session s;
    int vus = 0;
    s.avantChaqueMorceau = [&s, &vus] {
        ++vus;
        EXPECT_TRUE(commeRepeint(s.ecran, 30, 31)) << "avant le morceau " << vus;
    };
    EXPECT_EQ(lireApres(s, {GetParam().caractere, "\x7f", "x"}), "x");
    EXPECT_EQ(vus, 4);
    ASSERT_EQ(s.ecrans.size(), 3U);
    EXPECT_EQ(s.ecrans[1].substr(s.ecrans[1].rfind('\n', s.ecrans[1].size() - 2) + 1), "> ?\n");
    EXPECT_EQ(s.ecran.ligne(30), "> x");
    EXPECT_EQ(s.ecran.curseurX(), 3);
}

INSTANTIATE_TEST_SUITE_P(Touches, EchoIncertain,
                         ::testing::Values(CasIncertain{"Montre", "\xE2\x8C\x9A"},
                                           CasIncertain{"Coche", "\xE2\x9C\x85"},
                                           CasIncertain{"Ideogramme", "\xE4\xB8\xAD"},
                                           CasIncertain{"TitloCyrilliqueCombinant", "\xD2\x83"},
                                           CasIncertain{"EspaceSansLargeur", "\xE2\x80\x8B"},
                                           CasIncertain{"Chat", "\xF0\x9F\x90\xB1"},
                                           CasIncertain{"UsagePrive", "\xEE\x80\x80"},
                                           CasIncertain{"NonAttribue", "\xF3\xA0\x80\x80"}),
                         [](const ::testing::TestParamInfo<CasIncertain>& cas) {
                             return std::string(cas.param.nom);
                         });

TEST(Editeur, LesLettresDesJoueursSEchoentTellesQuelles) {
    Session s;
    const std::string lettres = "\xC3\xA9\xC3\xA7\xC5\x93\xCE\xB1\xD0\x96\xE2\x82\xAC\xE2\x80\x94";
    EXPECT_EQ(lireApres(s, {lettres}), lettres);
    EXPECT_EQ(s.ecran.ligne(30), "> " + lettres);
}

// Whatever bytes come, in whatever pieces, with whatever pauses between them: every line is
// at most 4096 bytes of whole UTF-8 characters with no control byte, and the terminal always
// shows what a whole paint of the grid shows, the echo on the prompt's row only. No byte is
// kept once taken, nor looked at more than twice.
TEST(Editeur, DesOctetsAuHasardNeDonnentQueDesLignesPropres) {
    std::mt19937 hasard(20261225);
    const auto tirer = [&hasard](std::size_t de, std::size_t a) {
        return std::uniform_int_distribution<std::size_t>(de, a)(hasard);
    };
    Session s;
    // Single bytes, and whole keys and characters that the pieces may still cut.
    const std::vector<std::string> jetons = {"\x1b",
                                             "[",
                                             "O",
                                             "M",
                                             "]",
                                             "P",
                                             "<",
                                             "~",
                                             ";",
                                             "0",
                                             "1",
                                             "9",
                                             "A",
                                             "B",
                                             "\x7f",
                                             "\b",
                                             "\x15",
                                             "\x17",
                                             "\r",
                                             "\n",
                                             "\t",
                                             " ",
                                             "\x13",
                                             "\x80",
                                             "\xFF",
                                             "\xC3",
                                             "a",
                                             "b",
                                             "\xC3\xA9",
                                             "\xE2\x94\x80",
                                             "\xF0\x9F\x98\x80",
                                             "\xE2\x8C\x9A",
                                             "\xE4\xB8\xAD",
                                             "\xD2\x83",
                                             "\xE2\x80\x8B",
                                             "\x1b[A",
                                             "\x1b]",
                                             "\x1b[M"};
    std::string flot;
    while (flot.size() < 12000) {
        flot += jetons[tirer(0, jetons.size() - 1)];
    }
    std::size_t octets = 0;
    for (std::size_t debut = 0; debut < flot.size();) {
        const std::size_t n = std::min(tirer(1, 40), flot.size() - debut);
        s.ajouterOctets(flot.substr(debut, n));
        octets += n;
        debut += n;
        if (tirer(0, 3) == 0) {
            s.ajouterSilence(static_cast<std::int32_t>(tirer(1, 700)));
        }
    }
    s.ajouterOctets(std::string(5000, 'z') + "\r");
    octets += 5001;
    effacerEcran();
    deplacerCurseurXY(0, 30);
    ecrire("> ");
    const std::uint64_t examinesAvant = console().touches.examines;
    s.avantChaqueMorceau = [&s] {
        ASSERT_TRUE(commeRepeint(s.ecran, 0, 31));
        ASSERT_EQ(console().saisie.size(), 0U) << "des octets pris sont gardés";
    };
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
    EXPECT_GT(lignes, 200);
    EXPECT_LE(console().touches.examines - examinesAvant, 2 * octets);
}

struct CasSansFin {
    const char* nom;
    std::string debut;
    std::string motif;  // repeated up to a megabyte
    std::string fin;
    std::string ligne;
};

void PrintTo(const CasSansFin& c, std::ostream* os) { *os << c.nom; }

class SequenceSansFin : public ::testing::TestWithParam<CasSansFin> {};

// A megabyte of one sequence or of what follows Alt, in the pieces a terminal reads: each
// byte is looked at once or twice, none kept once taken.
TEST_P(SequenceSansFin, NeCouteQueSesOctets) {
    const CasSansFin& c = GetParam();
    Session s;
    std::string flot = c.debut;
    while (flot.size() < (std::size_t{1} << 20)) {
        flot += c.motif;
    }
    flot += c.fin;
    for (std::size_t debut = 0; debut < flot.size(); debut += 4096) {
        s.ajouterOctets(flot.substr(debut, 4096));
    }
    std::size_t plusGrandeSaisie = 0;
    s.avantChaqueMorceau = [&plusGrandeSaisie] {
        plusGrandeSaisie = std::max(plusGrandeSaisie, console().saisie.size());
    };
    const std::uint64_t examinesAvant = console().touches.examines;
    EXPECT_EQ(lireApres(s, {}), c.ligne);
    EXPECT_LE(console().touches.examines - examinesAvant, 2 * flot.size());
    EXPECT_EQ(plusGrandeSaisie, 0U);
}

INSTANTIATE_TEST_SUITE_P(
    Touches, SequenceSansFin,
    ::testing::Values(CasSansFin{"ChaineDuTerminal", "\x1b]", "a", "\r", std::string(4096, 'a')},
                      CasSansFin{"ParametresSansFin", "\x1b[", "1;", "~9\r", "9"},
                      CasSansFin{"LettresCoupees", "", "\xE4\xB8", "\r", ""}),
    [](const ::testing::TestParamInfo<CasSansFin>& cas) { return std::string(cas.param.nom); });

// A character typed costs only its echo: no frame, no cursor move.
TEST(Editeur, UnCaractereTapeCouteAuPlusHuitOctets) {
    Session s;
    lireApres(s, {"a", "\r"});
    ASSERT_GE(s.ecritures.size(), 2U);
    EXPECT_LE(s.ecritures[1].size(), 8U) << s.ecritures[1];
    EXPECT_EQ(s.ecritures[1], "a");
}

}  // namespace
