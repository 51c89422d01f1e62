// A real terminal emulator (libvterm) of 120 columns by 31 rows, fed with the bytes the game
// wrote, read back cell by cell with its colours in the console's numbering.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct VTerm;
struct VTermScreen;

class EcranVirtuel {
public:
    static constexpr int colonnes = 120;
    static constexpr int lignes = 31;

    EcranVirtuel();
    ~EcranVirtuel();
    EcranVirtuel(const EcranVirtuel&) = delete;
    EcranVirtuel& operator=(const EcranVirtuel&) = delete;

    void ecrire(std::string_view octets);

    // The character of a cell as UTF-8; a blank cell reads as a space.
    std::string caractere(int x, int y) const;
    // Colours in the console's numbering (0 Black ... 15 White); -1 for the terminal's default.
    int couleurTexte(int x, int y) const;
    int couleurFond(int x, int y) const;
    // A row's 120 cells with the trailing blanks cut.
    std::string ligne(int y) const;
    // The cells from x on, as many as the text has characters.
    std::string extrait(int x, int y, std::size_t longueur) const;
    // The 31 rows, each ended by a line feed.
    std::string texte() const;

    int curseurX() const;
    int curseurY() const;
    bool curseurVisible() const { return curseurVisible_; }

private:
    VTerm* vt_;
    VTermScreen* ecran_;
    bool curseurVisible_ = true;
    friend int surPropriete(int, void*, void*);
};

// Part of a UTF-8 text counted in characters (one cell each), not in bytes: `n` characters
// from the `debut`-th, or all that follow it.
std::string caracteres(std::string_view texte, std::size_t debut,
                       std::size_t n = std::string::npos);
