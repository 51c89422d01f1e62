// Drives the real program on a pseudo-terminal of 120x31: starts it (alone or under strace),
// sends one line at a time, and waits until the game is blocked reading its next line.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr unsigned short colonnesPty = 120;
inline constexpr unsigned short lignesPty = 31;

// One program running on its own pseudo-terminal.
struct partiePty {
    pid_t pid = -1;              // the process forkpty made: the game, or strace around it
    pid_t jeu = -1;              // the game's own process
    int maitre = -1;             // our side of the pseudo-terminal
    std::string recu;            // everything the terminal received (the echo included)
    std::size_t recuAvant = 0;   // size of recu when the last line was sent
    std::uint64_t lusCible = 0;  // bytes the game must have read before its next prompt
    bool terminee = false;
    int statut = 0;
    rusage usage{};
};

// Starts argv[0] (looked up in PATH) on a new pseudo-terminal; the game is the process whose
// executable is `jeu` (argv[0] itself, or a child of it when argv is strace's command line).
partiePty lancer(const std::vector<std::string>& argv, const std::string& jeu,
                 std::chrono::milliseconds delai);

// Waits until the game is blocked on a read of its standard input, having consumed the last
// line sent, with nothing left to come from the terminal. Throws on a timeout or an exit.
void attendreInvite(partiePty& p, std::chrono::milliseconds delai);

// Collects what the terminal still has to give, waiting up to `attente` for it: the kernel
// hands the last bytes of a write to our side a moment after the write returned.
void recevoir(partiePty& p, std::chrono::milliseconds attente);

// Types one line and Enter.
void envoyerLigne(partiePty& p, const std::string& ligne);

// Waits for the program to end, keeps its status and its resource usage (wait4).
void attendreFin(partiePty& p, std::chrono::milliseconds delai);

// Kills the program's whole session (the game and strace) and reaps it.
void tuer(partiePty& p);

// Kills every session still running: for the error paths and the signal handlers.
void tuerTout();

// CPU time (user + system) the game has used so far, in nanoseconds.
std::uint64_t tempsCpuNs(pid_t pid);

// User and system time so far, in nanoseconds but counted in clock ticks (/proc/PID/stat).
void tempsUtilisateurSysteme(pid_t pid, std::uint64_t& utilisateurNs, std::uint64_t& systemeNs);

// The full path of a program found in PATH; empty when none.
std::string cheminProgramme(const std::string& nom);
