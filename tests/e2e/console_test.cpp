// The real program on consoles that are no terminal: plain text on a pipe, the end of the
// input, overlong lines, and inputs and outputs that fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "processus.h"

namespace {

std::size_t occurrences(const std::string& texte, const std::string& motif) {
    std::size_t n = 0;
    for (std::size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + 1)) {
        ++n;
    }
    return n;
}

// The title, as it reads on a pipe: its texts in order, each on its line, the frames' glyphs
// run into the text that follows them.
const std::vector<std::string> titreEnTexte = {
    "Bienvenue dans Orvonia 0 ! Un jeu qui se passe dans un univers irréel. \n",
    "En Bref : \n",
    "Vous vous réveillez dans la forêt, près d'une rivière.\n",
    std::string("Alors que vous ne vous savez plus qui vous êtes, vous entendez des cris. ") +
        "Vous voyez votre reflet dans la rivière,\n",
    "vous êtes un chat !  Et les ennemis qui attaque les villages voisins sont des chiens !\n",
    std::string("Choisissez votre civilisation de chat et combattez ces chiens tout en ") +
        "prenant soin de votre civilisation.\n",
    "1 - Débuter une nouvelle partie\n",
    "2 - Quitter\n",
    "Choix :\n",
    "> ",
};

TEST(SansTerminal, LeTitreSortEnTexteSimpleEtDeuxQuitteAvecLeStatutZero) {
    Lancement l;
    l.debut = "2\n";
    const Resultat r = lancer(l);
    ASSERT_EQ(r.statut, 0) << r.rapport();
    EXPECT_EQ(r.erreurs, "");
    EXPECT_EQ(r.sortie.find('\x1b'), std::string::npos) << "une séquence d'échappement";
    std::size_t p = 0;
    for (const std::string& texte : titreEnTexte) {
        const std::size_t trouve = r.sortie.find(texte, p);
        ASSERT_NE(trouve, std::string::npos) << "« " << texte << " » manque, ou pas dans l'ordre";
        p = trouve + texte.size();
    }
    // Quitting leaves the prompt and ends the line; nothing comes after.
    EXPECT_EQ(r.sortie.substr(p), "\n");
    // The banner comes first: eight lines of one length, before the first frame.
    std::istringstream flux(r.sortie);
    std::string ligne;
    for (int k = 1; k <= 8; ++k) {
        ASSERT_TRUE(std::getline(flux, ligne));
        EXPECT_EQ(ligne.find_first_not_of("$/|\\_ "), std::string::npos) << ligne;
    }
    ASSERT_TRUE(std::getline(flux, ligne));
    EXPECT_EQ(ligne.rfind("┌─", 0), 0U) << ligne;
}

// Lines the title answers, and what comes of them.
struct Saisie {
    const char* nom;
    std::string entree;
    int statut;
    std::size_t titres;  // how many times the title is drawn
    const char* erreurs;
};

std::ostream& operator<<(std::ostream& os, const Saisie& s) { return os << s.nom; }

class SaisieAuTitre : public ::testing::TestWithParam<Saisie> {};

TEST_P(SaisieAuTitre, FinitCommeAttendu) {
    const Saisie& s = GetParam();
    Lancement l;
    l.debut = s.entree;
    const Resultat r = lancer(l);
    EXPECT_EQ(r.statut, s.statut) << r.rapport();
    EXPECT_EQ(r.erreurs, s.erreurs);
    EXPECT_EQ(occurrences(r.sortie, "2 - Quitter\n"), s.titres);
    EXPECT_FALSE(r.tue) << r.rapport();
    RecordProperty("secondes", std::to_string(r.secondes));
}

INSTANTIATE_TEST_SUITE_P(
    SansTerminal, SaisieAuTitre,
    ::testing::Values(Saisie{"Deux", "2\n", 0, 1, ""},
                      Saisie{"DeuxEnFinDeLigneWindows", "2\r\n", 0, 1, ""},
                      Saisie{"DeuxSansFinDeLigne", "2", 0, 1, ""},
                      Saisie{"PresqueDeuxPuisDeux", "\n 2\n2 \n02\n2\r\r\n2\n", 0, 6, ""},
                      Saisie{"EntreeVide", "", 1, 1, phraseEntreeFermee},
                      Saisie{"LignesInconnuesPuisFin", "3\n0\n", 1, 3, phraseEntreeFermee}),
    [](const ::testing::TestParamInfo<Saisie>& cas) { return std::string(cas.param.nom); });

// The input fails or ends at once: the program says so and stops, without looping.
struct EntreeQuiManque {
    const char* nom;
    Entree entree;
    const char* erreurs;
};

std::ostream& operator<<(std::ostream& os, const EntreeQuiManque& e) { return os << e.nom; }

class EntreeAbsente : public ::testing::TestWithParam<EntreeQuiManque> {};

TEST_P(EntreeAbsente, TermineAvecLeStatutUnEtSaPhrase) {
    Lancement l;
    l.entree = GetParam().entree;
    const Resultat r = lancer(l);
    EXPECT_FALSE(r.tue) << r.rapport();
    EXPECT_EQ(r.statut, 1) << r.rapport();
    EXPECT_EQ(r.erreurs, GetParam().erreurs);
    RecordProperty("secondes", std::to_string(r.secondes));
    // The title was drawn once, before the read that failed.
    EXPECT_EQ(occurrences(r.sortie, "2 - Quitter\n"), 1U);
}

INSTANTIATE_TEST_SUITE_P(
    SansTerminal, EntreeAbsente,
    ::testing::Values(EntreeQuiManque{"DevNull", Entree::devNull, phraseEntreeFermee},
                      EntreeQuiManque{"Repertoire", Entree::repertoire, phraseLectureImpossible},
                      EntreeQuiManque{"OuverteEnEcriture", Entree::ecritureSeule,
                                      phraseLectureImpossible},
                      EntreeQuiManque{"Fermee", Entree::fermee, phraseLectureImpossible}),
    [](const ::testing::TestParamInfo<EntreeQuiManque>& cas) {
        return std::string(cas.param.nom);
    });

// The output refuses the bytes while the input stays open: only the failed write can end
// the program, and it must, at once and with status 1.
struct SortieQuiEchoue {
    const char* nom;
    Sortie sortie;
};

std::ostream& operator<<(std::ostream& os, const SortieQuiEchoue& s) { return os << s.nom; }

class SortieImpossible : public ::testing::TestWithParam<SortieQuiEchoue> {};

TEST_P(SortieImpossible, TermineAvecLeStatutUnEtSaPhrase) {
    Lancement l;
    l.entree = Entree::tubeOuvert;
    l.sortie = GetParam().sortie;
    const Resultat r = lancer(l);
    EXPECT_FALSE(r.tue) << r.rapport();
    EXPECT_EQ(r.statut, 1) << r.rapport();
    EXPECT_EQ(r.erreurs, phraseEcritureImpossible);
    RecordProperty("secondes", std::to_string(r.secondes));
}

INSTANTIATE_TEST_SUITE_P(SansTerminal, SortieImpossible,
                         ::testing::Values(SortieQuiEchoue{"DevFull", Sortie::devFull},
                                           SortieQuiEchoue{"TubeSansLecteur",
                                                           Sortie::tubeSansLecteur},
                                           SortieQuiEchoue{"Fermee", Sortie::fermee}),
                         [](const ::testing::TestParamInfo<SortieQuiEchoue>& cas) {
                             return std::string(cas.param.nom);
                         });

// The reader goes away in the middle of the typed story: the next character cannot be
// written, and the program stops there instead of typing on.
TEST(SansTerminal, UnLecteurQuiPartPendantLHistoireArreteLeProgramme) {
    Lancement l;
    l.entree = Entree::tubeOuvert;
    l.dialogue = {{"2 - Quitter\nChoix :\n> ", "1"}};
    l.fermerSortieQuand = "Vous avez";
    const Resultat r = lancer(l);
    EXPECT_FALSE(r.tue) << r.rapport();
    EXPECT_EQ(r.statut, 1) << r.rapport();
    EXPECT_EQ(r.erreurs, phraseEcritureImpossible);
    // It stopped after the reader left, by itself: it was not killed at the time limit.
    EXPECT_GE(r.secondesApresFermeture, 0) << r.rapport();
    RecordProperty("secondesApresFermeture", std::to_string(r.secondesApresFermeture));
}

// 100 MB in one line: the program keeps 4096 bytes of it, reads the rest away without
// holding it, and carries on with what follows.
constexpr std::size_t centMega = std::size_t{100} * 1024 * 1024;

struct LigneGeante {
    const char* nom;
    std::string suite;
    int statut;
    const char* erreurs;
};

std::ostream& operator<<(std::ostream& os, const LigneGeante& g) { return os << g.nom; }

class LigneTropLongue : public ::testing::TestWithParam<LigneGeante> {};

TEST_P(LigneTropLongue, EstLueEnTempsEtEnMemoireBornes) {
    Lancement l;
    l.octetsSansFinDeLigne = centMega;
    l.suite = GetParam().suite;
    l.delai = std::chrono::seconds(30);
    const Resultat r = lancer(l);
    ASSERT_FALSE(r.tue) << r.rapport();
    EXPECT_EQ(r.statut, GetParam().statut) << r.rapport();
    EXPECT_EQ(r.erreurs, GetParam().erreurs);
    // The long line matched no option: the title came a second time.
    EXPECT_EQ(occurrences(r.sortie, "2 - Quitter\n"), 2U);
    // Against what the same program takes to read a short line (far more under the
    // sanitizers, and growing with the code): the 100 MB are never held.
    Lancement court;
    court.suite = GetParam().suite;
    const Resultat temoin = lancer(court);
    EXPECT_LT(r.rssMaxKo, temoin.rssMaxKo + 50L * 1024L) << r.rapport();
    RecordProperty("secondes", std::to_string(r.secondes));
    RecordProperty("rssMaxKo", std::to_string(r.rssMaxKo));
}

INSTANTIATE_TEST_SUITE_P(SansTerminal, LigneTropLongue,
                         ::testing::Values(LigneGeante{"SansFinDeLigne", "", 1, phraseEntreeFermee},
                                           LigneGeante{"PuisDeux", "\n2\n", 0, ""}),
                         [](const ::testing::TestParamInfo<LigneGeante>& cas) {
                             return std::string(cas.param.nom);
                         });

}  // namespace
