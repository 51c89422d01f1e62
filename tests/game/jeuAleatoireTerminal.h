// The terminal of the bench, as far as the game drives it: 120 x 31 cells, the cursor, the
// escape sequences the console sends, and the player's line echoed at the cursor as a
// terminal in cooked mode does. A character takes one cell.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace jeuAleatoire {

class Terminal {
public:
    static constexpr int largeur = 120;
    static constexpr int hauteur = 31;

    Terminal();

    void ecrire(std::string_view octets);

    // What the terminal shows when the player types the line and Enter.
    void echo(std::string_view ligne);

    // Whether the text stands from (x, y) on, one character per cell; past the last column
    // it goes on at the start of the next row, as the terminal wraps it.
    bool montre(int x, int y, std::string_view texte) const;

    std::string ligne(int y) const;

    std::string_view cellule(int x, int y) const;

    int x = 0;  // largeur: the next character goes to the start of the next row
    int y = 0;
    bool curseurVisible = true;
    bool synchro = false;  // inside a synchronized-output frame
    std::uint64_t sequencesInconnues = 0;
    std::string derniereInconnue;
    std::uint64_t utf8Invalides = 0;  // bytes that are no part of a whole character

private:
    static std::size_t indice(int x, int y);

    struct cell {
        std::array<char, 4> octets{' '};
        std::uint8_t taille = 1;
    };

    void effacer(int de, int a);
    void monter(int n);     // the text goes up by n rows, blank rows at the bottom
    void descendre(int n);  // the text goes down by n rows, blank rows at the top
    void sautDeLigne();
    void caractere(std::string_view glyphe);
    void octet(unsigned char o);
    void inconnue(std::string s);

    // The numeric parameters of the sequence; a missing one is `defaut`.
    std::vector<int> parametres(int defaut) const;

    void commande(char finale);

    enum class lecture : std::uint8_t { texte, echappement, csi, utf8 };
    std::array<cell, static_cast<std::size_t>(largeur* hauteur)> cellules_{};
    lecture etat_ = lecture::texte;
    std::string sequence_;
    int restants_ = 0;
};

}  // namespace jeuAleatoire
