// The line the player types, in a real terminal: the console echoes it at the prompt itself,
// on the prompt's row only, whatever its length; Backspace, Ctrl-U and Ctrl-W edit it, escape
// sequences and other control keys leave it alone, Ctrl-D on an empty line ends the input,
// a line half typed survives Ctrl-Z, and keys typed during the story wait unshown.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "console/GestionEcran.h"
#include "ecransAttendus.h"
#include "lent.h"
#include "maquette.h"
#include "processus.h"
#include "tmux.h"

namespace {

using namespace std::chrono_literals;

// One action of the player at the prompt, and the line as it then stands.
struct Frappe {
    enum class Sorte { texte, touche, collage, octets };
    Sorte sorte;
    std::string quoi;   // the text typed or pasted, the key's tmux name, or raw bytes
    std::string ligne;  // the line as echoed so far (unknown for a paste: the echo may scroll)
    std::string suite;  // raw bytes: the rest, sent 300 ms later as a slow link cuts a key
};

Frappe texte(const std::string& t, const std::string& ligne) {
    return {Frappe::Sorte::texte, t, ligne, ""};
}
Frappe touche(const std::string& nom, const std::string& ligne) {
    return {Frappe::Sorte::touche, nom, ligne, ""};
}
Frappe collage(const std::string& t) { return {Frappe::Sorte::collage, t, "", ""}; }
Frappe octets(const std::string& o, const std::string& ligne) {
    return {Frappe::Sorte::octets, o, ligne, ""};
}
Frappe coupes(const std::string& debut, const std::string& suite, const std::string& ligne) {
    return {Frappe::Sorte::octets, debut, ligne, suite};
}

void envoyer(const Tmux& t, const Frappe& f) {
    switch (f.sorte) {
        case Frappe::Sorte::texte: t.saisir(f.quoi); break;
        case Frappe::Sorte::touche: t.touche(f.quoi); break;
        case Frappe::Sorte::collage: t.coller(f.quoi); break;
        case Frappe::Sorte::octets:
            t.envoyerOctets(f.quoi);
            if (!f.suite.empty()) {
                std::this_thread::sleep_for(300ms);
                t.envoyerOctets(f.suite);
            }
            break;
    }
}

std::string sansBlancsFinaux(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// The prompt's row shows the echo the action must leave: the line behind "> ", or for a paste
// a run of the pasted text as long as most of the row (its start if the echo stops at the
// edge, its end if it scrolls).
bool echoAttendu(const Frappe& f, const std::string& rangee) {
    if (f.sorte != Frappe::Sorte::collage) {
        return rangee == sansBlancsFinaux("> " + f.ligne);
    }
    if (rangee.compare(0, 2, "> ") != 0) {
        return false;
    }
    const std::string echo = rangee.substr(2);
    return nombreCaracteres(echo) >= 100 && f.quoi.find(echo) != std::string::npos;
}

// After an action: every row but the prompt's exactly as before, on every screen seen while
// the echo comes, until the prompt's row shows the echo expected and stays so; then the
// cursor behind the line.
::testing::AssertionResult echoSurLaSeuleLigneDInvite(const Tmux& t, const EcranVirtuel& avant,
                                                      int y, const Frappe& f) {
    const auto fin = std::chrono::steady_clock::now() + 10s;
    std::string precedente;
    int memesVues = 0;
    for (;;) {
        const std::unique_ptr<EcranVirtuel> e = t.ecran();
        for (const auto& [debut, finRangees] : {std::pair{0, y}, std::pair{y + 1, 31}}) {
            ::testing::AssertionResult ailleurs = memesCellules(avant, *e, debut, finRangees);
            if (!ailleurs) {
                return ailleurs << "\n(une ligne autre que celle de l'invite a changé)";
            }
        }
        const std::string rangee = e->ligne(y);
        memesVues = echoAttendu(f, rangee) && rangee == precedente ? memesVues + 1 : 0;
        precedente = rangee;
        if (memesVues >= 3) {
            break;
        }
        if (std::chrono::steady_clock::now() >= fin) {
            return ::testing::AssertionFailure()
                   << "la ligne " << y << " montre « " << rangee << " » au lieu de « "
                   << sansBlancsFinaux("> " + f.ligne) << " »\n"
                   << e->texte();
        }
        std::this_thread::sleep_for(50ms);
    }
    if (t.curseurY() != y) {
        return ::testing::AssertionFailure() << "curseur sur la ligne " << t.curseurY();
    }
    const int x = 2 + static_cast<int>(nombreCaracteres(f.ligne));
    if (f.sorte != Frappe::Sorte::collage && t.curseurX() != x) {
        return ::testing::AssertionFailure()
               << "curseur en colonne " << t.curseurX() << " au lieu de " << x;
    }
    return ::testing::AssertionSuccess();
}

bool tourDeux(const EcranVirtuel& e) { return menuPret(e) && texteEn(e, 108, 1, "Tour : 2"); }

// After the last Enter, the turn ended: the menu again at turn 2, its options and prompt as
// before, the cursor at the prompt.
void verifierTourFini(const Tmux& t, const EcranVirtuel& avant) {
    const std::unique_ptr<EcranVirtuel> e = t.attendreEcran(tourDeux);
    EXPECT_TRUE(memesCellules(avant, *e, 14));
    EXPECT_EQ(t.curseurX(), 2);
    EXPECT_EQ(t.curseurY(), 30);
}

// 5,000 bytes of prose, accents included, with no line end: more than a line holds.
std::string texteDeCinqMilleOctets() {
    const std::string phrase = "Le chat de Donskoier boit le lait frais près de la rivière. ";
    std::string t;
    while (t.size() + phrase.size() <= 5000) {
        t += phrase;
    }
    t.append(5000 - t.size(), '.');
    return t;
}

// 117 characters: behind "> " they fill the row up to its last column but one.
const std::string ligneDe117 = [] {
    std::string l;
    for (int i = 0; i < 117; ++i) {
        l += static_cast<char>('a' + i % 26);
    }
    return l;
}();

struct CasEditeur {
    const char* nom;
    bool auTitre;  // at the title's prompt (row 29), else at the main menu's (row 30)
    std::vector<Frappe> frappes;
    bool tourFini;  // Enter then ends the turn; else the screen comes back as it was
};

// A case prints as its name, in the test's name and its failures.
void PrintTo(const CasEditeur& c, std::ostream* os) { *os << c.nom; }

class Editeur : public ::testing::TestWithParam<CasEditeur> {};

TEST_P(Editeur, LEchoResteALInviteEtEntreeJoueLaLigne) {
    const CasEditeur& c = GetParam();
    if (!c.auTitre) {
        ORVO_TEST_LENT();
    }
    Tmux t;
    const std::unique_ptr<EcranVirtuel> avant =
        c.auTitre ? t.attendreEcran(titrePret) : jusquAuMenu(t);
    const int y = c.auTitre ? 29 : 30;
    for (std::size_t k = 0; k < c.frappes.size(); ++k) {
        const Frappe& f = c.frappes[k];
        SCOPED_TRACE("frappe " + std::to_string(k + 1) + " : " + f.quoi.substr(0, 40));
        envoyer(t, f);
        ASSERT_TRUE(echoSurLaSeuleLigneDInvite(t, *avant, y, f));
    }

    t.touche("Enter");
    if (c.tourFini) {
        verifierTourFini(t, *avant);
        return;
    }
    // No option: the same screen again, every cell, the turn unchanged.
    const std::unique_ptr<EcranVirtuel> e =
        t.attendreEcran([&](const EcranVirtuel& s) { return memesCellules(*avant, s); });
    EXPECT_TRUE(memesCellules(*avant, *e));
    if (!c.auTitre) {
        EXPECT_TRUE(texteEn(*e, 108, 1, "Tour : 1"));
    }
    EXPECT_EQ(t.curseurX(), 2);
    EXPECT_EQ(t.curseurY(), y);
    EXPECT_TRUE(t.curseurVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Terminal, Editeur,
    ::testing::Values(
        CasEditeur{"LigneDe117CaracteresAuTitre", true, {texte(ligneDe117, ligneDe117)}, false},
        CasEditeur{"LigneDe117CaracteresLent", false, {texte(ligneDe117, ligneDe117)}, false},
        CasEditeur{"CollageDe5000OctetsLent", false, {collage(texteDeCinqMilleOctets())}, false},
        // Backspace is DEL, and Ctrl-H as well.
        CasEditeur{"NeufXDeuxRetoursArrierePuisNeufLent",
                   false,
                   {texte("9x", "9x"), touche("BSpace", "9"), touche("C-h", ""), texte("9", "9")},
                   true},
        // "é" is two bytes: one Backspace removes both.
        CasEditeur{"EAccentRetourArrierePuisNeufLent",
                   false,
                   {texte("é", "é"), touche("BSpace", ""), texte("9", "9")},
                   true},
        CasEditeur{"FlecheEtToucheDeFonctionPuisNeufLent",
                   false,
                   {touche("Left", ""), touche("F5", ""), texte("9", "9")},
                   true},
        CasEditeur{"AbcCtrlUPuisNeufLent",
                   false,
                   {texte("abc", "abc"), touche("C-u", ""), texte("9", "9")},
                   true},
        // The blanks after the last word go with it.
        CasEditeur{"DeuxMotsDeuxCtrlWPuisNeufLent",
                   false,
                   {texte("abc def", "abc def"), touche("C-w", "abc "), touche("C-w", ""),
                    texte("9", "9")},
                   true},
        // Ctrl-D ends the input on an empty line only; elsewhere it is a control key like
        // any other, left out of the line.
        CasEditeur{"CtrlDSurUneLigneTapeeLent", false, {texte("9", "9"), touche("C-d", "9")}, true},
        // Ctrl-S does not freeze the screen: the key after it shows.
        CasEditeur{"CtrlSPuisNeufLent", false, {touche("C-s", ""), texte("9", "9")}, true},
        // What a terminal may draw in two cells or none shows as one mark, and goes whole.
        CasEditeur{"CaracteresIncertainsEffacesPuisXAuTitre",
                   true,
                   {texte("⌚", "?"), touche("BSpace", ""), texte("✅", "?"), touche("BSpace", ""),
                    texte("中", "?"), touche("BSpace", ""), texte("\u0483", "?"),
                    touche("BSpace", ""), texte("\u200B", "?"), touche("BSpace", ""),
                    texte("🐱", "?"), touche("BSpace", ""), texte("x", "x")},
                   false},
        // A key or a letter cut by a slow link, its parts 300 ms apart, is still one.
        CasEditeur{
            "FlecheCoupeePuisXAuTitre", true, {coupes("\x1b[", "A", ""), texte("x", "x")}, false},
        CasEditeur{"LettreCoupeeAuTitre", true, {coupes("\xC3", "\xA9", "é")}, false},
        // Alt-], the start of a terminal's string, is a key like any Alt with a key.
        CasEditeur{"EchapCrochetFermantPuisXAuTitre", true, {octets("\x1b]x", "x")}, false},
        // A mouse report left switched on by another program types nothing.
        CasEditeur{"RapportDeSourisPuisXAuTitre",
                   true,
                   {octets("\x1b[M !!", ""), texte("x", "x")},
                   false}),
    [](const ::testing::TestParamInfo<CasEditeur>& cas) { return std::string(cas.param.nom); });

// A script that runs the program with its standard error in a file, for the tmux pane: the
// same process (exec), the same terminal.
struct ErreursDansUnFichier {
    ErreursDansUnFichier()
        : script("/tmp/orvo-editeur-" + std::to_string(::getpid()) + ".sh"),
          erreurs("/tmp/orvo-editeur-" + std::to_string(::getpid()) + ".err") {
        std::ofstream(script) << "#!/bin/sh\nexec " << cite(ORVO_BINAIRE) << " 2>" << cite(erreurs)
                              << "\n";
        ::chmod(script.c_str(), 0700);
    }
    ~ErreursDansUnFichier() {
        std::remove(script.c_str());
        std::remove(erreurs.c_str());
    }
    ErreursDansUnFichier(const ErreursDansUnFichier&) = delete;
    ErreursDansUnFichier& operator=(const ErreursDansUnFichier&) = delete;

    std::string lues() const {
        std::ifstream f(erreurs, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }

    std::string script;
    std::string erreurs;
};

TEST(EditeurFinDEntree, CtrlDSurUneLigneVideFinitLaPartieAvecLeStatutUnLent) {
    ORVO_TEST_LENT();
    const ErreursDansUnFichier lancement;
    const Tmux t(lancement.script);
    jusquAuMenu(t);
    t.touche("C-d");
    EXPECT_EQ(t.attendreFin(), 1);
    EXPECT_EQ(lancement.lues(), phraseEntreeFermee);
}

TEST(EditeurSuspendu, UneLigneTapeeAvantCtrlZEstEncoreLaApresFgEtEntreeLaJoueLent) {
    ORVO_TEST_LENT();
    OptionsTmux options;
    options.shellInteractif = true;
    const Tmux t(ORVO_BINAIRE, options);
    const std::unique_ptr<EcranVirtuel> avant = jusquAuMenu(t);
    const Frappe neuf = texte("9", "9");
    envoyer(t, neuf);
    ASSERT_TRUE(echoSurLaSeuleLigneDInvite(t, *avant, 30, neuf));

    t.touche("C-z");
    t.attendreEcran([](const EcranVirtuel& s) {
        return ligneDe(s, "Stopped") >= 0 && s.ligne(EcranVirtuel::lignes - 1) == "$";
    });
    t.taper("fg");
    // The screen painted again, the line half typed echoed at its prompt.
    const std::unique_ptr<EcranVirtuel> e = t.attendreEcran([&](const EcranVirtuel& s) {
        return memesCellules(*avant, s, 0, 30) && s.ligne(30) == "> 9";
    });
    EXPECT_TRUE(memesCellules(*avant, *e, 0, 30));
    EXPECT_EQ(e->ligne(30), "> 9");
    EXPECT_EQ(t.curseurX(), 3);
    EXPECT_EQ(t.curseurY(), 30);

    t.touche("Enter");
    verifierTourFini(t, *avant);
}

// A terminal or a paste that ends its lines with CR LF: one Enter, not an empty line after it
// that the breeds' prompt would take, clearing its screen to tell the story again. Once its
// first sentence shows, it stays until the breed is chosen.
TEST(EditeurRetourEtSautDeLigne, UnEtCrLfAuTitreNeRacontentLHistoireQuUneFoisLent) {
    ORVO_TEST_LENT();
    const Tmux t;
    t.attendreEcran(titrePret);
    t.envoyerOctets("1\r\n");
    const Condition histoire = texteA(1, 3, "Vous avez perdu");
    t.attendreEcran(histoire, 20s);
    const auto fin = std::chrono::steady_clock::now() + 60s;
    std::unique_ptr<EcranVirtuel> e = t.ecran();
    while (!inviteDeLaRace(*e) && std::chrono::steady_clock::now() < fin) {
        ASSERT_TRUE(histoire(*e)) << "l'histoire racontée une seconde fois :\n" << e->texte();
        std::this_thread::sleep_for(50ms);
        e = t.ecran();
    }
    ASSERT_TRUE(inviteDeLaRace(*e));
    for (int i = 0; i < 20; ++i) {
        std::this_thread::sleep_for(50ms);
        e = t.ecran();
        ASSERT_TRUE(histoire(*e) && inviteDeLaRace(*e))
            << "l'histoire racontée une seconde fois :\n"
            << e->texte();
    }
    choisirLeMainCoon(t);
}

TEST(EditeurPendantLHistoire, LesLignesTapeesNeSeVoientPasPuisSontLuesDansLOrdreLent) {
    ORVO_TEST_LENT();
    const Tmux t;
    t.attendreEcran(titrePret);
    t.taper("1");
    t.attendreEcran(texteA(1, 3, "Vous avez perdu"));
    // The breed, the Enter after its message, the end of the first turn: all typed ahead.
    t.taper("1");
    t.taper("");
    t.taper("9");

    // The first sentence typed out, and nothing else anywhere.
    const std::vector<TexteEnPlace> histoire = textesDuChoixDeLaRace();
    const std::unique_ptr<EcranVirtuel> e =
        t.attendreEcran(texteA(histoire[1].x, histoire[1].y, histoire[1].texte), 20s);
    EXPECT_TRUE(textesEn(*e, {histoire[0], histoire[1]}));
    for (int y = 0; y < EcranVirtuel::lignes; ++y) {
        if (y != 3 && y != 4) {
            EXPECT_EQ(e->ligne(y), "") << "ligne " << y;
        }
    }

    // Then each line at its own prompt, in the order typed.
    const std::unique_ptr<EcranVirtuel> menu = t.attendreEcran(
        [](const EcranVirtuel& s) {
            return tourDeux(s) && texteEn(s, 1, 1, "Civilisation : Donskoi");
        },
        60s);
    EXPECT_EQ(menu->ligne(30), ">");
    EXPECT_EQ(t.curseurX(), 2);
    EXPECT_EQ(t.curseurY(), 30);
}

}  // namespace
