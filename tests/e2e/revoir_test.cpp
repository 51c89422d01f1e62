// The real program's chronicles: a finished game leaves one in the data folder's chroniques/,
// private to the player; `--revoir` plays it again, Enter by Enter or stopped by "0", writing
// nothing; a file that is no chronicle, or one edited, is refused with a French sentence and
// status 2.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dossierDeTest.h"
#include "processus.h"

namespace {

// A file that can't be opened reads as an empty string, so a missing chronicle shows up as a
// failed text search.
std::string lire(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Lists every entry of the folder, whatever its name, so a stray file would also change the count
// the tests check. The order is the one the file system gives: rely on it only when there is a
// single entry.
std::vector<std::filesystem::path> chroniques(const Dossier& d) {
    std::vector<std::filesystem::path> c;
    // directory_iterator throws on a missing folder; with this check, no folder simply means no
    // chronicle.
    if (std::filesystem::exists(d.orvo() / "chroniques")) {
        for (const auto& e : std::filesystem::directory_iterator(d.orvo() / "chroniques")) {
            c.push_back(e.path());
        }
    }
    return c;
}

// A Toyger game of two turns given up, then the title's "2".
std::filesystem::path unePartie(const Dossier& d) {
    // The first six lines are the game: "1", "2" and a bare Enter to begin, two "9" that lead from
    // turn 1 to turn 3, then "0" to give up. The last "2" answers the title, so the program ends
    // with status 0.
    Lancement l;
    l.arguments = {"--graine", "4242"};
    l.debut = "1\n2\n\n9\n9\n0\n2\n";
    l.environnement = d.environnement();
    const Resultat r = lancer(l);
    EXPECT_EQ(r.statut, 0) << r.rapport();
    const std::vector<std::filesystem::path> c = chroniques(d);
    // EXPECT and not ASSERT, because the fatal form can't be used in a function that returns a
    // value. With no chronicle the caller gets an empty path, which it must check before going on.
    EXPECT_EQ(c.size(), 1U);
    return c.empty() ? std::filesystem::path() : c.front();
}

// The input is a pipe, closed once `entree` is written: an empty string means end of input at
// once. The run shares the folder of `d`, so anything it wrote there would be seen by the tests.
Resultat revoir(const Dossier& d, const std::vector<std::string>& arguments,
                const std::string& entree) {
    Lancement l;
    l.arguments = arguments;
    l.debut = entree;
    l.environnement = d.environnement();
    return lancer(l);
}

TEST(Chroniques, UnePartieFinieLaisseSaChroniquePriveeAuJoueur) {
    Dossier d;
    const std::filesystem::path c = unePartie(d);
    ASSERT_FALSE(c.empty());
    EXPECT_TRUE(c.filename().string().ends_with("_Toyger.txt")) << c;
    struct stat s {};
    // Fatal, because a failed stat would leave no mode worth comparing.
    ASSERT_EQ(::stat((d.orvo() / "chroniques").c_str(), &s), 0);
    // The mask drops the file type bits and keeps the permissions: the owner may enter and list
    // the folder, nobody else.
    EXPECT_EQ(s.st_mode & 0777, 0700U);
    ASSERT_EQ(::stat(c.c_str(), &s), 0);
    EXPECT_EQ(s.st_mode & 0777, 0600U);
    const std::string texte = lire(c);
    // Turn 3 follows from the two "9" typed after starting on turn 1. The five lines are searched
    // as one block, so their order counts too.
    EXPECT_NE(texte.find("Civilisation : Toyger\nCapitale : Toygerin\nGraine : 4242\n"
                         "Tours : du tour 1 au tour 3\nFin : partie abandonnée\n"),
              std::string::npos)
        << texte;
    // The typed lines follow the seed, in order, a bare Enter being written as "↵".
    EXPECT_NE(texte.find("graine = 4242\n> 1\n> 2\n↵\n> 9\n> 9\n> 0\n"), std::string::npos)
        << texte;
}

TEST(Chroniques, RevoirRejoueLaPartieSansRienEcrire) {
    Dossier d;
    const std::filesystem::path c = unePartie(d);
    ASSERT_FALSE(c.empty());
    // Enter for each of its six lines, and one more after the last screen.
    const Resultat r = revoir(d, {"--revoir", c.string()}, "\n\n\n\n\n\n\n");
    EXPECT_EQ(r.statut, 0) << r.rapport();
    EXPECT_EQ(r.erreurs, "");
    EXPECT_NE(r.sortie.find("Vous ressemblez à un mini Tigre"), std::string::npos);
    // The last turn of the game was reached, so the replay went through both "9" and not just the
    // opening.
    EXPECT_NE(r.sortie.find("Tour : 3"), std::string::npos) << r.sortie;
    // The one chronicle is that of unePartie; a second would mean that the replay was recorded as
    // a game.
    EXPECT_EQ(chroniques(d).size(), 1U) << "revoir a écrit une chronique";
    EXPECT_FALSE(std::filesystem::exists(d.partie())) << "revoir a écrit une partie gardée";

    // "0" ends it at once, on the title; and it plays without the data folder too.
    const Resultat zero = revoir(d, {"--sans-sauvegarde", "--revoir", c.string()}, "0\n");
    EXPECT_EQ(zero.statut, 0) << zero.rapport();
    // This text belongs to the replayed game, as the full replay above shows; its absence tells
    // that "0" stopped before it.
    EXPECT_EQ(zero.sortie.find("Vous ressemblez à un mini Tigre"), std::string::npos);
}

TEST(Chroniques, RevoirRefuseCeQuiNeSeRejouePas) {
    Dossier d;
    const std::filesystem::path c = unePartie(d);
    ASSERT_FALSE(c.empty());
    std::string modifiee = lire(c);
    // Turns the first end of turn into a "1". The length stays the same and the line still looks
    // like a typed one, so only a check of the content can notice it. If no "> 9" were found,
    // replace would throw.
    modifiee.replace(modifiee.find("> 9"), 3, "> 1");
    const std::filesystem::path faux = d.chemin / "modifiee.txt";
    std::ofstream(faux, std::ios::binary) << modifiee;
    const std::filesystem::path texte = d.chemin / "texte.txt";
    std::ofstream(texte, std::ios::binary) << "Bonjour\n";
    // Only the start of each sentence is kept here; the ending, common to all the cases, is
    // checked in the loop.
    struct cas {
        std::vector<std::string> arguments;
        std::string debutErreur;
    };
    // The cases go from the arguments to the content: no file named, a missing one, a directory
    // (refused on reading, not on opening), a plain text, an edited chronicle. The last two use
    // the valid chronicle, so only the extra arguments can be at fault.
    const std::vector<cas> refus = {
        {{"--revoir"}, "orvo : « --revoir » attend le fichier d'une chronique"},
        {{"--revoir", (d.chemin / "absente.txt").string()}, "orvo : impossible d'ouvrir"},
        {{"--revoir", d.chemin.string()}, "orvo : impossible de lire la chronique"},
        {{"--revoir", texte.string()},
         "orvo : « " + texte.string() +
             " » ne peut être revue : ce fichier n'est pas une chronique d'Orvonia 0"},
        {{"--revoir", faux.string()},
         "orvo : « " + faux.string() + " » ne peut être revue : la chronique a été modifiée"},
        {{"--revoir", c.string(), "--graine", "3"}, "orvo : « --revoir » rejoue la partie"},
        {{"--revoir", c.string(), "--revoir", c.string()}, "orvo : une seule chronique à la fois"},
    };
    for (const cas& k : refus) {
        // No input is given, so the refusal has to come from the arguments and the file alone.
        const Resultat r = revoir(d, k.arguments, "");
        EXPECT_EQ(r.statut, 2) << r.rapport();
        EXPECT_TRUE(r.erreurs.starts_with(k.debutErreur)) << r.erreurs;
        EXPECT_TRUE(r.erreurs.ends_with(" ; essayez « orvo --help ».\n")) << r.erreurs;
        // A refusal comes before any screen: nothing may reach standard output.
        EXPECT_EQ(r.sortie, "");
    }
}

}  // namespace
