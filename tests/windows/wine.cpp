/*
 * Starts Windows programs under wine for the tests, either through a script file or through a
 * shell pipeline whose output and exit code are collected. Both ways write temporary files under
 * names unique to the process and call. The colour readers turn the screen's negative "default"
 * values into console numbers.
 */
#include "wine.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "fichiers.h"
#include "tmux.h"

namespace {

std::string fichierTemporaire(const std::string& suffixe) {
    // The pid separates concurrent test processes, the counter calls within one: pid 42 gives
    // /tmp/orvo-windows-42-1.in, then /tmp/orvo-windows-42-2.out.
    static std::atomic<int> compteur{0};
    return "/tmp/orvo-windows-" + std::to_string(::getpid()) + "-" + std::to_string(++compteur) +
           suffixe;
}

}  // namespace

std::string programmeWindows(const char* variable) {
    const char* chemin = std::getenv(variable);
    if (chemin == nullptr || *chemin == '\0') {
        ADD_FAILURE() << variable << " doit nommer le programme Windows (scripts/windows.sh)";
        // ADD_FAILURE does not stop the test, so the caller still needs a path.
        return "/nonexistent";
    }
    return chemin;
}

std::string scriptSousWine(const std::string& exe, const std::string& option) {
    std::string chemin = fichierTemporaire(".sh");
    // The unnamed stream closes at the end of this statement, so the script is complete on disk
    // before anything runs it.
    std::ofstream(chemin) << "#!/bin/sh\nexec wine " << cite(exe)
                          << (option.empty() ? "" : " " + cite(option)) << "\n";
    ::chmod(chemin.c_str(), 0700);
    return chemin;
}

Execution executer(const std::string& commande, const std::string& entree) {
    const std::string in = fichierTemporaire(".in");
    const std::string out = fichierTemporaire(".out");
    const std::string err = fichierTemporaire(".err");
    std::ofstream(in, std::ios::binary) << entree;
    // cat feeds a pipe, as a player's script would: standard input is not a file. The program
    // keeps no game, so that no test touches the player's own files.
    const std::string complete = "cat " + cite(in) + " | (export ORVO_SANS_SAUVEGARDE=1; " +
                                 commande + ") >" + cite(out) + " 2>" + cite(err);
    // A pipeline's status is that of its last command, here the subshell, not cat.
    const int brut = std::system(complete.c_str());
    Execution x;
    x.statut = WIFEXITED(brut) ? WEXITSTATUS(brut) : -1;
    x.sortie = lireFichier(out);
    x.erreurs = lireFichier(err);
    for (const std::string& f : {in, out, err}) {
        std::remove(f.c_str());
    }
    return x;
}

int texteSousWine(const EcranVirtuel& e, int x, int y) {
    const int c = e.couleurTexte(x, y);
    return c < 0 ? 7 : c;
}

int fondSousWine(const EcranVirtuel& e, int x, int y) {
    const int c = e.couleurFond(x, y);
    return c < 0 ? 0 : c;
}
