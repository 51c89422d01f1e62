// The command line of the real program: its two options answer on standard output and the
// program ends at once, any other argument is refused on standard error with status 2, and
// none of it sends an escape sequence, even with the output on a terminal.
#include <gtest/gtest.h>

#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "processus.h"

namespace {

struct Cas {
    const char* nom;
    std::vector<std::string> arguments;
    Sortie vers;
    int statut;
    const char* motifSortie;                  // the whole standard output matches it
    std::vector<std::string> sortieContient;  // and holds each of these
    std::string erreurs;                      // the whole standard error
};

std::ostream& operator<<(std::ostream& os, const Cas& c) { return os << c.nom; }

std::string refus(const std::string& nomme) {
    return "orvo : argument inconnu « " + nomme + " » ; essayez « orvo --help ».\n";
}

std::string graineInvalide(const std::string& nommee) {
    return "orvo : graine invalide « " + nommee +
           " » : il faut un nombre de 0 à 4294967295 ; essayez « orvo --help ».\n";
}

const std::vector<Cas> tousLesCas = {
    {"version", {"--version"}, Sortie::terminal, 0, R"(orvo [0-9]+\.[0-9]+\.[0-9]+\n)", {}, ""},
    {"aide",
     {"--help"},
     Sortie::terminal,
     0,
     R"(Usage : orvo \[--help \| --version \| --records\]\n[^]*\n)",
     {"un jeu de stratégie au tour par tour", "au moins 120 colonnes sur 31 lignes",
      "l'option 2 de l'écran titre, ou Ctrl-C", "« ? » tapé au début de la ligne, ou F1",
      "\n  --help ", "\n  --version ", "\n  --records ", "Codes de sortie",
      "\n  --sans-sauvegarde\n", "ORVO_SANS_SAUVEGARDE=1", "« 3 - Reprendre la\npartie »", "\n  0 ",
      "\n  1 ", "\n  2 ", "\n  --graine N\n", "\n  --graine-du-jour\n", "(UTC), écrite AAAAMMJJ"},
     ""},
    // Only the long forms exist; the whole command line is checked before anything answers.
    {"optionInconnue", {"--vesion"}, Sortie::terminal, 2, "", {}, refus("--vesion")},
    {"formeCourte", {"-h"}, Sortie::terminal, 2, "", {}, refus("-h")},
    {"argumentVide", {""}, Sortie::terminal, 2, "", {}, refus("")},
    {"argumentApresOption", {"--version", "2"}, Sortie::terminal, 2, "", {}, refus("2")},
    {"premiereOptionRepond",
     {"--version", "--help"},
     Sortie::terminal,
     0,
     R"(orvo [0-9]+\.[0-9]+\.[0-9]+\n)",
     {},
     ""},
    // Named as typed, accents kept, but a control byte is spelt out: the refusal stays one
    // line and cannot clear the player's terminal.
    {"accentsGardes", {"--règles"}, Sortie::terminal, 2, "", {}, refus("--règles")},
    {"octetsDeControleEcrits",
     {"\x1b[2J\nx\x7f"},
     Sortie::terminal,
     2,
     "",
     {},
     refus(R"(\x1b[2J\x0ax\x7f)")},
    // A seed is a decimal from 0 to 4294967295, given once.
    {"graineSansNombre",
     {"--graine"},
     Sortie::terminal,
     2,
     "",
     {},
     "orvo : « --graine » attend une graine, un nombre de 0 à 4294967295 ; essayez « orvo "
     "--help ».\n"},
    {"graineTropGrande",
     {"--graine", "4294967296"},
     Sortie::terminal,
     2,
     "",
     {},
     graineInvalide("4294967296")},
    {"graineNegative", {"--graine=-1"}, Sortie::terminal, 2, "", {}, graineInvalide("-1")},
    {"graineAvecPlus", {"--graine", "+5"}, Sortie::terminal, 2, "", {}, graineInvalide("+5")},
    {"graineEnLettres",
     {"--graine", "douze"},
     Sortie::terminal,
     2,
     "",
     {},
     graineInvalide("douze")},
    {"graineVide", {"--graine="}, Sortie::terminal, 2, "", {}, graineInvalide("")},
    {"graineEtOption",
     {"--graine", "--help"},
     Sortie::terminal,
     2,
     "",
     {},
     graineInvalide("--help")},
    {"deuxGraines",
     {"--graine", "1", "--graine-du-jour"},
     Sortie::terminal,
     2,
     "",
     {},
     "orvo : une seule graine à la fois, « --graine N » ou « --graine-du-jour » ; essayez « "
     "orvo --help ».\n"},
    {"graineValidePuisInconnu",
     {"--graine", "4294967295", "--x"},
     Sortie::terminal,
     2,
     "",
     {},
     refus("--x")},
    // A version that could not be written is a failure, not a success.
    {"sortiePleine",
     {"--version"},
     Sortie::devFull,
     1,
     "",
     {},
     "orvo : impossible d'écrire sur la sortie standard.\n"},
};

class LigneDeCommande : public ::testing::TestWithParam<Cas> {};

TEST_P(LigneDeCommande, RepondSansToucherAuTerminal) {
    const Cas& cas = GetParam();
    Lancement l;
    l.arguments = cas.arguments;
    // A game started by mistake would end at once.
    l.entree = Entree::devNull;
    l.sortie = cas.vers;
    const Resultat r = lancer(l);
    ASSERT_FALSE(r.tue) << r.rapport();
    EXPECT_EQ(r.statut, cas.statut);
    EXPECT_TRUE(std::regex_match(r.sortie, std::regex(cas.motifSortie))) << r.sortie;
    for (const std::string& morceau : cas.sortieContient) {
        EXPECT_NE(r.sortie.find(morceau), std::string::npos) << morceau;
    }
    EXPECT_EQ(r.erreurs, cas.erreurs);
    EXPECT_EQ(r.sortie.find('\x1b'), std::string::npos);
    EXPECT_EQ(r.erreurs.find('\x1b'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Arguments, LigneDeCommande, ::testing::ValuesIn(tousLesCas),
                         [](const auto& essai) { return std::string(essai.param.nom); });

}  // namespace
