// A screen as its layout describes it, held against what the game drew: texts expected at
// their cells, frames glyph by glyph, a whole mock-up of the 31 rows, and the checks that
// compare them with the terminal emulator or with a screen captured as text.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ecranVirtuel.h"

// A text expected at a cell: column, row, text.
struct TexteEnPlace {
    int x;
    int y;
    std::string texte;
};

// A frame's six glyphs, in the order top-left, top, top-right, side, bottom-left,
// bottom-right.
using glyphesCadre = std::array<std::string, 6>;
inline const glyphesCadre glyphesSimples = {"┌", "─", "┐", "│", "└", "┘"};
inline const glyphesCadre glyphesDoubles = {"╒", "═", "╖", "║", "╙", "╛"};

// The screen built cell by cell: texts at their column and row, frames glyph by glyph as the
// console draws them (top edge, sides, then bottom edge, so that a frame of one row shows its
// bottom edge).
class Maquette {
public:
    Maquette();

    void texte(int x, int y, const std::string& t);
    void textes(const std::vector<TexteEnPlace>& t);
    void cadre(int x, int y, int x2, int y2, const glyphesCadre& g);

    // The 31 rows, trailing blanks cut, each ended by a line feed, as the terminal emulator
    // gives them.
    std::string rendu() const;

private:
    std::array<std::array<std::string, EcranVirtuel::colonnes>, EcranVirtuel::lignes> cases_;
};

// The 31 rows of a screen captured as text (EcranVirtuel::texte, Session::ecrans).
std::vector<std::string> rangees(const std::string& ecran);
// The rows of `ecran` with row y holding nothing but `texte` from column x: a message
// written on a row that was blank.
std::vector<std::string> avecMessage(const std::string& ecran, int x, int y,
                                     const std::string& texte);
// The rows of `ecran` with each text written from its cell where the screen was blank: the
// test fails when a text would cover anything drawn there, or run past the last column.
std::vector<std::string> avecTextesSurLeBlanc(const std::string& ecran,
                                              const std::vector<TexteEnPlace>& textes);
// The rows with what the player typed echoed after the prompt (the last row that holds just
// ">"): the console's editor leaves it there until the game draws over it.
std::vector<std::string> avecSaisie(std::vector<std::string> r, const std::string& tape);
// The rows with the turn's text of row 1, described at column x, ending on the last column
// when it does not fit before it; the rest of the row as it was.
std::vector<std::string> avecTourAuBord(std::vector<std::string> r, int x, const std::string& tour);
// Row by row the same; the failure names each row that differs.
::testing::AssertionResult rangeesEgales(const std::vector<std::string>& attendues,
                                         const std::vector<std::string>& vues);
::testing::AssertionResult rangeesEgales(const std::string& attendu, const std::string& vu);

// The text `texte` is at (x, y), cell by cell.
bool texteEn(const EcranVirtuel& e, int x, int y, const std::string& texte);
// Every text at its cell; the failure names each one that is not.
::testing::AssertionResult textesEn(const EcranVirtuel& e, const std::vector<TexteEnPlace>& textes);
// Every edge cell of the frame from (x1, y1) to (x2, y2) holds its glyph.
::testing::AssertionResult cadreEn(const EcranVirtuel& e, int x1, int y1, int x2, int y2,
                                   const glyphesCadre& bords);
// Every cell on a Black background, and every one that is not blank in White.
::testing::AssertionResult blancSurNoir(const EcranVirtuel& e);
// The rows of the top-left corner joined by blanks, as a message of a small window stands
// there; the test fails for anything outside its 40 x 8 cells.
std::string messageDuCoin(const EcranVirtuel& e);
