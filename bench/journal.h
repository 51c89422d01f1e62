// What the game did, read from strace's log: its writes to the terminal, its reads of the
// player's lines and its pauses, in order.
#pragma once

#include <string>
#include <vector>

enum class genreEvenement { ecriture, lecture, pause };

struct evenement {
    genreEvenement genre;
    std::string octets;  // the bytes written or read (what the call returned)
};

// Reads a log of `strace -f -xx -s N -e trace=read,write,nanosleep,clock_nanosleep`: writes
// to fd 1, reads of fd 0 and sleeps of any process. Throws when it cannot be read.
std::vector<evenement> lireJournal(const std::string& chemin);
