/*
 * Runs a program on a pseudo-terminal and follows it through /proc. A session starts with lancer,
 * then alternates attendreInvite and envoyerLigne on the same partiePty, and ends with attendreFin
 * or tuer. Output reaches recu only when vider reads the master side, so the waiting loops call it
 * at each turn, which also paces them. envoyerLigne leaves two marks, lusCible and recuAvant, by
 * which the next attendreInvite tells a new prompt from the one just answered. Pids sit in a small
 * atomic table from the fork until reaper collects them, so that tuerTout can work without any
 * partiePty.
 */
#include "pilote.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

using horloge = std::chrono::steady_clock;

// The sessions started, for the error paths and the signal handlers (async-signal-safe).
std::array<std::atomic<pid_t>, 8> sessions{};

// Takes the first slot holding 0. When all the slots are taken, the pid is left unrecorded.
void inscrire(pid_t pid) {
    for (auto& s : sessions) {
        // A failed exchange writes the slot's value into its first argument, so this is set back
        // to 0 for each slot.
        pid_t libre = 0;
        if (s.compare_exchange_strong(libre, pid)) {
            return;
        }
    }
}

void desinscrire(pid_t pid) {
    for (auto& s : sessions) {
        // Fresh for each slot, because a failed exchange overwrites it; a pid that is not in the
        // table changes nothing.
        pid_t attendu = pid;
        s.compare_exchange_strong(attendu, 0);
    }
}

// A small file of /proc read whole; empty when it cannot be read.
std::string lireProc(const std::string& chemin) {
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return {};
    }
    std::string contenu;
    std::array<char, 4096> tampon{};
    // Files of /proc do not announce their size, so reading goes on until read returns 0. An error
    // midway keeps the bytes already gathered.
    for (;;) {
        const ssize_t n = ::read(fd, tampon.data(), tampon.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        contenu.append(tampon.data(), static_cast<std::size_t>(n));
    }
    ::close(fd);
    return contenu;
}

std::string proc(pid_t pid, const char* fichier) {
    return "/proc/" + std::to_string(pid) + "/" + fichier;
}

// The bytes the game has read so far, from any file ("rchar" of /proc/PID/io).
std::uint64_t octetsLus(pid_t pid) {
    const std::string io = lireProc(proc(pid, "io"));
    const auto pos = io.find("rchar:");
    if (pos == std::string::npos) {
        return 0;
    }
    // Skips the six characters of "rchar:"; strtoull passes over the blank that follows.
    return std::strtoull(io.c_str() + pos + 6, nullptr, 10);
}

// The scheduler state letter of /proc/PID/stat ('S' asleep, 'R' running, 't' stopped by a
// tracer); 0 when unknown.
char etatProcessus(pid_t pid) {
    const std::string stat = lireProc(proc(pid, "stat"));
    // The process name stands in parentheses and may itself hold blanks or a ")", so the last one
    // is sought: in "12 (a) b) S 1" the state is two characters after it.
    const auto fin = stat.rfind(')');
    if (fin == std::string::npos || fin + 2 >= stat.size()) {
        return 0;
    }
    return stat[fin + 2];
}

// The verdict on one look at the game: autre means look again later, inconnu sends attendreInvite
// to the text of the output instead.
enum class blocage { lecture, autre, inconnu };

// Whether the game sleeps inside read(0, ...): /proc/PID/syscall gives the number of the
// system call a blocked process is in, then its arguments in hexadecimal.
blocage surLectureEntree(pid_t pid) {
    // ORVO_FRAMES_PROMPT=text tries the fallback on a machine that has /proc/PID/syscall.
    static const bool parLeTexte = [] {
        // Read once, at the first call; a later change of the variable has no effect.
        const char* v = std::getenv("ORVO_FRAMES_PROMPT");
        return v != nullptr && std::string_view(v) == "text";
    }();
    if (parLeTexte) {
        return blocage::inconnu;
    }
    const std::string appel = lireProc(proc(pid, "syscall"));
    if (appel.empty()) {
        return blocage::inconnu;
    }
    char* suite = nullptr;
    const long numero = std::strtol(appel.c_str(), &suite, 10);
    // A process that is not blocked shows the word "running" instead of a number: strtol then
    // consumes nothing and suite stays at the start.
    if (suite == appel.c_str() || numero != SYS_read) {
        return blocage::autre;
    }
    // The first argument follows the call number, and base 16 accepts its 0x prefix.
    const unsigned long fd = std::strtoul(suite, nullptr, 16);
    // A tracer's stop ('t') at the end of the previous read must not pass for a wait.
    return fd == 0 && etatProcessus(pid) == 'S' ? blocage::lecture : blocage::autre;
}

// Reads what the terminal has for us, waiting at most `attente` for the first byte.
// False once the other side is closed.
bool vider(partiePty& p, int attenteMs) {
    pollfd pfd{p.maitre, POLLIN, 0};
    int attente = attenteMs;
    for (;;) {
        // Only the first poll waits: after a successful read attente drops to 0, so the loop takes
        // what is already there and returns true as soon as nothing is ready.
        const int r = ::poll(&pfd, 1, attente);
        if (r < 0 && errno == EINTR) {
            continue;
        }
        if (r <= 0) {
            return true;
        }
        std::array<char, 65536> tampon{};
        const ssize_t n = ::read(p.maitre, tampon.data(), tampon.size());
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
            continue;
        }
        if (n <= 0) {
            return false;  // EIO: every process of the session closed the terminal
        }
        p.recu.append(tampon.data(), static_cast<std::size_t>(n));
        attente = 0;
    }
}

// Collects the exit status and the resource usage once; later calls return true from terminee
// without waiting again. With bloquant false, wait4 returns 0 while the process runs, hence false.
bool reaper(partiePty& p, bool bloquant) {
    if (p.terminee) {
        return true;
    }
    int statut = 0;
    const pid_t r = ::wait4(p.pid, &statut, bloquant ? 0 : WNOHANG, &p.usage);
    if (r == p.pid) {
        p.terminee = true;
        p.statut = statut;
        // Once reaped, the pid can be given to another process, so tuerTout must no longer find
        // it.
        desinscrire(p.pid);
        return true;
    }
    return false;
}

// Without /proc/PID/syscall: the output has stopped and ends with the prompt "> " (escape
// sequences after it aside), or has stopped for longer than the game's longest pause.
bool inviteParLeTexte(const partiePty& p, horloge::duration calme) {
    // Nothing has come since the last line was sent, so a "> " at the end of recu would be the
    // prompt already answered.
    if (p.recu.size() <= p.recuAvant) {
        return false;
    }
    std::string_view fin(p.recu);
    fin.remove_prefix(p.recuAvant);
    for (;;) {
        // Cuts trailing escape sequences one by one: "> \x1b[0m" has its escape 4 bytes from the
        // end, within 12, and becomes "> ". An escape further back is taken to have real text
        // after it, and stops the loop.
        const auto esc = fin.rfind('\x1b');
        if (esc == std::string_view::npos || fin.size() - esc > 12) {
            break;
        }
        fin = fin.substr(0, esc);
    }
    const bool invite = fin.size() >= 2 && fin.substr(fin.size() - 2) == "> ";
    // A visible prompt needs only 20 ms of silence; without one, 1500 ms are required, so that a
    // pause in the output is not taken for a wait.
    return calme >= (invite ? std::chrono::milliseconds(20) : std::chrono::milliseconds(1500));
}

// A child whose execve failed in lancer shows up here as status 127.
std::string messageStatut(int statut) {
    if (WIFEXITED(statut)) {
        return "exited with status " + std::to_string(WEXITSTATUS(statut));
    }
    if (WIFSIGNALED(statut)) {
        return std::string("killed by signal ") + strsignal(WTERMSIG(statut));
    }
    return "stopped";
}

std::string derniersOctets(const partiePty& p) {
    // Keeps the last 200 bytes at most, before escaping, so the message can be somewhat longer.
    std::string fin = p.recu.substr(p.recu.size() > 200 ? p.recu.size() - 200 : 0);
    std::string lisible;
    for (const char c : fin) {
        if (c == '\x1b') {
            lisible += "\\e";
        } else if (c == '\r') {
            lisible += "\\r";
        } else if (c == '\n') {
            lisible += "\\n";
        } else {
            lisible += c;
        }
    }
    return lisible;
}

}  // namespace

std::string cheminProgramme(const std::string& nom) {
    // A name with a slash is a path in itself and PATH is not searched, as in a shell.
    if (nom.find('/') != std::string::npos) {
        return ::access(nom.c_str(), X_OK) == 0 ? nom : std::string();
    }
    const char* path = std::getenv("PATH");
    std::string_view reste = path != nullptr ? path : "/usr/bin:/bin";
    while (!reste.empty()) {
        const auto deuxPoints = reste.find(':');
        const std::string dossier(reste.substr(0, deuxPoints));
        reste = deuxPoints == std::string_view::npos ? std::string_view()
                                                     : reste.substr(deuxPoints + 1);
        // An empty entry stands for the current directory: "/a::/b" tries /a, then ".", then /b.
        std::string chemin = (dossier.empty() ? "." : dossier) + "/" + nom;
        if (::access(chemin.c_str(), X_OK) == 0) {
            return chemin;
        }
    }
    return {};
}

partiePty lancer(const std::vector<std::string>& argv, const std::string& jeu,
                 std::chrono::milliseconds delai) {
    const std::string programme = cheminProgramme(argv.at(0));
    if (programme.empty()) {
        throw std::runtime_error("program not found: " + argv[0]);
    }
    std::array<char, 4096> cheminJeu{};
    // /proc/PID/exe points to the resolved path, so the game's path must be resolved too or the
    // comparison below would fail through a symbolic link.
    if (::realpath(jeu.c_str(), cheminJeu.data()) == nullptr) {
        throw std::runtime_error("game not found: " + jeu);
    }
    const std::string jeuReel = cheminJeu.data();

    // Everything the child needs is built before the fork: after it, only system calls.
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        // The inherited TERM is dropped so that the child finds a single value, the one added
        // below.
        if (std::strncmp(*e, "TERM=", 5) != 0) {
            env.emplace_back(*e);
        }
    }
    env.emplace_back("TERM=xterm-256color");
    std::vector<char*> envp;
    envp.reserve(env.size() + 1);
    for (auto& e : env) {
        // These pointers aim into the strings of env, which must not grow or change from here
        // until the execve.
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    // A copy, because execve wants pointers to non-const characters; args must outlive argp.
    std::vector<std::string> args = argv;
    std::vector<char*> argp;
    argp.reserve(args.size() + 1);
    for (auto& a : args) {
        argp.push_back(a.data());
    }
    argp.push_back(nullptr);

    winsize taille{};
    taille.ws_row = lignesPty;
    taille.ws_col = colonnesPty;
    partiePty p;
    p.pid = ::forkpty(&p.maitre, nullptr, nullptr, &taille);
    if (p.pid < 0) {
        throw std::runtime_error(std::string("forkpty: ") + std::strerror(errno));
    }
    if (p.pid == 0) {
        // The window size, set on the terminal the game will find as its standard input.
        ::ioctl(STDIN_FILENO, TIOCSWINSZ, &taille);
        ::execve(programme.c_str(), argp.data(), envp.data());
        ::_exit(127);
    }
    // Recorded right after the fork, so that tuerTout can reach the child even while the game is
    // still being looked for.
    inscrire(p.pid);
    ::fcntl(p.maitre, F_SETFD, FD_CLOEXEC);

    // The game is the process itself, or the child strace starts, once it has exec'd.
    const auto fin = horloge::now() + delai;
    while (p.jeu < 0) {
        std::array<char, 4096> exe{};
        const auto estLeJeu = [&](pid_t pid) {
            const std::string lien = proc(pid, "exe");
            const ssize_t n = ::readlink(lien.c_str(), exe.data(), exe.size() - 1);
            // readlink adds no terminating zero, so the length comes from n. Before its exec the
            // child still shows our own executable, which does not match.
            return n > 0 && std::string(exe.data(), static_cast<std::size_t>(n)) == jeuReel;
        };
        if (estLeJeu(p.pid)) {
            p.jeu = p.pid;
            break;
        }
        const std::string enfants = lireProc("/proc/" + std::to_string(p.pid) + "/task/" +
                                             std::to_string(p.pid) + "/children");
        // The file lists pids separated by blanks and only the first is tried; an empty list gives
        // 0, which the test below rejects.
        const auto enfant = static_cast<pid_t>(std::strtol(enfants.c_str(), nullptr, 10));
        if (enfant > 0 && estLeJeu(enfant)) {
            p.jeu = enfant;
            break;
        }
        // Paces the loop by up to a millisecond and keeps what the program printed, for the error
        // message below.
        vider(p, 1);
        if (reaper(p, false)) {
            throw std::runtime_error(argv[0] + " " + messageStatut(p.statut) +
                                     " before the game started: " + derniersOctets(p));
        }
        if (horloge::now() > fin) {
            tuer(p);
            throw std::runtime_error("the game did not start within the time allowed");
        }
    }
    return p;
}

void attendreInvite(partiePty& p, std::chrono::milliseconds delai) {
    const auto debut = horloge::now();
    auto dernierOctet = debut;
    for (;;) {
        const std::size_t avant = p.recu.size();
        const bool ouvert = vider(p, 1);
        if (p.recu.size() != avant) {
            dernierOctet = horloge::now();
        }
        if (!ouvert || reaper(p, false)) {
            // The terminal may close before the process has ended: this waits for the status that
            // the message needs, and returns at once if it was already collected.
            reaper(p, true);
            throw std::runtime_error(
                "the game " + messageStatut(p.statut) +
                " while its prompt was awaited; last bytes: " + derniersOctets(p));
        }
        const blocage b = surLectureEntree(p.jeu);
        // Being asleep in the read is not enough: just after envoyerLigne the game may not have
        // woken yet from the read of the previous prompt. The byte count shows that the line was
        // consumed. Before the first line lusCible is 0, so that condition already holds.
        const bool pret = b == blocage::inconnu
                              ? inviteParLeTexte(p, horloge::now() - dernierOctet)
                              : b == blocage::lecture && octetsLus(p.jeu) >= p.lusCible;
        if (pret) {
            vider(p, 0);
            return;
        }
        if (horloge::now() - debut > delai) {
            tuer(p);
            throw std::runtime_error("no prompt within " + std::to_string(delai.count()) +
                                     " ms; last bytes: " + derniersOctets(p));
        }
    }
}

void recevoir(partiePty& p, std::chrono::milliseconds attente) {
    const auto fin = horloge::now() + attente;
    // A silent terminal does not end the loop early, since vider returns true on a timeout; only a
    // closed one does.
    while (horloge::now() < fin && vider(p, 1)) {
    }
}

void envoyerLigne(partiePty& p, const std::string& ligne) {
    // Must be taken before the write: if the game had already consumed the line, its bytes would
    // count twice and attendreInvite would wait for a total never reached. With 5000 bytes read so
    // far and the line "12", the target is 5000 + 2 + 1 = 5003, the 1 being the newline.
    p.lusCible = octetsLus(p.jeu) + ligne.size() + 1;
    p.recuAvant = p.recu.size();
    const std::string octets = ligne + "\n";
    std::string_view reste = octets;
    while (!reste.empty()) {
        const ssize_t n = ::write(p.maitre, reste.data(), reste.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            tuer(p);
            throw std::runtime_error(std::string("cannot type into the terminal: ") +
                                     std::strerror(errno));
        }
        // A write may take only part of the line; the rest goes out on the next turn.
        reste.remove_prefix(static_cast<std::size_t>(n));
    }
}

void attendreFin(partiePty& p, std::chrono::milliseconds delai) {
    const auto fin = horloge::now() + delai;
    while (!reaper(p, false)) {
        // Draining while waiting matters: a program with more to print would block on a full
        // terminal and never end.
        if (!vider(p, 5)) {
            // The terminal is closed: the session is over, only the reaping is left.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (horloge::now() > fin) {
            tuer(p);
            throw std::runtime_error("the program did not end within the time allowed");
        }
    }
    // Output written just before the exit may still be in the terminal, so it is read before the
    // close.
    vider(p, 0);
    ::close(p.maitre);
    // Marks the descriptor as closed, so that a later tuer does not close a number that may have
    // been reused.
    p.maitre = -1;
}

void tuer(partiePty& p) {
    // The pid starts at -1, and kill with -1 signals every process we are allowed to signal, so
    // the test on p.pid must stay. forkpty makes the child the leader of its own session and
    // group, which the negative pid addresses; the second kill covers the child before that group
    // exists.
    if (p.pid > 0 && !p.terminee) {
        ::kill(-p.pid, SIGKILL);
        ::kill(p.pid, SIGKILL);
        reaper(p, true);
    }
    if (p.maitre >= 0) {
        ::close(p.maitre);
        p.maitre = -1;
    }
}

// Uses only atomic loads and kill, as a signal handler requires. It neither reaps the processes
// nor empties the table.
void tuerTout() {
    for (auto& s : sessions) {
        // Loaded once, so both kills use the same value; the test below skips free slots, as kill
        // with 0 would hit our own group.
        const pid_t pid = s.load();
        if (pid > 0) {
            ::kill(-pid, SIGKILL);
            ::kill(pid, SIGKILL);
        }
    }
}

void tempsUtilisateurSysteme(pid_t pid, std::uint64_t& utilisateurNs, std::uint64_t& systemeNs) {
    utilisateurNs = 0;
    systemeNs = 0;
    const std::string stat = lireProc(proc(pid, "stat"));
    const auto fin = stat.rfind(')');
    if (fin == std::string::npos) {
        return;
    }
    // Fields after the name: state is field 3, utime 14 and stime 15, in clock ticks.
    const char* c = stat.c_str() + fin + 2;
    const long tic = ::sysconf(_SC_CLK_TCK);
    // Nanoseconds per tick: at 100 ticks per second, 10,000,000, so a utime of 25 gives
    // 250,000,000.
    const std::uint64_t ns = 1'000'000'000ULL / static_cast<std::uint64_t>(tic > 0 ? tic : 100);
    // c starts on the state letter, field 3, and moves past one blank per turn; a line that ends
    // early leaves the remaining results at 0.
    for (int champ = 3; champ <= 15 && c != nullptr && *c != '\0'; ++champ) {
        const std::uint64_t v = std::strtoull(c, nullptr, 10);
        if (champ == 14) {
            utilisateurNs = v * ns;
        } else if (champ == 15) {
            systemeNs = v * ns;
        }
        c = std::strchr(c, ' ');
        c = c != nullptr ? c + 1 : nullptr;
    }
}

std::uint64_t tempsCpuNs(pid_t pid) {
    // sum_exec_runtime, in nanoseconds; else utime + stime in clock ticks.
    const std::string sched = lireProc(proc(pid, "schedstat"));
    // Only the first number of the file is used. For a process that is gone both files read as
    // empty, and the result is 0.
    if (!sched.empty()) {
        return std::strtoull(sched.c_str(), nullptr, 10);
    }
    std::uint64_t u = 0;
    std::uint64_t s = 0;
    tempsUtilisateurSysteme(pid, u, s);
    return u + s;
}
