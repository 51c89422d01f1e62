// The program's platform on a POSIX system: standard input and output, the terminal's size
// and echo, waits that a signal wakes, a seed from the system and the clock, and a terminal
// given back as it was on every way out.
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <ios>
#include <istream>
#include <streambuf>
#include <string>
#include <string_view>
#include <thread>

#include "console/plateforme.h"

namespace {

// What the handlers note; the main thread takes it. A lock-free atomic is safe in a handler.
std::atomic<std::uint32_t> evenementsNotes{0};
static_assert(std::atomic<std::uint32_t>::is_always_lock_free);
// The pipe a handler writes to, to wake a wait: its read end, its write end.
std::array<int, 2> reveil{-1, -1};
// The main thread is about to read, or reading, the player's line.
volatile std::sig_atomic_t dansLecture = 0;
// Wakes a read again while an event waits: see surSignalNote.
timer_t minuterie{};
volatile std::sig_atomic_t minuterieCreee = 0;
// Set once at start-up, read by the handlers.
volatile std::sig_atomic_t sortieTerminal = 0;
volatile std::sig_atomic_t reglagesPris = 0;
termios reglagesJoueur{};  // the terminal as the player had it
termios reglagesSansEcho{};
termios reglagesAvecEcho{};
bool echoVoulu = false;  // echo is on while a line is read

bool ecrireTout(int fd, std::string_view octets) {
    while (!octets.empty()) {
        const ssize_t n = ::write(fd, octets.data(), octets.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        octets.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void appliquerEcho() {
    if (reglagesPris != 0) {
        ::tcsetattr(STDIN_FILENO, TCSANOW, echoVoulu ? &reglagesAvecEcho : &reglagesSansEcho);
    }
}

void rendreReglages() {
    if (reglagesPris != 0) {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &reglagesJoueur);
    }
}

// Only async-signal-safe calls: the fixed string, the player's settings, then death by the
// same signal so that the shell sees what happened.
extern "C" void surSignalFatal(int numero) {
    if (sortieTerminal != 0) {
        const ssize_t n =
            ::write(STDOUT_FILENO, sequenceRestauration.data(), sequenceRestauration.size());
        static_cast<void>(n);
    }
    rendreReglages();
    std::signal(numero, SIG_DFL);
    std::raise(numero);
}

constexpr long delaiDeRelance = 10'000'000;  // nanoseconds

// A signal that comes between the main thread's last look at the events and the start of its
// read would leave the read blocked with the event waiting: while that can be, a short timer
// interrupts the read again, until the main thread has taken the events.
void reveillerLaLecture() {
    if (dansLecture != 0 && minuterieCreee != 0) {
        itimerspec delai{};
        delai.it_value.tv_nsec = delaiDeRelance;
        ::timer_settime(minuterie, 0, &delai, nullptr);
    }
}

// A resize, a stop asked, a continue: noted, and the main thread woken.
extern "C" void surSignalNote(int numero) {
    const int erreur = errno;
    const std::uint32_t e = numero == SIGWINCH  ? evenementTaille
                            : numero == SIGCONT ? evenementReprise
                                                : evenementSuspension;
    evenementsNotes.fetch_or(e);
    const char octet = 0;
    const ssize_t n = ::write(reveil[1], &octet, 1);
    static_cast<void>(n);
    reveillerLaLecture();
    errno = erreur;
}

extern "C" void surMinuterie(int) {
    if (evenementsNotes.load() != 0) {
        reveillerLaLecture();
    }
}

// A signal the program was started with ignored (nohup, a background job) stays ignored.
void installer(int numero, void (*traitant)(int), int drapeaux) {
    struct sigaction avant {};
    if (::sigaction(numero, nullptr, &avant) == 0 && avant.sa_handler == SIG_IGN) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = traitant;
    action.sa_flags = drapeaux;
    sigemptyset(&action.sa_mask);
    ::sigaction(numero, &action, nullptr);
}

void installerSignaux(bool terminal) {
    // Every fatal signal a player or the system may send, std::terminate's abort included.
    for (const int numero : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT}) {
        installer(numero, surSignalFatal, 0);
    }
    // No SA_RESTART: the read of a line comes back to handle them.
    installer(SIGALRM, surMinuterie, 0);
    if (minuterieCreee == 0) {
        sigevent avis{};
        avis.sigev_notify = SIGEV_SIGNAL;
        avis.sigev_signo = SIGALRM;
        minuterieCreee = ::timer_create(CLOCK_MONOTONIC, &avis, &minuterie) == 0 ? 1 : 0;
    }
    installer(SIGWINCH, surSignalNote, 0);
    installer(SIGCONT, surSignalNote, 0);
    if (terminal) {
        installer(SIGTSTP, surSignalNote, 0);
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

void viderReveil() {
    std::array<char, 64> octets{};
    while (reveil[0] >= 0 && ::read(reveil[0], octets.data(), octets.size()) > 0) {
    }
}

// Echo is taken only when the game reads its lines from the terminal it draws on.
void prendreReglages() {
    if (::isatty(STDIN_FILENO) != 1 || ::tcgetattr(STDIN_FILENO, &reglagesJoueur) != 0) {
        return;
    }
    reglagesSansEcho = reglagesJoueur;
    reglagesSansEcho.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL);
    // While a line is read, its end (Enter's carriage return, or a line feed turned into one)
    // ends the line and is echoed without a line feed: the screen does not scroll under the
    // prompt of the last row.
    reglagesAvecEcho = reglagesJoueur;
    reglagesAvecEcho.c_lflag |= ECHO;
    reglagesAvecEcho.c_iflag &= ~static_cast<tcflag_t>(ICRNL | IGNCR);
    reglagesAvecEcho.c_iflag |= INLCR;
    reglagesAvecEcho.c_cc[VEOL] = '\r';
    reglagesPris = 1;
    appliquerEcho();
}

// A pause: the pipe wakes it as soon as a handler noted something.
attente guetterPause(std::int32_t ms) {
    pollfd attendu{reveil[0], POLLIN, 0};
    const int n = ::poll(&attendu, 1, ms < 0 ? -1 : ms);
    if (n < 0 && errno == EINTR) {
        return attente::evenement;
    }
    if (n < 0) {
        // No way to wait on the pipe: the pause still lasts its time.
        if (ms > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        }
        return attente::delaiEcoule;
    }
    if (n == 0) {
        return attente::delaiEcoule;
    }
    viderReveil();
    return attente::evenement;
}

std::uint32_t evenementsSysteme() {
    viderReveil();
    const std::uint32_t e = evenementsNotes.exchange(0);
    if ((e & evenementReprise) != 0) {
        // The shell may have set the terminal its own way while the game was stopped.
        appliquerEcho();
    }
    return e;
}

tailleConsole tailleSysteme() {
    winsize taille{};
    if (sortieTerminal == 0 || ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &taille) != 0) {
        return {};
    }
    return {taille.ws_col, taille.ws_row};
}

bool debutSaisieSysteme() {
    if (reglagesPris == 0) {
        return ::isatty(STDIN_FILENO) != 1;
    }
    // In canonical mode only whole lines count as waiting: those were typed with echo off.
    int enAttente = 0;
    const bool tapeeAvant = ::ioctl(STDIN_FILENO, FIONREAD, &enAttente) == 0 && enAttente > 0;
    echoVoulu = true;
    appliquerEcho();
    return tapeeAvant;
}

void finSaisieSysteme() {
    echoVoulu = false;
    appliquerEcho();
}

void suspendreSysteme() {
    // A shell that already took the terminal back (a wrapper that stopped first) must not
    // stop the program halfway through giving it back.
    struct sigaction avant {};
    struct sigaction ignorer {};
    ignorer.sa_handler = SIG_IGN;
    sigemptyset(&ignorer.sa_mask);
    ::sigaction(SIGTTOU, &ignorer, &avant);
    rendreReglages();
    ::sigaction(SIGTTOU, &avant, nullptr);
    std::signal(SIGTSTP, SIG_DFL);
    std::raise(SIGTSTP);
    // Continued.
    installer(SIGTSTP, surSignalNote, 0);
    appliquerEcho();
}

constexpr std::size_t tailleTamponEntree = 65536;

// Standard input, read as it comes. The wait for the player's line is the read itself, which
// a noted signal interrupts (EINTR): the event is handled and the same line read on.
class entreeStandard : public std::streambuf {
public:
    // The last line read ended with a carriage return the terminal echoed as such.
    bool finSurPlace() const { return finSurPlace_; }

    attente remplir() {
        if (gptr() < egptr() || fin_ != 0) {
            return attente::entreePrete;
        }
        dansLecture = 1;
        const bool lu = evenementsNotes.load() == 0 && lire();
        dansLecture = 0;
        return lu ? attente::entreePrete : attente::evenement;
    }

protected:
    int_type underflow() override {
        while (gptr() == egptr() && fin_ == 0) {
            lire();
        }
        const int fin = fin_;
        fin_ = 0;
        if (gptr() < egptr()) {
            return traits_type::to_int_type(*gptr());
        }
        if (fin < 0) {
            // The stream takes this as a failed read (its bad bit).
            throw std::ios_base::failure("lecture");
        }
        return traits_type::eof();
    }

private:
    // One read; false when a signal interrupted it.
    bool lire() {
        // Room for the line feed that follows a carriage return.
        const ssize_t n = ::read(STDIN_FILENO, tampon_.data(), tampon_.size() - 1);
        if (n < 0 && errno == EINTR) {
            return false;
        }
        if (n > 0) {
            auto fin = static_cast<std::size_t>(n);
            // A line the terminal ended with its carriage return, read on echo: the game's lines
            // end with a line feed.
            finSurPlace_ = reglagesPris != 0 && echoVoulu && tampon_[fin - 1] == '\r';
            if (finSurPlace_) {
                tampon_[fin++] = '\n';
            }
            setg(tampon_.data(), tampon_.data(), tampon_.data() + fin);
        } else {
            fin_ = n == 0 ? 1 : -1;
        }
        return true;
    }

    std::array<char, tailleTamponEntree> tampon_{};
    int fin_ = 0;  // what the last read gave without bytes: 1 the end, -1 a failure
    bool finSurPlace_ = false;
};

entreeStandard& tamponEntree() {
    static entreeStandard tampon;
    return tampon;
}

std::istream& entreeSysteme() {
    static std::istream flux(&tamponEntree());
    return flux;
}

attente guetterSysteme(bool entree, std::int32_t ms) {
    if (!entree) {
        return evenementsNotes.load() != 0 ? attente::evenement : guetterPause(ms);
    }
    return tamponEntree().remplir();
}

[[noreturn]] void terminerSysteme(std::string_view message) {
    if (sortieTerminal != 0) {
        ecrireTout(STDOUT_FILENO, sequenceRestauration);
    }
    rendreReglages();
    std::string ligne(message);
    ligne += '\n';
    ecrireTout(STDERR_FILENO, ligne);
    std::_Exit(1);
}

}  // namespace

bool ecrireHorsJeu(std::string_view texte, bool surErreur) {
    return ecrireTout(surErreur ? STDERR_FILENO : STDOUT_FILENO, texte);
}

plateformeConsole plateformeSysteme() {
    plateformeConsole p;
    p.entree = &entreeSysteme();
    p.envoyer = [](std::string_view octets) { return ecrireTout(STDOUT_FILENO, octets); };
    p.guetter = guetterSysteme;
    p.evenements = evenementsSysteme;
    p.graine = graineMelangee;
    p.terminer = terminerSysteme;
    p.terminal = ::isatty(STDOUT_FILENO) == 1;
    sortieTerminal = p.terminal ? 1 : 0;
    ouvrirReveil();
    installerSignaux(p.terminal);
    if (p.terminal) {
        p.taille = tailleSysteme;
        p.debutSaisie = debutSaisieSysteme;
        p.finSaisie = finSaisieSysteme;
        p.finDeLigneSurPlace = [] { return tamponEntree().finSurPlace(); };
        p.suspendre = suspendreSysteme;
        p.fermer = rendreReglages;
        prendreReglages();
    }
    return p;
}
