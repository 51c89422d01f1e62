// The Windows builds run under wine from the Linux tests: where they are, how they start, and
// the colours read back from the console wine draws in tmux.
#pragma once

#include <string>

#include "ecranVirtuel.h"

// A cross-built program, named by an environment variable (scripts/windows.sh sets them);
// the test fails when it is not set.
std::string programmeWindows(const char* variable);

// A shell script that starts the Windows program under wine, for the tmux pane, with the
// option given if any; the caller removes it.
std::string scriptSousWine(const std::string& exe, const std::string& option = "");

struct Execution {
    int statut = -1;  // exit code
    std::string sortie;
    std::string erreurs;
};

// Runs the shell command with `entree` on a pipe as its standard input, without saves; keeps
// its output and errors.
Execution executer(const std::string& commande, const std::string& entree);

// Colours of a cell in the console's numbering. Wine draws the console's attribute 7 with the
// terminal's default colours: the default text colour reads as LightGray, the default
// background as Black.
int texteSousWine(const EcranVirtuel& e, int x, int y);
int fondSousWine(const EcranVirtuel& e, int x, int y);
