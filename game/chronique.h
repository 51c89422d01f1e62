// The chronicle of a game: the text its end leaves in the data folder's chroniques/, for the
// player to read and share, and from which `orvo --revoir` plays the game again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/bilan.h"
#include "game/journal.h"
#include "game/principal.h"

// What a game leaves: `fin` is the cause of its defeat, empty for a game given up; `date`
// its end in UTC, "AAAA-MM-JJ HH:MM:SS".
bilanPartie bilanDe(const etatPartie& etat, const journalPartie& journal, const std::string& fin,
                    const std::string& date);

// The chronicle's text. UTF-8: who played and how it ended, what the capital had, a chart of
// its population, gold and happiness over the turns, then every line played with the seed,
// and a last line that checks the rest, as the save's does.
std::string texteChronique(const bilanPartie& bilan, const etatPartie& etat,
                           const journalPartie& journal, std::string_view version);
// Its file's name, without the extension: the end's date and time, then the breed.
std::string nomDeChronique(const bilanPartie& bilan, const std::string& date);

// A chronicle read back to be played again; `refus` says, as a French sentence, why it
// cannot be (edited, of another version, ...), and is empty when it can.
struct chroniqueRelue {
    std::string refus;
    std::uint32_t graine = 0;
    std::vector<ligneJouee> lignes;
    std::vector<std::size_t> reprises;
};
chroniqueRelue lireChronique(std::string_view texte, std::string_view version);

// The game in progress ends (its defeat with the cause, or given up with none): its
// chronicle written; between games, nothing.
void finirLaPartie(const etatPartie& etat, const std::string& cause);
// A game that ended with this state and journal: its chronicle written.
void ecrireChronique(const etatPartie& etat, const journalPartie& journal,
                     const std::string& cause);
