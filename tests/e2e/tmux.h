// The real program in tmux, in a window of 120 columns by 31 rows: type keys, read the screen.
#pragma once

#include <chrono>
#include <string>
#include <vector>

class Tmux {
public:
    // Starts the game (or the command given) in a fresh tmux server of its own.
    explicit Tmux(const std::string& commande = ORVO_BINAIRE);
    ~Tmux();
    Tmux(const Tmux&) = delete;
    Tmux& operator=(const Tmux&) = delete;

    // The 31 rows as tmux shows them; with `couleurs`, with their escape sequences.
    std::vector<std::string> capturer(bool couleurs = false) const;
    // Waits until the text shows somewhere on the screen; fails the test after the delay.
    void attendreTexte(const std::string& texte,
                       std::chrono::milliseconds delai = std::chrono::seconds(10)) const;
    // Types the line and Enter.
    void taper(const std::string& ligne) const;
    // Sends a key by its tmux name (C-c, Enter...).
    void touche(const std::string& nom) const;
    // Waits for the program to end and gives its exit status (128 + n for signal n).
    int attendreFin(std::chrono::milliseconds delai = std::chrono::seconds(10)) const;

private:
    std::string tmux(const std::string& arguments) const;
    std::string socket_;
};
