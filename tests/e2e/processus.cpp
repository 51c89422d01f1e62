/*
 * Runs the program once as a child process and returns what it wrote, how it ended, how long it
 * took and its peak memory. The ends of its standard input, output and errors are chosen by the
 * caller, then one loop polls every 5 ms at most: Script looks at the output gathered so far and
 * decides which bytes to type next, lireDispo collects what the program wrote, and wait4 tells
 * when it is over. What is left in the pipes is read after the end, before the result is filled
 * in.
 */
#include "processus.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <sstream>
#include <string_view>

extern char** environ;

namespace {

using horloge = std::chrono::steady_clock;

// Counts without overlap: "aa" is found twice in "aaaa". The motif must not be empty, or the
// search would never move on; lancer tests tuerQuand before it calls.
std::size_t occurrences(const std::string& texte, const std::string& motif) {
    std::size_t n = 0;
    for (std::size_t i = texte.find(motif); i != std::string::npos;
         i = texte.find(motif, i + motif.size())) {
        ++n;
    }
    return n;
}

double secondesEntre(horloge::time_point a, horloge::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// The -1 left behind marks the descriptor as gone, so closing twice does nothing and the loop in
// lancer skips it.
void fermer(int& fd) {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

void nonBloquant(int fd) { ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK); }

// What the run still has to type, step by step.
class Script {
public:
    // Keeps a reference to the run, which must outlive the script. The opening text is ready to
    // write before the first call to avancer.
    explicit Script(const Lancement& l) : l_(l), enAttente_(l.debut) {}

    // Moves on as far as the output allows; the bytes to write are in enAttente().
    void avancer(const std::string& sortie) {
        // Nothing moves on until the last bytes are fully written. A step with no bytes to write
        // falls through to the next one in the same call.
        while (enAttente_.size() == position_) {
            enAttente_.clear();
            position_ = 0;
            if (etape_ == 0) {
                if (resteX_ > 0) {
                    // Sent in blocks so that a huge line is never held whole: 150000 bytes go as
                    // 65536, 65536 and 18928.
                    const std::size_t n = std::min<std::size_t>(resteX_, 65536);
                    enAttente_.assign(n, 'x');
                    resteX_ -= n;
                    return;
                }
                enAttente_ = l_.suite;
                etape_ = 1;
                continue;
            }
            const std::size_t replique = etape_ - 1;
            if (replique < l_.dialogue.size()) {
                // Not told yet: the step stays the same and the next call, with more output,
                // searches again.
                if (!trouver(sortie, l_.dialogue[replique].attendu)) {
                    return;
                }
                enAttente_ = l_.dialogue[replique].ligne + "\n";
                ++etape_;
                continue;
            }
            if (replique == l_.dialogue.size()) {
                if (!trouver(sortie, l_.attenduAvantFermeture)) {
                    return;
                }
                ++etape_;
            }
            // Later calls pass both tests above and come back here, so finishing is stable.
            fini_ = true;
            return;
        }
    }

    // A view into the buffer, good only until the next call to avancer.
    std::string_view enAttente() const { return std::string_view(enAttente_).substr(position_); }
    void ecrit(std::size_t n) { position_ += n; }
    bool fini() const { return fini_; }

private:
    // Searches only after the last text found, so a prompt that comes twice must really be told
    // twice: found at 10 with 2 characters, the next search starts at 12.
    bool trouver(const std::string& sortie, const std::string& texte) {
        const std::size_t p = sortie.find(texte, recherche_);
        if (p == std::string::npos) {
            return false;
        }
        recherche_ = p + texte.size();
        return true;
    }

    // Must stay declared before resteX_, which is initialised from it.
    const Lancement& l_;
    std::string enAttente_;
    std::size_t position_ = 0;
    std::size_t resteX_ = l_.octetsSansFinDeLigne;
    std::size_t etape_ = 0;  // 0: the raw bytes; 1 + i: exchange i; then the last wait
    std::size_t recherche_ = 0;
    bool fini_ = false;
};

}  // namespace

// Made for a failure message: only the last 600 bytes of the output are quoted, so 1000 bytes are
// shown from byte 400.
std::string Resultat::rapport() const {
    std::ostringstream r;
    r << "statut " << statut << (tue ? " (tué au bout du délai)" : "") << ", " << secondes << " s, "
      << secondesApresFermeture << " s après la fermeture de l'entrée, " << rssMaxKo
      << " Ko au plus, dialogue " << (dialogueComplet ? "complet" : "incomplet") << "\nerreurs : « "
      << erreurs << " »\nfin de la sortie : « "
      << sortie.substr(sortie.size() > 600 ? sortie.size() - 600 : 0) << " »";
    return r.str();
}

namespace {

// The test's environment, without what would choose the game's way of telling its screens
// nor what the run sets itself, then the run's own variables.
std::vector<std::string> environnementDuProgramme(const std::vector<std::string>& ajouts) {
    // The name with its "=", so that "TERM=dumb" gives "TERM=" and one name is not taken for the
    // start of another. Without "=", npos + 1 wraps to 0 and the name is empty.
    const auto nom = [](std::string_view variable) {
        return variable.substr(0, variable.find('=') + 1);
    };
    std::vector<std::string> variables;
    for (char** v = environ; *v != nullptr; ++v) {
        const std::string_view variable = *v;
        const bool remplacee = std::any_of(ajouts.begin(), ajouts.end(), [&](const std::string& a) {
            return nom(a) == nom(variable);
        });
        if (!remplacee && nom(variable) != "ORVO_LECTEUR_ECRAN=" && variable != "TERM=dumb" &&
            nom(variable) != "ORVO_SANS_SAUVEGARDE=") {
            variables.emplace_back(variable);
        }
    }
    variables.insert(variables.end(), ajouts.begin(), ajouts.end());
    // No save unless the run gives the program a folder of its own.
    const bool dossier = std::any_of(ajouts.begin(), ajouts.end(), [&](const std::string& a) {
        // Only the run's own additions count: an XDG_DATA_HOME inherited from the test's
        // environment does not turn saving on.
        return nom(a) == "XDG_DATA_HOME=" || nom(a) == "ORVO_SANS_SAUVEGARDE=";
    });
    if (!dossier) {
        variables.emplace_back("ORVO_SANS_SAUVEGARDE=1");
    }
    return variables;
}

}  // namespace

Resultat lancer(const Lancement& l) {
    // Writing to a program that has died must fail here, not kill the test.
    std::signal(SIGPIPE, SIG_IGN);

    // -1 stands for an end that this run does not have.
    std::array<int, 2> entree{-1, -1};
    std::array<int, 2> sortie{-1, -1};
    std::array<int, 2> erreurs{-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);

    const bool parTube = l.entree == Entree::tube || l.entree == Entree::tubeOuvert;
    switch (l.entree) {
        case Entree::tube:
        case Entree::tubeOuvert:
            ::pipe2(entree.data(), O_CLOEXEC);
            // The copy made on 0 survives exec while both pipe ends, marked O_CLOEXEC, do not.
            // Otherwise the program would hold the writing end of its own input and never see it
            // close.
            posix_spawn_file_actions_adddup2(&actions, entree[0], 0);
            break;
        case Entree::devNull:
            posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
            break;
        case Entree::repertoire:
            // A directory opens, but reading it fails, unlike /dev/null, which gives an end of
            // file.
            posix_spawn_file_actions_addopen(&actions, 0, "/", O_RDONLY, 0);
            break;
        case Entree::ecritureSeule:
            posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_WRONLY, 0);
            break;
        case Entree::fermee: posix_spawn_file_actions_addclose(&actions, 0); break;
    }
    switch (l.sortie) {
        case Sortie::tube:
            ::pipe2(sortie.data(), O_CLOEXEC);
            posix_spawn_file_actions_adddup2(&actions, sortie[1], 1);
            break;
        case Sortie::devFull:
            // Opens normally, then writes fail as on a full disk.
            posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
            break;
        case Sortie::tubeSansLecteur:
            ::pipe2(sortie.data(), O_CLOEXEC);
            // With no reader from the start, the program's first write to the pipe fails.
            fermer(sortie[0]);
            posix_spawn_file_actions_adddup2(&actions, sortie[1], 1);
            break;
        case Sortie::fermee: posix_spawn_file_actions_addclose(&actions, 1); break;
        case Sortie::terminal: {
            // Raw mode leaves the output as written: no "\n" becomes "\r\n", so the texts searched
            // for match as they are.
            termios brut{};
            ::cfmakeraw(&brut);
            winsize taille{};
            taille.ws_col = 120;
            taille.ws_row = 31;
            // The terminal's side read as the output, the program's side its standard output.
            ::openpty(&sortie[0], &sortie[1], nullptr, &brut, &taille);
            // openpty takes no close-on-exec flag, so it is set afterwards.
            for (const int fd : sortie) {
                ::fcntl(fd, F_SETFD, FD_CLOEXEC);
            }
            posix_spawn_file_actions_adddup2(&actions, sortie[1], 1);
            break;
        }
    }
    ::pipe2(erreurs.data(), O_CLOEXEC);
    posix_spawn_file_actions_adddup2(&actions, erreurs[1], 2);

    // The program starts with every signal at its default and none blocked, whatever the
    // test runner did: so it must ignore SIGPIPE itself.
    posix_spawnattr_t attributs;
    posix_spawnattr_init(&attributs);
    sigset_t tous;
    sigfillset(&tous);
    posix_spawnattr_setsigdefault(&attributs, &tous);
    sigset_t aucun;
    sigemptyset(&aucun);
    posix_spawnattr_setsigmask(&attributs, &aucun);
    posix_spawnattr_setflags(&attributs, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    Resultat r;
    // Local copies, because posix_spawn wants pointers to mutable characters. The strings must not
    // change or move once their pointers are in argv and envp.
    std::string chemin = ORVO_BINAIRE;
    std::vector<std::string> arguments = l.arguments;
    std::vector<char*> argv{chemin.data()};
    for (std::string& a : arguments) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    std::vector<std::string> variables = environnementDuProgramme(l.environnement);
    std::vector<char*> envp;
    envp.reserve(variables.size() + 1);
    for (std::string& v : variables) {
        envp.push_back(v.data());
    }
    envp.push_back(nullptr);
    pid_t pid = -1;
    const auto debut = horloge::now();
    const int echec =
        posix_spawn(&pid, chemin.c_str(), &actions, &attributs, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributs);
    // The child's ends are closed on this side: kept open, they would hide the end of its output,
    // and a write to its input would not fail once it had gone.
    fermer(entree[0]);
    fermer(sortie[1]);
    fermer(erreurs[1]);
    if (echec != 0) {
        fermer(entree[1]);
        fermer(sortie[0]);
        fermer(erreurs[0]);
        r.erreurs = "posix_spawn a échoué";
        return r;
    }
    // A blocking write to a full pipe could wait for a program that is itself waiting for its
    // output to be read.
    for (const int fd : {entree[1], sortie[0], erreurs[0]}) {
        if (fd >= 0) {
            nonBloquant(fd);
        }
    }

    Script script(l);
    horloge::time_point fermeture{};
    // Counts as closed already when there is no pipe to close.
    bool ferme = !parTube;
    int etat = 0;
    rusage usage{};
    for (;;) {
        script.avancer(r.sortie);
        // With tubeOuvert the input stays open after the script's end, until the program is over.
        if (parTube && !ferme && script.fini() && l.entree == Entree::tube) {
            fermer(entree[1]);
            fermeture = horloge::now();
            ferme = true;
        }
        if (sortie[0] >= 0 && !l.fermerSortieQuand.empty() &&
            r.sortie.find(l.fermerSortieQuand) != std::string::npos) {
            fermer(sortie[0]);
            fermeture = horloge::now();
        }
        std::array<pollfd, 3> attente{};
        nfds_t n = 0;
        // Polled for writing only when bytes wait: an idle pipe is nearly always writable and
        // would make the loop spin.
        if (entree[1] >= 0 && !script.enAttente().empty()) {
            attente[n++] = pollfd{entree[1], POLLOUT, 0};
        }
        for (const int fd : {sortie[0], erreurs[0]}) {
            if (fd >= 0) {
                attente[n++] = pollfd{fd, POLLIN, 0};
            }
        }
        ::poll(attente.data(), n, 5);
        if (entree[1] >= 0 && !script.enAttente().empty()) {
            const std::string_view octets = script.enAttente();
            const ssize_t ecrits = ::write(entree[1], octets.data(), octets.size());
            if (ecrits > 0) {
                // A pipe may take only part of the bytes; the rest is offered on the next turn.
                script.ecrit(static_cast<std::size_t>(ecrits));
            } else if (ecrits < 0 && errno != EAGAIN && errno != EINTR) {
                fermer(entree[1]);  // the program no longer reads
            }
        }
        if (sortie[0] >= 0 && !lireDispo(sortie[0], r.sortie)) {
            fermer(sortie[0]);
        }
        if (erreurs[0] >= 0 && !lireDispo(erreurs[0], r.erreurs)) {
            fermer(erreurs[0]);
        }
        // wait4 also gives the resources used, from which the peak memory is read.
        const pid_t fini = ::wait4(pid, &etat, WNOHANG, &usage);
        if (fini == pid) {
            break;
        }
        // A kill asked for by the run: tue stays false, as it is kept for the deadline.
        if (!l.tuerQuand.empty() && occurrences(r.sortie, l.tuerQuand) >= l.tuerALaFois) {
            ::kill(pid, SIGKILL);
            ::wait4(pid, &etat, 0, &usage);
            break;
        }
        if (horloge::now() - debut > l.delai) {
            ::kill(pid, SIGKILL);
            ::wait4(pid, &etat, 0, &usage);
            r.tue = true;
            break;
        }
    }
    const auto fin = horloge::now();
    r.dialogueComplet = script.fini();
    fermer(entree[1]);
    // The program may have written between the last read and its end. Back in blocking mode,
    // lireDispo reads on to the end of the stream instead of stopping at the first gap.
    for (int* fd : {&sortie[0], &erreurs[0]}) {
        if (*fd >= 0) {
            ::fcntl(*fd, F_SETFL, ::fcntl(*fd, F_GETFL) & ~O_NONBLOCK);
            lireDispo(*fd, *fd == sortie[0] ? r.sortie : r.erreurs);
            fermer(*fd);
        }
    }
    // A death by signal is given as a shell does: SIGKILL, 9, gives 137.
    r.statut = WIFEXITED(etat) ? WEXITSTATUS(etat) : WIFSIGNALED(etat) ? 128 + WTERMSIG(etat) : -1;
    r.secondes = secondesEntre(debut, fin);
    // A zero time means that neither the input nor the output was closed by the loop.
    if (fermeture != horloge::time_point{}) {
        r.secondesApresFermeture = secondesEntre(fermeture, fin);
    }
    r.rssMaxKo = usage.ru_maxrss;
    return r;
}

// Appends what can be read now. True means that the stream is still open but empty for the moment;
// false means its end or an error, such as the one a terminal gives once the program's side is
// closed, and the caller then closes it.
bool lireDispo(int fd, std::string& dans) {
    std::array<char, 65536> tampon{};
    for (;;) {
        const ssize_t n = ::read(fd, tampon.data(), tampon.size());
        if (n > 0) {
            dans.append(tampon.data(), static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) {
            continue;
        }
        return n < 0 && errno == EAGAIN;
    }
}
