// The program's options, read before the console is opened so that the answers never touch
// the terminal: --version, --help and --records answer, --lecteur-ecran plays in plain lines,
// --graine and --graine-du-jour draw the games from one seed; any other argument is refused.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

// What the player asked for: the game (in plain lines or not), or an answer already given
// and the exit status it leaves.
struct demandeDuJoueur {
    bool jouer = true;
    // Once answered: 0, 1 when the answer could not be written (or the records read), 2 refused.
    int statut = 0;
    bool lecteurEcran = false;
    bool sansSauvegarde = false;  // --sans-sauvegarde: no kept game read or written
    // --graine N, --graine-du-jour: every game of the run drawn from it.
    std::optional<std::uint32_t> graine;
    // --revoir FICHIER: the text of the chronicle to watch again, checked.
    std::optional<std::string> chronique;
};

// Reads the arguments that follow the program's name, and answers those that answer.
demandeDuJoueur lireLigneDeCommande(std::span<char* const> arguments);

// The screen-reader mode asked by the environment: ORVO_LECTEUR_ECRAN=1, or a terminal that
// can only print lines (TERM=dumb).
bool lecteurEcranParLEnvironnement();

// No kept game asked by the environment: ORVO_SANS_SAUVEGARDE=1.
bool sansSauvegardeParLEnvironnement();
