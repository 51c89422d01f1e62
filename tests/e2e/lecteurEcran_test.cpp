// The screen-reader mode of the real program: what turns it on, and what a terminal shows of
// it. The lines are the transcript of the scripted game (tests/golden), told in a real pane.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <regex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "ecranVirtuel.h"
#include "fichiers.h"
#include "processus.h"
#include "tmux.h"

namespace {

using namespace std::chrono_literals;

// What the title tells last in this mode, its prompt waiting.
constexpr std::string_view finDuTitre = "1 - Débuter une nouvelle partie\n2 - Quitter\nChoix :\n> ";

// A frame's glyph: the box-drawing block, U+2500 to U+257F.
bool aUnGlypheDeCadre(std::string_view octets) {
    for (std::size_t i = 0; i + 1 < octets.size(); ++i) {
        const auto c = static_cast<unsigned char>(octets[i]);
        const auto suivant = static_cast<unsigned char>(octets[i + 1]);
        if (c == 0xE2 && (suivant == 0x94 || suivant == 0x95)) {
            return true;
        }
    }
    return false;
}

// What the run shows: the title told in lines, the title drawn, or an option's answer.
enum class Attendu { lignes, dessin, reponse };

struct Cas {
    const char* nom;
    std::vector<std::string> arguments;
    std::vector<std::string> environnement;
    Attendu attendu;
    const char* motifReponse;  // an answer matches it whole, when given
    const char* contient;      // and holds it, when given
};

std::ostream& operator<<(std::ostream& os, const Cas& c) { return os << c.nom; }

const std::vector<Cas> tousLesCas = {
    // Asked for, the mode wins over a terminal that could draw.
    {"parLOption", {"--lecteur-ecran"}, {"TERM=xterm-256color"}, Attendu::lignes, nullptr, nullptr},
    {"parLaVariable",
     {},
     {"TERM=xterm-256color", "ORVO_LECTEUR_ECRAN=1"},
     Attendu::lignes,
     nullptr,
     nullptr},
    {"parUnTerminalMuet", {}, {"TERM=dumb"}, Attendu::lignes, nullptr, nullptr},
    // The control: a terminal that can draw gets the screens drawn.
    {"sansRienLeTerminalEstDessine",
     {},
     {"TERM=xterm-256color"},
     Attendu::dessin,
     nullptr,
     nullptr},
    {"laVariableAZeroNeLeDemandePas",
     {},
     {"TERM=xterm-256color", "ORVO_LECTEUR_ECRAN=0"},
     Attendu::dessin,
     nullptr,
     nullptr},
    {"lAideLeNomme", {"--help"}, {}, Attendu::reponse, nullptr, "\n  --lecteur-ecran"},
    {"laVersionRepondAvecLeMode",
     {"--lecteur-ecran", "--version"},
     {},
     Attendu::reponse,
     R"(orvo [0-9]+\.[0-9]+\.[0-9]+\n)",
     nullptr},
};

class LecteurEcranChoisi : public ::testing::TestWithParam<Cas> {};

TEST_P(LecteurEcranChoisi, SurUnTerminal) {
    const Cas& cas = GetParam();
    Lancement l;
    l.arguments = cas.arguments;
    l.environnement = cas.environnement;
    l.sortie = Sortie::terminal;
    l.debut = "2\n";  // quits at the title
    const Resultat r = lancer(l);
    ASSERT_FALSE(r.tue) << r.rapport();
    EXPECT_EQ(r.statut, 0) << r.rapport();
    EXPECT_EQ(r.erreurs, "");
    if (cas.motifReponse != nullptr) {
        EXPECT_TRUE(std::regex_match(r.sortie, std::regex(cas.motifReponse))) << r.sortie;
    }
    if (cas.contient != nullptr) {
        EXPECT_NE(r.sortie.find(cas.contient), std::string::npos) << r.sortie;
    }
    switch (cas.attendu) {
        case Attendu::lignes:
            EXPECT_NE(r.sortie.find(finDuTitre), std::string::npos) << r.rapport();
            // The banner's art is told by its words, then the welcome.
            EXPECT_EQ(r.sortie.rfind("Orvonia 0\nBienvenue dans Orvonia 0 ! ", 0), 0U)
                << r.rapport();
            EXPECT_FALSE(aUnGlypheDeCadre(r.sortie)) << r.rapport();
            EXPECT_EQ(r.sortie.find('\x1b'), std::string::npos) << r.rapport();
            break;
        case Attendu::dessin:
            EXPECT_NE(r.sortie.find("\x1b["), std::string::npos) << r.rapport();
            EXPECT_EQ(r.sortie.find(finDuTitre), std::string::npos) << r.rapport();
            break;
        case Attendu::reponse:
            EXPECT_EQ(r.sortie.find('\x1b'), std::string::npos) << r.rapport();
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Lancements, LecteurEcranChoisi, ::testing::ValuesIn(tousLesCas),
                         [](const auto& essai) { return std::string(essai.param.nom); });

// ---- In a real pane -------------------------------------------------------------------------

// The transcript's lines, without their line ends.
std::vector<std::string> transcription() {
    const std::string texte = lireFichier(std::filesystem::path(ORVO_DOSSIER_TESTS) / "golden" /
                                          "lecteur_ecran_partie.txt");
    std::vector<std::string> lignes;
    std::size_t debut = 0;
    for (std::size_t fin = texte.find('\n'); fin != std::string::npos;
         debut = fin + 1, fin = texte.find('\n', debut)) {
        lignes.push_back(texte.substr(debut, fin - debut));
    }
    if (debut < texte.size()) {
        lignes.push_back(texte.substr(debut));
    }
    return lignes;
}

std::size_t indiceDe(const std::vector<std::string>& lignes, const std::string& ligne,
                     std::size_t depuis = 0) {
    for (std::size_t i = depuis; i < lignes.size(); ++i) {
        if (lignes[i] == ligne) {
            return i;
        }
    }
    return lignes.size();
}

std::size_t nombreDeCaracteres(std::string_view texte) {
    std::size_t n = 0;
    for (const char c : texte) {
        n += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
    }
    return n;
}

// A row of the pane as one line of the transcript shows there.
struct Rangee {
    std::string texte;
    bool chiffresDuTirage = false;  // a stock: its figure is drawn at each new game
    bool videPeutSuivre = false;    // it fills the row: the terminal may wrap to an empty one
};

// The rows a line takes in a pane of 120 columns, its blanks at the end cut as tmux cuts them.
// The stocks' figures depend on the draws, the rest of these lines does not.
std::vector<Rangee> rangeesDe(const std::vector<std::string>& lignes) {
    static const std::regex stock("(Bois|Charbon|Pierre) : [0-9]+");
    std::vector<Rangee> rangees;
    for (std::string ligne : lignes) {
        while (!ligne.empty() && ligne.back() == ' ') {
            ligne.pop_back();
        }
        const bool tirage = std::regex_match(ligne, stock);
        std::size_t k = 0;
        do {
            const std::string morceau = caracteres(ligne, k, 120);
            rangees.push_back({morceau, tirage, nombreDeCaracteres(morceau) == 120});
            k += 120;
        } while (k < nombreDeCaracteres(ligne));
    }
    return rangees;
}

bool montre(const std::string& vu, const Rangee& r) {
    if (!r.chiffresDuTirage) {
        return vu == r.texte;
    }
    // Each stock starts a game between 20 and 59.
    const std::string nom = r.texte.substr(0, r.texte.find(' '));
    return std::regex_match(vu, std::regex(nom + " : [2-5][0-9]"));
}

std::vector<std::string> lignesDuPanneau(const EcranVirtuel& e) {
    std::vector<std::string> lignes;
    lignes.reserve(EcranVirtuel::lignes);
    for (int y = 0; y < EcranVirtuel::lignes; ++y) {
        lignes.push_back(e.ligne(y));
    }
    while (!lignes.empty() && lignes.back().empty()) {
        lignes.pop_back();
    }
    return lignes;
}

std::string enTexte(const std::vector<std::string>& lignes) {
    std::string t;
    for (const std::string& l : lignes) {
        t += "|" + l + "\n";
    }
    return t;
}

// Every row the pane shows, from the top to its last written one, is the end of `attendues`,
// in order: the pane scrolled the rest away.
::testing::AssertionResult finDe(const std::vector<Rangee>& attendues, const EcranVirtuel& e) {
    const std::vector<std::string> vues = lignesDuPanneau(e);
    std::size_t j = attendues.size();
    for (std::size_t i = vues.size(); i > 0; --i) {
        const std::string& vue = vues[i - 1];
        if (vue.empty() && j > 0 && attendues[j - 1].videPeutSuivre) {
            continue;
        }
        if (j == 0 || !montre(vue, attendues[j - 1])) {
            return ::testing::AssertionFailure()
                   << "rangée " << i - 1 << " : « " << vue << " », attendu « "
                   << (j == 0 ? std::string("rien") : attendues[j - 1].texte) << " »\n"
                   << enTexte(vues);
        }
        --j;
    }
    return ::testing::AssertionSuccess();
}

// The rows from `y` on are `attendues`, the last of them the last row written.
::testing::AssertionResult depuis(int y, const std::vector<Rangee>& attendues,
                                  const EcranVirtuel& e) {
    const std::vector<std::string> vues = lignesDuPanneau(e);
    const std::vector<std::string> suite(
        vues.begin() + std::min<std::ptrdiff_t>(y, static_cast<std::ptrdiff_t>(vues.size())),
        vues.end());
    std::size_t j = 0;
    for (std::size_t i = 0; i < suite.size(); ++i) {
        if (suite[i].empty() && j > 0 && attendues[j - 1].videPeutSuivre) {
            continue;
        }
        if (j == attendues.size() || !montre(suite[i], attendues[j])) {
            return ::testing::AssertionFailure()
                   << "rangée " << y + static_cast<int>(i) << " : « " << suite[i]
                   << " », attendu « "
                   << (j == attendues.size() ? std::string("rien") : attendues[j].texte) << " »\n"
                   << enTexte(vues);
        }
        ++j;
    }
    if (j != attendues.size()) {
        return ::testing::AssertionFailure() << "manque « " << attendues[j].texte << " »\n"
                                             << enTexte(vues);
    }
    return ::testing::AssertionSuccess();
}

// The last row written is the bare prompt, the one before it `libelle`.
bool attendAu(const EcranVirtuel& e, const std::string& libelle) {
    const std::vector<std::string> vues = lignesDuPanneau(e);
    return vues.size() >= 2 && vues.back() == ">" && vues[vues.size() - 2] == libelle;
}

// The program in the pane started with its option, by a script that execs it.
struct LanceurEnLignes {
    LanceurEnLignes() : script("/tmp/orvo-lecteur-" + std::to_string(::getpid()) + ".sh") {
        std::ofstream(script) << "#!/bin/sh\nexec " << cite(ORVO_BINAIRE) << " --lecteur-ecran\n";
        ::chmod(script.c_str(), 0700);
    }
    ~LanceurEnLignes() { std::remove(script.c_str()); }
    LanceurEnLignes(const LanceurEnLignes&) = delete;
    LanceurEnLignes& operator=(const LanceurEnLignes&) = delete;

    std::string script;
};

TEST(LecteurEcranDansTmux, LePanneauMontreLaTranscriptionEtLHistoireArriveDUnCoup) {
    const std::vector<std::string> lignes = transcription();
    // The transcript up to the prompt after the end of turn: title, story, breed, main menu,
    // the end of turn's changes.
    const std::size_t titre = indiceDe(lignes, "> 1");
    const std::size_t race = indiceDe(lignes, "Choix :", titre);
    const std::size_t finDeTour = indiceDe(lignes, "Choix :", indiceDe(lignes, "> 9"));
    ASSERT_LT(race, lignes.size()) << "la transcription n'a pas de choix de la race";
    ASSERT_LT(finDeTour, lignes.size()) << "la transcription n'a pas de fin de tour";
    std::vector<std::string> histoire(lignes.begin() + static_cast<std::ptrdiff_t>(titre) + 1,
                                      lignes.begin() + static_cast<std::ptrdiff_t>(race) + 1);
    histoire.emplace_back("> ");
    std::vector<std::string> jusquAuTour(
        lignes.begin(), lignes.begin() + static_cast<std::ptrdiff_t>(finDeTour) + 1);
    jusquAuTour.emplace_back("> ");

    const LanceurEnLignes lanceur;
    const Tmux t(lanceur.script);
    t.attendreEcran([](const EcranVirtuel& e) { return attendAu(e, "Choix :"); });
    t.taper("1");

    // The first sight of the story holds all of it, the breeds and their prompt too: nothing
    // typed out letter by letter.
    const auto limite = std::chrono::steady_clock::now() + 10s;
    std::unique_ptr<EcranVirtuel> e = t.ecran();
    int echo = ligneDe(*e, "> 1");
    while (echo < 0 || echo + 1 >= EcranVirtuel::lignes || e->ligne(echo + 1).empty()) {
        ASSERT_LT(std::chrono::steady_clock::now(), limite) << "pas d'histoire :\n" << e->texte();
        std::this_thread::sleep_for(5ms);
        e = t.ecran();
        echo = ligneDe(*e, "> 1");
    }
    EXPECT_TRUE(depuis(echo + 1, rangeesDe(histoire), *e));
    EXPECT_EQ(t.curseurX(), 2);
    EXPECT_EQ(t.curseurY(), static_cast<int>(lignesDuPanneau(*e).size()) - 1);

    t.taper("1");
    t.attendreEcran([](const EcranVirtuel& s) {
        const std::vector<std::string> vues = lignesDuPanneau(s);
        // The message asks for Enter itself: it is the cue.
        return !vues.empty() && vues.back() == "Taper entrer pour continuer";
    });
    t.taper("");
    t.attendreEcran([](const EcranVirtuel& s) {
        return attendAu(s, "Choix :") && ligneDe(s, "0 - Quitter la partie") >= 0;
    });
    t.taper("9");
    e = t.attendreEcran([](const EcranVirtuel& s) {
        const std::vector<std::string> vues = lignesDuPanneau(s);
        return attendAu(s, "Choix :") && vues.size() >= 3 &&
               vues[vues.size() - 3] == "Nourriture : 1 sur 50";
    });
    // The pane is full: what it shows is the transcript's tail, the prompt on its last row and
    // the cursor after "> ".
    EXPECT_EQ(lignesDuPanneau(*e).size(), static_cast<std::size_t>(EcranVirtuel::lignes));
    EXPECT_TRUE(finDe(rangeesDe(jusquAuTour), *e));
    EXPECT_EQ(t.curseurX(), 2);
    EXPECT_EQ(t.curseurY(), EcranVirtuel::lignes - 1);
}

// Every way out at the title's prompt leaves the shell a fresh line: what the program wrote
// last ends on its own.
struct FinEnLignes {
    const char* nom;
    const char* touche;  // a key sent, or nullptr
    const char* ligne;   // a line typed, or nullptr
    int statut;
    std::vector<std::string> avantFin;  // the rows above the shell's "FIN", the last one last
};

std::ostream& operator<<(std::ostream& os, const FinEnLignes& f) { return os << f.nom; }

class SortieEnLignes : public ::testing::TestWithParam<FinEnLignes> {};

TEST_P(SortieEnLignes, LaissentUneLigneNeuve) {
    const FinEnLignes& cas = GetParam();
    const LanceurEnLignes lanceur;
    const Tmux t(lanceur.script);
    t.attendreEcran([](const EcranVirtuel& e) { return attendAu(e, "Choix :"); });
    if (cas.touche != nullptr) {
        t.touche(cas.touche);
    }
    if (cas.ligne != nullptr) {
        t.taper(cas.ligne);
    }
    EXPECT_EQ(t.attendreFin(3s), cas.statut);
    const std::unique_ptr<EcranVirtuel> e = t.ecran();
    const std::vector<std::string> vues = lignesDuPanneau(*e);
    const int fin = ligneDeFin(*e);
    ASSERT_GE(fin, static_cast<int>(cas.avantFin.size())) << enTexte(vues);
    for (std::size_t k = 0; k < cas.avantFin.size(); ++k) {
        EXPECT_EQ(e->ligne(fin - static_cast<int>(cas.avantFin.size() - k)), cas.avantFin[k])
            << enTexte(vues);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Issues, SortieEnLignes,
    ::testing::Values(FinEnLignes{"Quitter", nullptr, "2", 0, {"Choix :", "> 2"}},
                      FinEnLignes{"CtrlC", "C-c", nullptr, 128 + SIGINT, {"Choix :", ">"}},
                      FinEnLignes{
                          "FinDeLEntree",
                          "C-d",
                          nullptr,
                          1,
                          {"Choix :", ">", "L'entrée standard est fermée : la partie s'arrête."}}),
    [](const auto& essai) { return std::string(essai.param.nom); });

}  // namespace
