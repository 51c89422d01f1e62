// The screen primitives: the bytes they send and the cells a real terminal shows for them.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "console/GestionEcran.h"
#include "session.h"

namespace {

// Draws, then sends everything to the terminal emulator.
void envoyer() { envoyerEcran(); }

// The text is first written in yellow on blue, so a clear that filled cells with the background in
// force would leave them blue and fail the loop. One mark stands at column 119, the last of the
// row, where a clear that stopped a column short would show.
TEST(Effacement, LaisseChaqueCelluleBlancheSurNoirEtLeCurseurEnHautAGauche) {
    Session s;
    couleurs(Yellow, Blue);
    deplacerCurseurXY(10, 5);
    ecrire("texte à effacer");
    deplacerCurseurXY(119, 30);
    ecrire("#");
    effacerEcran();
    envoyer();
    for (int y = 0; y < EcranVirtuel::lignes; ++y) {
        for (int x = 0; x < EcranVirtuel::colonnes; ++x) {
            ASSERT_EQ(s.ecran.caractere(x, y), " ") << x << "," << y;
            ASSERT_EQ(s.ecran.couleurFond(x, y), Black) << x << "," << y;
        }
    }
    EXPECT_EQ(s.ecran.curseurX(), 0);
    EXPECT_EQ(s.ecran.curseurY(), 0);
    // The text colour stays; only the background is forced to black.
    EXPECT_EQ(attributCourant(), Yellow);
    // A letter after the clear proves on the screen what the attribute says: yellow kept from
    // before, black from the clear, at the home cell.
    ecrire("a");
    envoyer();
    EXPECT_EQ(s.ecran.couleurTexte(0, 0), Yellow);
    EXPECT_EQ(s.ecran.couleurFond(0, 0), Black);
}

// The attribute is the background times 16 plus the text colour. Text 255 keeps its low four bits,
// 15, which is White, and must not spill into the background half; background 16 keeps 0, which is
// Black, so White stands alone in the sum.
TEST(Couleurs, ChaqueMoitieChangeSeuleEtSeulsLesQuatreBitsBasComptent) {
    Session s;
    couleurs(Red, Green);
    EXPECT_EQ(attributCourant(), Green * 16 + Red);
    couleurTexte(255);
    EXPECT_EQ(attributCourant(), Green * 16 + White);
    couleurFond(16);
    EXPECT_EQ(attributCourant(), White);
    couleurFond(Cyan);
    couleurTexte(LightMagenta);
    EXPECT_EQ(attributCourant(), Cyan * 16 + LightMagenta);
}

// Cell c gets text c on background 15 - c, for example 3 on 12, so the sixteen values are tried
// once in both roles. The two are never equal, since 15 is odd, and a swap of the halves would
// show.
TEST(Couleurs, LesSeizeCouleursSontCellesDeLaConsole) {
    Session s;
    for (std::uint8_t c = 0; c < 16; ++c) {
        couleurs(c, static_cast<std::uint8_t>(15 - c));
        deplacerCurseurXY(c, 0);
        ecrire("x");
    }
    envoyer();
    for (int c = 0; c < 16; ++c) {
        EXPECT_EQ(s.ecran.couleurTexte(c, 0), c);
        EXPECT_EQ(s.ecran.couleurFond(c, 0), 15 - c);
    }
}

// The console numbers red 4 and blue 1 where ANSI numbers them 1 and 4, hence 31 and 34 in the
// expected bytes. They also fix the order: the colours go out before the clear and the homing, and
// nothing stands between a and b.
TEST(Couleurs, RougeDeLaConsoleEstLeRougeAnsiEtRienNEstRepete) {
    Session s;
    couleurs(Red, Black);
    ecrire("a");
    couleurs(Red, Black);
    ecrire("b");
    couleurTexte(Blue);
    ecrire("c");
    envoyer();
    // Both halves the first time, then only what changed, and nothing for a repeat.
    EXPECT_NE(s.sortie.find("\x1b[31;40m\x1b[2J\x1b[1Hab\x1b[34mc"), std::string::npos) << s.sortie;
}

TEST(Curseur, PlaceLeTexteALaCelluleDemandee) {
    Session s;
    effacerEcran();
    deplacerCurseurXY(108, 2);
    ecrireLigne("Niveau : 1");
    deplacerCurseur(coordonnees{3, 7});
    ecrire("Population : 1");
    envoyer();
    EXPECT_EQ(s.ecran.extrait(108, 2, 10), "Niveau : 1");
    EXPECT_EQ(s.ecran.extrait(3, 7, 14), "Population : 1");
    // The column just left of the text must still be blank, which catches a text placed one cell
    // too early.
    EXPECT_EQ(s.ecran.caractere(107, 2), " ");
}

// 65541 and 65540 cut to 16 bits are 5 and 4, so the first letter lands there. A refused move
// leaves the cursor where it was: the valid move before it gives a known cell, and the next letter
// must appear in that cell.
TEST(Curseur, CoupeChaqueCoordonneeA16BitsEtRefuseLesCellulesHorsDuTampon) {
    Session s;
    effacerEcran();
    deplacerCurseurXY(65536 + 5, 65536 + 4);
    ecrire("a");
    deplacerCurseurXY(10, 10);
    deplacerCurseurXY(-1, 3);
    ecrire("b");
    deplacerCurseurXY(20, 10);
    deplacerCurseurXY(3, 65535);  // -1 on 16 bits
    ecrire("c");
    envoyer();
    EXPECT_EQ(s.ecran.caractere(5, 4), "a");
    EXPECT_EQ(s.ecran.caractere(10, 10), "b");
    EXPECT_EQ(s.ecran.caractere(20, 10), "c");
}

// The expected rows also give the frame's height: row i is looked for at c1.y + i, and the row
// after the last one must be empty.
struct CasCadre {
    const char* nom;
    coordonnees c1, c2;
    typeBordure style;
    std::vector<std::string> lignes;  // rows from c1.y on, from column c1.x
};

// A case shows in the test log by its name, not by its bytes.
void PrintTo(const CasCadre& cas, std::ostream* os) { *os << cas.nom; }

class Cadres : public testing::TestWithParam<CasCadre> {};

TEST_P(Cadres, DessineSesGlyphesALeurPlace) {
    const CasCadre& cas = GetParam();
    Session s;
    effacerEcran();
    dessinerCadre(cas.c1, cas.c2, cas.style, White, Black);
    envoyer();
    for (std::size_t i = 0; i < cas.lignes.size(); ++i) {
        const int y = cas.c1.y + static_cast<int>(i);
        // The width is counted in characters because extrait takes cells, while a border glyph is
        // three bytes long in UTF-8.
        EXPECT_EQ(s.ecran.extrait(cas.c1.x, y, nombreCaracteres(cas.lignes[i])), cas.lignes[i])
            << "ligne " << y;
    }
    // Nothing is drawn past the frame's rows.
    EXPECT_EQ(s.ecran.ligne(cas.c1.y + static_cast<int>(cas.lignes.size())), "");
}

// Both corners belong to the frame: {2, 1} to {6, 4} is five columns and four rows. In the inverse
// case the second corner lies left of the first, and the right edge is still expected directly
// after the left one, in columns 4 and 5.
INSTANTIATE_TEST_SUITE_P(
    CasLimites, Cadres,
    testing::Values(
        CasCadre{"simple", {2, 1}, {6, 4}, simple, {"┌───┐", "│   │", "│   │", "└───┘"}},
        CasCadre{"double", {0, 0}, {3, 2}, double_, {"╒══╖", "║  ║", "╙══╛"}},
        // Any style other than simple is double.
        CasCadre{"autre", {0, 0}, {2, 1}, static_cast<typeBordure>(7), {"╒═╖", "╙═╛"}},
        // Both corners on one row: the bottom edge over the top one.
        CasCadre{"regle", {0, 3}, {5, 3}, simple, {"└────┘"}},
        CasCadre{"sansBord", {4, 1}, {5, 3}, simple, {"┌┐", "││", "└┘"}},
        CasCadre{"inverse", {4, 1}, {1, 2}, simple, {"┌┐", "└┘"}},
        CasCadre{"sansCotes", {1, 1}, {4, 2}, double_, {"╒══╖", "╙══╛"}}),
    [](const testing::TestParamInfo<CasCadre>& cas) { return std::string(cas.param.nom); });

TEST(Cadres, RemplitLInterieurDeSaCouleurDeFondEtLaLaisseEnVigueur) {
    Session s;
    effacerEcran();
    dessinerCadreXY(1, 1, 5, 4, simple, Yellow, Blue);
    // The letter after the frame lands at column 6 of row 4, next to the bottom right corner, so
    // it shows both where the cursor is left and which colours stay in force.
    ecrire("x");
    envoyer();
    EXPECT_EQ(s.ecran.couleurFond(3, 2), Blue);
    EXPECT_EQ(s.ecran.couleurTexte(1, 1), Yellow);
    EXPECT_EQ(attributCourant(), Blue * 16 + Yellow);
    EXPECT_EQ(s.ecran.couleurFond(6, 4), Blue);
}

// One corner, 118 strokes and one corner make 120 cells. The last falls in column 119, and row 4
// must stay empty although the rule fills its row to the end.
TEST(Cadres, LaRegleDUnEnTeteCouvreLesCentVingtColonnes) {
    Session s;
    effacerEcran();
    dessinerCadreXY(0, 3, 119, 3, simple, White, Black);
    envoyer();
    std::string attendu = "└";
    for (int i = 0; i < 118; ++i) {
        attendu += "─";
    }
    attendu += "┘";
    EXPECT_EQ(s.ecran.ligne(3), attendu);
    EXPECT_EQ(s.ecran.ligne(4), "");
}

// Without a terminal no colour or cursor sequence goes out. The newline comes from ecrireLigne
// alone: the two rows of the frame follow each other with no break.
TEST(SortieSimple, HorsTerminalSeulsLesTextesSortentDansLOrdre) {
    Session s({}, false);
    effacerEcran();
    couleurs(Red, Blue);
    deplacerCurseurXY(40, 12);
    ecrireLigne("Un");
    dessinerCadreXY(0, 0, 2, 1, simple, White, Black);
    ecrire("Deux");
    envoyer();
    EXPECT_EQ(s.sortie, "Un\n┌─┐└─┘Deux");
}

// Nothing is sent by hand here: attendre must do it, and the clear and the text must leave in a
// single write.
TEST(Attente, EnvoieLEcranPuisDortLeTempsDemande) {
    Session s;
    effacerEcran();
    ecrire("avant");
    attendre(1000);
    EXPECT_EQ(s.pauses, std::vector<std::int32_t>{1000});
    ASSERT_EQ(s.ecritures.size(), 1U);
    EXPECT_EQ(s.ecran.extrait(0, 0, 5), "avant");
}

}  // namespace

namespace {

TEST(Economie, UneCelluleQuiMontreDejaSonGlypheNEstPasRenvoyee) {
    Session s;
    effacerEcran();
    dessinerCadreXY(0, 3, 9, 3, simple, White, Black);
    dessinerCadreXY(0, 5, 9, 9, simple, White, Black);
    envoyerEcran();
    // The top edge of a one-row frame is covered by its bottom edge: its eight middle glyphs
    // go out once; the blanks inside the second frame were blank already.
    std::size_t traits = 0;
    // Starting again one byte further is enough: the rest of a three-byte glyph cannot match its
    // first byte.
    for (std::size_t i = s.sortie.find("─"); i != std::string::npos;
         i = s.sortie.find("─", i + 1)) {
        ++traits;
    }
    // Eight strokes for the one-row frame and twice eight for the second make 24; sending the
    // covered top edge too would give 32.
    EXPECT_EQ(traits, 8U + 8U * 2U);
    EXPECT_EQ(s.sortie.find("  "), std::string::npos);
    EXPECT_EQ(s.ecran.ligne(3), "└────────┘");
    EXPECT_EQ(s.ecran.ligne(7), "│        │");
}

// The counterpart of the saving above: after the clear these cells already hold a blank, but on
// black, so comparing the glyph alone would wrongly skip them.
TEST(Economie, UnBlancSurUnAutreFondEstBienEcrit) {
    Session s;
    effacerEcran();
    dessinerCadreXY(0, 0, 3, 2, simple, Yellow, Blue);
    envoyerEcran();
    EXPECT_EQ(s.ecran.couleurFond(1, 1), Blue);
    EXPECT_EQ(s.ecran.couleurFond(2, 1), Blue);
}

// Columns 115 to 119 take five letters and the other three open row 4. The empty ecrireLigne then
// ends row 4, not row 3, so the x begins row 5.
TEST(Retour, UnTexteQuiDepasseLaDerniereColonneContinueAuDebutDeLaLigneSuivante) {
    Session s;
    effacerEcran();
    deplacerCurseurXY(115, 3);
    ecrire("abcdefgh");
    ecrireLigne("");
    ecrire("x");
    envoyerEcran();
    EXPECT_EQ(s.ecran.extrait(115, 3, 5), "abcde");
    EXPECT_EQ(s.ecran.ligne(4), "fgh");
    EXPECT_EQ(s.ecran.ligne(5), "x");
}

}  // namespace

namespace {

// A colour set and not yet used must not colour the cells the cursor passes over.
TEST(Economie, UnCurseurQuiSAvanceNeRecolorePasCeQuIlEnjambe) {
    Session s;
    effacerEcran();
    couleurTexte(Red);
    deplacerCurseurXY(0, 0);
    ecrire("abc");
    couleurTexte(White);
    deplacerCurseurXY(0, 0);
    ecrire("X");
    couleurTexte(Red);
    // Only X was written in white. This move steps over b and c, which must keep the red they were
    // written in, however the cursor gets to column 3.
    deplacerCurseurXY(3, 0);
    envoyerEcran();
    EXPECT_EQ(s.ecran.couleurTexte(1, 0), Red);
    EXPECT_EQ(s.ecran.couleurTexte(2, 0), Red);
    EXPECT_EQ(s.ecran.couleurTexte(0, 0), White);
}

}  // namespace
