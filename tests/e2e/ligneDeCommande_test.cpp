// The command line of the real program: its two options answer on standard output and the
// program ends at once, any other argument is refused on standard error with status 2, and
// none of it sends an escape sequence, even with the output on a terminal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "processus.h"

extern char** environ;

namespace {

// Where the program's standard output goes.
enum class Vers {
    terminal,  // a pseudo-terminal in raw mode, so its bytes come back as they were sent
    devFull,   // every write fails
};

struct Reponse {
    int statut = -1;  // exit code, or 128 + n when killed by signal n
    std::string sortie;
    std::string erreurs;
};

// Runs the program with those arguments, its input on /dev/null (a game started by mistake
// ends at once), its errors in a pipe; killed after ten seconds.
Reponse lancerAvec(const std::vector<std::string>& arguments, Vers vers) {
    int maitre = -1;
    int esclave = -1;
    if (vers == Vers::terminal) {
        termios brut{};
        ::cfmakeraw(&brut);
        winsize taille{};
        taille.ws_col = 120;
        taille.ws_row = 31;
        EXPECT_EQ(::openpty(&maitre, &esclave, nullptr, &brut, &taille), 0);
        ::fcntl(maitre, F_SETFD, FD_CLOEXEC);
        ::fcntl(esclave, F_SETFD, FD_CLOEXEC);
        ::fcntl(maitre, F_SETFL, ::fcntl(maitre, F_GETFL) | O_NONBLOCK);
    }
    std::array<int, 2> erreurs{-1, -1};
    EXPECT_EQ(::pipe2(erreurs.data(), O_CLOEXEC | O_NONBLOCK), 0);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (vers == Vers::terminal) {
        posix_spawn_file_actions_adddup2(&actions, esclave, 1);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
    }
    posix_spawn_file_actions_adddup2(&actions, erreurs[1], 2);

    std::string programme = ORVO_BINAIRE;
    std::vector<std::string> copies = arguments;
    std::vector<char*> argv{programme.data()};
    for (std::string& a : copies) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int lance = posix_spawn(&pid, programme.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(lance, 0);
    if (esclave >= 0) {
        ::close(esclave);
    }
    ::close(erreurs[1]);

    Reponse r;
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    bool sortieOuverte = maitre >= 0;
    bool erreursOuvertes = true;
    while ((sortieOuverte || erreursOuvertes) && std::chrono::steady_clock::now() < limite) {
        std::array<pollfd, 2> attente{pollfd{sortieOuverte ? maitre : -1, POLLIN, 0},
                                      pollfd{erreursOuvertes ? erreurs[0] : -1, POLLIN, 0}};
        ::poll(attente.data(), attente.size(), 100);
        if (sortieOuverte) {
            sortieOuverte = lireDispo(maitre, r.sortie);
        }
        if (erreursOuvertes) {
            erreursOuvertes = lireDispo(erreurs[0], r.erreurs);
        }
    }
    int etat = 0;
    if (sortieOuverte || erreursOuvertes) {
        ::kill(pid, SIGKILL);
        ADD_FAILURE() << "le programme tourne encore après dix secondes";
    }
    EXPECT_EQ(::waitpid(pid, &etat, 0), pid);
    r.statut = WIFEXITED(etat) ? WEXITSTATUS(etat) : 128 + WTERMSIG(etat);
    if (maitre >= 0) {
        ::close(maitre);
    }
    ::close(erreurs[0]);
    return r;
}

struct Cas {
    const char* nom;
    std::vector<std::string> arguments;
    Vers vers;
    int statut;
    const char* motifSortie;                  // the whole standard output matches it
    std::vector<std::string> sortieContient;  // and holds each of these
    std::string erreurs;                      // the whole standard error
};

std::ostream& operator<<(std::ostream& os, const Cas& c) { return os << c.nom; }

std::string refus(const std::string& nomme) {
    return "orvo : argument inconnu « " + nomme + " » ; essayez « orvo --help ».\n";
}

const std::vector<Cas> tousLesCas = {
    {"version", {"--version"}, Vers::terminal, 0, R"(orvo [0-9]+\.[0-9]+\.[0-9]+\n)", {}, ""},
    {"aide",
     {"--help"},
     Vers::terminal,
     0,
     R"(Usage : orvo \[--help \| --version\]\n[^]*\n)",
     {"un jeu de stratégie au tour par tour", "au moins 120 colonnes sur 31 lignes",
      "l'option 2 de l'écran titre, ou Ctrl-C", "\n  --help ", "\n  --version ", "Codes de sortie",
      "\n  0 ", "\n  1 ", "\n  2 "},
     ""},
    // Only the long forms exist; the whole command line is checked before anything answers.
    {"optionInconnue", {"--vesion"}, Vers::terminal, 2, "", {}, refus("--vesion")},
    {"formeCourte", {"-h"}, Vers::terminal, 2, "", {}, refus("-h")},
    {"argumentVide", {""}, Vers::terminal, 2, "", {}, refus("")},
    {"argumentApresOption", {"--version", "2"}, Vers::terminal, 2, "", {}, refus("2")},
    {"premiereOptionRepond",
     {"--version", "--help"},
     Vers::terminal,
     0,
     R"(orvo [0-9]+\.[0-9]+\.[0-9]+\n)",
     {},
     ""},
    // Named as typed, accents kept, but a control byte is spelt out: the refusal stays one
    // line and cannot clear the player's terminal.
    {"accentsGardes", {"--règles"}, Vers::terminal, 2, "", {}, refus("--règles")},
    {"octetsDeControleEcrits",
     {"\x1b[2J\nx\x7f"},
     Vers::terminal,
     2,
     "",
     {},
     refus(R"(\x1b[2J\x0ax\x7f)")},
    // A version that could not be written is a failure, not a success.
    {"sortiePleine",
     {"--version"},
     Vers::devFull,
     1,
     "",
     {},
     "orvo : impossible d'écrire sur la sortie standard.\n"},
};

class LigneDeCommande : public ::testing::TestWithParam<Cas> {};

TEST_P(LigneDeCommande, RepondSansToucherAuTerminal) {
    const Cas& cas = GetParam();
    const Reponse r = lancerAvec(cas.arguments, cas.vers);
    EXPECT_EQ(r.statut, cas.statut);
    EXPECT_TRUE(std::regex_match(r.sortie, std::regex(cas.motifSortie))) << r.sortie;
    for (const std::string& morceau : cas.sortieContient) {
        EXPECT_NE(r.sortie.find(morceau), std::string::npos) << morceau;
    }
    EXPECT_EQ(r.erreurs, cas.erreurs);
    EXPECT_EQ(r.sortie.find('\x1b'), std::string::npos);
    EXPECT_EQ(r.erreurs.find('\x1b'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Arguments, LigneDeCommande, ::testing::ValuesIn(tousLesCas),
                         [](const auto& essai) { return std::string(essai.param.nom); });

}  // namespace
