// `orvo --records`, the real program: the best games' table on standard output from the data
// folder's records file, which it never writes; a damaged one refused in a sentence with status
// 1; no table at all without saves (status 2).
#include "game/records.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "dossierDeTest.h"
#include "game/bilan.h"
#include "game/principal.h"
#include "processus.h"

namespace {

// Two games, as the records keep them.
std::vector<partieRecord> deuxParties() {
    // The lesser game is filed first: k = 1 is a Bengal game of 40 turns and population 100, k = 2
    // a Toyger game of 80 turns and population 200. The test that reads the table expects Toyger
    // at rank 1, so classerRecord has to put the later arrival ahead.
    std::vector<partieRecord> l;
    for (std::int32_t k = 1; k <= 2; ++k) {
        bilanPartie b;
        b.civil = k == 1 ? "Bengal" : "Toyger";
        b.ville = k == 1 ? "Bengalois" : "Toygerin";
        b.graine = 7U * static_cast<std::uint32_t>(k);
        b.premierTour = 1;
        b.dernierTour = 40 * k;
        // The second game keeps an empty fin, which the table shows as "abandonnée".
        b.fin = k == 1 ? std::string(causeTravailleurs) : std::string();
        b.popAtteinte = 100 * k;
        b.date = "2027-01-0" + std::to_string(k) + " 12:00";
        // One entry per turn, with no gap from 1 to dernierTour: 40 entries for the first game, 80
        // for the second, whose last one is {80, 81, 100, 20}.
        for (std::int32_t t = 1; t <= b.dernierTour; ++t) {
            b.tours.push_back({t, 1 + t, 100, 100 - t});
        }
        classerRecord(l, recordDe(b));
    }
    return l;
}

// Creates the parent folders first, because the tests call this before the program has run on
// their folder. The stream is a temporary, closed at the end of its statement, so the bytes are in
// the file before the program is launched.
void ecrireFichier(const std::filesystem::path& p, const std::string& octets) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << octets;
}

// Binary mode keeps the bytes exact for the comparisons with what was written. A file that can't
// be opened gives an empty string, not an error.
std::string lireFichier(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Runs the program on the test's own folder. Passing `arguments` replaces the default "--records",
// so a caller that adds an option must repeat it.
Resultat records(const Dossier& d, std::vector<std::string> arguments = {"--records"},
                 std::vector<std::string> environnement = {}) {
    Lancement l;
    l.arguments = std::move(arguments);
    // The input ends at once, so a run that tried to wait for the player would meet the end of
    // input instead.
    l.entree = Entree::devNull;
    l.environnement = d.environnement();
    // The caller's variables are added after the folder's own, which stay in the list.
    l.environnement.insert(l.environnement.end(), environnement.begin(), environnement.end());
    return lancer(l);
}

TEST(Records, LeTableauDesMeilleuresPartiesSansRienEcrire) {
    Dossier d;
    const std::vector<partieRecord> l = deuxParties();
    const std::string fichier = texteRecords(l);
    ecrireFichier(d.orvo() / "records", fichier);
    const Resultat r = records(d);
    // Checked first and fatal: after a timeout the output may be cut short, and the comparisons
    // below would only add noise.
    ASSERT_FALSE(r.tue) << r.rapport();
    EXPECT_EQ(r.statut, 0) << r.rapport();
    // Built with the game's own header and row functions, so this comparison covers the path, the
    // order and the assembly, but would follow a change in the row format.
    std::string attendu = "Les meilleures parties d'Orvonia 0 (" + (d.orvo() / "records").string() +
                          ")\n\n" + enteteDuTableau() + "\n";
    for (std::size_t k = 0; k < l.size(); ++k) {
        // Ranks shown to the player start at 1, while the vector starts at 0.
        attendu += ligneDuTableau(k + 1, l[k]) + "\n";
    }
    EXPECT_EQ(r.sortie, attendu);
    // Written out by hand to pin the row format itself: rank 1, population 200, 80 turns, and the
    // empty fin told in words.
    EXPECT_NE(r.sortie.find("   1  Toyger     Toygerin            200      80  abandonnée"),
              std::string::npos);
    EXPECT_EQ(r.erreurs, "");
    EXPECT_EQ(lireFichier(d.orvo() / "records"), fichier);
}

TEST(Records, AucunePartieEnregistree) {
    Dossier d;
    // Nothing was written in the folder: having no records is a normal answer, on standard output
    // with status 0.
    const Resultat r = records(d);
    EXPECT_EQ(r.statut, 0) << r.rapport();
    EXPECT_EQ(r.sortie, "Aucune partie enregistrée : chaque partie finie y prend sa place.\n");
    EXPECT_EQ(r.erreurs, "");
    EXPECT_FALSE(std::filesystem::exists(d.orvo() / "records"));
}

TEST(Records, UnFichierAbimeEstRefuseEtLaisseTelQuel) {
    Dossier d;
    // Keeps the first 200 bytes of a valid file. The full text must stay longer than that, since
    // substr would otherwise return it whole and undamaged.
    const std::string abime = texteRecords(deuxParties()).substr(0, 200);
    ecrireFichier(d.orvo() / "records", abime);
    const Resultat r = records(d);
    EXPECT_EQ(r.statut, 1) << r.rapport();
    EXPECT_EQ(r.sortie, "");
    EXPECT_EQ(r.erreurs, "orvo : le fichier des meilleures parties est illisible : " +
                             (d.orvo() / "records").string() +
                             " ; la prochaine partie le mettra de côté.\n");
    EXPECT_EQ(lireFichier(d.orvo() / "records"), abime);
    // The sentence promises the setting aside for the next game, so this run must not have renamed
    // the file yet.
    EXPECT_FALSE(std::filesystem::exists(d.orvo() / "records.illisible"));
}

TEST(Records, SansSauvegardeIlNYAPasDeTableau) {
    Dossier d;
    // A valid file is in place, so the refusals below come from the ban on saves and not from a
    // missing table.
    ecrireFichier(d.orvo() / "records", texteRecords(deuxParties()));
    const Resultat option = records(d, {"--sans-sauvegarde", "--records"});
    EXPECT_EQ(option.statut, 2);
    EXPECT_EQ(option.sortie, "");
    EXPECT_EQ(option.erreurs,
              "orvo : « --records » lit les meilleures parties, que « --sans-sauvegarde » "
              "interdit de lire ; essayez « orvo --help ».\n");
    // The same ban through the environment: the sentence must name the variable instead of the
    // option.
    const Resultat env = records(d, {"--records"}, {"ORVO_SANS_SAUVEGARDE=1"});
    EXPECT_EQ(env.statut, 2);
    EXPECT_EQ(env.erreurs,
              "orvo : « --records » lit les meilleures parties, que ORVO_SANS_SAUVEGARDE=1 "
              "interdit de lire ; essayez « orvo --help ».\n");
    // And with an argument it does not know, that refusal.
    const Resultat inconnu = records(d, {"--records", "--x"});
    EXPECT_EQ(inconnu.statut, 2);
    EXPECT_EQ(inconnu.erreurs, "orvo : argument inconnu « --x » ; essayez « orvo --help ».\n");
}

}  // namespace
