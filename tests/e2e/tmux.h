// The real program in tmux, in a window of 120 columns by 31 rows: type keys, read the screen.
//
// The program runs under a small shell in the pane: the shell notes the program's process id,
// and once the program is gone it prints "FIN <status>" (128 + n after signal n) and stays,
// so that the pane, its cursor and the colours of the shell's own text can still be read.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ecranVirtuel.h"

// The window the program starts in, and what runs it.
struct OptionsTmux {
    int colonnes = 120;
    int lignes = 31;
    // An interactive bash with job control runs the program, as a player's shell does; the
    // program's process id is not known then, and "FIN <status>" comes only when typed.
    bool shellInteractif = false;
    // Where the program keeps its game (its XDG_DATA_HOME and HOME); empty: it plays without
    // saves, so that no test ever touches the player's own files.
    std::string donnees;
};

class Tmux {
public:
    // Starts the program in a fresh tmux server of its own.
    explicit Tmux(const std::string& programme = ORVO_BINAIRE, const OptionsTmux& options = {});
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
    // Types the text alone, key after key, without Enter.
    void saisir(const std::string& texte) const;
    // Pastes the text at once, as a terminal pastes the clipboard (bracketed when the program
    // asked for it).
    void coller(const std::string& texte) const;
    // Sends a key by its tmux name (C-c, Enter...).
    void touche(const std::string& nom) const;
    // Sends these bytes as they are, whatever they are: part of a key, of a character.
    void envoyerOctets(const std::string& octets) const;
    // Resizes the window, as a player dragging its corner does.
    void redimensionner(int colonnes, int lignes) const;
    // Erases the pane behind the program's back (written to its terminal from outside), and
    // waits until it shows nothing: what then shows again, the program drew.
    void effacerDerriereLeProgramme() const;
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

// Quotes a text for the shell.
std::string cite(const std::string& s);

// The row where the shell printed "FIN <status>", or -1.
int ligneDeFin(const EcranVirtuel& e);
// The row of the first line that holds the text, or -1.
int ligneDe(const EcranVirtuel& e, const std::string& texte);
// The title is drawn and waits at its prompt.
bool titrePret(const EcranVirtuel& e);
// The breeds are listed and their prompt waits.
bool inviteDeLaRace(const EcranVirtuel& e);
// Every cell of the rows from `debut` to before `fin` the same on both screens: its glyph and
// background, and the text colour of a glyph that shows; the failure names the first that
// differs. The blanks at the end of a row that tmux leaves out of its capture (the ones only
// erased, never written) show no background: only their glyph is compared.
::testing::AssertionResult memesCellules(const EcranVirtuel& a, const EcranVirtuel& b,
                                         int debut = 0, int fin = EcranVirtuel::lignes);

// What a test waits for on the screen, and the screens of a game it often waits for: a screen
// is complete once its prompt is there, since the game writes it last.
using Condition = std::function<bool(const EcranVirtuel&)>;
Condition texteA(int x, int y, const std::string& texte);
Condition et(const Condition& a, const Condition& b);
bool inviteMenu(const EcranVirtuel& e);
bool menuPret(const EcranVirtuel& e);
bool financesPretes(const EcranVirtuel& e);

// Types 3 at the choice of breed and checks the Main Coon's message in its frame; gives the
// screen, which then waits for Enter.
std::unique_ptr<EcranVirtuel> choisirLeMainCoon(const Tmux& t);
// From the title to the main menu of a new game of Donskoi cats; gives the menu's screen.
std::unique_ptr<EcranVirtuel> jusquAuMenu(const Tmux& t);
