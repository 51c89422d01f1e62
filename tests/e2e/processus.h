// The real program run as a plain process: its standard input fed from a script or wired to a
// failing file, its output and errors captured, its exit status, time and memory measured,
// and a hard timeout that kills it.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

// Where the program's standard input comes from.
enum class Entree {
    tube,           // a pipe fed by the run's script, closed once the script is done
    tubeOuvert,     // a pipe fed by the script and kept open until the program ends
    devNull,        // /dev/null: ends at once
    repertoire,     // a directory: every read fails
    ecritureSeule,  // /dev/null opened for writing only: every read fails
    fermee,         // no file descriptor 0 at all
};

// Where the program's standard output goes.
enum class Sortie {
    tube,             // a pipe read by the run: the bytes are kept
    devFull,          // /dev/full: every write fails with "no space left"
    tubeSansLecteur,  // a pipe whose read end is closed: every write fails with EPIPE
    fermee,           // no file descriptor 1 at all
    terminal,  // a pseudo-terminal of 120 x 31 in raw mode: the bytes come back as they were sent
};

// One exchange: wait until the output holds `attendu` (searched after the previous match),
// then type `ligne` and Enter.
struct Replique {
    std::string attendu;
    std::string ligne;
};

struct Lancement {
    std::vector<std::string> arguments;  // after the program's name
    Entree entree = Entree::tube;
    Sortie sortie = Sortie::tube;
    std::string debut;                     // written to the input at once
    std::size_t octetsSansFinDeLigne = 0;  // then this many 'x' bytes, streamed
    std::string suite;                     // then this
    std::vector<Replique> dialogue;        // then the exchanges, in order
    std::string attenduAvantFermeture;     // with a pipe: wait for this text before closing it
    std::string fermerSortieQuand;         // with Sortie::tube: close the read end once this shows
    // With Sortie::tube: SIGKILL once the output holds `tuerQuand` this many times.
    std::string tuerQuand;
    std::size_t tuerALaFois = 1;
    std::chrono::milliseconds delai{std::chrono::seconds(10)};
    // NAME=value put in the program's environment, over the test's own. Whatever the test runs
    // in, the program sees neither ORVO_LECTEUR_ECRAN nor a TERM of "dumb" unless given here,
    // and plays without saves (ORVO_SANS_SAUVEGARDE=1) unless given an XDG_DATA_HOME.
    std::vector<std::string> environnement;
};

struct Resultat {
    int statut = -1;      // exit code, or 128 + n when killed by signal n
    bool tue = false;     // killed by the timeout
    std::string sortie;   // standard output (empty unless Sortie::tube)
    std::string erreurs;  // standard error
    double secondes = 0;  // from start to end
    // From closing the input (or the output's read end) to the end; -1 if neither was closed.
    double secondesApresFermeture = -1;
    long rssMaxKo = 0;             // the program's peak resident memory
    bool dialogueComplet = false;  // every expected text came before the end
    std::string rapport() const;   // a readable summary for failure messages
};

Resultat lancer(const Lancement& l);

// The program's sentences on standard error, each with its line end.
inline constexpr const char* phraseEntreeFermee =
    "L'entrée standard est fermée : la partie s'arrête.\n";
inline constexpr const char* phraseLectureImpossible =
    "Impossible de lire la console : la partie s'arrête.\n";
inline constexpr const char* phraseEcritureImpossible =
    "Impossible d'écrire sur la console : la partie s'arrête.\n";

// Reads what is there on a non-blocking descriptor into `dans`; false once the other end is
// gone (EOF, or EIO on a terminal whose last writer closed it).
bool lireDispo(int fd, std::string& dans);
