#include "journal.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <stdexcept>

namespace {

int chiffreHexa(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// A string as strace -xx prints it: every byte as \xNN (a few as \n, \t, \\ or \" in
// older versions), between double quotes.
std::string decoder(std::string_view cite) {
    std::string octets;
    for (std::size_t i = 0; i < cite.size(); ++i) {
        if (cite[i] != '\\' || i + 1 >= cite.size()) {
            octets += cite[i];
            continue;
        }
        const char c = cite[++i];
        if (c == 'x' && i + 2 < cite.size() && chiffreHexa(cite[i + 1]) >= 0 &&
            chiffreHexa(cite[i + 2]) >= 0) {
            octets += static_cast<char>(chiffreHexa(cite[i + 1]) * 16 + chiffreHexa(cite[i + 2]));
            i += 2;
        } else if (c == 'n') {
            octets += '\n';
        } else if (c == 'r') {
            octets += '\r';
        } else if (c == 't') {
            octets += '\t';
        } else if (c == 'e') {
            octets += '\x1b';
        } else {
            octets += c;
        }
    }
    return octets;
}

// The call of one log line: "PID name(args) = result"; a call split by another process's
// line comes as "name(args <unfinished ...>" then "<... name resumed>args) = result".
struct appel {
    std::string nom;
    std::string arguments;  // from after "(" to before ") = "
    long resultat = -1;
};

bool analyserLigne(const std::string& ligne, std::map<std::string, std::string>& enSuspens,
                   appel& a) {
    std::size_t debut = ligne.find(' ');
    const std::string pid = ligne.substr(0, debut);
    if (debut == std::string::npos) {
        return false;
    }
    while (debut < ligne.size() && ligne[debut] == ' ') {
        ++debut;
    }
    std::string corps = ligne.substr(debut);
    if (corps.rfind("<... ", 0) == 0) {
        const auto fin = corps.find(" resumed>");
        if (fin == std::string::npos) {
            return false;
        }
        const auto it = enSuspens.find(pid);
        if (it == enSuspens.end()) {
            return false;
        }
        corps = it->second + corps.substr(fin + 9);
        enSuspens.erase(it);
    }
    const std::string suspendu = " <unfinished ...>";
    if (corps.size() > suspendu.size() &&
        corps.compare(corps.size() - suspendu.size(), suspendu.size(), suspendu) == 0) {
        enSuspens[pid] = corps.substr(0, corps.size() - suspendu.size());
        return false;
    }
    // strace pads the result to a column: "...) " then blanks, then "= result".
    const auto parenthese = corps.find('(');
    const auto egal = corps.rfind(" = ");
    const auto ferme = egal == std::string::npos ? std::string::npos : corps.rfind(')', egal);
    if (parenthese == std::string::npos || ferme == std::string::npos || ferme < parenthese) {
        return false;
    }
    a.nom = corps.substr(0, parenthese);
    a.arguments = corps.substr(parenthese + 1, ferme - parenthese - 1);
    a.resultat = std::strtol(corps.c_str() + egal + 3, nullptr, 10);
    return true;
}

// The descriptor and the buffer of read(fd, "...", n) or write(fd, "...", n).
bool tampon(const appel& a, long& fd, std::string& octets) {
    char* suite = nullptr;
    fd = std::strtol(a.arguments.c_str(), &suite, 10);
    const auto ouvre = a.arguments.find('"');
    if (ouvre == std::string::npos) {
        return false;
    }
    // With -xx a quote inside the data is \x22: the first bare quote closes the string.
    std::size_t ferme = ouvre + 1;
    while (ferme < a.arguments.size() && a.arguments[ferme] != '"') {
        ferme += a.arguments[ferme] == '\\' ? 2 : 1;
    }
    if (ferme >= a.arguments.size()) {
        return false;
    }
    if (a.arguments.compare(ferme + 1, 3, "...") == 0) {
        throw std::runtime_error("strace cut a buffer: raise its -s");
    }
    octets = decoder(std::string_view(a.arguments).substr(ouvre + 1, ferme - ouvre - 1));
    return true;
}

}  // namespace

std::vector<evenement> lireJournal(const std::string& chemin) {
    std::ifstream f(chemin);
    if (!f) {
        throw std::runtime_error("cannot read strace's log " + chemin);
    }
    std::vector<evenement> evenements;
    std::map<std::string, std::string> enSuspens;
    std::string ligne;
    while (std::getline(f, ligne)) {
        appel a;
        if (!analyserLigne(ligne, enSuspens, a)) {
            continue;
        }
        if (a.nom == "nanosleep" || a.nom == "clock_nanosleep" ||
            a.nom == "clock_nanosleep_time64") {
            evenements.push_back({genreEvenement::pause, {}});
            continue;
        }
        if (a.nom != "read" && a.nom != "write") {
            continue;
        }
        long fd = -1;
        std::string octets;
        if (!tampon(a, fd, octets) || a.resultat < 0) {
            continue;
        }
        const bool ecriture = a.nom == "write";
        if ((ecriture && fd != 1) || (!ecriture && fd != 0)) {
            continue;
        }
        // What the call took: a write may be partial, a read returns what the line held.
        octets.resize(std::min(octets.size(), static_cast<std::size_t>(a.resultat)));
        evenements.push_back(
            {ecriture ? genreEvenement::ecriture : genreEvenement::lecture, std::move(octets)});
    }
    return evenements;
}
