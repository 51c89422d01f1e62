// The figures of a line told in words that a French speech engine says right: the signs it
// drops (a minus, a slash, an arrow, the help's key) and the short units it spells out.
// Told in lines only; the screen keeps its own words.
#pragma once

#include <array>
#include <string>
#include <string_view>

// A written form and the words it is told in. In both, `#` stands for a number (ASCII digits),
// the numbers told in the order they are written. A form that starts with a letter or a sign
// is not taken from inside a word or a number, one that ends with a letter not from inside a
// word.
struct formeParlee {
    std::string_view ecrit;
    std::string_view dit;
    bool enSerie = false;  // only in a run of two or more, joined by " ; "
};

// The table, each form tried in its order at each place of a line.
inline constexpr std::array<formeParlee, 10> formesParlees = {{
    {"« ? »", "« point d'interrogation »"},
    {"# -> #", "de # à #"},
    {"#/#", "# sur #"},
    {"-#", "moins #"},
    {"#pts", "# points"},
    {"#pt", "# point"},
    {"#food", "# nourriture"},
    {" <=> ", " pour "},
    {"# trs", "# tours"},
    // A table of pairs, "1 : 100 ; 2 : 200", else heard as a run of figures.
    {"# : #", "pour # : #", true},
}};

// `ligne` with each written form of the table told in its words, read once from left to right:
// what a form gave is not read again.
std::string enMotsParles(std::string_view ligne);
