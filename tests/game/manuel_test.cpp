// The figures of the French manual page against the rules themselves: every table the page
// marks "chiffres" is read from doc/orvo.fr.6, and each of its figures is what the game's own
// rules do when they run (an order that takes from the stocks, an end of turn, a research
// that completes, a recruit, a combat with its dice at their ends). A row the test does not
// know, or a row it expects and does not find, fails too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "des.h"
#include "etatTest.h"
#include "fichiers.h"
#include "game/aide.h"
#include "game/batiments.h"
#include "game/combat.h"
#include "game/construction.h"
#include "game/principal.h"
#include "game/recherches.h"
#include "game/recrutement.h"
#include "game/taxes.h"
#include "session.h"

namespace {

using ligne = std::vector<std::string>;

// A cell as the page shows it: the page's escapes for guillemets, unbreakable blanks and
// minus signs turned into their characters.
std::string enClair(std::string cellule) {
    // The order matters little, since none of the replacement texts contains a backslash that
    // could form another escape. The minus matters most to the tests: a cell written "\-5" has to
    // become "-5" before it is read as a number.
    const std::pair<std::string_view, std::string_view> echappements[] = {
        {"\\(Fo", "«"}, {"\\(Fc", "»"}, {"\\ ", " "}, {"\\-", "-"}, {"\\&", ""}};
    for (const auto& [code, texte] : echappements) {
        // The search resumes after the text just put in, so a replacement is not scanned again.
        // For "\&", which becomes nothing, it resumes at the same place: "a\&\&b" turns into
        // "a\&b", then "ab".
        for (std::size_t i = cellule.find(code); i != std::string::npos;
             i = cellule.find(code, i + texte.size())) {
            cellule.replace(i, code.size(), texte);
        }
    }
    return cellule;
}

// Each table marked ".\" chiffres : NAME" before its .TS: its rows, the header first, each
// row split at the table's separator "|"; rules and requests left out.
std::map<std::string, std::vector<ligne>> lireTableaux() {
    // The page is found from the tests' folder given at build time, so the working directory of
    // the run does not matter.
    const std::filesystem::path page =
        std::filesystem::path(ORVO_DOSSIER_TESTS) / ".." / "doc" / "orvo.fr.6";
    std::istringstream texte(lireFichier(page));
    std::map<std::string, std::vector<ligne>> tableaux;
    // The mark is a roff comment, so it stays out of the rendered page while tying a table to a
    // test. Removing or respelling it on the page makes `lignes` report the table as missing.
    constexpr std::string_view marque = ".\\\" chiffres : ";
    std::string nom;
    // The reader follows the parts of a tbl table in order: outside, the options line, the format
    // lines, then the data. A ".TS" with no mark before it leaves the state at `dehors`, so the
    // rows of that table are skipped.
    enum { dehors, options, format, donnees } ou = dehors;
    for (std::string l; std::getline(texte, l);) {
        if (ou == dehors) {
            if (l.starts_with(marque)) {
                nom = l.substr(marque.size());
                EXPECT_FALSE(tableaux.contains(nom)) << "deux tableaux " << nom;
                // The entry is made as soon as the mark is seen, even if no row follows. `lignes`
                // treats an entry without rows like a missing table.
                tableaux[nom];
            } else if (l == ".TS" && !nom.empty()) {
                ou = options;
            }
        } else if (l == ".TE") {
            // The name is cleared with the table, so a later table without its own mark cannot add
            // its rows to this one.
            ou = dehors;
            nom.clear();
        } else if (ou == options) {
            // The options line must name "|" as the separator because the data rows are split at
            // that character below. Another separator would leave each row as a single cell.
            EXPECT_EQ(l, "tab(|);") << "tableau " << nom;
            ou = format;
        } else if (ou == format) {
            // In tbl the last format line ends with a full stop, so the line after it is the first
            // one of data. A format over several lines stays in this state until then.
            ou = l.ends_with('.') ? donnees : format;
        } else if (!l.starts_with('.') && l != "_" && l != "=") {
            ligne cellules;
            std::istringstream champs(l);
            // An empty cell between two separators is kept, but an empty one at the end of a row
            // is not produced: "a|b|" gives two cells. The width check in `lignes` then reports
            // the row.
            for (std::string c; std::getline(champs, c, '|');) {
                cellules.push_back(enClair(c));
            }
            tableaux[nom].push_back(cellules);
        }
    }
    return tableaux;
}

const std::map<std::string, std::vector<ligne>>& tableaux() {
    // The page is parsed once, at the first call, and shared by the tests that follow. A failure
    // raised while parsing is therefore reported under the test that happened to ask first.
    static const auto lus = lireTableaux();
    return lus;
}

// The rows of a table under the header it must have.
std::vector<ligne> lignes(const std::string& nom, const ligne& entete) {
    const auto t = tableaux().find(nom);
    if (t == tableaux().end() || t->second.empty()) {
        // The failure is recorded here because the caller receives no rows: a loop over an empty
        // list would otherwise check nothing and pass.
        ADD_FAILURE() << "la page n'a pas de tableau « " << nom << " »";
        return {};
    }
    EXPECT_EQ(t->second.front(), entete) << "tableau " << nom;
    // Only the data rows are returned, without the header, so callers that compare a row count
    // count the data alone.
    std::vector<ligne> rangs(t->second.begin() + 1, t->second.end());
    for (const ligne& r : rangs) {
        EXPECT_EQ(r.size(), entete.size()) << "tableau " << nom << ", ligne " << r.front();
    }
    return rangs;
}

std::int32_t entier(const std::string& c) {
    // `lu` receives how many characters the conversion used. A cell such as "12 or" would convert
    // to 12 without complaint, and comparing `lu` with the whole length is what reports it. A cell
    // with no number at its start throws instead.
    std::size_t lu = 0;
    const int v = std::stoi(c, &lu);
    EXPECT_EQ(lu, c.size()) << "« " << c << " » n'est pas un nombre";
    return v;
}

// "a à b", or one number for both ends.
std::pair<std::int32_t, std::int32_t> bornes(const std::string& c) {
    const std::size_t a = c.find(" à ");
    if (a == std::string::npos) {
        return {entier(c), entier(c)};
    }
    // The width of " à " is taken from the text itself because "à" is more than one byte in UTF-8.
    // For "50 à 90" the halves are "50" and "90", which gives {50, 90}.
    return {entier(c.substr(0, a)), entier(c.substr(a + std::string_view(" à ").size()))};
}

// "1/10".
std::pair<std::int32_t, std::int32_t> fraction(const std::string& c) {
    const std::size_t barre = c.find('/');
    EXPECT_NE(barre, std::string::npos) << "« " << c << " » n'est pas une fraction";
    // Without a slash the test has already failed, and `barre + 1` wraps round to 0, so both
    // halves read the whole cell. With "1/10" the result is {1, 10}.
    return {entier(c.substr(0, barre)), entier(c.substr(barre + 1))};
}

// The rows of a table keyed by their first cell: every row known, every key found.
void chaqueLigne(const std::vector<ligne>& rangs,
                 const std::map<std::string, std::function<void(const ligne&)>>& verifs) {
    // The keys met so far serve two checks: a second insertion of the same key reveals a
    // duplicated row, and a key absent at the end reveals a row the page lacks.
    std::set<std::string> vues;
    for (const ligne& r : rangs) {
        const auto v = verifs.find(r.front());
        if (v == verifs.end()) {
            ADD_FAILURE() << "ligne inconnue : « " << r.front() << " »";
            // An unknown row does not stop the walk, so one run reports the problems of the whole
            // table.
            continue;
        }
        EXPECT_TRUE(vues.insert(r.front()).second) << "deux lignes « " << r.front() << " »";
        SCOPED_TRACE(r.front());
        // The checks run inside a function of their own, so a failed ASSERT in one leaves only
        // that function and the next rows are still checked. The trace above adds the row's name
        // to its messages.
        v->second(r);
    }
    for (const auto& [cle, verif] : verifs) {
        EXPECT_TRUE(vues.contains(cle)) << "la page ne dit pas « " << cle << " »";
    }
}

using niveau = std::int32_t etatPartie::*;

// The keys are the names as the page's tables write them, accents included. The values are
// pointers to members, so a test can set the level of whichever building a row names with
// `e.*(...)`.
const std::map<std::string, niveau> niveauxDesBatiments = {
    {"Ferme", &etatPartie::ferme},       {"Mine", &etatPartie::mine},
    {"Carrière", &etatPartie::carriere}, {"Caserne", &etatPartie::caserne},
    {"Etable", &etatPartie::etable},     {"Marché", &etatPartie::marche},
    {"Parc", &etatPartie::parc},         {"Bibliothèque", &etatPartie::bibliotheque},
};

// Shared ground for the figure tests: each starts from a state made by `partie` or `calme`,
// changes the few fields its rule depends on, plays one end of turn with `apresUnTour` and
// compares the two states with a cell. gtest builds a new fixture for each test, so nothing
// carries over from one to the next.
class Manuel : public ::testing::Test {
protected:
    // A new game on the main menu: happiness and gold as it starts, no building.
    etatPartie partie() { return partieDonskoi(s, t, menuPrincipal); }

    // The end of turn, its defeats only counted: the figures are read whatever they bring.
    etatPartie apresUnTour(etatPartie e, std::vector<std::string>* causes = nullptr) {
        // The state is received by value, so the caller's own copy keeps its values from before
        // the turn. Tests rely on this to subtract "before" from "after" and to play several turns
        // from the same start.
        finDeTour(e, t, [&](const std::string& cause) {
            if (causes != nullptr) {
                causes->push_back(cause);
            }
        });
        return e;
    }

    // A game whose happiness neither the tax nor the crowd moves, at `bonheur`.
    etatPartie calme(std::int32_t bonheur) {
        etatPartie e = partie();
        // `tauxNeutre` counts the rates from 1 while the list is indexed from 0, hence the
        // subtraction. The population stays that of a new game, which a test must keep in mind if
        // it changes `pop`.
        fixerTaxe(e, lesTaux[tauxNeutre - 1]);
        e.bonheur = bonheur;
        return e;
    }

    Session s;
    const tablesJeu t = construireTables();
};

TEST_F(Manuel, LaPartieNeuveEstCelleQueLeJeuMet) {
    const etatPartie e = partie();
    const std::map<std::string, std::int32_t> valeurs = {
        {"Tour", e.tour},
        {"Population", e.pop},
        {"Niveau de la civilisation", e.niv},
        {"Or", e.orDispo},
        {"Bonheur", e.bonheur},
        {"Travail par tour", e.workPT},
        {"Points de science", e.ptsScience},
        {"Recrutements pour le tour", e.troupesPT},
        {"Taux de taxe", e.taxeHab},
    };
    std::map<std::string, std::function<void(const ligne&)>> verifs;
    for (const auto& [cle, valeur] : valeurs) {
        // The value is copied into the check, which runs later, from `chaqueLigne`, once this loop
        // is over.
        verifs[cle] = [v = valeur](const ligne& r) { EXPECT_EQ(entier(r[1]), v); };
    }
    verifs["Bois, pierre, charbon (chacun tiré au hasard)"] = [&](const ligne& r) {
        for (const bool haut : {false, true}) {
            etatPartie n;
            // The dice must be fixed before `nouvellePartie`, which draws the stocks. With the
            // dice low the three stocks must equal the first bound of the cell, with the dice high
            // the second, so a cell "a à b" is checked at both of its ends.
            const Des des(auBout(haut));
            nouvellePartie(n, t);
            const std::int32_t attendu = haut ? bornes(r[1]).second : bornes(r[1]).first;
            EXPECT_EQ(n.bois, attendu);
            EXPECT_EQ(n.pierre, attendu);
            EXPECT_EQ(n.charbon, attendu);
        }
    };
    chaqueLigne(lignes("depart", {"Valeur", "Au départ"}), verifs);
}

TEST_F(Manuel, LesReglesDeLaFinDuTourSontCellesQuElleFait) {
    const std::map<std::string, std::function<void(const ligne&)>> verifs = {
        {"Entretien par niveau de bâtiment, en or",
         [&](const ligne& r) {
             etatPartie e = partie();
             e.bibliotheque = 2;
             // The figure is the difference between three levels and two, not the upkeep of one
             // state, so anything else counted in `taxePT` cancels out and one level's cost
             // remains.
             const std::int32_t deux = apresUnTour(e).taxePT;
             e.bibliotheque = 3;
             EXPECT_EQ(apresUnTour(e).taxePT - deux, entier(r[1]));
         }},
        {"Habitants en plus par niveau de bâtiment",
         [&](const ligne& r) {
             etatPartie e = partie();
             e.bibliotheque = 2;
             EXPECT_EQ(apresUnTour(e).pop - e.pop, 2 * entier(r[1]));
         }},
        {"Nourriture en plus, sans ferme ni étable",
         [&](const ligne& r) {
             const etatPartie e = partie();
             EXPECT_EQ(apresUnTour(e).food - e.food, entier(r[1]));
         }},
        {"Travail de base",
         [&](const ligne& r) {
             // 45 of happiness, in the band that gives no work, and no quarry nor mine.
             EXPECT_EQ(apresUnTour(calme(45)).workPT, entier(r[1]));
         }},
        {"Nourriture par point de recrutement",
         [&](const ligne& r) {
             etatPartie e = partie();
             e.ferme = 1;
             // With a farm at 1, a stock of 398 has to end the turn at exactly 400. That is
             // checked first, because the expected recruiting points are the stock after the turn
             // divided by the cell.
             e.food = 398;
             const etatPartie apres = apresUnTour(e);
             EXPECT_EQ(apres.food, 400);
             EXPECT_EQ(apres.ptsRecrut, apres.food / entier(r[1]));
         }},
        {"Habitants par point de bonheur perdu",
         [&](const ligne& r) {
             // Three sizes of crowd show that the loss is proportional. For 100 points the
             // happiness goes from 50 to -50, so this check also requires that the end of turn
             // does not stop the value at 0.
             for (const std::int32_t points : {1, 10, 100}) {
                 etatPartie e = calme(50);
                 e.pop = points * entier(r[1]);
                 EXPECT_EQ(e.bonheur - apresUnTour(e).bonheur, points) << e.pop << " habitants";
             }
         }},
        {"Bonheur au plus",
         [&](const ligne& r) {
             etatPartie e = partie();
             // The park is at its top level so that a single turn lifts the starting happiness to
             // the ceiling. If it fell short, the value read would be the happiness reached and
             // not the maximum.
             e.parc = 3;
             EXPECT_EQ(apresUnTour(e).bonheur, entier(r[1]));
         }},
        {"Science par niveau gagné, fois ce niveau",
         [&](const ligne& r) {
             etatPartie e = partie();
             e.niv = 3;
             // One point of growth left makes the turn gain a level. The science is multiplied by
             // the level reached, 4, and not by the 3 the turn began with.
             e.croissance = 1;
             const etatPartie apres = apresUnTour(e);
             EXPECT_EQ(apres.niv, 4);
             EXPECT_EQ(apres.ptsScience - e.ptsScience, entier(r[1]) * apres.niv);
         }},
        {"Réserves en plus par niveau de « Plus de ressources ! »",
         [&](const ligne& r) {
             etatPartie e = partie();
             e.ressourcesBonus = 3;
             const etatPartie apres = apresUnTour(e);
             EXPECT_EQ(apres.bois - e.bois, 3 * entier(r[1]));
             EXPECT_EQ(apres.pierre - e.pierre, 3 * entier(r[1]));
             EXPECT_EQ(apres.charbon - e.charbon, 3 * entier(r[1]));
         }},
        {"Bonheur en plus par niveau de « Plus de bonheur »",
         [&](const ligne& r) {
             etatPartie e = calme(50);
             const std::int32_t sans = apresUnTour(e).bonheur;
             // The researches are chosen by their position in `recherches`: index 2 must remain «
             // Plus de bonheur », as index 1 must remain « Plus de ressources ! » in the check
             // below. Reordering that list would make these rows measure something else.
             appliquerRecherche(e, recherches[2].nom);
             EXPECT_EQ(apresUnTour(e).bonheur - sans, entier(r[1]));
         }},
        {"Niveau de « Plus de ressources ! » qui ouvre la ferme 3",
         [&](const ligne& r) {
             etatPartie e = partie();
             std::int32_t niveaux = 0;
             // The bound of 10 ends the loop even if the research never opens the third level of
             // the farm; the comparison then fails against the page instead of hanging the test.
             while (!e.condFermeNiv3 && niveaux < 10) {
                 appliquerRecherche(e, recherches[1].nom);
                 ++niveaux;
             }
             EXPECT_EQ(niveaux, entier(r[1]));
         }},
    };
    chaqueLigne(lignes("regles", {"À chaque fin de tour", "Chiffre"}), verifs);
}

// The table has one row per level and no column for the building, so each row is tried on each
// building. A building given a price of its own would fail here, and the page would then need
// another layout.
TEST_F(Manuel, ChaqueNiveauCouteCeQueLaCommandePrend) {
    const auto rangs = lignes("couts", {"Niveau commandé", "Bois", "Pierre", "Charbon"});
    EXPECT_EQ(rangs.size(), static_cast<std::size_t>(niveauMaxBatiment));
    for (const ligne& r : rangs) {
        for (const batiment& b : batiments) {
            SCOPED_TRACE(std::string(b.nom) + " au niveau " + r[0]);
            etatPartie e = partie();
            e.niv = totalNiveauxMax;
            e.ferme = niveauMaxBatiment;
            e.condFermeNiv3 = true;
            // This must come after the farm is set to its top level: when the building ordered is
            // the farm itself, its level has to be the one just below the row's. For row "2" the
            // building stands at 1 and the order asks for level 2.
            e.*(b.niveau) = entier(r[0]) - 1;
            reglerStocks(e, 100, 100, 100);
            EXPECT_FALSE(commanderBatiment(e, b).has_value());
            // Starting from 100 of each material, what is missing afterwards is the price. The
            // line above makes sure the order went through, since a refusal would leave the stocks
            // whole and show a price of 0.
            EXPECT_EQ(100 - e.bois, entier(r[1]));
            EXPECT_EQ(100 - e.pierre, entier(r[2]));
            EXPECT_EQ(100 - e.charbon, entier(r[3]));
        }
    }
}

TEST_F(Manuel, ChaqueBatimentRapporteCeQueLaFinDuTourDonne) {
    // What a level brings beyond what every level brings: the same levels in the library,
    // which brings nothing in a turn, are the measure.
    using mesure = std::function<std::int32_t(const etatPartie& avant, const etatPartie& apres)>;
    // The flag says how a figure is read. With true, the gain of a state holding the same number
    // of library levels is subtracted; with false, as for the food ceiling and the recruits, the
    // value after the turn is compared as it stands.
    const std::map<std::string, std::pair<mesure, bool>> mesures = {
        {"nourriture", {[](auto& a, auto& b) { return b.food - a.food; }, true}},
        {"plafond de nourriture", {[](auto&, auto& b) { return b.foodMax; }, false}},
        {"bois", {[](auto& a, auto& b) { return b.bois - a.bois; }, true}},
        {"pierre", {[](auto& a, auto& b) { return b.pierre - a.pierre; }, true}},
        {"charbon", {[](auto& a, auto& b) { return b.charbon - a.charbon; }, true}},
        {"travail", {[](auto&, auto& b) { return b.workPT; }, true}},
        {"recrutements", {[](auto&, auto& b) { return b.troupesPT; }, false}},
        {"or", {[](auto& a, auto& b) { return b.orDispo - a.orDispo; }, true}},
        {"bonheur", {[](auto& a, auto& b) { return b.bonheur - a.bonheur; }, true}},
    };
    const auto rangs = lignes("effets", {"Bâtiment", "Par tour, au niveau", "0", "1", "2", "3"});
    std::set<std::string> batimentsVus;
    for (const ligne& r : rangs) {
        SCOPED_TRACE(r[0] + ", " + r[1]);
        const auto b = niveauxDesBatiments.find(r[0]);
        const auto m = mesures.find(r[1]);
        if (b == niveauxDesBatiments.end() || m == mesures.end()) {
            ADD_FAILURE() << "ligne inconnue";
            continue;
        }
        batimentsVus.insert(r[0]);
        const auto& [mesurer, relative] = m->second;
        for (std::int32_t niv = 0; niv <= niveauMaxBatiment; ++niv) {
            // The first two cells name the building and the effect, so the figure for level 0 is
            // in cell 2 and the one for level 3 in cell 5.
            const std::string& cellule = r[2 + static_cast<std::size_t>(niv)];
            etatPartie e = calme(10);
            // One recruit is left from the turn before, so that a "-" cell can be told from a 0:
            // with "-" the turn must leave this 1 untouched, while a figure means the turn sets
            // the value itself.
            e.troupesPT = 1;
            e.*(b->second) = niv;
            std::int32_t vu = mesurer(e, apresUnTour(e));
            if (relative) {
                etatPartie temoin = calme(10);
                temoin.bibliotheque = niv;
                // For a mine at 2 the witness is a library at 2. Both carry the same upkeep and
                // the same new inhabitants, so the subtraction leaves what the mine alone brings.
                vu -= mesurer(temoin, apresUnTour(temoin));
            }
            if (cellule == "-") {
                // Nothing given back: what was left of the turn's recruits stays.
                EXPECT_EQ(vu, e.troupesPT) << "niveau " << niv;
            } else {
                EXPECT_EQ(vu, entier(cellule)) << "niveau " << niv;
            }
        }
    }
    // A building may have several rows, one per effect, so only its presence is required here. The
    // library is left out of this list because it is the measure for the others.
    for (const char* nom : {"Ferme", "Mine", "Carrière", "Caserne", "Etable", "Marché", "Parc"}) {
        EXPECT_TRUE(batimentsVus.contains(nom)) << "la page ne dit pas ce que rapporte " << nom;
    }
}

TEST_F(Manuel, LeTravailEtLaCroissanceSuiventLeTotalDesNiveaux) {
    const auto rangs = lignes("travail", {"Niveaux construits", "Travail", "Croissance"});
    // There is one row more than the highest total because the table starts at 0 levels.
    ASSERT_EQ(rangs.size(), static_cast<std::size_t>(totalNiveauxMax) + 1);
    for (const ligne& r : rangs) {
        const std::int32_t total = entier(r[0]);
        SCOPED_TRACE(std::to_string(total) + " niveaux");
        etatPartie e = partie();
        if (total == 0) {
            // A new game's own construction and growth.
            EXPECT_EQ(e.workMax, entier(r[1]));
            EXPECT_EQ(e.croissance, entier(r[2]));
        }
        std::int32_t reste = total;
        for (const batiment& b : batiments) {
            // The levels are poured into the buildings in list order, each filled to its maximum
            // before the next. With a maximum of 3, a total of 7 gives 3, 3, 1 and then 0 for the
            // rest. Only the sum matters to this table.
            e.*(b.niveau) = std::min(reste, niveauMaxBatiment);
            reste -= e.*(b.niveau);
        }
        // A growth waiting for a new level, which the levels of this row bring.
        e.croissance = -1;
        e.croissanceOK = total - 1;
        const etatPartie apres = apresUnTour(e);
        EXPECT_EQ(apres.workMax, entier(r[1]));
        if (total > 0) {
            ASSERT_GT(apres.croissance, 0);
            // The growth is armed and counted down in the same end of turn.
            EXPECT_EQ(apres.croissance + apres.foodPT + apres.pop, entier(r[2]));
        }
    }
}

TEST_F(Manuel, ChaqueTauxDonneSonOrEtSonBonheur) {
    const auto rangs = lignes("taxes", {"Taux", "Or par habitant et par tour", "Bonheur par tour"});
    EXPECT_EQ(rangs.size(), lesTaux.size());
    for (const ligne& r : rangs) {
        SCOPED_TRACE("taux " + r[0]);
        const taux* choisi = nullptr;
        for (const taux& tx : lesTaux) {
            // The rate is matched by the text of its option, as the player would type it, so the
            // cell is not converted to a number.
            choisi = tx.option == r[0] ? &tx : choisi;
        }
        // An ASSERT is needed here, since `choisi` is dereferenced a few lines below. An unknown
        // rate ends the whole test.
        ASSERT_NE(choisi, nullptr);
        // Seven inhabitants: too few to take any happiness away.
        etatPartie e = partie();
        e.pop = 7;
        e.bonheur = 50;
        fixerTaxe(e, *choisi);
        const etatPartie apres = apresUnTour(e);
        // Seven inhabitants also make the multiplication visible: a cell of 2 must bring 14 gold,
        // which a flat amount of 2 would not match.
        EXPECT_EQ(apres.orPT, entier(r[1]) * e.pop);
        EXPECT_EQ(apres.bonheur - e.bonheur, entier(r[2]));
    }
}

TEST_F(Manuel, LaPopulationRetireLeBonheurQueDitLaPage) {
    for (const ligne& r : lignes("population", {"Population", "Bonheur perdu par tour"})) {
        SCOPED_TRACE(r[0] + " habitants");
        etatPartie e = calme(50);
        // Happiness starts at 50 under the neutral rate, so the fall seen over the turn comes from
        // the crowd alone.
        e.pop = entier(r[0]);
        EXPECT_EQ(e.bonheur - apresUnTour(e).bonheur, entier(r[1]));
    }
}

TEST_F(Manuel, LeBonheurDonneLeTravailQueDitLaPage) {
    // Starting at 101 forces the first band to end at 100. Each band must then end just below the
    // start of the one before, and the check after the loop wants the last to start at 0. Together
    // they leave no gap or overlap from 0 to 100, and they require the rows to go from the highest
    // band down.
    std::int32_t plusBas = 101;
    for (const ligne& r : lignes("bonheur", {"Bonheur", "Travail"})) {
        const auto [de, a] = bornes(r[0]);
        EXPECT_EQ(a, plusBas - 1) << "les bandes se suivent";
        plusBas = de;
        for (const std::int32_t bonheur : {de, a}) {
            SCOPED_TRACE(std::to_string(bonheur) + " de bonheur");
            etatPartie e = partie();
            e.bonheur = bonheur;
            // `workPT_bonheur` holds the share of the work that comes from happiness, so the base
            // work and the buildings do not enter the comparison. Both ends of the band are tried,
            // where a limit shifted by one would show.
            EXPECT_EQ(apresUnTour(e).workPT_bonheur, entier(r[1]));
        }
    }
    EXPECT_EQ(plusBas, 0);
}

TEST_F(Manuel, ChaqueRechercheCouteEtDureCeQueDitLaPage) {
    const auto rangs = lignes("recherches", {"Niveau atteint", "Points de science", "Tours"});
    EXPECT_EQ(rangs.size(), static_cast<std::size_t>(niveauMaxRecherche));
    for (const ligne& r : rangs) {
        for (const recherche& rech : recherches) {
            SCOPED_TRACE(std::string(rech.nom) + " au niveau " + r[0]);
            const std::int32_t vise = entier(r[0]);
            etatPartie e = partie();
            e.bibliotheque = 1;
            e.ptsScience = 100;
            e.*(rech.niveau) = vise - 1;
            // The launch must succeed before the turns are counted, or the loop below would spend
            // its 100 turns waiting for a research that is not running.
            ASSERT_FALSE(lancerRecherche(e, rech).has_value());
            EXPECT_EQ(100 - e.ptsScience, entier(r[1]));
            std::int32_t tours = 0;
            while (e.*(rech.niveau) < vise && tours < 100) {
                // Unlike most tests here, the state is carried from one turn to the next. The
                // count is the number of ends of turn needed to reach the level, and the limit of
                // 100 keeps the loop finite.
                e = apresUnTour(e);
                ++tours;
            }
            EXPECT_EQ(tours, entier(r[2]));
        }
    }
}

TEST_F(Manuel, ChaqueRecrueDemandeCeQueDitLaPage) {
    const std::map<std::string, std::size_t> nomsDesTroupes = {
        {"Chat combattant", 0}, {"Lance croquette", 1}, {"Chavalier", 2}};
    std::map<std::string, std::function<void(const ligne&)>> verifs;
    for (const auto& [nom, indice] : nomsDesTroupes) {
        verifs[nom] = [&, i = indice](const ligne& r) {
            const troupe& tr = troupes[i];
            const auto batimentRequis = niveauxDesBatiments.find(r[1]);
            ASSERT_NE(batimentRequis, niveauxDesBatiments.end());
            // The level just below the one required must be refused and the required level
            // accepted: for a row that says 2, a building at 1 refuses and one at 2 recruits. A
            // requirement too high or too low on the page therefore fails.
            for (const std::int32_t niv : {entier(r[2]) - 1, entier(r[2])}) {
                etatPartie e = partie();
                e.*(batimentRequis->second) = niv;
                // The points, food, recruits and gold are ample, so that the building's level is
                // the only thing that can cause a refusal.
                e.ptsRecrut = 100;
                e.food = 1000;
                e.troupesPT = 5;
                e.orDispo = 1000;
                const etatPartie avant = e;
                const auto refus = recruter(e, tr);
                EXPECT_EQ(refus.has_value(), niv < entier(r[2])) << r[1] << " au niveau " << niv;
                if (!refus) {
                    EXPECT_EQ(avant.ptsRecrut - e.ptsRecrut, entier(r[3]));
                    EXPECT_EQ(avant.food - e.food, entier(r[4]));
                    EXPECT_EQ(avant.troupesPT - e.troupesPT, 1);
                    // The price is read from the state through the troop's own member, because
                    // this table does not give it; the test on prices below compares it with the
                    // page.
                    EXPECT_EQ(avant.orDispo - e.orDispo, avant.*(tr.prix));
                }
            }
        };
    }
    chaqueLigne(lignes("troupes", {"Troupe", "Bâtiment", "Niveau", "Points", "Nourriture"}),
                verifs);
}

TEST_F(Manuel, LesPrixSuiventLesSoldes) {
    const auto rangs =
        lignes("prix", {"Soldes", "Chat combattant", "Lance croquette", "Chavalier"});
    EXPECT_EQ(rangs.size(), static_cast<std::size_t>(niveauMaxRecherche) + 1);
    for (const ligne& r : rangs) {
        SCOPED_TRACE("soldes au niveau " + r[0]);
        etatPartie e = partie();
        // The research is applied once per level from a new game, so each price is the result of
        // the successive reductions. Row 0 applies none and checks the starting prices.
        for (std::int32_t niv = 0; niv < entier(r[0]); ++niv) {
            appliquerRecherche(e, recherches[0].nom);
        }
        EXPECT_EQ(e.solde, entier(r[0]));
        EXPECT_EQ(e.prixSoldat, entier(r[1]));
        EXPECT_EQ(e.prixCanon, entier(r[2]));
        EXPECT_EQ(e.prixCavalerie, entier(r[3]));
    }
}

TEST_F(Manuel, LesCampsLeventLArmeeQueDitLaPage) {
    // Every arm at its lowest draws, then at its highest.
    const auto lever = [](std::int32_t cbt, const armee& joueur, bool haut) {
        // The fixed dice last as long as this object, that is for the raising of one army; each
        // call sets its own end of the draws.
        const Des des(auBout(haut));
        return leverArmee(cbt, joueur);
    };
    const auto auPlus = [&](std::int32_t armee::*arme) {
        // `arme` is captured by value because the returned check runs after `auPlus` has ended,
        // when its parameter no longer exists. `lever` can be held by reference, since it belongs
        // to the test itself.
        return [&, arme](const ligne& r) {
            armee dix{10, 10, 10};
            // With ten of each arm, a cell of 2 means the enemy raises 20 when the dice are at
            // their highest.
            EXPECT_EQ(lever(grandCamp, dix, true).*arme, entier(r[1]) * dix.*arme);
        };
    };
    const std::map<std::string, std::function<void(const ligne&)>> verifs = {
        {"Petit camp : chaque arme, en % de la vôtre",
         [&](const ligne& r) {
             // With 100 of each arm, the number the enemy raises is the percentage itself: 80
             // enemies would be 80 %.
             const armee cent{100, 100, 100};
             for (const bool haut : {false, true}) {
                 const armee ennemi = lever(petitCamp, cent, haut);
                 const std::int32_t pourcent = haut ? bornes(r[1]).second : bornes(r[1]).first;
                 EXPECT_EQ(ennemi.soldats, pourcent);
                 EXPECT_EQ(ennemi.canons, pourcent);
                 EXPECT_EQ(ennemi.cavaliers, pourcent);
             }
         }},
        {"Grand camp : chats combattants, au plus fois les vôtres", auPlus(&armee::soldats)},
        {"Grand camp : lance croquettes, au plus fois les vôtres", auPlus(&armee::canons)},
        {"Grand camp : chavaliers, au plus fois les vôtres", auPlus(&armee::cavaliers)},
        {"Arme restée vide (ou que vous n'avez pas)",
         [&](const ligne& r) {
             for (const bool haut : {false, true}) {
                 // An army with nothing in it still meets an enemy: each arm must then get the
                 // number drawn between the two bounds of the cell, whatever the player lacks.
                 const armee ennemi = lever(petitCamp, armee{}, haut);
                 const std::int32_t n = haut ? bornes(r[1]).second : bornes(r[1]).first;
                 EXPECT_EQ(ennemi.soldats, n);
                 EXPECT_EQ(ennemi.canons, n);
                 EXPECT_EQ(ennemi.cavaliers, n);
             }
         }},
    };
    chaqueLigne(lignes("camps", {"Armée du camp", "Chiffre"}), verifs);
}

TEST_F(Manuel, ChaqueArmeMarqueLesPointsQueDitLaPage) {
    // The order must be that of the page's columns, because arm `a` is compared with cell `1 + a`.
    const bareme* armes[] = {&baremeChats, &baremeCanons, &baremeCavaliers};
    // A count of yours against the enemy's for each row.
    const std::map<std::string, std::pair<std::int32_t, std::int32_t>> exemples = {
        {"plus du double", {3, 1}},
        {"plus, au plus le double", {2, 1}},
        {"autant", {1, 1}},
        {"moins, au moins la moitié", {2, 3}},
        {"moins de la moitié", {1, 3}},
    };
    std::map<std::string, std::function<void(const ligne&)>> verifs;
    for (const auto& [cle, exemple] : exemples) {
        verifs[cle] = [&, ex = exemple](const ligne& r) {
            for (std::size_t a = 0; a < std::size(armes); ++a) {
                std::int32_t bas = 0;
                std::int32_t haut = 0;
                {
                    // Each end of the dice has its own block, so the first setting is gone before
                    // the second is made.
                    const Des des(auBout(false));
                    bas = score(ex.first, ex.second, *armes[a]);
                }
                {
                    const Des des(auBout(true));
                    haut = score(ex.first, ex.second, *armes[a]);
                }
                // The scores are put in order because the highest draw does not have to give the
                // highest score; the page writes its bounds from low to high.
                EXPECT_EQ(std::make_pair(std::min(bas, haut), std::max(bas, haut)),
                          bornes(r[1 + a]))
                    << "arme " << a;
            }
        };
    }
    chaqueLigne(
        lignes("scores", {"Vous face à l'ennemi", "Chats", "Lance croquettes", "Chavaliers"}),
        verifs);
}

TEST_F(Manuel, LIssueDuCombatEstCelleQueDitLaPage) {
    etatPartie fort = partie();
    fort.nbSoldats = 3;
    fort.nbCanons = 3;
    fort.nbCavalerie = 3;
    // 995 does not divide evenly by 10, so the rounding is checked too: for a share of 1/10, 995 *
    // 1 / 10 gives 99 and not 99.5.
    fort.orDispo = 995;
    etatPartie demuni = fort;
    demuni.nbSoldats = 0;
    demuni.nbCanons = 0;
    demuni.nbCavalerie = 0;
    const armee ennemi{1, 1, 1};
    // The state is taken by value, so what a combat changes does not reach `fort` or `demuni`,
    // which the other rows use again.
    const auto combat = [&](etatPartie e, bool haut) {
        const Des des(auBout(haut));
        return combattre(e, ennemi);
    };
    const std::map<std::string, std::function<void(const ligne&)>> verifs = {
        {"Chance de victoire, en % de la somme des trois scores",
         [&](const ligne& r) {
             std::int32_t somme = 0;
             {
                 const Des des(auBout(false));
                 for (const bareme* b : {&baremeChats, &baremeCanons, &baremeCavaliers}) {
                     // The counts 3 and 1 repeat those of `fort` against `ennemi`, and the dice
                     // are low as in the combat compared below. Changing either army without these
                     // numbers would make the sum meaningless.
                     somme += score(3, 1, *b);
                 }
             }
             const auto [num, den] = fraction(r[1]);
             EXPECT_EQ(combat(fort, false).chance, somme * num / den);
         }},
        {"Or gagné par une victoire",
         [&](const ligne& r) {
             const issueCombat bas = combat(fort, false);
             const issueCombat haut = combat(fort, true);
             // Three against one must win with the dice at either end, otherwise the gold compared
             // would be that of a defeat.
             ASSERT_TRUE(bas.victoire && haut.victoire);
             EXPECT_EQ(std::make_pair(bas.orGagneOuPerdu, haut.orGagneOuPerdu), bornes(r[1]));
         }},
        {"Part de votre or prise par une défaite",
         [&](const ligne& r) {
             // With no troops the fight must be lost even with the highest dice. The loss is then
             // compared with the gold held before it, which is still in `demuni`.
             const issueCombat perdu = combat(demuni, true);
             ASSERT_FALSE(perdu.victoire);
             const auto [num, den] = fraction(r[1]);
             EXPECT_EQ(perdu.orGagneOuPerdu, demuni.orDispo * num / den);
         }},
        {"Part de votre or prise par une fuite",
         [&](const ligne& r) {
             // The flight works on a copy, so that the amount can be compared with the gold `fort`
             // had before.
             etatPartie e = fort;
             const auto [num, den] = fraction(r[1]);
             EXPECT_EQ(fuir(e), fort.orDispo * num / den);
         }},
    };
    chaqueLigne(lignes("issues", {"Issue", "Chiffre"}), verifs);
}

TEST_F(Manuel, LesDefaitesArriventAuxSeuilsQueDitLaPage) {
    // A state whose value ends the turn at `fin`, for each of the three.
    const std::map<std::string, std::function<etatPartie(std::int32_t fin)>> etats = {
        {"Or",
         [&](std::int32_t fin) {
             etatPartie e = partie();  // one inhabitant at the rate of one: 1 gold a turn
             e.orDispo = fin - 1;
             return e;
         }},
        {"Travail",
         [&](std::int32_t fin) {
             // Happiness gives no work at 45 and takes one at 30.
             return calme(fin > 0 ? 45 : 30);
         }},
        {"Bonheur", [&](std::int32_t fin) { return calme(fin); }},
    };
    const std::map<std::string, std::int32_t etatPartie::*> valeurs = {
        {"Or", &etatPartie::orDispo},
        {"Travail", &etatPartie::workPT},
        {"Bonheur", &etatPartie::bonheur}};
    std::map<std::string, std::function<void(const ligne&)>> verifs;
    for (const auto& [cle, etat] : etats) {
        verifs[cle] = [&, c = cle, fabriquer = etat](const ligne& r) {
            constexpr std::string_view ouMoins = " ou moins";
            ASSERT_TRUE(r[1].ends_with(ouMoins));
            const std::int32_t seuil = entier(r[1].substr(0, r[1].size() - ouMoins.size()));
            // The turn is played twice, ending on the threshold and then one above it. For "0 ou
            // moins" the defeat must be announced at 0 and not at 1.
            for (const std::int32_t fin : {seuil, seuil + 1}) {
                std::vector<std::string> causes;
                const etatPartie apres = apresUnTour(fabriquer(fin), &causes);
                ASSERT_EQ(apres.*(valeurs.at(c)), fin);
                // Only this row's message is looked for, since the same turn may announce another
                // defeat as well and that must not disturb the result.
                const bool perdu = std::find(causes.begin(), causes.end(), r[2]) != causes.end();
                EXPECT_EQ(perdu, fin == seuil) << "fin du tour à " << fin;
            }
        };
    }
    const auto rangs = lignes("defaites", {"Valeur", "Perdu à", "Message"});
    chaqueLigne(rangs, verifs);
    // The messages are the game's own, in the order the end of turn tests them.
    ASSERT_EQ(rangs.size(), 3U);
    // The rows are compared by position, so moving a row of the page's table fails here even if
    // its figures are right.
    EXPECT_EQ(rangs[0][2], causeDette);
    EXPECT_EQ(rangs[1][2], causeTravailleurs);
    EXPECT_EQ(rangs[2][2], causeDepression);
}

// Words with every run of blanks made one blank.
std::string mots(const std::string& texte) {
    std::string r;
    std::istringstream flux(texte);
    // Extraction stops at line ends as well as at blanks, so two texts wrapped at different widths
    // compare equal if their words are the same.
    for (std::string mot; flux >> mot;) {
        r += (r.empty() ? "" : " ") + mot;
    }
    return r;
}

// The first steps of the page are the help's own, word for word: from its plan to its
// measured end.
TEST(ManuelEtAide, LesPremiersPasSontCeuxDeLAide) {
    const std::filesystem::path page =
        std::filesystem::path(ORVO_DOSSIER_TESTS) / ".." / "doc" / "orvo.fr.6";
    std::istringstream texte(lireFichier(page));
    std::string manuel;
    bool dedans = false;
    for (std::string l; std::getline(texte, l);) {
        // Two comment lines of the page bound the passage. Without the first, `manuel` stays empty
        // and the comparison fails, since the help's text is checked to be non-empty.
        if (l.starts_with(".\\\" premiers pas")) {
            dedans = true;
        } else if (l.starts_with(".\\\" fin des premiers pas")) {
            dedans = false;
        } else if (dedans && l.starts_with(".IP ")) {
            // The number of a step is an argument of the .IP request, not part of the text, so it
            // is put back among the words. Only the first argument is kept; an indent after it is
            // layout.
            std::istringstream requete(l.substr(4));
            std::string numero;
            requete >> numero;
            manuel += " " + numero;
        } else if (dedans && !l.starts_with(".")) {
            manuel += " " + enClair(l);
        }
    }
    std::string aide;
    bool plan = false;
    for (const std::string& l : pagePremiersPas(construireTables()).lignes) {
        // Once a line starting with "Un plan" is met, the flag stays true, so that line and those
        // after it are kept and the introduction before it is dropped.
        plan = plan || l.starts_with("Un plan");
        aide += plan ? " " + l : "";
    }
    ASSERT_FALSE(aide.empty());
    EXPECT_EQ(mots(manuel), mots(aide));
}

// The English page gives the same figures of the first steps.
TEST(ManuelEtAide, LaPageAnglaiseDonneLesChiffresDesPremiersPas) {
    // The whole page is flattened to single blanks, so the sentence is found even where the source
    // breaks it over several lines.
    const std::string page =
        mots(lireFichier(std::filesystem::path(ORVO_DOSSIER_TESTS) / ".." / "doc" / "orvo.6"));
    // The sentence is built from the game's own constants. Changing one of them, or rewording the
    // page, fails this test until the two agree again.
    const std::string attendu =
        "it grows the capital to " + std::to_string(premiersPasPopulation.de) + " to " +
        std::to_string(premiersPasPopulation.a) + " inhabitants, and it falls between turns " +
        std::to_string(premiersPasTourDeLaChute.de) + " and " +
        std::to_string(premiersPasTourDeLaChute.a) + ".";
    EXPECT_NE(page.find(attendu), std::string::npos) << attendu;
}

}  // namespace
