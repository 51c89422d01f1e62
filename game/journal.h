// The journal of the game being played: its seed, every line played from the title's "1" on,
// the capital's figures at each end of turn and its battles. It goes with the kept game, so
// that a game resumed keeps it whole, and becomes the game's chronicle when the game ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/GestionEcran.h"
#include "game/bilan.h"
#include "game/principal.h"

struct ligneJouee {
    typeLecture pour = typeLecture::choix;
    std::string texte;
    bool operator==(const ligneJouee&) const = default;
};

struct batailleJouee {
    std::int32_t tour = 0;
    bool gagnee = false;
    std::int32_t orDeLIssue = 0;  // won, or taken by the enemy
    bool operator==(const batailleJouee&) const = default;
};

struct journalPartie {
    std::uint32_t graine = 0;
    // The lines start at the title's "1"; else at the resume of a game kept with no journal,
    // which the seed alone cannot play again.
    bool depuisLeDebut = true;
    std::int32_t premierTour = 1;
    std::int32_t popDepart = 1;
    std::vector<ligneJouee> lignes;
    // After how many lines the game was stopped, then resumed on its main menu.
    std::vector<std::size_t> reprises;
    std::vector<pointDuBilan> tours;
    std::vector<batailleJouee> batailles;
    bool operator==(const journalPartie&) const = default;
};

// The journal of a new game, from the title's "1" that began it.
void commencerJournal(std::uint32_t graine);
// A kept game's journal taken up again as it resumes on its main menu.
void reprendreJournal(journalPartie journal);
// The journal of the game in progress; null between games.
const journalPartie* journalEnCours();
// The game over: its journal, which no line joins any more.
std::optional<journalPartie> finirJournal();
// After an end of turn, and after a battle.
void noterFinDeTour(const etatPartie& etat);
void noterBataille(std::int32_t tour, bool gagnee, std::int32_t orDeLIssue);
// What the console hands each line read to: the journal keeps it, the line goes on as read.
std::string passerLaLigne(typeLecture pour, std::string lue);

// ----------------------------------------------------------------------------------------
// Its text, as the kept game holds it: one line for each fact, each played line escaped so
// that the text stays UTF-8 on one line whatever was typed.

// A played line as the texts write it: "> " and the line for a choice, "↵" then " " and the
// line (if any) for a wait for Enter; a backslash, a control byte, a byte of no UTF-8
// character and a blank at the end written \\ and \xHH.
std::string ligneEcrite(const ligneJouee& l);
std::optional<ligneJouee> ligneRelue(std::string_view ecrite);

std::string texteJournal(const journalPartie& j);
// Strict: each line as `texteJournal` writes it, in its order; none otherwise.
std::optional<journalPartie> lireJournal(std::string_view texte);
