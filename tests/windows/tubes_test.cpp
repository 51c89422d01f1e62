// The Windows build on pipes, under wine: fed the same lines as the Linux build, with the same
// draws, it writes the same bytes, ends with the same status and says the same sentence.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <future>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "fichiers.h"
#include "processus.h"
#include "tmux.h"
#include "wine.h"

namespace {

// Every line end made CR LF (a line already ended so stays as it is).
std::string avecCrLf(const std::string& lignes) {
    std::string r;
    for (const char c : lignes) {
        if (c == '\n' && (r.empty() || r.back() != '\r')) {
            r += '\r';
        }
        r += c;
    }
    return r;
}

// Where two outputs part, for a failure that does not print megabytes.
std::string ecart(const std::string& a, const std::string& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) {
        ++i;
    }
    const std::size_t debut = i < 40 ? 0 : i - 40;
    return "les sorties diffèrent à l'octet " + std::to_string(i) + " (Windows " +
           std::to_string(a.size()) + " octets, Linux " + std::to_string(b.size()) +
           ")\nWindows : " + a.substr(debut, 120) + "\nLinux   : " + b.substr(debut, 120);
}

void memesOctets(const Execution& windows, const Execution& linux, const std::string& quoi) {
    SCOPED_TRACE(quoi);
    EXPECT_FALSE(linux.sortie.empty());
    EXPECT_EQ(windows.statut, linux.statut);
    EXPECT_TRUE(windows.sortie == linux.sortie) << ecart(windows.sortie, linux.sortie);
    EXPECT_EQ(windows.erreurs, linux.erreurs);
}

struct Partie {
    std::string nom;
    std::future<Execution> linux;
    std::future<Execution> windows;
    std::future<Execution> windowsCrLf;
    // Told in the lines of the screen-reader mode.
    std::future<Execution> linuxEnLignes;
    std::future<Execution> windowsEnLignes;
};

// The games of the corpus, with one fixed seed: battles, defeats, debts, long lines, the end
// of input. Lines ended by CR LF, as Windows tools write them, give the same game; so does
// the screen-reader mode, told in lines.
TEST(TubesSousWine, LesPartiesDuCorpusDonnentLesMemesOctetsQueSousLinux) {
    const std::string windows = "wine " + cite(programmeWindows("ORVO_WINDOWS_GRAINE_FIXE"));
    const std::string linux = cite(ORVO_GRAINE_FIXE_LINUX);
    std::vector<Partie> parties;
    for (const auto& f : std::filesystem::directory_iterator(
             std::filesystem::path(ORVO_DOSSIER_TESTS) / "corpus")) {
        const std::string lignes = lireFichier(f.path());
        Partie p;
        p.nom = f.path().filename().string();
        p.linux = std::async(std::launch::async, executer, linux, lignes);
        p.windows = std::async(std::launch::async, executer, windows, lignes);
        p.windowsCrLf = std::async(std::launch::async, executer, windows, avecCrLf(lignes));
        p.linuxEnLignes =
            std::async(std::launch::async, executer, linux + " --lecteur-ecran", lignes);
        p.windowsEnLignes =
            std::async(std::launch::async, executer, windows + " --lecteur-ecran", lignes);
        parties.push_back(std::move(p));
    }
    ASSERT_GE(parties.size(), 10U);
    int finsDEntree = 0;
    for (Partie& p : parties) {
        const Execution l = p.linux.get();
        memesOctets(p.windows.get(), l, p.nom);
        memesOctets(p.windowsCrLf.get(), l, p.nom + " (CR LF)");
        const Execution enLignes = p.linuxEnLignes.get();
        EXPECT_EQ(enLignes.sortie.find('\x1b'), std::string::npos) << p.nom;
        memesOctets(p.windowsEnLignes.get(), enLignes, p.nom + " (en lignes)");
        finsDEntree += l.statut == 1 && l.erreurs == phraseEntreeFermee ? 1 : 0;
    }
    // Most games stop at the end of their lines, the way out most likely to differ.
    EXPECT_GE(finsDEntree, 5);
}

// A seed given on the command line: the corpus's battles drawn from it, the same bytes as
// under Linux and not those of the fixed seed; and the real programs, pauses slept, give the
// same game of the same seed.
TEST(TubesSousWine, UneGraineDonneeDonneLaMemePartieQueSousLinux) {
    const std::string windows = "wine " + cite(programmeWindows("ORVO_WINDOWS_GRAINE_FIXE"));
    const std::string linux = cite(ORVO_GRAINE_FIXE_LINUX);
    const std::filesystem::path corpus = std::filesystem::path(ORVO_DOSSIER_TESTS) / "corpus";
    const std::string reelWindows =
        "wine " + cite(programmeWindows("ORVO_WINDOWS_EXE")) + " --sans-sauvegarde";
    const std::string reelLinux = cite(ORVO_BINAIRE) + " --sans-sauvegarde";
    const std::string bataille = lireFichier(corpus / "bataille");
    auto reelW =
        std::async(std::launch::async, executer, reelWindows + " --graine 31337", bataille);
    auto reelL = std::async(std::launch::async, executer, reelLinux + " --graine 31337", bataille);
    for (const char* nom : {"bataille", "victoire"}) {
        const std::string lignes = lireFichier(corpus / nom);
        for (const char* options : {" --graine 31337", " --lecteur-ecran --graine=31337"}) {
            auto w = std::async(std::launch::async, executer, windows + options, lignes);
            const Execution l = executer(linux + options, lignes);
            memesOctets(w.get(), l, std::string(nom) + options);
            EXPECT_NE(l.sortie.find("Chance de victoire : "), std::string::npos) << nom;
            const std::string sansGraine =
                std::string(options).find("lecteur") != std::string::npos ? " --lecteur-ecran" : "";
            EXPECT_NE(executer(linux + sansGraine, lignes).sortie, l.sortie) << nom << options;
        }
    }
    memesOctets(reelW.get(), reelL.get(), "orvo --graine 31337");
}

struct Entree {
    const char* nom;
    std::string lignes;
    int statut;
    const char* erreurs;
};

std::ostream& operator<<(std::ostream& os, const Entree& e) { return os << e.nom; }

class FinDEntreeSousWine : public ::testing::TestWithParam<Entree> {};

// The real orvo.exe: the end of input at the title, after lines it does not know, after a
// line longer than the cap; a last line without its line end still counts.
TEST_P(FinDEntreeSousWine, CommeSousLinux) {
    const Entree& cas = GetParam();
    const Execution w = executer("wine " + cite(programmeWindows("ORVO_WINDOWS_EXE")), cas.lignes);
    const Execution l = executer(cite(ORVO_BINAIRE), cas.lignes);
    EXPECT_EQ(w.statut, cas.statut);
    EXPECT_EQ(w.erreurs, cas.erreurs);
    EXPECT_NE(w.sortie.find("2 - Quitter\nChoix :\n> "), std::string::npos) << w.sortie;
    memesOctets(w, l, cas.nom);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, FinDEntreeSousWine,
    ::testing::Values(Entree{"rien", "", 1, phraseEntreeFermee},
                      Entree{"lignesInconnues", "3\n\n22\n", 1, phraseEntreeFermee},
                      Entree{"ligneTropLongue", std::string(5000, '2') + "\n", 1,
                             phraseEntreeFermee},
                      Entree{"quitterSansFinDeLigne", "x\n2", 0, ""},
                      Entree{"quitterEnCrLf", "x\r\n2\r\n", 0, ""}),
    [](const ::testing::TestParamInfo<Entree>& i) { return std::string(i.param.nom); });

}  // namespace
