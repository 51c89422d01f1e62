// Measures the frames the real game sends to a terminal: write(2) calls per screen, bytes
// per main-menu screen against its visible text, CPU time per turn, and start-up time
// against /bin/true. Runs with no standard input; every child is killed on an error.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <future>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "analyse.h"
#include "ecranVirtuel.h"
#include "journal.h"
#include "pilote.h"

// Plays the game on a pseudo-terminal by sending it scripted lines and waiting for its prompt
// after each, then turns the recorded traffic into figures. main runs two games at once: one under
// strace, whose log is cut into screens and checked against the script, and one without strace on
// a second thread. Both sit through the story together, but the second holds its timed turns until
// a shared future says the first is over. Start-up runs follow alone, and the report is printed
// once these measurements have succeeded. Failures travel as exceptions to main, which kills the
// children.
extern char** environ;

namespace {

using namespace std::chrono_literals;
using horloge = std::chrono::steady_clock;

// One line the player types and the screen it leads to.
struct etape {
    // Empty stands for a bare Enter, which is how lisible prints it in error messages.
    std::string ligne;
    std::string attendu;   // the kind of the screen that follows
    bool message = false;  // a message over the same screen, waiting for Enter
    // Longest wait for the prompt after this line. Steps that go through the typed-out story
    // override it, since the pauses there last longer than 5 s.
    std::chrono::milliseconds delai = 5s;
};

// The start of a game: the title's "1", the typed-out story (about 18 s of real pauses),
// the first breed, and Enter after the typed-out answer.
std::vector<etape> debutPartie() {
    // These steps are shared by both games: scriptPartie begins with them and mesurerCpu plays
    // them before its timed turns, so a change here moves both measurements.
    return {{"1", "story/breed", false, 60s},
            {"1", "breed chosen", false, 30s},
            {"", "main menu", false, 10s}};
}

// Appends n turns, each the line "9" typed at the main menu and coming back to the main menu. The
// step keeps the default 5 s limit and carries no message.
void tours(std::vector<etape>& s, int n) {
    for (int i = 0; i < n; ++i) {
        s.push_back({"9", "main menu"});
    }
}

// A game of many turns with visits to the buildings, military, finances and research.
std::vector<etape> scriptPartie() {
    // The script holds 71 steps: 3 to start, 5 turns, 12 visits, 20 turns, 10 visits, 20 turns and
    // the return to the title. Each step must name the screen that really follows, because
    // mesurerStrace compares the whole sequence one by one. A step with message set needs an empty
    // line after it to dismiss the message.
    std::vector<etape> s = debutPartie();
    tours(s, 5);
    s.insert(s.end(), {{"1", "buildings"},
                       {"1", "buildings", true},  // a farm: the order is taken
                       {"", "buildings"},
                       {"0", "main menu"},
                       {"2", "military"},
                       {"0", "main menu"},
                       {"4", "finances"},
                       {"2", "finances", true},  // tax of 2
                       {"", "finances"},
                       {"0", "main menu"},
                       {"3", "main menu", true},  // no library yet
                       {"", "main menu"}});
    tours(s, 20);
    // These orders may be accepted or refused depending on the state of the game. Both outcomes
    // show a message over the same screen, so the sequence of screens stays the same.
    s.insert(s.end(), {{"1", "buildings"},
                       {"2", "buildings", true},  // a mine: ordered or refused
                       {"", "buildings"},
                       {"0", "main menu"},
                       {"2", "military"},
                       {"1", "military", true},  // a fighting cat: recruited or refused
                       {"", "military"},
                       {"0", "main menu"},
                       {"4", "finances"},
                       {"0", "main menu"}});
    tours(s, 20);
    // Leaves the game for the title only; the line that quits the program is sent by
    // mesurerStrace, outside the script.
    s.push_back({"0", "title"});
    return s;
}

// Works in lockstep: the next line goes out only once the prompt is back, so the output between
// two reads belongs to one step. The kind of screen is not checked here; mesurerStrace does that
// afterwards from the log.
void jouer(partiePty& p, const std::vector<etape>& script) {
    for (const etape& e : script) {
        envoyerLigne(p, e.ligne);
        attendreInvite(p, e.delai);
    }
}

// Makes a typed line readable in an error message: "9" keeps its quotes and an empty line becomes
// the word Enter.
std::string lisible(const std::string& s) { return s.empty() ? "Enter" : "\"" + s + "\""; }

// ---- write(2) calls and bytes, from strace's log ----

struct mesureStrace {
    std::vector<ecranMesure> ecrans;
    // Expected kinds, index for index with ecrans once mesurerStrace has returned.
    std::vector<std::string> attendus;
};

// Plays the full script under strace, then rebuilds the screens from the log rather than from the
// terminal's output, because only the log shows where one write ends and the next begins. Throws
// if the game does not quit normally or if the screens differ from the script in number or kind,
// so the report never works on a run that went astray.
mesureStrace mesurerStrace(const std::string& orvo, const std::string& journal) {
    const std::vector<etape> script = scriptPartie();
    // -f follows child processes and threads, -xx prints strings in hexadecimal so that escape
    // bytes come through unambiguously, and -s raises strace's short default limit on strings to 1
    // MiB, without which long frames would be cut. The reads and sleeps are traced along with the
    // writes because prompts and pauses are told from them.
    partiePty p = lancer({"strace", "-f", "-qq", "-e", "trace=read,write,nanosleep,clock_nanosleep",
                          "-e", "signal=none", "-xx", "-s", "1048576", "-o", journal, orvo},
                         orvo, 10s);
    attendreInvite(p, 10s);
    jouer(p, script);
    envoyerLigne(p, "2");  // the title's way out
    attendreFin(p, 15s);
    // strace ends with the exit status of the program it traces, so this test on strace's own
    // status is a test on the game.
    if (!WIFEXITED(p.statut) || WEXITSTATUS(p.statut) != 0) {
        throw std::runtime_error("the game under strace did not quit with status 0");
    }

    mesureStrace m;
    // The title appears before anything is typed, so both lists start with an entry that no step
    // explains. From here on, screen i is the one that follows script[i - 1].
    m.attendus.emplace_back("title");
    // Runs parallel to m.attendus: it tells decouper which screens are messages, and needs the
    // same additions at the start and at the end.
    std::vector<bool> messages{false};
    for (const etape& e : script) {
        m.attendus.push_back(e.attendu);
        messages.push_back(e.message);
    }
    m.attendus.emplace_back("exit");
    messages.push_back(false);
    m.ecrans = decouper(lireJournal(journal), messages);
    // The way out may leave the terminal as it is, with nothing to write.
    if (m.ecrans.size() + 1 == m.attendus.size()) {
        // The 71 steps plus title and exit make 73 expected screens; a log with 72 is accepted by
        // dropping "exit". A screen lost earlier in the game also gives 72, but then the kinds no
        // longer line up and the loop below stops on the first difference.
        m.attendus.pop_back();
    }
    if (m.ecrans.size() != m.attendus.size()) {
        throw std::runtime_error("strace's log holds " + std::to_string(m.ecrans.size()) +
                                 " screens, the game played " + std::to_string(m.attendus.size()));
    }
    for (std::size_t i = 0; i < m.ecrans.size(); ++i) {
        // The message names the line typed just before the screen. Screen 0 has none, hence
        // "start"; for the exit screen, i = 72 gives index 71, past the end of the script, hence
        // the "2" that was sent separately.
        if (m.ecrans[i].genre != m.attendus[i]) {
            throw std::runtime_error(
                "screen " + std::to_string(i) + " shows the " + m.ecrans[i].genre +
                " where the script expected the " + m.attendus[i] + " (after " +
                (i == 0 ? std::string("start")
                        : lisible(i - 1 < script.size() ? script[i - 1].ligne : "2")) +
                ")");
        }
    }
    return m;
}

// ---- CPU time per turn ----

struct mesureCpu {
    // Number of timed turns, and the divisor main uses for each per-turn figure.
    int tours = 0;
    double cpuTotalNs = 0;     // user + system of the whole run, from wait4
    double cpuToursNs = 0;     // over the turns only, from /proc/PID/schedstat
    double murToursNs = 0;     // wall time of the turns, the driver's round trips included
    double utilisateurNs = 0;  // user and system parts, whole run (wait4)
    double systemeNs = 0;
    double utilisateurToursNs = 0;  // user and system parts of the turns, in clock ticks
    double systemeToursNs = 0;
};

// Plays the opening while the strace run is still going, then waits for feuVert before timing n
// turns of "9". The CPU of the turns is the difference of two readings taken while the game is
// alive; the CPU of the whole run comes from the usage collected when it ends. n must be at least
// 1, which lireOptions ensures.
mesureCpu mesurerCpu(const std::string& orvo, int n, const std::shared_future<void>& feuVert) {
    partiePty p = lancer({orvo}, orvo, 10s);
    attendreInvite(p, 10s);
    jouer(p, debutPartie());
    // The turns run alone, once the strace run has finished with the machine.
    if (feuVert.wait_for(300s) != std::future_status::ready) {
        // The game is waiting at its main menu and would not end by itself, so it is killed before
        // the exception leaves.
        tuer(p);
        throw std::runtime_error("the strace run did not end");
    }
    mesureCpu m;
    m.tours = n;
    // The CPU counters are read before the clock starts and again after it stops, so the cost of
    // reading them stays out of the wall time.
    const std::uint64_t cpu0 = tempsCpuNs(p.jeu);
    std::uint64_t u0 = 0;
    std::uint64_t s0 = 0;
    tempsUtilisateurSysteme(p.jeu, u0, s0);
    const auto t0 = horloge::now();
    for (int i = 0; i < n; ++i) {
        // One full round trip per turn. Waiting for the prompt keeps lines from piling up in the
        // terminal's input, which would let the game take several turns in a row without the
        // driver.
        envoyerLigne(p, "9");
        attendreInvite(p, 5s);
    }
    const auto t1 = horloge::now();
    const std::uint64_t cpu1 = tempsCpuNs(p.jeu);
    std::uint64_t u1 = 0;
    std::uint64_t s1 = 0;
    tempsUtilisateurSysteme(p.jeu, u1, s1);
    // What the terminal shows now: the main menu of the last turn.
    const std::string tour = "Tour : " + std::to_string(n + 1);
    recevoir(p, 100ms);
    // In small pieces: libvterm works on the stack in proportion to what it is given.
    EcranVirtuel terminal;
    // A 10000-byte recording goes in as 4096, 4096 and 1808 bytes, since substr shortens the last
    // piece. A cut may fall inside an escape sequence or a character; the emulator keeps its
    // parsing state from one piece to the next.
    for (std::size_t i = 0; i < p.recu.size(); i += 4096) {
        terminal.ecrire(std::string_view(p.recu).substr(i, 4096));
    }
    const std::string ecran = terminal.texte();
    // Judged now, while the terminal still holds the last menu, but reported only after the game
    // has been told to quit, so that a wrong turn does not leave it running.
    const bool bonTour = genreEcran(ecran) == "main menu" && ecran.find(tour) != std::string::npos;
    envoyerLigne(p, "0");
    attendreInvite(p, 5s);
    envoyerLigne(p, "2");
    attendreFin(p, 10s);
    if (!bonTour) {
        throw std::runtime_error("after " + std::to_string(n) +
                                 " turns the main menu does not show \"" + tour + "\"");
    }
    if (!WIFEXITED(p.statut) || WEXITSTATUS(p.statut) != 0) {
        throw std::runtime_error("the game did not quit with status 0 after its turns");
    }
    // Turns a timeval into nanoseconds: 2 s and 500000 us give 2.5e9.
    const auto ns = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_usec) * 1e3;
    };
    // The usage must be read after attendreFin, since the totals of a process are handed over when
    // it is reaped.
    m.utilisateurNs = ns(p.usage.ru_utime);
    m.systemeNs = ns(p.usage.ru_stime);
    m.cpuTotalNs = m.utilisateurNs + m.systemeNs;
    // Subtracted as integers before the conversion to double, which keeps the difference exact
    // even when the counters are large.
    m.utilisateurToursNs = static_cast<double>(u1 - u0);
    m.systemeToursNs = static_cast<double>(s1 - s0);
    m.cpuToursNs = static_cast<double>(cpu1 - cpu0);
    m.murToursNs = std::chrono::duration<double, std::nano>(t1 - t0).count();
    return m;
}

// ---- start-up time ----

struct mesureDemarrage {
    // Number of timed runs of each program, warm-up runs excluded. The fields below are wall times
    // per run, and their order matters to the braced return of mesurerDemarrage.
    int essais = 0;
    double orvoNs = 0;
    double vraiNs = 0;
    double orvoMedianeNs = 0;
    double vraiMedianeNs = 0;
};

// One run with standard input, output and error on /dev/null; its wall time in ns.
double uneExecution(const std::string& chemin, int statutAttendu) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // argv needs a writable char*, which c_str() does not give, hence this copy.
    std::string nom = chemin;
    char* argv[] = {nom.data(), nullptr};
    pid_t pid = -1;
    const auto t0 = horloge::now();
    const int r = posix_spawn(&pid, chemin.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error number instead of setting errno, so the text is looked up from
    // r.
    if (r != 0) {
        throw std::runtime_error("cannot start " + chemin + ": " + std::strerror(r));
    }
    int statut = 0;
    while (::waitpid(pid, &statut, 0) < 0) {
        // A signal may interrupt the wait without the child having ended; the loop then simply
        // waits again.
        if (errno != EINTR) {
            throw std::runtime_error("waitpid: " + std::string(std::strerror(errno)));
        }
    }
    const auto t1 = horloge::now();
    if (!WIFEXITED(statut) || WEXITSTATUS(statut) != statutAttendu) {
        throw std::runtime_error(chemin + " ended with status " + std::to_string(statut) +
                                 " where " + std::to_string(statutAttendu) + " was expected");
    }
    return std::chrono::duration<double, std::nano>(t1 - t0).count();
}

// Runs both programs n times and returns mean and median for each. The median stays steady when a
// few runs are slowed by other work on the machine, while the mean takes them in. n must be at
// least 1: the mean divides by the number of samples and the median reads one of them.
mesureDemarrage mesurerDemarrage(const std::string& orvo, int n) {
    const std::string vrai = "/bin/true";
    for (int i = 0; i < 10; ++i) {  // warm the caches
        uneExecution(vrai, 0);
        uneExecution(orvo, 1);  // end of input on the title: status 1
    }
    std::vector<double> o;
    std::vector<double> v;
    for (int i = 0; i < n; ++i) {  // interleaved, so that a drift of the machine hits both
        v.push_back(uneExecution(vrai, 0));
        o.push_back(uneExecution(orvo, 1));
    }
    const auto moyenne = [](const std::vector<double>& x) {
        double s = 0;
        for (const double d : x) {
            s += d;
        }
        return s / static_cast<double>(x.size());
    };
    // Takes its vector by value because sorting reorders it. With an even number of samples it
    // returns the upper of the two middle ones: for 200 runs, index 100, the 101st smallest.
    const auto mediane = [](std::vector<double> x) {
        std::sort(x.begin(), x.end());
        return x[x.size() / 2];
    };
    // Filled by position: count, game mean, /bin/true mean, game median, /bin/true median.
    // Reordering the fields of the struct would silently swap figures of the same type.
    return {n, moyenne(o), moyenne(v), mediane(o), mediane(v)};
}

// ---- the report ----

std::string fmt(const char* format, double v) {
    std::array<char, 64> s{};
    std::snprintf(s.data(), s.size(), format, v);
    return s.data();
}

// Pads s with blanks to largeur, on the right when gauche is set and on the left otherwise.
// printf's own width counts bytes, which would shift the columns after an accent. A label longer
// than the width is returned whole.
std::string colonne(const std::string& s, std::size_t largeur, bool gauche = false) {
    // Widths in code points: the labels hold accents.
    std::size_t n = 0;
    for (const char c : s) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped. An "é" is the bytes C3
        // A9: C3 counts, A9 does not, so it takes one column.
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    const std::string blancs(largeur > n ? largeur - n : 0, ' ');
    return gauche ? s + blancs : blancs + s;
}

// Used as the grouping key of the report, so a screen with a message gets its own row beside the
// plain screen of the same kind.
std::string nomEcran(const ecranMesure& e) { return e.genre + (e.message ? " (message)" : ""); }

void ecrireFichier(const std::string& chemin, const std::string& contenu) {
    std::ofstream f(chemin);
    f << contenu;
    if (!f) {
        throw std::runtime_error("cannot write " + chemin);
    }
}

struct bilan {
    double ecrituresEcranSimple = 0;  // mean, screens with no pause and no typewriter
    // The goal is judged on this maximum, so one screen sent in two writes fails it even when the
    // mean rounds to 1.00.
    std::size_t maxEcrituresSimple = 0;
    std::size_t ecransSimples = 0;
    std::size_t ecrituresEnTrop = 0;  // writes no pause, typewriter or prompt explains
    // Total bytes over total ideal bytes of the main menus; the strict variant uses an ideal that
    // cuts the text at every blank.
    double ratioOctets = 0;
    double ratioOctetsStrict = 0;
};

// Prints the tables on writes and bytes, writes screens.txt and main-menu.txt into dossier, and
// returns the figures that main sets against the goals. The directory must already exist. Throws
// if a file cannot be written or if no main menu was measured.
bilan rapportEcritures(const mesureStrace& m, const std::string& dossier) {
    bilan b;
    struct ligne {
        // Sums over the screens sharing one name; they are divided by this count only when
        // printed.
        std::size_t ecrans = 0;
        std::map<role, std::size_t> roles;
        std::size_t ecritures = 0;
        std::size_t octets = 0;
        std::size_t pauses = 0;
        std::size_t caracteresMachine = 0;  // printed by the typewriter's writes
        std::size_t blancsMachine = 0;
        double ideal = 0;  // text + one move per run, whole screens only
    };
    // Names in the order they first appear in the game, since the map would list them
    // alphabetically.
    std::vector<std::string> ordre;
    std::map<std::string, ligne> lignes;
    std::string parEcran =
        "screen\tkind\tline typed after it\twrites (part:bytes; T typewriter, P before a pause, "
        "C before a typewriter character, I at the prompt, X other)\n";
    std::size_t totalSimples = 0;
    for (std::size_t i = 0; i < m.ecrans.size(); ++i) {
        const ecranMesure& e = m.ecrans[i];
        const std::string nom = nomEcran(e);
        // Must come before lignes[nom] below: that access creates the entry, after which no name
        // would look new.
        if (lignes.find(nom) == lignes.end()) {
            ordre.push_back(nom);
        }
        ligne& l = lignes[nom];
        ++l.ecrans;
        l.ecritures += e.ecritures.size();
        l.octets += e.octets;
        l.pauses += static_cast<std::size_t>(e.pauses);
        l.ideal += static_cast<double>(parcourir(e).ideal());
        parEcran += std::to_string(i) + "\t" + nom + "\t\t";
        for (std::size_t w = 0; w < e.ecritures.size(); ++w) {
            // roles and ecritures run in parallel: roles[w] says why write w was sent.
            ++l.roles[e.roles[w]];
            if (e.roles[w] == role::machine) {
                compterImprimes(e.ecritures[w], l.caracteresMachine, l.blancsMachine);
            }
            // The value of a role is itself the letter explained in the header, so a 12-byte
            // typewriter write appears as "T:12".
            parEcran += std::string(1, static_cast<char>(e.roles[w])) + ":" +
                        std::to_string(e.ecritures[w].size()) + " ";
            // The exit is left out, since what the game sends on quitting follows no prompt or
            // pause and would count against a goal of zero.
            b.ecrituresEnTrop += e.roles[w] == role::autre && e.genre != "exit" ? 1 : 0;
        }
        parEcran += "\n";
        // Pauses and typewriter text need several writes by nature, so only screens with neither
        // are held to a single write. Messages without them count as simple screens too.
        const bool simple =
            e.pauses == 0 &&
            std::none_of(e.roles.begin(), e.roles.end(), [](role r) { return r == role::machine; });
        if (simple && e.genre != "exit") {
            ++b.ecransSimples;
            totalSimples += e.ecritures.size();
            b.maxEcrituresSimple = std::max(b.maxEcrituresSimple, e.ecritures.size());
        }
    }
    b.ecrituresEcranSimple = b.ecransSimples > 0 ? static_cast<double>(totalSimples) /
                                                       static_cast<double>(b.ecransSimples)
                                                 : 0;
    ecrireFichier(dossier + "/screens.txt", parEcran);

    std::printf("\nwrite(2) calls per screen, under strace (%zu screens; per screen, mean)\n",
                m.ecrans.size());
    std::printf("  %s %5s %7s %7s %6s %6s %6s %6s %6s %8s %6s\n",
                colonne("screen", 26, true).c_str(), "count", "writes", "typewr", "pause", "pre-tw",
                "prompt", "other", "pauses", "bytes", "ratio");
    for (const std::string& nom : ordre) {
        const ligne& l = lignes[nom];
        // The divisor is at least 1, because an entry exists only if a screen was added to it.
        const auto moyenne = [&](std::size_t v) {
            return fmt("%.1f", static_cast<double>(v) / static_cast<double>(l.ecrans));
        };
        // Looked up with find because l is const; a role never seen for this kind of screen counts
        // as 0.
        const auto r = [&](role x) {
            const auto it = l.roles.find(x);
            return moyenne(it == l.roles.end() ? 0 : it->second);
        };
        // Bytes against the text shown plus one move per run: for whole screens drawn at once.
        const bool entier =
            nom.find("(message)") == std::string::npos && l.pauses == 0 && nom != "exit";
        // The c_str() pointers refer to temporary strings that live until the end of this full
        // expression, so they must stay inside the call. Rows for which the ratio has no meaning
        // show a dash.
        std::printf("  %s %5zu %7s %7s %6s %6s %6s %6s %6s %8s %6s\n",
                    colonne(nom, 26, true).c_str(), l.ecrans, moyenne(l.ecritures).c_str(),
                    r(role::machine).c_str(), r(role::avantPause).c_str(),
                    r(role::avantMachine).c_str(), r(role::invite).c_str(), r(role::autre).c_str(),
                    moyenne(l.pauses).c_str(), moyenne(l.octets).c_str(),
                    entier ? fmt("%.2f", static_cast<double>(l.octets) / l.ideal).c_str() : "-");
    }
    std::printf(
        "  typewr: one typewriter character; pause: flushed before a pause; pre-tw: flushed before "
        "a\n"
        "  typewriter character; prompt: the screen sent at the read; other: none of these;\n"
        "  ratio: bytes / (visible text + one ESC[r;cH per run of text), whole screens only.\n");
    for (const std::string& nom : ordre) {
        const ligne& l = lignes[nom];
        const auto it = l.roles.find(role::machine);
        if (it != l.roles.end()) {
            std::printf(
                "  %s: %zu typewriter writes carry %zu characters (%zu blanks among them), %zu "
                "pauses\n",
                nom.c_str(), it->second, l.caracteresMachine, l.blancsMachine, l.pauses);
        }
    }

    // The main menu: its bytes against its visible text plus one move per run.
    double octets = 0;
    double ideal = 0;
    double idealStrict = 0;
    // Starts above any plausible ratio so that the first menu replaces it; ratioMax starts at 0
    // for the same reason.
    double ratioMin = 1e9;
    double ratioMax = 0;
    std::size_t n = 0;
    const ecranMesure* dernier = nullptr;
    for (const ecranMesure& e : m.ecrans) {
        // Messages over the menu are skipped, as they are not a whole screen drawn at once and
        // would distort the ratio.
        if (e.genre != "main menu" || e.message) {
            continue;
        }
        const parcoursTexte p = parcourir(e);
        octets += static_cast<double>(e.octets);
        ideal += static_cast<double>(p.ideal());
        idealStrict += static_cast<double>(p.idealStrict());
        const double r = static_cast<double>(e.octets) / static_cast<double>(p.ideal());
        ratioMin = std::min(ratioMin, r);
        ratioMax = std::max(ratioMax, r);
        ++n;
        // Points into m.ecrans, which does not change during the report. The last menu is the one
        // taken apart in detail below.
        dernier = &e;
    }
    // Also protects the divisions by n and by the ideal sums that follow.
    if (n == 0 || dernier == nullptr) {
        throw std::runtime_error("no main-menu screen was measured");
    }
    // A ratio of sums, so larger screens weigh more. Menus of 1500 and 2500 bytes against ideals
    // of 1000 and 2000 give 4000 / 3000 = 1.33, where the mean of the two ratios would be 1.375.
    b.ratioOctets = octets / ideal;
    b.ratioOctetsStrict = octets / idealStrict;
    const parcoursTexte p = parcourir(*dernier);
    const repartition r = repartir(*dernier);
    std::printf("\nBytes per main-menu screen (%zu screens)\n", n);
    std::printf("  sent, mean                                  %8.0f bytes (from %.0f to %.0f)\n",
                octets / static_cast<double>(n), ratioMin * ideal / static_cast<double>(n),
                ratioMax * ideal / static_cast<double>(n));
    std::printf(
        "  text + one ESC[r;cH per run, mean           %8.0f bytes: runs cut at 2+ blanks, single "
        "inner blanks sent\n",
        ideal / static_cast<double>(n));
    std::printf(
        "  text + one ESC[r;cH per run, strict, mean   %8.0f bytes: runs cut at every blank\n",
        idealStrict / static_cast<double>(n));
    std::printf("  ratio (2+ blanks)  %.2f  (per screen %.2f to %.2f)      goal <= 1.5\n",
                b.ratioOctets, ratioMin, ratioMax);
    std::printf("  ratio (strict)     %.2f\n", b.ratioOctetsStrict);
    // Must pick the same screens as the loop above, because octets is divided by this sum.
    double plancher = 0;
    for (const ecranMesure& e : m.ecrans) {
        if (e.genre == "main menu" && !e.message) {
            plancher += static_cast<double>(parcourir(e).plancher());
        }
    }
    std::printf(
        "  floor: the runs in row order, each by the shortest move from the one before, mean %.0f "
        "bytes;"
        " ratio %.2f\n",
        plancher / static_cast<double>(n), octets / plancher);
    std::printf("\n  The last main menu (turn shown in %s/main-menu.txt): %zu bytes sent\n",
                dossier.c_str(), r.total);
    std::printf(
        "    visible: %zu cells, %zu bytes; %zu runs (2+ blanks) with %zu inner blanks, %zu bytes "
        "of moves\n"
        "    (%zu at the shortest from run to run); %zu strict runs, %zu bytes of moves\n",
        p.cellulesVisibles, p.octetsVisibles, p.runs, p.blancsInterieurs, p.octetsDeplacements,
        p.octetsDeplacementsCourts, p.runsStricts, p.octetsDeplacementsStricts);
    // Prints one row with its share of the bytes of the last menu. The lambda hides the type of
    // the same name, hence ::poste in its parameter. Rows marked "of which" detail the row above
    // them, so the percentages are not meant to add up to 100.
    const auto poste = [&](const char* nom, const ::poste& x, const char* unite) {
        std::printf("    %s %5zu bytes %5.1f%%  (%zu %s)\n", colonne(nom, 44, true).c_str(),
                    x.octets, 100.0 * static_cast<double>(x.octets) / static_cast<double>(r.total),
                    x.nombre, unite);
    };
    poste("cursor moves", r.deplacements, "sequences");
    std::printf("    %s %5zu bytes         (at their shortest; %zu moves undone by the next)\n",
                colonne("  the same moves, each at its shortest", 44, true).c_str(),
                r.deplacementsMinimaux, r.deplacementsInutiles.nombre);
    poste("colour changes (SGR)", r.couleurs, "sequences");
    poste("  of which changing nothing", r.couleursInutiles, "sequences");
    poste("line ends (CR, LF)", r.finsDeLigne, "controls");
    poste("  of which replaced at once by a cursor move", r.finsDeLigneInutiles, "controls");
    poste("erase (ESC[2J...)", r.effacement, "sequences");
    poste("synchronized output (?2026h/l)", r.synchro, "sequences");
    poste("cursor hidden/shown (?25l/h)", r.visibilite, "sequences");
    poste("scroll (ESC[nS / ESC[nT)", r.defilement, "sequences");
    poste("other sequences", r.autresSequences, "sequences");
    if (!r.autresVues.empty()) {
        std::printf("      %s\n", r.autresVues.c_str());
    }
    poste("frame glyphs", r.glyphesCadre, "cells");
    poste("frame interior blanks", r.blancsCadre, "cells");
    poste("other runs of 2+ blanks", r.blancsEnSerie, "cells");
    poste("single blanks", r.blancsSimples, "cells");
    poste("text", r.texte, "cells");
    poste("printed cells overwritten in the same screen", r.recouverts, "cells");
    poste("  frame glyphs overwritten", r.recouvertsCadre, "cells");
    poste("  blanks overwritten", r.recouvertsBlancs, "cells");
    poste("  text overwritten", r.recouvertsTexte, "cells");
    // A mismatch means the replay behind this breakdown does not agree with the emulator, so the
    // rows above are to be read with caution. It is only reported and does not stop the bench.
    if (r.cellulesDiscordantes != 0) {
        std::printf("    WARNING: %d cells of the replay disagree with libvterm\n",
                    r.cellulesDiscordantes);
    }
    ecrireFichier(
        dossier + "/main-menu.txt",
        dernier->texte + "\n" + "offset\tbytes\tpart\tbytes sent\n" + detailler(*dernier));
    return b;
}

// Kills the children first, since they would otherwise outlive the bench. Restoring the default
// action and raising the signal again makes the process die of that signal, so a calling shell
// sees, for example, 130 after Ctrl-C rather than an ordinary exit code.
extern "C" void surSignal(int numero) {
    tuerTout();
    std::signal(numero, SIG_DFL);
    std::raise(numero);
}

struct options {
    std::string orvo;
    std::string dossier = "frames-log";
    int tours = 2000;
    int demarrages = 200;
    // Turns missed goals into exit code 2; without it they are only printed.
    bool strict = false;
};

// Starts from the defaults and lets the command line override them; when an option is repeated,
// the last one wins. Throws on an unknown option, a missing value or a number below 1.
options lireOptions(int argc, char** argv) {
    options o;
#ifdef ORVO_BINAIRE
    // Path fixed at build time, if the build defines one; --orvo replaces it.
    o.orvo = ORVO_BINAIRE;
#endif
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the argument after the option and moves i past it, so the loop does not read it as
        // an option. With "--turns 500" at positions 1 and 2, it returns argv[2] and the loop goes
        // on at 3.
        const auto valeur = [&]() -> std::string {
            if (i + 1 >= argc) {
                throw std::runtime_error(a + " needs a value");
            }
            return argv[++i];
        };
        if (a == "--orvo") {
            o.orvo = valeur();
        } else if (a == "--log-dir") {
            o.dossier = valeur();
        } else if (a == "--turns") {
            // Text that is not a number or does not fit an int makes stoi throw, which main
            // reports like any other error.
            o.tours = std::stoi(valeur());
        } else if (a == "--start-ups") {
            o.demarrages = std::stoi(valeur());
        } else if (a == "--strict") {
            o.strict = true;
        } else {
            throw std::runtime_error(
                "usage: orvo_frames [--orvo PATH] [--log-dir DIR] [--turns N] "
                "[--start-ups N] [--strict]");
        }
    }
    // Counts of at least 1 are relied on later, where times are divided by the number of turns and
    // of runs.
    if (o.orvo.empty() || o.tours < 1 || o.demarrages < 1) {
        throw std::runtime_error("no game to measure: give --orvo PATH");
    }
    return o;
}

}  // namespace

// Returns 0 when the measurements were made, 1 on an error, and 2 when --strict is given and a
// goal is missed.
int main(int argc, char** argv) {
    struct sigaction action {};
    action.sa_handler = surSignal;
    sigemptyset(&action.sa_mask);
    for (const int s : {SIGINT, SIGTERM, SIGHUP}) {
        sigaction(s, &action, nullptr);
    }
    // Writing to a pipe or socket whose reader has gone then fails with EPIPE instead of ending
    // the bench before it can kill its children.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        const options o = lireOptions(argc, argv);
        ::mkdir(o.dossier.c_str(), 0755);
        std::printf("Frames of %s on a %ux%u pseudo-terminal\n", o.orvo.c_str(), colonnesPty,
                    lignesPty);
        // Shows the heading before the long silent runs, even when the output goes to a file or a
        // pipe and is buffered.
        std::fflush(stdout);

        // The two runs tell the story (18 s of pauses) side by side; the turns of the CPU run
        // wait until the strace run is over.
        std::promise<void> finStrace;
        const std::shared_future<void> feuVert = finStrace.get_future().share();
        // An exception that left the thread's function would terminate the program, so it is
        // stored here. This variable and cpu are written by the thread and read only after join,
        // so they need no lock.
        std::exception_ptr erreurCpu;
        mesureCpu cpu;
        std::thread filCpu([&] {
            try {
                cpu = mesurerCpu(o.orvo, o.tours, feuVert);
            } catch (...) {
                erreurCpu = std::current_exception();
            }
        });
        mesureStrace st;
        try {
            st = mesurerStrace(o.orvo, o.dossier + "/strace.log");
        } catch (...) {
            // The order matters. The signal comes first so that the other thread does not sit out
            // its 300 s wait; killing the games then cuts short whatever it is waiting for; the
            // join must come before the throw, because destroying a thread that is still joinable
            // terminates the program.
            finStrace.set_value();
            tuerTout();
            filCpu.join();
            throw;
        }
        finStrace.set_value();
        filCpu.join();
        // Rethrown on the main thread so that the handler at the end reports it like other errors.
        if (erreurCpu) {
            std::rethrow_exception(erreurCpu);
        }
        // Runs after both games have ended, so they do not compete with these short processes for
        // the machine.
        const mesureDemarrage dem = mesurerDemarrage(o.orvo, o.demarrages);

        const bilan b = rapportEcritures(st, o.dossier);
        // Spreads the whole run, start and story included, over the turns, so it falls as the
        // number of turns grows: 100 ms spent outside the turns adds 50 us per turn at 2000 turns.
        // cpuTourSeul leaves that part out.
        const double cpuTour = cpu.cpuTotalNs / cpu.tours;
        const double cpuTourSeul = cpu.cpuToursNs / cpu.tours;
        std::printf("\nCPU time per turn (%d turns of \"9\", no strace)\n", cpu.tours);
        std::printf(
            "  user+sys of the whole run (wait4) / turns   %8.1f us   (user %.1f, sys %.1f)\n",
            cpuTour / 1e3, cpu.utilisateurNs / cpu.tours / 1e3, cpu.systemeNs / cpu.tours / 1e3);
        std::printf(
            "  the turns alone (schedstat)       / turns   %8.1f us   (user %.1f, sys %.1f, in "
            "clock ticks)\n",
            cpuTourSeul / 1e3, cpu.utilisateurToursNs / cpu.tours / 1e3,
            cpu.systemeToursNs / cpu.tours / 1e3);
        std::printf("  wall time per turn, driver round trip       %8.1f us\n",
                    cpu.murToursNs / cpu.tours / 1e3);
        std::printf("\nStart-up: orvo </dev/null >/dev/null against /bin/true (%d runs each)\n",
                    dem.essais);
        std::printf("  mean    orvo %8.1f us   /bin/true %8.1f us   ratio %.2f\n", dem.orvoNs / 1e3,
                    dem.vraiNs / 1e3, dem.orvoNs / dem.vraiNs);
        std::printf("  median  orvo %8.1f us   /bin/true %8.1f us   ratio %.2f\n",
                    dem.orvoMedianeNs / 1e3, dem.vraiMedianeNs / 1e3,
                    dem.orvoMedianeNs / dem.vraiMedianeNs);

        std::printf("\nSummary\n");
        std::printf("  %s %14s %8s %8s\n", colonne("measure", 46, true).c_str(), "figure", "goal",
                    "ratio");
        // The goal is 1, so the figure serves as its own ratio. The row with a goal of 0 shows a
        // dash instead, as no ratio can be formed.
        std::printf("  %s %14s %8s %8s\n",
                    colonne("writes per screen without pause or typewriter", 46, true).c_str(),
                    fmt("%.2f", b.ecrituresEcranSimple).c_str(), "1",
                    fmt("%.2f", b.ecrituresEcranSimple).c_str());
        std::printf("  %s %14zu %8s %8s\n",
                    colonne("  the most on one such screen", 46, true).c_str(),
                    b.maxEcrituresSimple, "1",
                    fmt("%.2f", static_cast<double>(b.maxEcrituresSimple)).c_str());
        std::printf("  %s %14zu %8s %8s\n",
                    colonne("writes no pause, typewriter or prompt needs", 46, true).c_str(),
                    b.ecrituresEnTrop, "0", "-");
        // The last column compares with the goal, not with the ideal: a figure of 1.20 against 1.5
        // shows 0.80, and anything above 1 misses the goal.
        std::printf("  %s %14s %8s %8s\n",
                    colonne("main-menu bytes / (text + 1 move per run)", 46, true).c_str(),
                    fmt("%.2f", b.ratioOctets).c_str(), "<= 1.5",
                    fmt("%.2f", b.ratioOctets / 1.5).c_str());
        std::printf("  %s %14s %8s %8s\n",
                    colonne("CPU per turn / /bin/true's start-up", 46, true).c_str(),
                    (fmt("%.1f", cpuTour / 1e3) + " us").c_str(), "-",
                    fmt("%.3f", cpuTour / dem.vraiNs).c_str());
        std::printf("  %s %14s %8s %8s\n",
                    colonne("start-up orvo / /bin/true (mean wall time)", 46, true).c_str(),
                    (fmt("%.0f", dem.orvoNs / 1e3) + " us").c_str(), "-",
                    fmt("%.2f", dem.orvoNs / dem.vraiNs).c_str());
        std::printf(
            "  (ratio: figure / goal for the goals; the CPU line compares with /bin/true's %.0f "
            "us)\n",
            dem.vraiNs / 1e3);
        std::printf("  logs: %s/strace.log, %s/screens.txt, %s/main-menu.txt\n", o.dossier.c_str(),
                    o.dossier.c_str(), o.dossier.c_str());
        // Only the writes and the main-menu bytes decide. CPU and start-up times depend on the
        // machine, so they are printed without a goal.
        const bool atteints =
            b.maxEcrituresSimple <= 1 && b.ecrituresEnTrop == 0 && b.ratioOctets <= 1.5;
        std::printf("  goals %s\n", atteints ? "met" : "not met");
        return o.strict && !atteints ? 2 : 0;
    } catch (const std::exception& e) {
        // Children may still be running when an exception arrives from the middle of a
        // measurement, so they are killed before the message is printed.
        tuerTout();
        std::fprintf(stderr, "orvo_frames: %s\n", e.what());
        return 1;
    }
}
