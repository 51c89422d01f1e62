// The program's platform on a POSIX system: standard input and output, real sleeps, a seed
// from the system and the clock, and a terminal given back as it was on every way out.
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <string_view>
#include <thread>

#include "console/plateforme.h"

namespace {

volatile std::sig_atomic_t sortieTerminal = 0;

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

// Only async-signal-safe calls: write the fixed string, then die of the same signal so
// that the shell sees what happened.
extern "C" void surSignal(int numero) {
    if (sortieTerminal != 0) {
        const ssize_t n =
            ::write(STDOUT_FILENO, sequenceRestauration.data(), sequenceRestauration.size());
        static_cast<void>(n);
    }
    std::signal(numero, SIG_DFL);
    std::raise(numero);
}

void installerSignaux() {
    struct sigaction action {};
    action.sa_handler = surSignal;
    sigemptyset(&action.sa_mask);
    for (const int numero : {SIGINT, SIGTERM, SIGHUP}) {
        sigaction(numero, &action, nullptr);
    }
    // A closed pipe is a failed write, reported like any other.
    std::signal(SIGPIPE, SIG_IGN);
}

std::uint32_t graineSysteme() {
    std::random_device source;
    const auto horloge = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    std::seed_seq melange{source(), source(), static_cast<std::uint32_t>(horloge),
                          static_cast<std::uint32_t>(horloge >> 32)};
    std::uint32_t graine = 0;
    melange.generate(&graine, &graine + 1);
    return graine;
}

[[noreturn]] void terminerSysteme(std::string_view message) {
    if (sortieTerminal != 0) {
        ecrireTout(STDOUT_FILENO, sequenceRestauration);
    }
    std::string ligne(message);
    ligne += '\n';
    ecrireTout(STDERR_FILENO, ligne);
    std::_Exit(1);
}

}  // namespace

plateformeConsole plateformeSysteme() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    plateformeConsole p;
    p.entree = &std::cin;
    p.envoyer = [](std::string_view octets) { return ecrireTout(STDOUT_FILENO, octets); };
    p.dormir = [](std::int32_t ms) {
        if (ms > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        }
    };
    p.graine = graineSysteme;
    p.terminer = terminerSysteme;
    p.taille = [] {
        winsize taille{};
        if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &taille) != 0) {
            return tailleConsole{};
        }
        return tailleConsole{taille.ws_col, taille.ws_row};
    };
    p.terminal = ::isatty(STDOUT_FILENO) == 1;
    sortieTerminal = p.terminal ? 1 : 0;
    installerSignaux();
    return p;
}
