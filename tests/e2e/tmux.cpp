#include "tmux.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <thread>

namespace {

std::string executer(const std::string& commande) {
    std::string sortie;
    FILE* f = ::popen(commande.c_str(), "r");
    if (f == nullptr) {
        return sortie;
    }
    std::array<char, 4096> tampon{};
    std::size_t n = 0;
    while ((n = std::fread(tampon.data(), 1, tampon.size(), f)) > 0) {
        sortie.append(tampon.data(), n);
    }
    ::pclose(f);
    return sortie;
}

std::string cite(const std::string& s) {
    std::string r = "'";
    for (const char c : s) {
        r += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return r + "'";
}

}  // namespace

Tmux::Tmux(const std::string& commande)
    : socket_("orvo-test-" + std::to_string(::getpid()) + "-" +
              std::to_string(std::chrono::steady_clock::now().time_since_epoch().count())) {
    tmux("-f /dev/null new-session -d -s jeu -x 120 -y 31 " + cite(commande));
    tmux("set-option -w -t jeu remain-on-exit on");
}

Tmux::~Tmux() { tmux("kill-server"); }

std::string Tmux::tmux(const std::string& arguments) const {
    return executer("tmux -L " + socket_ + " " + arguments + " 2>/dev/null");
}

std::vector<std::string> Tmux::capturer(bool couleurs) const {
    std::istringstream flux(tmux(std::string("capture-pane -p ") + (couleurs ? "-e " : "") +
                                 "-t jeu"));
    std::vector<std::string> lignes;
    std::string ligne;
    while (std::getline(flux, ligne)) {
        lignes.push_back(ligne);
    }
    lignes.resize(31);
    return lignes;
}

void Tmux::attendreTexte(const std::string& texte, std::chrono::milliseconds delai) const {
    const auto fin = std::chrono::steady_clock::now() + delai;
    while (std::chrono::steady_clock::now() < fin) {
        for (const std::string& l : capturer()) {
            if (l.find(texte) != std::string::npos) {
                return;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::string ecran;
    for (const std::string& l : capturer()) {
        ecran += l + "\n";
    }
    FAIL() << "« " << texte << " » n'est pas venu à l'écran :\n" << ecran;
}

void Tmux::taper(const std::string& ligne) const {
    if (!ligne.empty()) {
        tmux("send-keys -t jeu -l " + cite(ligne));
    }
    touche("Enter");
}

void Tmux::touche(const std::string& nom) const { tmux("send-keys -t jeu " + nom); }

int Tmux::attendreFin(std::chrono::milliseconds delai) const {
    const auto fin = std::chrono::steady_clock::now() + delai;
    while (std::chrono::steady_clock::now() < fin) {
        std::istringstream etat(tmux("display-message -p -t jeu '#{pane_dead} #{pane_dead_status} #{pane_dead_signal}'"));
        int mort = 0;
        int statut = -1;
        int signal = 0;
        etat >> mort >> statut >> signal;
        if (mort == 1) {
            return signal != 0 ? 128 + signal : statut;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ADD_FAILURE() << "le programme ne s'est pas terminé";
    return -1;
}
