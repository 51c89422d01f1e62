// The program's platform on a POSIX system: standard input and output, the terminal's keys
// read raw and its size, waits that a signal wakes, a seed from the system and the clock, and
// a terminal given back as it was on every way out. Only what POSIX itself gives (and the
// TIOCGWINSZ ioctl), so that it builds on Linux, the BSDs and macOS alike.
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>

#include "console/codageAnsi.h"
#include "console/plateforme.h"
#include "console/posix/ecritureComplete.h"
#include "console/tirages.h"

namespace {

// The pipe the handlers write their events to, one byte each, in the order they came, so that
// a wait on it with the input loses no signal and the main thread takes them in order: its
// read end, its write end.
std::array<int, 2> reveil{-1, -1};
// Events noted when the pipe was full, in no known order. A lock-free atomic is safe in a
// handler.
std::atomic<std::uint32_t> evenementsDebordes{0};
static_assert(std::atomic<std::uint32_t>::is_always_lock_free);
// Set once at start-up, read by the handlers.
volatile std::sig_atomic_t sortieTerminal = 0;
// Told in lines, a signal's way out only ends the prompt's line, with no escape byte.
volatile std::sig_atomic_t sortieEnLignes = 0;
volatile std::sig_atomic_t reglagesPris = 0;
termios reglagesJoueur{};  // the terminal as the player had it
termios reglagesJeu{};     // keys one by one, no echo, the signals kept

// The game's settings or the player's, once the keys were taken.
void regler(const termios& reglages) {
    if (reglagesPris != 0) {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &reglages);
    }
}

// Only async-signal-safe calls: the fixed string, the player's settings, then death by the
// same signal so that the shell sees what happened.
extern "C" void surSignalFatal(int numero) {
    if (sortieTerminal != 0) {
        const ssize_t n =
            ::write(STDOUT_FILENO, sequenceRestauration.data(), sequenceRestauration.size());
        static_cast<void>(n);
    } else if (sortieEnLignes != 0) {
        const ssize_t n = ::write(STDOUT_FILENO, "\n", 1);
        static_cast<void>(n);
    }
    regler(reglagesJoueur);
    std::signal(numero, SIG_DFL);
    std::raise(numero);
}

// A resize, a stop asked, a continue: noted in the pipe, which wakes the main thread's wait.
extern "C" void surSignalNote(int numero) {
    const int erreur = errno;
    const std::uint32_t e = numero == SIGWINCH  ? evenementTaille
                            : numero == SIGCONT ? evenementReprise
                                                : evenementSuspension;
    const char octet = static_cast<char>(e);
    if (::write(reveil[1], &octet, 1) != 1) {
        evenementsDebordes.fetch_or(e);
    }
    errno = erreur;
}

// A signal the program was started with ignored (nohup, a background job) stays ignored.
void installer(int numero, void (*traitant)(int)) {
    struct sigaction avant {};
    if (::sigaction(numero, nullptr, &avant) == 0 && avant.sa_handler == SIG_IGN) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = traitant;
    // A system call a note interrupts goes on: the pipe is what wakes the waits.
    action.sa_flags = traitant == surSignalNote ? SA_RESTART : 0;
    sigemptyset(&action.sa_mask);
    ::sigaction(numero, &action, nullptr);
}

void installerSignaux(bool terminal) {
    // Every signal that ends the program by default, std::terminate's abort and the faults
    // included, so that the terminal is never left without its echo.
    for (const int numero : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT, SIGALRM, SIGUSR1, SIGUSR2,
                             SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF}) {
        installer(numero, surSignalFatal);
    }
    // A fault keeps the handler a runtime put there first (the sanitizers' report).
    for (const int numero : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS}) {
        struct sigaction avant {};
        if (::sigaction(numero, nullptr, &avant) == 0 && avant.sa_handler == SIG_DFL) {
            installer(numero, surSignalFatal);
        }
    }
    installer(SIGWINCH, surSignalNote);
    installer(SIGCONT, surSignalNote);
    if (terminal) {
        installer(SIGTSTP, surSignalNote);
    }
    // A closed pipe is a failed write, reported like any other.
    std::signal(SIGPIPE, SIG_IGN);
}

void ouvrirReveil() {
    if (reveil[0] >= 0) {
        return;
    }
    if (::pipe(reveil.data()) != 0) {
        reveil = {-1, -1};
        return;
    }
    // Kept clear of the standard descriptors, even when the program was started without them.
    for (int& fd : reveil) {
        const int ailleurs = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
        ::close(fd);
        fd = ailleurs;
        if (fd >= 0) {
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        }
    }
}

// The keys are taken raw only when the game reads them from the terminal it draws on; the
// console's own editor then echoes them.
bool prendreClavier() {
    if (::isatty(STDIN_FILENO) != 1 || ::tcgetattr(STDIN_FILENO, &reglagesJoueur) != 0) {
        return false;
    }
    reglagesJeu = reglagesJoueur;
    reglagesJeu.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | IEXTEN);
    reglagesJeu.c_lflag |= ISIG;
    // Enter's CR reaches the editor as it came, which makes CR LF one Enter; every byte of
    // UTF-8 whole; Ctrl-S and Ctrl-Q are keys like the other controls, never a frozen screen.
    reglagesJeu.c_iflag &= ~static_cast<tcflag_t>(IGNCR | ICRNL | INLCR | ISTRIP | IXON);
    reglagesJeu.c_cc[VMIN] = 1;
    reglagesJeu.c_cc[VTIME] = 0;
    reglagesPris = 1;
    regler(reglagesJeu);
    return true;
}

void dormir(std::int32_t ms) {
    timespec duree{ms / 1000, static_cast<long>(ms % 1000) * 1'000'000L};
    while (::nanosleep(&duree, &duree) != 0 && errno == EINTR) {
    }
}

// The oldest event noted, one at a time; then those the full pipe could not hold.
std::uint32_t evenementsSysteme() {
    char octet = 0;
    const std::uint32_t e = reveil[0] >= 0 && ::read(reveil[0], &octet, 1) == 1
                                ? static_cast<std::uint32_t>(static_cast<unsigned char>(octet))
                                : evenementsDebordes.exchange(0);
    if ((e & evenementReprise) != 0) {
        // The shell may have set the terminal its own way while the game was stopped.
        regler(reglagesJeu);
    }
    return e;
}

void suspendreSysteme() {
    // A shell that already took the terminal back (a wrapper that stopped first) must not
    // stop the program halfway through giving it back.
    struct sigaction avant {};
    struct sigaction ignorer {};
    ignorer.sa_handler = SIG_IGN;
    sigemptyset(&ignorer.sa_mask);
    ::sigaction(SIGTTOU, &ignorer, &avant);
    regler(reglagesJoueur);
    ::sigaction(SIGTTOU, &avant, nullptr);
    std::signal(SIGTSTP, SIG_DFL);
    std::raise(SIGTSTP);
    // Continued.
    installer(SIGTSTP, surSignalNote);
    regler(reglagesJeu);
}

// The input, an event (the pipe) or the delay, whichever comes first. A handler that runs
// before the poll starts has written to the pipe already: nothing is lost.
attente guetter(bool entree, std::int32_t ms) {
    if (evenementsDebordes.load() != 0) {
        return attente::evenement;
    }
    std::array<pollfd, 2> attendus{pollfd{reveil[0], POLLIN, 0}, pollfd{STDIN_FILENO, POLLIN, 0}};
    const nfds_t nombre = entree ? 2 : 1;
    const int n = ::poll(attendus.data(), nombre, ms < 0 ? -1 : ms);
    if (n < 0 && errno == EINTR) {
        return attente::evenement;
    }
    if (n < 0) {
        // No way to wait on the pipe: a pause still lasts its time, a read just reads.
        if (entree) {
            return attente::entreePrete;
        }
        // A wait with no end still sleeps between two looks, never spins.
        dormir(ms < 0 ? 100 : ms);
        return attente::delaiEcoule;
    }
    if (n == 0) {
        return attente::delaiEcoule;
    }
    if (attendus[0].revents != 0) {
        return attente::evenement;
    }
    return attente::entreePrete;
}

constexpr std::size_t tailleLecture = 65536;

lecture lire(std::string& octets) {
    std::array<char, tailleLecture> tampon{};
    const ssize_t n = ::read(STDIN_FILENO, tampon.data(), tampon.size());
    if (n > 0) {
        octets.append(tampon.data(), static_cast<std::size_t>(n));
        return lecture::octets;
    }
    if (n == 0) {
        return lecture::fin;
    }
    // A terminal that hung up may say so by EIO rather than an end.
    if (errno == EIO && reglagesPris != 0) {
        return lecture::fin;
    }
    return errno == EINTR || errno == EAGAIN ? lecture::octets : lecture::echec;
}

tailleConsole tailleFenetre() {
    winsize taille{};
    if (sortieTerminal == 0 || ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &taille) != 0) {
        return {};
    }
    return {taille.ws_col, taille.ws_row};
}

[[noreturn]] void terminer(std::string_view message) {
    if (sortieTerminal != 0) {
        ecrireTout(STDOUT_FILENO, sequenceRestauration);
    }
    regler(reglagesJoueur);
    std::string ligne(message);
    ligne += '\n';
    ecrireTout(STDERR_FILENO, ligne);
    std::_Exit(1);
}

}  // namespace

bool ecrireHorsJeu(std::string_view texte, bool surErreur) {
    return ecrireTout(surErreur ? STDERR_FILENO : STDOUT_FILENO, texte);
}

plateformeConsole plateformeSysteme(bool enLignes) {
    const bool terminal = ::isatty(STDOUT_FILENO) == 1;
    // Told in lines, the terminal never gets an escape byte, not even on the way out.
    sortieTerminal = terminal && !enLignes ? 1 : 0;
    sortieEnLignes = enLignes ? 1 : 0;
    ouvrirReveil();
    installerSignaux(terminal);
    plateformeConsole p;
    p.sortie = enLignes   ? sortieConsole::lignes
               : terminal ? sortieConsole::sequences
                          : sortieConsole::texte;
    p.clavier = terminal && prendreClavier();
    p.envoyer = [](const envoiConsole& envoi) { return ecrireTout(STDOUT_FILENO, envoi.octets); };
    p.guetter = guetter;
    p.lire = lire;
    p.taille = tailleFenetre;
    p.evenements = evenementsSysteme;
    p.suspendre = suspendreSysteme;
    p.graine = graineMelangee;
    p.fermer = [] { regler(reglagesJoueur); };
    p.terminer = terminer;
    p.dossier = dossierSysteme();
    return p;
}
