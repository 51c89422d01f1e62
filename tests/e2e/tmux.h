// The real program in tmux, in a window of 120 columns by 31 rows: type keys, read the screen.
//
// The program runs under a small shell in the pane: the shell notes the program's process id,
// and once the program is gone it prints "FIN <status>" (128 + n after signal n) and stays,
// so that the pane, its cursor and the colours of the shell's own text can still be read.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ecranVirtuel.h"

class Tmux {
public:
    // Starts the program in a fresh tmux server of its own.
    explicit Tmux(const std::string& programme = ORVO_BINAIRE);
    ~Tmux();
    Tmux(const Tmux&) = delete;
    Tmux& operator=(const Tmux&) = delete;

    // The 31 rows as tmux shows them; with `couleurs`, with their escape sequences.
    std::vector<std::string> capturer(bool couleurs = false) const;
    // The pane read back cell by cell, colours included (its coloured capture replayed in a
    // terminal emulator of the same size).
    std::unique_ptr<EcranVirtuel> ecran() const;
    // Waits until the screen satisfies the condition and gives that screen; fails the test
    // with the last screen after the delay.
    std::unique_ptr<EcranVirtuel> attendreEcran(
        const std::function<bool(const EcranVirtuel&)>& condition,
        std::chrono::milliseconds delai = std::chrono::seconds(10)) const;
    // Waits until the text shows somewhere on the screen; fails the test after the delay.
    void attendreTexte(const std::string& texte,
                       std::chrono::milliseconds delai = std::chrono::seconds(10)) const;
    // Types the line and Enter.
    void taper(const std::string& ligne) const;
    // Sends a key by its tmux name (C-c, Enter...).
    void touche(const std::string& nom) const;
    // Waits for the program to end and gives its exit status (128 + n for signal n), as the
    // shell after it printed it.
    int attendreFin(std::chrono::milliseconds delai = std::chrono::seconds(10)) const;
    // The program's process id.
    pid_t pid() const;
    // A tmux format of the pane (#{cursor_x}, #{cursor_flag}...).
    std::string format(const std::string& f) const;
    // The terminal's cursor: column, row, and whether it is shown.
    int curseurX() const;
    int curseurY() const;
    bool curseurVisible() const;

private:
    std::string tmux(const std::string& arguments) const;
    std::string socket_;
    std::string fichierPid_;
};

// A text expected at a cell: column, row, text.
struct TexteEnPlace {
    int x;
    int y;
    std::string texte;
};
// Every text at its cell; the failure names each one that is not.
::testing::AssertionResult textesEn(const EcranVirtuel& e, const std::vector<TexteEnPlace>& textes);

// Part of a UTF-8 text, counted in characters (one cell each), not in bytes.
std::string caracteres(const std::string& texte, std::size_t debut,
                       std::size_t n = std::string::npos);

// The row where the shell printed "FIN <status>", or -1.
int ligneDeFin(const EcranVirtuel& e);
// The text `texte` is at (x, y), cell by cell.
bool texteEn(const EcranVirtuel& e, int x, int y, const std::string& texte);
// The row of the first line that holds the text, or -1.
int ligneDe(const EcranVirtuel& e, const std::string& texte);

// The frame's six glyphs, in the order top-left, top, top-right, side, bottom-left,
// bottom-right.
inline const std::array<std::string, 6> glyphesSimples = {"┌", "─", "┐", "│", "└", "┘"};
inline const std::array<std::string, 6> glyphesDoubles = {"╒", "═", "╖", "║", "╙", "╛"};
// Every edge cell of the frame from (x1, y1) to (x2, y2) holds its glyph.
::testing::AssertionResult cadreEn(const EcranVirtuel& e, int x1, int y1, int x2, int y2,
                                   const std::array<std::string, 6>& bords);
