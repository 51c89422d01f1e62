// The command line of a console game, as GNU programs answer it: the version on one line, a
// short usage, and a one-line refusal for anything else.
#include "ligneDeCommande.h"

#include <string>
#include <string_view>

#include "console/GestionEcran.h"

#ifndef ORVO_VERSION
#error "ORVO_VERSION (the version of the CMake project) is given by the build"
#endif

namespace {

constexpr std::string_view aide =
    "Usage : orvo [--help | --version]\n"
    "\n"
    "Orvonia 0, un jeu de stratégie au tour par tour pour la console : vous êtes un chat\n"
    "à la tête d'une civilisation de chats. Choisissez votre race, faites grandir votre\n"
    "capitale tour après tour, recrutez des troupes et attaquez les camps barbares ; gare\n"
    "aux dettes, au travail qui s'arrête et à la dépression.\n"
    "\n"
    "Le jeu demande un terminal d'au moins 120 colonnes sur 31 lignes. Chaque choix se tape\n"
    "au clavier, suivi d'Entrée. Pour quitter : l'option 2 de l'écran titre, ou Ctrl-C à\n"
    "tout moment.\n"
    "\n"
    "Options :\n"
    "  --help     affiche cette aide et s'arrête\n"
    "  --version  affiche la version et s'arrête\n"
    "\n"
    "Codes de sortie :\n"
    "  0  le joueur a quitté depuis l'écran titre, ou une option a répondu\n"
    "  1  l'entrée standard est fermée, ou la console ne peut être lue ou écrite\n"
    "  2  argument inconnu\n"
    "Sur Ctrl-C, le jeu s'arrête par le signal reçu (le shell donne alors 130).\n";

// The argument as the player typed it, but with control bytes spelt out (\x1b), so that the
// refusal is one line and sends no escape sequence to the terminal.
std::string lisible(std::string_view argument) {
    constexpr std::string_view chiffres = "0123456789abcdef";
    std::string texte;
    for (const char c : argument) {
        const auto octet = static_cast<unsigned char>(c);
        if (octet < 0x20 || octet == 0x7f) {
            texte += "\\x";
            texte += chiffres[octet >> 4U];
            texte += chiffres[octet & 0xfU];
        } else {
            texte += c;
        }
    }
    return texte;
}

}  // namespace

int repondreLigneDeCommande(std::span<char* const> arguments) {
    // Every argument must be an option; the first one answers.
    for (const char* argument : arguments) {
        const std::string_view a = argument;
        if (a != "--version" && a != "--help") {
            ecrireHorsJeu(
                "orvo : argument inconnu « " + lisible(a) + " » ; essayez « orvo --help ».\n",
                true);
            return 2;
        }
    }
    const std::string_view premier = arguments.front();
    const std::string reponse =
        premier == "--version" ? std::string("orvo " ORVO_VERSION "\n") : std::string(aide);
    if (!ecrireHorsJeu(reponse, false)) {
        ecrireHorsJeu("orvo : impossible d'écrire sur la sortie standard.\n", true);
        return 1;
    }
    return 0;
}
