// The real program on a pseudo-terminal of its own, as a job control shell or a hang-up treats
// it: a terminal that goes away ends every wait, even with the hang-up's signal ignored, and a
// stop asked right after a continue is never lost.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "processus.h"

namespace {

using namespace std::chrono_literals;
using horloge = std::chrono::steady_clock;

struct OptionsPty {
    unsigned short colonnes = 120;
    unsigned short lignes = 31;
    // Its own session, the terminal its controlling one (as a terminal emulator starts a
    // program); else a process group of its own in the test's session, as a shell's job.
    bool session = false;
    bool sighupIgnore = false;  // as under nohup
};

// The program with the pseudo-terminal as its input and output, its errors in a pipe, its
// saved games in a folder of its own.
class ProgrammeSurPty {
public:
    explicit ProgrammeSurPty(const OptionsPty& o)
        : dossier_(std::filesystem::temp_directory_path() /
                   ("orvo-signaux-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dossier_);
        winsize taille{};
        taille.ws_col = o.colonnes;
        taille.ws_row = o.lignes;
        int esclave = -1;
        if (::openpty(&maitre_, &esclave, nullptr, nullptr, &taille) != 0) {
            ADD_FAILURE() << "openpty a échoué";
            return;
        }
        std::array<int, 2> tube{-1, -1};
        if (::pipe(tube.data()) != 0) {
            ADD_FAILURE() << "pipe a échoué";
            return;
        }
        std::vector<std::string> variables{"TERM=xterm-256color", "HOME=" + dossier_.string(),
                                           "XDG_DATA_HOME=" + dossier_.string(),
                                           "PATH=/usr/bin:/bin"};
        std::vector<char*> envp;
        envp.reserve(variables.size() + 1);
        for (std::string& v : variables) {
            envp.push_back(v.data());
        }
        envp.push_back(nullptr);
        std::string chemin = ORVO_BINAIRE;
        std::array<char*, 2> argv{chemin.data(), nullptr};
        pid_ = ::fork();
        if (pid_ == 0) {
            // Only what is safe between fork and exec.
            if (o.session) {
                ::setsid();
                ::ioctl(esclave, TIOCSCTTY, 0);
            } else {
                ::setpgid(0, 0);
            }
            struct sigaction defaut {};
            defaut.sa_handler = SIG_DFL;
            sigemptyset(&defaut.sa_mask);
            for (int n = 1; n < NSIG; ++n) {
                ::sigaction(n, &defaut, nullptr);
            }
            if (o.sighupIgnore) {
                struct sigaction ignorer {};
                ignorer.sa_handler = SIG_IGN;
                sigemptyset(&ignorer.sa_mask);
                ::sigaction(SIGHUP, &ignorer, nullptr);
            }
            sigset_t aucun;
            sigemptyset(&aucun);
            ::sigprocmask(SIG_SETMASK, &aucun, nullptr);
            ::dup2(esclave, 0);
            ::dup2(esclave, 1);
            ::dup2(tube[1], 2);
            ::close(maitre_);
            ::close(esclave);
            ::close(tube[0]);
            ::close(tube[1]);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        ::close(esclave);
        ::close(tube[1]);
        erreurs_ = tube[0];
        for (const int fd : {maitre_, erreurs_}) {
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
            ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
    }

    ~ProgrammeSurPty() {
        if (pid_ > 0 && !fini_) {
            ::kill(pid_, SIGKILL);
            ::kill(pid_, SIGCONT);
            ::waitpid(pid_, nullptr, 0);
        }
        fermerMaitre();
        if (erreurs_ >= 0) {
            ::close(erreurs_);
        }
        std::error_code ignoree;
        std::filesystem::remove_all(dossier_, ignoree);
    }
    ProgrammeSurPty(const ProgrammeSurPty&) = delete;
    ProgrammeSurPty& operator=(const ProgrammeSurPty&) = delete;

    pid_t pid() const { return pid_; }

    // Reads what the program wrote, for at most `delai`, until the text shows.
    bool attendreTexte(std::string_view texte, std::chrono::milliseconds delai = 10s) {
        const auto fin = horloge::now() + delai;
        while (sortie_.find(texte) == std::string::npos) {
            if (horloge::now() >= fin) {
                return false;
            }
            lire(10);
        }
        return true;
    }

    // The terminal goes away, as when its window is closed.
    void fermerMaitre() {
        if (maitre_ >= 0) {
            ::close(maitre_);
            maitre_ = -1;
        }
    }

    // Waits, reading its output meanwhile, until the program stops (true) or the delay passes.
    bool attendreArret(std::chrono::milliseconds delai) {
        const auto fin = horloge::now() + delai;
        for (;;) {
            int etat = 0;
            const pid_t p = ::waitpid(pid_, &etat, WUNTRACED | WNOHANG);
            if (p == pid_ && WIFSTOPPED(etat)) {
                return true;
            }
            if (p == pid_) {
                fini_ = true;
                ADD_FAILURE() << "le programme a fini, statut " << etat;
                return false;
            }
            if (horloge::now() >= fin) {
                return false;
            }
            lire(1);
        }
    }

    // Waits for the end: its status (128 + n for signal n), or -1 when it did not end in time.
    int attendreFin(std::chrono::milliseconds delai) {
        const auto fin = horloge::now() + delai;
        for (;;) {
            int etat = 0;
            if (::waitpid(pid_, &etat, WNOHANG) == pid_) {
                fini_ = true;
                lire(0);
                return WIFEXITED(etat) ? WEXITSTATUS(etat) : 128 + WTERMSIG(etat);
            }
            if (horloge::now() >= fin) {
                return -1;
            }
            lire(5);
        }
    }

    const std::string& erreurs() const { return erreursLues_; }

private:
    void lire(int ms) {
        std::array<pollfd, 2> attendus{pollfd{maitre_, POLLIN, 0}, pollfd{erreurs_, POLLIN, 0}};
        ::poll(attendus.data(), attendus.size(), ms);
        if (maitre_ >= 0) {
            lireDispo(maitre_, sortie_);
        }
        if (erreurs_ >= 0) {
            lireDispo(erreurs_, erreursLues_);
        }
    }

    std::filesystem::path dossier_;
    int maitre_ = -1;
    int erreurs_ = -1;
    pid_t pid_ = -1;
    bool fini_ = false;
    std::string sortie_;
    std::string erreursLues_;
};

// Under nohup, started from a shell that leads the terminal's session: no signal says the
// terminal is gone (the hang-up is ignored, the continue goes to the shell), only its input
// does, in the small window's wait as at a prompt. As the session's leader, the kernel's
// continue comes too, and the screen it asks for may fail to be written first.
TEST(Signaux, SousNohupUnTerminalFermeFinitLaPartie) {
    for (const bool petite : {true, false}) {
        for (const bool session : {false, true}) {
            SCOPED_TRACE(std::string(petite ? "fenêtre trop petite" : "au titre") + ", " +
                         (session ? "meneur de sa session" : "dans la session d'un shell"));
            OptionsPty o;
            if (petite) {
                o.colonnes = 80;
                o.lignes = 24;
            }
            o.session = session;
            o.sighupIgnore = true;
            ProgrammeSurPty p(o);
            ASSERT_TRUE(p.attendreTexte(petite ? "Agrandissez le terminal" : "> "));
            p.fermerMaitre();
            EXPECT_EQ(p.attendreFin(1s), 1) << "toujours là une seconde après la fermeture";
            if (session) {
                EXPECT_TRUE(p.erreurs() == phraseEntreeFermee ||
                            p.erreurs() == phraseEcritureImpossible)
                    << p.erreurs();
            } else {
                EXPECT_EQ(p.erreurs(), phraseEntreeFermee);
            }
        }
    }
}

// A continue then a stop at once, as a shell's fg followed by a Ctrl-Z: the program always ends
// up stopped, whichever of its states the stop finds it in.
TEST(Signaux, UnArretAussitotApresUneRepriseNEstJamaisPerdu) {
    ProgrammeSurPty p(OptionsPty{});
    ASSERT_TRUE(p.attendreTexte("> "));
    ASSERT_EQ(::kill(p.pid(), SIGTSTP), 0);
    ASSERT_TRUE(p.attendreArret(5s));
    for (int i = 0; i < 1000; ++i) {
        ::kill(p.pid(), SIGCONT);
        ::kill(p.pid(), SIGTSTP);
        ASSERT_TRUE(p.attendreArret(5s)) << "arrêt perdu à l'essai " << i + 1;
    }
    ::kill(p.pid(), SIGCONT);
    ::kill(p.pid(), SIGTERM);
    EXPECT_EQ(p.attendreFin(5s), 128 + SIGTERM);
}

}  // namespace
