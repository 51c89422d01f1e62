// The best games: their order (ties included), the ten kept and the one more, the file's text
// read back strictly, a damaged file set aside, the title's choice and the records' screen with
// its charts, on the screen and in the lines mode.
#include "game/records.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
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
    v.reserve(l.size());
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
    EXPECT_EQ(pops(l),
              (std::vector<std::int32_t>{1000, 900, 800, 700, 600, 500, 400, 300, 200, 100}));
    // One better than the tenth takes its place in the table, and the tenth drops out.
    EXPECT_EQ(classerRecord(l, recordDe(partie(450, 50, "2027-01-01 10:00"))), 7U);
    EXPECT_EQ(pops(l),
              (std::vector<std::int32_t>{1000, 900, 800, 700, 600, 500, 450, 400, 300, 200}));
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
        {"une capitale d'une autre race",
         recontrole(remplace(texte, "\"Munchkinois\"", "\"Toygerin\""))},
        {"une fin inconnue", recontrole(remplace(texte, "fin = \"\"", "fin = \"fâchée\""))},
        {"une date mal écrite", recontrole(remplace(texte, "2027-01-02 17:12", "2027-1-2 17:12"))},
        {"une graine trop grande", recontrole(remplace(texte, "4294967295", "4294967296"))},
        {"hors de son ordre",
         recontrole(remplace(texte, "popAtteinte = 417", "popAtteinte = 3000"))},
        {"un nombre de parties faux", recontrole(remplace(texte, "parties = 3", "parties = 2"))},
        {"trop de parties", recontrole(remplace(texte, "parties = 3", "parties = 11"))},
        {"un tour hors de la partie",
         recontrole(remplace(texte, "dernierTour = 64", "dernierTour = 63"))},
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
    explicit Disque(const std::vector<std::string>& lignes = {},
                    sortieConsole sortie = sortieConsole::sequences)
        : s(lignes, sortie) {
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

namespace {

// The title of a run whose folder holds `entrees`, with the lines given, played by the
// dispatcher until they run out.
std::vector<std::string> titres(
    const std::map<std::string, std::optional<std::string>, std::less<>>& entrees,
    const std::vector<std::string>& lignes, bool sansSauvegarde = false) {
    Disque d(lignes);
    d.s.disque.entrees = entrees;
    if (!sansSauvegarde) {
        d.ouvrir();
    }
    etatPartie e;
    e.menu = t.menuList[menuInitial];
    e.jouer = true;
    static_cast<void>(jouerJusquaLaFin([&] { play(e, t); }));
    return d.s.ecrans;
}

// The described choice frame, with one more choice in it: its last row moved one down.
std::vector<std::string> avecLesRecords(const std::string& golden) {
    std::vector<std::string> r = rangees(lireGolden(golden));
    std::size_t bas = 22;
    while (!r[bas].starts_with("        ╙")) {
        ++bas;
    }
    r[bas + 1] = r[bas];
    r[bas] = "        ║ 4 - Les meilleures parties        ║";
    return r;
}

TEST(TitreDesRecords, QuatreNApparaitQuUneFoisUnePartieEnregistree) {
    const std::string fichier = texteRecords(troisParties());
    // None, or a folder not read: the described title, "4" an unknown line.
    for (const bool sans : {false, true}) {
        const std::vector<std::string> e =
            titres(sans ? decltype(Disque::s.disque.entrees){{"records", fichier}}
                        : decltype(Disque::s.disque.entrees){},
                   {"4", "x"}, sans);
        ASSERT_EQ(e.size(), 2U);
        EXPECT_EQ(e[0], lireGolden("titre"));
        EXPECT_EQ(e[1], lireGolden("titre"));
    }
    const std::vector<std::string> e = titres({{"records", fichier}}, {"x"});
    ASSERT_EQ(e.size(), 1U);
    EXPECT_TRUE(rangeesEgales(avecLesRecords("titre"), rangees(e[0])));
    verifierGolden("titre_records", e[0]);
}

TEST(TitreDesRecords, AvecLaPartieGardeeLesDeuxChoixTiennentDansLeCadre) {
    // A game of four turns, killed on its main menu.
    std::string gardee;
    {
        Disque d({"1", "1", "", "9", "1", "1", "", "0", "9", "9", "9"});
        d.ouvrir();
        etatPartie e;
        e.menu = t.menuList[menuInitial];
        e.jouer = true;
        static_cast<void>(jouerJusquaLaFin([&] { play(e, t); }));
        ASSERT_TRUE(d.s.disque.fichier("partie"));
        gardee = *d.s.disque.fichier("partie");
    }
    const std::vector<std::string> e =
        titres({{"partie", gardee}, {"records", texteRecords(troisParties())}}, {"x", "1", "0"});
    ASSERT_EQ(e.size(), 3U);
    EXPECT_TRUE(rangeesEgales(avecLesRecords("titre_partie_gardee"), rangees(e[0])));
    verifierGolden("titre_partie_gardee_records", e[0]);
    // The question before the kept game is given up: the title with that game alone, as it was.
    EXPECT_EQ(e[2], lireGolden("titre_abandon_demande"));
}

TEST(TitreDesRecords, QuatreMeneAuxMeilleuresPartiesEtZeroRevientAuTitre) {
    const std::vector<std::string> e =
        titres({{"records", texteRecords(troisParties())}}, {"4", "2", "9", "0", "x"});
    ASSERT_EQ(e.size(), 5U);
    EXPECT_NE(e[1].find("Les meilleures parties"), std::string::npos);
    EXPECT_NE(e[1].find(" Partie 1 : Donskoi, Donskoier"), std::string::npos) << e[1];
    EXPECT_NE(e[2].find(" Partie 2 : Munchkin, Munchkinois"), std::string::npos) << e[2];
    // A rank with no game is a line like any other: the same screen again.
    EXPECT_EQ(e[3], e[2]);
    EXPECT_EQ(e[4], e[0]);
}

}  // namespace

namespace {

// The records' screen of three games, drawn for the game of rank `choisie`, then again after
// each line given.
struct Ecran : Disque {
    Ecran(std::size_t choisie, const std::vector<std::string>& lignes,
          sortieConsole sortie = sortieConsole::sequences)
        : Disque(lignes, sortie), rang(choisie) {
        s.disque.entrees["records"] = texteRecords(troisParties());
        ouvrir();
        for (std::size_t k = 0; k < lignes.size(); ++k) {
            jouerExactementUne();
        }
    }
    void jouerExactementUne() {
        static_cast<void>(jouerJusquaLaFin([this] { menuRecords(rang, t); }));
    }
    std::size_t rang;
};

// The screen as laid out: the table's frame with its title on its top edge, its head and a row
// for each game; the charts' frame with the chosen game on its top edge, the three names over
// their charts, the axes, the three sentences of figures; the choices; the prompt. The rows of
// bars are the screen's own, checked apart.
std::vector<std::string> maquetteDesRecords(const std::vector<partieRecord>& l, std::size_t choisie,
                                            const std::vector<std::string>& vues) {
    Maquette m;
    m.cadre(1, 1, 117, 13, glyphesSimples);
    m.texte(47, 1, " Les meilleures parties ");
    m.texte(9, 2, enteteDuTableau(blancInsecable));
    for (std::size_t k = 0; k < l.size(); ++k) {
        m.texte(9, 3 + static_cast<int>(k), ligneDuTableau(k + 1, l[k], blancInsecable));
    }
    m.cadre(1, 14, 117, 27, glyphesSimples);
    const bilanPartie& b = l[choisie - 1].partie;
    m.texte(3, 14,
            " Partie " + std::to_string(choisie) + " : " + b.civil + ", " + b.ville + ", du tour " +
                std::to_string(b.premierTour) + " au tour " + std::to_string(b.dernierTour) + ", " +
                finEnMots(b.fin) + " ");
    const std::vector<std::string> noms = {"Population", "Or", "Bonheur"};
    std::string axe;
    for (std::size_t c = 0; c < pointsParCourbe; ++c) {
        axe += "─";
    }
    for (int s = 0; s < 3; ++s) {
        m.texte(3 + 38 * s, 15, noms[static_cast<std::size_t>(s)]);
        m.texte(3 + 38 * s, 23, axe);
        m.texte(3, 24 + s, chiffresDeLaCourbe(l[choisie - 1], static_cast<std::size_t>(s)));
    }
    m.texte(2, 28, "1 à 3 - Les courbes de la partie de ce rang");
    m.texte(62, 28, "0 - Retour à l'écran titre");
    m.texte(0, 29, "Choix :");
    m.texte(0, 30, ">");
    std::vector<std::string> r = rangees(m.rendu());
    for (std::size_t y = 16; y < 23; ++y) {
        r[y] = vues[y];
    }
    return r;
}

// The glyphs of one column of a chart, top to bottom, as its height in half rows: blanks above,
// one ▄ at most, then █ to the axis.
int hauteurDeLaColonne(const EcranVirtuel& e, int x) {
    int h = 0;
    bool plein = false;
    for (int y = 16; y < 23; ++y) {
        const std::string g = e.caractere(x, y);
        if (g == "█") {
            h += 2;
            plein = true;
        } else if (g == "▄" && !plein) {
            h += 1;
            plein = true;
        } else {
            EXPECT_TRUE(g == " " && !plein) << "colonne " << x << ", rangée " << y << " : " << g;
        }
    }
    return h;
}

TEST(EcranDesRecords, LeTableauEtLesCourbesDeLaPartieChoisie) {
    const std::vector<partieRecord> l = troisParties();
    Ecran e(1, {"3", "x"});
    ASSERT_EQ(e.s.ecrans.size(), 2U);
    for (const std::size_t rang : {std::size_t{1}, std::size_t{3}}) {
        const std::vector<std::string> vues = rangees(e.s.ecrans[rang == 1 ? 0 : 1]);
        EXPECT_TRUE(rangeesEgales(maquetteDesRecords(l, rang, vues), vues)) << rang;
    }
    verifierGolden("records_partie1", e.s.ecrans[0]);
    verifierGolden("records_partie3", e.s.ecrans[1]);

    // The charts of the third game (30 turns over 36 columns): the population only grows, up to
    // a full column on its last turn; the gold is at its lowest, nothing, on turn 3, and the
    // happiness falls to nothing on the last; each in its colour, the chosen row in yellow.
    const EcranVirtuel& v = e.s.ecran;
    int avant = 0;
    for (int c = 0; c < 36; ++c) {
        const int h = hauteurDeLaColonne(v, 3 + c);
        EXPECT_GE(h, avant) << c;
        EXPECT_GT(h, 0) << c;
        avant = h;
        hauteurDeLaColonne(v, 41 + c);
        hauteurDeLaColonne(v, 79 + c);
    }
    EXPECT_EQ(avant, 14);
    // Turn 3 of 30 over 36 columns: columns 3 and 4.
    EXPECT_EQ(hauteurDeLaColonne(v, 41 + 3), 0);
    EXPECT_EQ(hauteurDeLaColonne(v, 41 + 35), 14);
    EXPECT_EQ(hauteurDeLaColonne(v, 79 + 35), 0);
    EXPECT_EQ(hauteurDeLaColonne(v, 79), 14);
    EXPECT_EQ(v.couleurTexte(3 + 35, 16), LightGreen);
    EXPECT_EQ(v.couleurTexte(41 + 35, 16), Yellow);
    EXPECT_EQ(v.couleurTexte(79, 16), LightCyan);
    EXPECT_EQ(v.couleurTexte(3 + 35, 23), White);
    EXPECT_EQ(v.couleurTexte(12, 5), Yellow);  // the third game's row
    EXPECT_EQ(v.couleurTexte(12, 3), White);
}

// Told in lines: the head and each game's row as one line each, the charts by their figures.
TEST(EcranDesRecords, EnLignesLeTableauParRangeesEtLesCourbesParLeursChiffres) {
    Ecran e(1, {"3", "x"}, sortieConsole::lignes);
    std::string dit = e.s.sortie;
    for (std::size_t i = dit.find("\u00A0"); i != std::string::npos; i = dit.find("\u00A0")) {
        dit.replace(i, 2, " ");
    }
    const std::vector<partieRecord> l = troisParties();
    std::string attendu = "Les meilleures parties\n" + enteteDuTableau() + "\n";
    for (std::size_t k = 0; k < l.size(); ++k) {
        attendu += ligneDuTableau(k + 1, l[k]) + "\n";
    }
    attendu +=
        "Partie 1 : Donskoi, Donskoier, du tour 1 au tour 283, morte de dépression\n"
        "Population\nOr\nBonheur\n"
        "Population : au plus bas 9 au tour 1, au plus haut 2327 au tour 283.\n"
        "Or : au plus bas moins 5 au tour 3, au plus haut 383 au tour 283.\n"
        "Bonheur : au plus bas 0 au tour 283, au plus haut 100 au tour 1.\n";
    EXPECT_NE(dit.find(attendu), std::string::npos) << dit;
    // Another game chosen: only what changed, its name and its figures.
    EXPECT_NE(dit.find("> 3\n"
                       "Partie 3 : Main Coon, MainCooner, du tour 1 au tour 30, abandonnée\n"
                       "Population : au plus bas 2 au tour 1, au plus haut 41 au tour 30.\n"
                       "Or : au plus bas moins 5 au tour 3, au plus haut 130 au tour 30.\n"
                       "Bonheur : au plus bas 0 au tour 30, au plus haut 97 au tour 1.\n"
                       "Choix :\n> "),
              std::string::npos)
        << dit;
}

}  // namespace
