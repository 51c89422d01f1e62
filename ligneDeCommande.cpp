// The command line of a console game, as GNU programs answer it: the version on one line, a
// short usage, the best games' table, and a one-line refusal for anything else; and the
// screen-reader mode and the seed of the games.
#include "ligneDeCommande.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "console/GestionEcran.h"
#include "game/recordsHorsJeu.h"
#include "game/revoir.h"

#ifndef ORVO_VERSION
#error "ORVO_VERSION (the version of the CMake project) is given by the build"
#endif

namespace {

// One literal, pieced together around the platform's branches. It repeats rules that the code
// below applies, such as the range of a seed, the options that exclude each other and the exit
// codes, so a change there has to be made here too.
constexpr std::string_view aide =
    "Usage : orvo [--help | --version | --records]\n"
    "        orvo [--lecteur-ecran] [--sans-sauvegarde] [--graine N | --graine-du-jour]\n"
    "        orvo [--lecteur-ecran] --revoir FICHIER\n"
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
    "Sur chaque écran qui attend un choix, « ? » tapé au début de la ligne, ou F1, montre\n"
    "l'aide de l'écran : ses choix, ce qu'ils font et coûtent, les règles et leurs chiffres.\n"
    "Entrée passe à la page suivante ; 0 ou Échap rend l'écran tel qu'il était.\n"
    "\n"
    "La partie en cours est gardée à chaque écran : fermer la fenêtre, Ctrl-C ou Ctrl-D\n"
    "l'arrête, et le prochain lancement la propose à l'écran titre (« 3 - Reprendre la\n"
    "partie »). C'est aussi la façon de s'arrêter et de revenir plus tard. Elle est dans\n"
#ifdef _WIN32
    "le dossier Parties enregistrées (Saved Games), sous Orvonia 0\\partie ; « 0 - Quitter\n"
    "la partie » et une défaite l'effacent.\n"
#else
    "$XDG_DATA_HOME/orvo/partie (par défaut ~/.local/share/orvo/partie) ; « 0 - Quitter la\n"
    "partie » et une défaite l'effacent.\n"
#endif
    "\n"
    "Options :\n"
    "  --help     affiche cette aide et s'arrête\n"
    "  --version  affiche la version et s'arrête\n"
    "  --records  affiche les meilleures parties et s'arrête : le rang, la race, la\n"
    "             capitale, la population atteinte, le dernier tour, la fin, la date\n"
    "             (UTC) et la graine des dix meilleures parties finies, lues dans le\n"
#ifdef _WIN32
    "             fichier records du dossier de la partie gardée, sans rien y écrire.\n"
#else
    "             fichier records, à côté de la partie gardée ($XDG_DATA_HOME/orvo/records),\n"
    "             sans rien y écrire.\n"
#endif
    "             Le titre les montre aussi (« 4 - Les meilleures parties »).\n"
    "  --lecteur-ecran\n"
    "             joue en lignes de texte simples, pour un lecteur d'écran ou une plage\n"
    "             braille : chaque écran est dit une fois, puis seulement ce qui change, sans\n"
    "             cadres ni couleurs, et l'histoire s'écrit d'un coup ; aucune taille de\n"
    "             terminal n'est demandée. Aussi avec ORVO_LECTEUR_ECRAN=1, ou quand TERM\n"
    "             vaut dumb.\n"
    "  --sans-sauvegarde\n"
    "             joue sans lire ni écrire de partie gardée ni de meilleures parties.\n"
    "             Aussi avec ORVO_SANS_SAUVEGARDE=1.\n"
    "  --graine N\n"
    "             tire chaque partie de la graine N, un nombre de 0 à 4294967295 : les\n"
    "             stocks du départ, les armées ennemies et les batailles. La même graine et\n"
    "             les mêmes choix donnent la même partie sous Linux, sous Windows et dans la\n"
    "             page (#graine=N). Sans graine, chaque partie en tire une au hasard.\n"
    "  --graine-du-jour\n"
    "             la graine du jour, la même pour tous le même jour : la date en temps\n"
    "             universel (UTC), écrite AAAAMMJJ (20261222 le 22 décembre 2026). Dans la\n"
    "             page : #graine-du-jour. Une partie reprise garde sa propre graine.\n"
    "  --revoir FICHIER\n"
    "             rejoue la partie d'une chronique, écran après écran, telle qu'elle fut\n"
    "             dessinée : Entrée montre l'écran suivant, 0 arrête. Ne touche ni à la\n"
    "             partie gardée ni aux chroniques.\n"
    "\n"
    "Chaque partie finie (une défaite, « 0 - Quitter la partie », ou une partie gardée\n"
    "abandonnée à l'écran titre) laisse sa chronique, un texte à lire et à partager : la\n"
    "civilisation, la graine, la fin, ce que la capitale avait, une courbe de la\n"
    "population, de l'or et du bonheur, et chaque ligne jouée. Elle est dans\n"
#ifdef _WIN32
    "Parties enregistrées\\Orvonia 0\\chroniques\\, un fichier par partie, nommé par la\n"
#else
    "$XDG_DATA_HOME/orvo/chroniques/, un fichier par partie, nommé par la\n"
#endif
    "date et l'heure de sa fin (UTC) et la race. Aucune sous --sans-sauvegarde.\n"
    "\n"
    "Codes de sortie :\n"
    "  0  le joueur a quitté depuis l'écran titre, ou une option a répondu\n"
    "  1  l'entrée standard est fermée, ou la console ne peut être lue ou écrite ;\n"
    "     avec --records, le fichier des meilleures parties est illisible\n"
    "  2  argument inconnu, graine invalide, chronique illisible ou refusée, ou\n"
    "     --records sans sauvegarde\n"
    "Sur Ctrl-C, le jeu s'arrête par le signal reçu (le shell donne alors 130).\n";

// The argument as the player typed it, but with control bytes spelt out (\x1b), so that the
// refusal is one line and sends no escape sequence to the terminal.
std::string lisible(std::string_view argument) {
    constexpr std::string_view chiffres = "0123456789abcdef";
    std::string texte;
    for (const char c : argument) {
        // `char` may be signed, and an accented letter's bytes would then be negative and pass for
        // control bytes below 0x20. Unsigned, they are 0x80 or more and go through as they are, so
        // UTF-8 stays readable.
        const auto octet = static_cast<unsigned char>(c);
        if (octet < 0x20 || octet == 0x7f) {
            texte += "\\x";
            // High half first: the escape byte 0x1b gives 1, then b.
            texte += chiffres[octet >> 4U];
            texte += chiffres[octet & 0xfU];
        } else {
            texte += c;
        }
    }
    return texte;
}

constexpr std::string_view optionGraine = "--graine";
#ifndef ORVO_PAGE
// The page never watches a chronicle again: no file to read there.
constexpr std::string_view optionRevoir = "--revoir";
// A chronicle is some tens of kilobytes; anything far longer is none.
constexpr std::size_t tailleMaxChronique = std::size_t{64} << 20;

// The chronicle's text, or why it cannot be had, as a French sentence. Read with the C library's
// files, not the streams, which would weigh on the page, where no file is ever read.
std::string lireFichier(const std::string& chemin, std::string& texte) {
    // The pointer closes the file on every return below. Binary mode keeps the bytes as they are
    // on disk, where Windows would otherwise translate line ends.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(chemin.c_str(), "rb"),
                                                            std::fclose);
    if (!f) {
        return "impossible d'ouvrir la chronique « " + lisible(chemin) + " »";
    }
    texte.clear();
    std::array<char, 65536> morceau{};
    // One byte past the cap says the file is too long, without reading it whole.
    while (texte.size() <= tailleMaxChronique) {
        const std::size_t lus = std::fread(morceau.data(), 1, morceau.size(), f.get());
        texte.append(morceau.data(), lus);
        // A short read means the end of the file or an error; `ferror` tells them apart after the
        // loop. A file of exactly the cap gets one more read, which brings nothing, and is
        // accepted.
        if (lus < morceau.size()) {
            break;
        }
    }
    if (std::ferror(f.get()) != 0) {
        return "impossible de lire la chronique « " + lisible(chemin) + " »";
    }
    // The loop can end up to one block past the cap, so the size is what tells, not how the loop
    // ended.
    if (texte.size() > tailleMaxChronique) {
        return "« " + lisible(chemin) + " » est bien trop long pour une chronique";
    }
    // An empty sentence means success, and `texte` then holds the whole file.
    return {};
}
#endif
constexpr std::string_view optionGraineDuJour = "--graine-du-jour";
constexpr std::string_view optionRecords = "--records";

// A seed as the player gives it: decimal digits only, at most 4294967295.
std::optional<std::uint32_t> graineLue(std::string_view texte) {
    std::uint32_t graine = 0;
    // For an unsigned type from_chars takes no sign and no leading blank, and it reports
    // 4294967296 as out of range.
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), graine);
    // The end must be reached, or "12abc" would pass as 12. Leading zeros are accepted: "007" is
    // the seed 7.
    if (texte.empty() || erreur != std::errc{} || fin != texte.data() + texte.size()) {
        return std::nullopt;
    }
    return graine;
}

// An answer already given, and the status it leaves.
demandeDuJoueur repondu(int statut) {
    // A fresh request, so whatever options were read before the answer or the refusal are dropped.
    demandeDuJoueur d;
    d.jouer = false;
    d.statut = statut;
    return d;
}

demandeDuJoueur refusee(const std::string& phrase) {
    // The result of the write is not looked at: the status is 2 whether or not the sentence could
    // be shown.
    ecrireHorsJeu("orvo : " + phrase + " ; essayez « orvo --help ».\n", true);
    return repondu(2);
}

}  // namespace

// `arguments` must not include the program's name, which would be refused as unknown. The loop
// goes through all of them before `--help`, `--version` or `--records` is answered, so `--help
// --xyz` is a refusal and not the help.
demandeDuJoueur lireLigneDeCommande(std::span<char* const> arguments) {
    // Every argument must be an option; the first one that answers does.
    std::string_view repond;
    demandeDuJoueur demande;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view a = arguments[i];
        // The equals sign in the prefix keeps `--graine-du-jour` apart from `--graine=N`. All
        // three forms fill the same field, so two seeds are refused even when they are written
        // differently.
        if (a == optionGraine || a.starts_with("--graine=") || a == optionGraineDuJour) {
            if (demande.graine) {
                return refusee(
                    "une seule graine à la fois, « --graine N » ou "
                    "« --graine-du-jour »");
            }
            if (a == optionGraineDuJour) {
                demande.graine = graineDuJour();
                continue;
            }
            // Must come before the index moves on, or the next line would read past the last
            // argument.
            if (a == optionGraine && i + 1 == arguments.size()) {
                return refusee("« --graine » attend une graine, un nombre de 0 à 4294967295");
            }
            // The separate form takes the next argument whatever it is: `--graine --help` is
            // refused as the invalid seed "--help". In the joined form, one more character skips
            // the equals sign, and `--graine=` leaves an empty text that `graineLue` refuses.
            const std::string_view n = a == optionGraine ? std::string_view(arguments[++i])
                                                         : a.substr(optionGraine.size() + 1);
            demande.graine = graineLue(n);
            if (!demande.graine) {
                return refusee("graine invalide « " + lisible(n) +
                               " » : il faut un nombre de 0 à 4294967295");
            }
#ifndef ORVO_PAGE
        } else if (a == optionRevoir) {
            if (i + 1 == arguments.size()) {
                return refusee("« --revoir » attend le fichier d'une chronique");
            }
            if (demande.chronique) {
                return refusee("une seule chronique à la fois");
            }
            // The next argument is taken as the path even if it looks like an option; the test
            // above makes sure there is one.
            const std::string chemin = arguments[++i];
            std::string texte;
            // The file is read and judged during the parsing, so a bad chronicle ends in a
            // one-line refusal with status 2 before a request to play is returned.
            if (const std::string erreur = lireFichier(chemin, texte); !erreur.empty()) {
                return refusee(erreur);
            }
            // An empty sentence means the chronicle is accepted, as with `lireFichier`; otherwise
            // the reason goes into the refusal.
            if (const std::string refus = refusDeLaChronique(texte); !refus.empty()) {
                return refusee("« " + lisible(chemin) + " » ne peut être revue : " + refus);
            }
            demande.chronique = std::move(texte);
#endif
        } else if (a == "--lecteur-ecran") {
            demande.lecteurEcran = true;
        } else if (a == "--sans-sauvegarde") {
            demande.sansSauvegarde = true;
        } else if (a == "--version" || a == "--help" || a == optionRecords) {
            // The first of these options is kept and later ones are ignored: `--version --help`
            // gives the version. The loop goes on, so that the arguments after it are still
            // checked.
            repond = repond.empty() ? a : repond;
        } else {
            return refusee("argument inconnu « " + lisible(a) + " »");
        }
    }
    // Tested after the loop, so the two options are refused together in either order.
    if (demande.chronique && demande.graine) {
        return refusee("« --revoir » rejoue la partie avec la graine de sa chronique, sans autre");
    }
    // No option asked for an answer: the request goes back with what the loop gathered, or with
    // its defaults when there were no arguments.
    if (repond.empty()) {
        return demande;
    }
    if (repond == optionRecords) {
        // The records are a file of the data folder, which playing without saves never reads.
        if (demande.sansSauvegarde || sansSauvegardeParLEnvironnement()) {
            // The sentence names what forbids the reading, the option first when both are set.
            // Only `--records` is concerned: `--sans-sauvegarde --help` still shows the help.
            return refusee(
                std::string("« --records » lit les meilleures parties, que ") +
                (demande.sansSauvegarde ? "« --sans-sauvegarde »" : "ORVO_SANS_SAUVEGARDE=1") +
                " interdit de lire");
        }
        // The status comes from the writing of the table itself, so a failure there reaches the
        // shell.
        return repondu(ecrireRecordsHorsJeu());
    }
    // Only `--version` and `--help` are left at this point. ORVO_VERSION is joined to its
    // neighbours as a literal, so the build must give it with its quotes.
    const std::string reponse =
        repond == "--version" ? std::string("orvo " ORVO_VERSION "\n") : std::string(aide);
    // Output that cannot be written, to a full disk for example, must not end with status 0, or a
    // script would take the missing answer for a good one.
    if (!ecrireHorsJeu(reponse, false)) {
        ecrireHorsJeu("orvo : impossible d'écrire sur la sortie standard.\n", true);
        return repondu(1);
    }
    return repondu(0);
}

bool lecteurEcranParLEnvironnement() {
    // `getenv` gives null for a variable that is not set, and a string_view cannot be built from
    // null, hence the tests before each comparison.
    const char* demande = std::getenv("ORVO_LECTEUR_ECRAN");
    const char* terminal = std::getenv("TERM");
    // The first variable counts only when it is exactly "1". "0" does not switch the mode off
    // where TERM is "dumb", as either condition is enough.
    return (demande != nullptr && std::string_view(demande) == "1") ||
           (terminal != nullptr && std::string_view(terminal) == "dumb");
}

bool sansSauvegardeParLEnvironnement() {
    const char* demande = std::getenv("ORVO_SANS_SAUVEGARDE");
    // Exactly "1" again: an empty value, "0" or "oui" leaves the saves on. `lireLigneDeCommande`
    // asks this only for `--records`, and does not copy the answer into the request it returns.
    return demande != nullptr && std::string_view(demande) == "1";
}
