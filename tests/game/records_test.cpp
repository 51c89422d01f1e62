// The best games: their order (ties included), the ten kept and the one more, the file's text
// read back strictly, a damaged file set aside, the title's choice and the records' screen with
// its charts, on the screen and in the lines mode.
#include "game/records.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "console/GestionEcran.h"
#include "console/stockage.h"
#include "game/bilan.h"
#include "game/principal.h"
#include "game/sauvegarde.h"
#include "golden.h"
#include "maquette.h"
#include "session.h"

namespace {

const tablesJeu t = construireTables();

// A game of `tours` turns from turn 1 whose population grows to `pop`, its gold dipping to -5
// on turn 3 and its happiness falling from 100 to its last turn.
bilanPartie partie(std::int32_t pop, std::int32_t tours, const std::string& date,
                   std::string civil = "Donskoi", std::string ville = "Donskoier") {
    bilanPartie b;
    b.civil = std::move(civil);
    b.ville = std::move(ville);
    b.graine = 20261222;
    b.premierTour = 1;
    b.dernierTour = tours;
    b.fin = std::string(causeDepression);
    b.popAtteinte = pop;
    b.date = date;
    for (std::int32_t k = 1; k <= tours; ++k) {
        const std::int32_t p = 1 + static_cast<std::int32_t>(std::int64_t{pop - 1} * k / tours);
        b.tours.push_back({k, p, k == 3 ? -5 : 100 + k, 100 - 100 * k / tours});
    }
    return b;
}

std::vector<std::int32_t> pops(const std::vector<partieRecord>& l) {
    std::vector<std::int32_t> v;
    for (const partieRecord& r : l) {
        v.push_back(r.partie.popAtteinte);
    }
    return v;
}

TEST(Records, ClassesParLaPopulationPuisMoinsDeToursPuisLaFinLaPlusAncienne) {
    struct cas {
        const char* quoi;
        bilanPartie a;  // must rank before b, whichever comes first
        bilanPartie b;
    };
    const std::vector<cas> lesCas = {
        {"la population", partie(300, 90, "2027-01-02 10:00"), partie(299, 10, "2026-01-01 10:00")},
        {"à population égale, moins de tours", partie(300, 80, "2027-01-02 10:00"),
         partie(300, 81, "2026-01-01 10:00")},
        {"et à tours égaux, la fin la plus ancienne", partie(300, 80, "2027-01-02 09:59"),
         partie(300, 80, "2027-01-02 10:00")},
    };
    for (const cas& c : lesCas) {
        for (const bool aDAbord : {true, false}) {
            std::vector<partieRecord> l;
            classerRecord(l, recordDe(aDAbord ? c.a : c.b));
            classerRecord(l, recordDe(aDAbord ? c.b : c.a));
            ASSERT_EQ(l.size(), 2U);
            EXPECT_EQ(l[0].partie.date, c.a.date) << c.quoi;
            EXPECT_EQ(l[0].partie.dernierTour, c.a.dernierTour) << c.quoi;
        }
    }
    // Alike in all three: the one recorded first stays ahead.
    std::vector<partieRecord> l;
    classerRecord(l, recordDe(partie(300, 80, "2027-01-02 10:00", "Toyger", "Toygerin")));
    EXPECT_EQ(classerRecord(l, recordDe(partie(300, 80, "2027-01-02 10:00"))), 2U);
    EXPECT_EQ(l[0].partie.civil, "Toyger");
}

TEST(Records, DixGardesEtUneDePlus) {
    std::vector<partieRecord> l;
    for (std::int32_t k = 1; k <= 10; ++k) {
        EXPECT_EQ(classerRecord(l, recordDe(partie(100 * k, 50, "2027-01-01 10:00"))), 1U);
    }
    ASSERT_EQ(l.size(), recordsGardes);
    // Smaller than the tenth, or tied with it and later: it does not enter.
    EXPECT_EQ(classerRecord(l, recordDe(partie(99, 50, "2027-01-01 10:00"))), 0U);
    EXPECT_EQ(classerRecord(l, recordDe(partie(100, 50, "2027-01-01 10:01"))), 0U);
    EXPECT_EQ(pops(l), (std::vector<std::int32_t>{1000, 900, 800, 700, 600, 500, 400, 300, 200,
                                                  100}));
    // One better than the tenth takes its place in the table, and the tenth drops out.
    EXPECT_EQ(classerRecord(l, recordDe(partie(450, 50, "2027-01-01 10:00"))), 7U);
    EXPECT_EQ(pops(l), (std::vector<std::int32_t>{1000, 900, 800, 700, 600, 500, 450, 400, 300,
                                                  200}));
}

TEST(Records, UneLonguePartieEstEchantillonneeMaisGardeSesExtremes) {
    const partieRecord r = recordDe(partie(2000, 1000, "2027-01-01 10:00"));
    ASSERT_EQ(r.partie.tours.size(), pointsParCourbe);
    EXPECT_EQ(r.partie.tours.back().tour, 1000);  // the last column is the last turn
    EXPECT_EQ(r.partie.tours.front().tour, 1000 / static_cast<std::int32_t>(pointsParCourbe));
    // The dip of turn 3 falls between two samples, and stays the game's lowest gold.
    EXPECT_EQ(r.extremes[serieOr], (extremesSerie{-5, 3, 1100, 1000}));
    EXPECT_EQ(r.extremes[seriePop], (extremesSerie{2, 1, 2000, 1000}));
    EXPECT_EQ(r.extremes[serieBonheur], (extremesSerie{0, 1000, 100, 1}));
    // A short one is kept whole.
    EXPECT_EQ(recordDe(partie(50, 20, "2027-01-01 10:00")).partie.tours.size(), 20U);
}

std::vector<partieRecord> troisParties() {
    std::vector<partieRecord> l;
    classerRecord(l, recordDe(partie(2327, 283, "2027-01-03 21:40")));
    bilanPartie abandon = partie(41, 30, "2027-01-04 08:05", "Main Coon", "MainCooner");
    abandon.fin.clear();
    abandon.graine = 4294967295U;
    classerRecord(l, recordDe(abandon));
    bilanPartie dette = partie(417, 64, "2027-01-02 17:12", "Munchkin", "Munchkinois");
    dette.fin = std::string(causeDette);
    classerRecord(l, recordDe(dette));
    return l;
}

// The text with its check line made anew, so that only the change is refused.
std::string recontrole(const std::string& texte) {
    const std::string corps = texte.substr(0, texte.rfind(std::string(nomControle)));
    return corps + ligneControle(corps);
}

std::string remplace(std::string texte, const std::string& de, const std::string& par) {
    const std::size_t i = texte.find(de);
    EXPECT_NE(i, std::string::npos) << de;
    return i == std::string::npos ? texte : texte.replace(i, de.size(), par);
}

TEST(Records, LeTexteSeRelitEtRienDAutre) {
    const std::vector<partieRecord> l = troisParties();
    const std::string texte = texteRecords(l);
    std::vector<partieRecord> lu;
    ASSERT_TRUE(lireTexteRecords(texte, lu));
    ASSERT_EQ(lu.size(), 3U);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(texteRecords({lu[k]}), texteRecords({l[k]}));
    }
    EXPECT_TRUE(texte.starts_with("Orvonia 0, meilleures parties, version 1\nparties = 3\n"));

    const std::vector<std::pair<const char*, std::string>> abimes = {
        {"coupé", texte.substr(0, texte.size() / 2)},
        {"un octet changé", remplace(texte, "2327", "2328")},
        {"une version à venir", recontrole(remplace(texte, "version 1", "version 2"))},
        {"une race inconnue", recontrole(remplace(texte, "\"Munchkin\"", "\"Siamois\""))},
        {"une capitale d'une autre race", recontrole(remplace(texte, "\"Munchkinois\"", "\"Toygerin\""))},
        {"une fin inconnue", recontrole(remplace(texte, "fin = \"\"", "fin = \"fâchée\""))},
        {"une date mal écrite", recontrole(remplace(texte, "2027-01-02 17:12", "2027-1-2 17:12"))},
        {"une graine trop grande", recontrole(remplace(texte, "4294967295", "4294967296"))},
        {"hors de son ordre", recontrole(remplace(texte, "popAtteinte = 417", "popAtteinte = 3000"))},
        {"un nombre de parties faux", recontrole(remplace(texte, "parties = 3", "parties = 2"))},
        {"trop de parties", recontrole(remplace(texte, "parties = 3", "parties = 11"))},
        {"un tour hors de la partie", recontrole(remplace(texte, "dernierTour = 64", "dernierTour = 63"))},
        {"une valeur hors de ses extrêmes",
         recontrole(remplace(texte, "popExtremes = 2 1 41 30", "popExtremes = 3 1 41 30"))},
        {"un zéro devant", recontrole(remplace(texte, "premierTour = 1", "premierTour = 01"))},
    };
    for (const auto& [quoi, abime] : abimes) {
        std::vector<partieRecord> garde = l;
        EXPECT_FALSE(lireTexteRecords(abime, garde)) << quoi;
        EXPECT_EQ(garde.size(), 3U) << quoi;  // untouched
    }
}

// A session with its storage open, as the program's is after start-up.
struct Disque {
    explicit Disque(const std::vector<std::string>& lignes = {}) : s(lignes) {
        recommencerPartieGardee();
        couleurTexte(White);
    }
    ~Disque() { recommencerPartieGardee(); }
    Disque(const Disque&) = delete;
    Disque& operator=(const Disque&) = delete;
    void ouvrir() { ouvrirStockage(true); }
    Session s;
};

TEST(Records, EnregistresDansLeDossierEtRelusAuLancementSuivant) {
    std::string fichier;
    {
        Disque d;
        d.ouvrir();
        for (const partieRecord& r : troisParties()) {
            enregistrerRecord(r.partie);
        }
        ASSERT_TRUE(d.s.disque.fichier("records"));
        fichier = *d.s.disque.fichier("records");
        EXPECT_FALSE(d.s.disque.entrees.contains("records.nouveau"));
    }
    Disque d;
    d.s.disque.entrees["records"] = fichier;
    d.ouvrir();
    EXPECT_EQ(pops(lesRecords()), (std::vector<std::int32_t>{2327, 417, 41}));
    EXPECT_TRUE(avisDesRecords().empty());
}

TEST(Records, RienSansSauvegardeNiQuandUnAutreJoue) {
    for (const etatStockage e : {etatStockage::sans, etatStockage::ailleurs}) {
        Disque d;
        d.s.disque.entrees["records"] = texteRecords(troisParties());
        d.s.disque.ouverture = e;
        if (e != etatStockage::sans) {
            d.ouvrir();
        }
        EXPECT_TRUE(lesRecords().empty());
        enregistrerRecord(partie(50, 20, "2027-01-01 10:00"));
        EXPECT_EQ(d.s.disque.ecritures, 0);
        EXPECT_EQ(d.s.disque.fichier("records"), texteRecords(troisParties()));
    }
}

TEST(Records, UnFichierAbimeEstMisDeCoteJamaisCruEtLeSuivantLeRemplace) {
    struct cas {
        const char* quoi;
        std::optional<std::string> entree;  // nothing: a link, a folder...
        bool deCoteImpossible;
    };
    const std::string abime = texteRecords(troisParties()).substr(0, 300);
    for (const cas& c : std::vector<cas>{{"coupé", abime, false},
                                         {"pas un fichier", std::nullopt, false},
                                         {"impossible à déplacer", abime, true}}) {
        Disque d;
        d.s.disque.entrees["records"] = c.entree;
        d.s.disque.entrees["records.illisible"] = "d'une autre fois";
        d.s.disque.deCoteImpossible = c.deCoteImpossible;
        d.ouvrir();
        EXPECT_TRUE(lesRecords().empty()) << c.quoi;
        ASSERT_EQ(avisDesRecords().size(), 2U) << c.quoi;
        if (c.deCoteImpossible) {
            EXPECT_EQ(avisDesRecords()[0].texte,
                      "Les meilleures parties ne sont pas gardées : impossible de mettre de côté");
            EXPECT_EQ(avisDesRecords()[1].chemin, "/données/orvo/records");
            // Never written over.
            enregistrerRecord(partie(50, 20, "2027-01-01 10:00"));
            EXPECT_EQ(d.s.disque.entrees["records"], c.entree) << c.quoi;
            EXPECT_EQ(d.s.disque.ecritures, 0) << c.quoi;
            continue;
        }
        EXPECT_EQ(avisDesRecords()[0].texte,
                  "Les meilleures parties, illisibles, sont mises de côté sous le nom");
        EXPECT_EQ(avisDesRecords()[1].chemin, "/données/orvo/records.illisible.2");
        EXPECT_EQ(d.s.disque.entrees["records.illisible.2"], c.entree) << c.quoi;
        EXPECT_EQ(d.s.disque.fichier("records.illisible"), "d'une autre fois") << c.quoi;
        enregistrerRecord(partie(50, 20, "2027-01-01 10:00"));
        std::vector<partieRecord> lu;
        ASSERT_TRUE(d.s.disque.fichier("records")) << c.quoi;
        ASSERT_TRUE(lireTexteRecords(*d.s.disque.fichier("records"), lu)) << c.quoi;
        EXPECT_EQ(pops(lu), (std::vector<std::int32_t>{50})) << c.quoi;
        EXPECT_TRUE(avisDesRecords().empty()) << c.quoi;
    }
}

}  // namespace
