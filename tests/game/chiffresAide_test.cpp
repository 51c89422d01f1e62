// The help's figures against the rules themselves: each figure the help gives is measured by
// running its rule on a state (an order, an end of turn, a fight with chosen dice), and the
// help must say it in the words it uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "des.h"
#include "display/supplements.h"
#include "game/aide.h"
#include "game/batiments.h"
#include "game/combat.h"
#include "game/construction.h"
#include "game/principal.h"
#include "game/recherches.h"
#include "game/recrutement.h"
#include "game/taxes.h"

namespace {

// Built on the first call, then shared by the measures, which only read it through a const
// reference.
const tablesJeu& tables() {
    static const tablesJeu t = construireTables();
    return t;
}

// A new game, its stocks drawn as the dice say.
etatPartie nouvelle(std::int32_t (*des)(std::int32_t) = auMoins) {
    // The chosen dice are in place while nouvellePartie draws the stocks. With the default
    // auMoins, two calls of nouvelle() start from the same state, which lets a measure subtract
    // one run from another.
    Des d(des);
    etatPartie e;
    nouvellePartie(e, tables());
    return e;
}

// The callback ignores the text it is given, so a measure can push a state to extremes, such as a
// happiness of -20, and still read its fields once the turn has run.
void finir(etatPartie& e) {
    finDeTour(e, tables(), [](const std::string&) {});
}

// Takes the state by value and returns the copy after the turn. The caller's state stays as it was
// before the turn and can be changed and run again for the next figure.
etatPartie apresUnTour(etatPartie e) {
    finir(e);
    return e;
}

// Building levels in the table's order, three each, up to `total`.
void construire(etatPartie& e, std::int32_t total) {
    for (const batiment& b : batiments) {
        // A building takes what is left of the total, capped at niveauMaxBatiment: a total of 7
        // gives 3, 3, 1, then 0 for the rest. The assignment also runs once the total is used up,
        // so levels set earlier are overwritten. Whatever exceeds the capacity of the table is
        // dropped without a word.
        e.*(b.niveau) = std::min(total, niveauMaxBatiment);
        total -= e.*(b.niveau);
    }
}

std::string liste(const std::vector<std::int64_t>& v) {
    std::string texte;
    for (std::size_t i = 0; i < v.size(); ++i) {
        texte += enChiffres(v[i]);
        // Values are joined the French way: 10, 20 and 30 give "10, 20 et 30", two values give "10
        // et 20", and one value stands alone. The tests add to i rather than subtract from size(),
        // which is unsigned and would wrap for a list of one.
        texte += i + 2 < v.size() ? ", " : (i + 1 < v.size() ? " et " : "");
    }
    return texte;
}

// Follows the French plural, which starts above 1: both 0 and 1 keep the singular.
std::string pluriel(std::int64_t k, const std::string& mot) { return mot + (k > 1 ? "s" : ""); }

// A figure of the help: the screen and page that give it, and the words it must appear in,
// made from what the rule does.
struct chiffre {
    // Label for the test's output only; it takes no part in the comparison.
    const char* quoi;
    ecranAide ecran;
    // Must equal the page's title to the letter, since texteDeLaPage looks it up by plain
    // comparison.
    const char* page;
    // Called from the body of the test, not while the table is being built, so an EXPECT that
    // fails inside it is reported under the figure it belongs to.
    std::function<std::string()> phrase;
};

// GoogleTest finds this overload by the type of its argument and uses it to show the parameter. It
// has to stay in the same namespace as chiffre to be found.
void PrintTo(const chiffre& c, std::ostream* os) { *os << c.quoi; }

// These titles are search keys: rewording one in the help without changing it here makes its
// figures fail with "pas de page". The same title may be looked up under several screens, as
// pNiveau is under both principal and batiments.
constexpr const char* pBatiments = "Aide : les bâtiments";
constexpr const char* pApports = "Aide : ce que donnent les bâtiments";
constexpr const char* pNiveau = "Aide : le niveau de la civilisation";
constexpr const char* pFinDeTour = "Aide : la fin de tour";
constexpr const char* pFinances = "Aide : les finances";
constexpr const char* pDefaites = "Aide : perdre la partie";
constexpr const char* pRecherches = "Aide : les recherches";
constexpr const char* pMilitaire = "Aide : la gestion militaire";
constexpr const char* pCamps = "Aide : les camps et la chance de victoire";
constexpr const char* pCombat = "Aide : le combat";
constexpr const char* pPremiersPas = "Aide : premiers pas";
constexpr const char* pPrincipal = "Aide : le menu principal";

// What ordering the next level of a mine now at `niveau` takes from each stock.
std::int64_t coutMesure(std::int32_t niveau) {
    etatPartie e = nouvelle();
    // A high civilisation level and ample stocks keep the other refusals away, so the order goes
    // through and only its price shows. The argument is the level already reached: coutMesure(0)
    // is the price of level 1.
    e.niv = totalNiveauxMax;
    e.mine = niveau;
    e.bois = e.pierre = e.charbon = 1000;
    EXPECT_EQ(commanderBatiment(e, batiments[1]), std::nullopt);
    // The help's sentence uses one figure for wood, stone and coal, so the three stocks must have
    // gone down by the same amount before the wood can speak for them.
    EXPECT_EQ(e.pierre, e.bois);
    EXPECT_EQ(e.charbon, e.bois);
    return 1000 - e.bois;
}

// The change an end of turn makes to a field, with one building's level changed from the
// same state.
std::int64_t ecartParNiveau(std::int32_t etatPartie::*batimentNiveau, std::int32_t niveau,
                            std::int32_t etatPartie::*champ,
                            std::int32_t etatPartie::*autre = &etatPartie::bibliotheque) {
    etatPartie a = nouvelle();
    // Both states come from one copy and differ only by the building under measure. Happiness
    // starts at 10, well under its cap, so that what a park adds is not cut off.
    etatPartie b = a;
    a.bonheur = b.bonheur = 10;
    a.*batimentNiveau = niveau;
    // The same number of levels in both, so that population and upkeep stay the same.
    b.*autre = niveau;
    // The result is the whole effect of the building at `niveau`, not the step from the level
    // before, which is why figures given per level are measured at level 1. `autre` must leave
    // `champ` alone, or its own effect would be subtracted as well. Widening to 64 bits comes
    // before the subtraction, so the difference cannot overflow.
    return std::int64_t{apresUnTour(a).*champ} - apresUnTour(b).*champ;
}

std::int32_t travailDuBonheur(std::int32_t bonheur) {
    etatPartie e = nouvelle();
    // Happiness is set before the turn and its share of the work read after it, in workPT_bonheur,
    // so neither the base work nor the buildings are mixed in.
    e.bonheur = bonheur;
    return apresUnTour(e).workPT_bonheur;
}

// The bands of happiness for work, found by running the end of turn at each happiness.
std::string bandesMesurees() {
    std::vector<std::pair<std::int32_t, std::int32_t>> bandes;  // floor, work
    // Going down from 100, a change of work opens a band and an unchanged work lowers the floor of
    // the current one. If 100 down to 80 gave 3 and 79 gave 2, the first band would end as (80, 3)
    // and the second would open at 79.
    for (std::int32_t h = 100; h >= -20; --h) {
        const std::int32_t w = travailDuBonheur(h);
        if (bandes.empty() || bandes.back().second != w) {
            bandes.emplace_back(h, w);
        } else {
            bandes.back().first = h;
        }
    }
    std::string texte;
    for (std::size_t i = 0; i < bandes.size(); ++i) {
        // The top of a band is one below the floor of the band above: after a floor of 80 comes a
        // top of 79. The first band has none above it and is written from its floor, so its 0 is
        // not used.
        const std::int32_t haut = i == 0 ? 0 : bandes[i - 1].first - 1;
        if (i == 0) {
            texte += enChiffres(bandes[i].first) + " et plus";
        } else if (i + 1 == bandes.size()) {
            // The lowest band is written from its top, as its recorded floor is only the point
            // where the scan stops, not a limit of the rule.
            texte += enChiffres(haut) + " et moins";
        } else {
            texte += enChiffres(bandes[i].first) + " à " + enChiffres(haut);
        }
        texte += " : " + signe(bandes[i].second) + (i + 1 < bandes.size() ? " ; " : ".");
    }
    return texte;
}

// The happiness an end of turn brings at tax rate `t` with `habitants` and nothing else.
std::int64_t bonheurDuTour(const taux& t, std::int32_t habitants) {
    etatPartie e = nouvelle();
    fixerTaxe(e, t);
    e.pop = habitants;
    // Starting at 50 leaves room on both sides, so neither a gain nor a loss is hidden by the cap,
    // and taking 50 off afterwards leaves the change alone.
    e.bonheur = 50;
    return std::int64_t{apresUnTour(e).bonheur} - 50;
}

std::string phraseTaux(const taux& t) {
    etatPartie e = nouvelle();
    fixerTaxe(e, t);
    e.pop = 40;
    // A new game has no market and no building to maintain, so the gold of the turn comes from the
    // tax alone, and dividing by the 40 inhabitants set above gives the rate. The division is
    // whole: a remainder would be lost.
    const std::int64_t orParHabitant = apresUnTour(e).orPT / 40;
    std::string texte = "taux " + std::string(t.option) + " : " + enChiffres(orParHabitant) +
                        " or par habitant, bonheur " + signe(bonheurDuTour(t, 1)) +
                        " ; avec la population :";
    // The happiness given first is measured with a single inhabitant, to show the rate with as
    // little weight of population as possible. These three populations then show that weight
    // growing. The comma or full stop depends on 150 being the last of them.
    for (const std::int32_t h : {30, 90, 150}) {
        texte += " " + enChiffres(h) + " habitants " + signe(bonheurDuTour(t, h)) +
                 (h < 150 ? "," : ".");
    }
    return texte;
}

// The level of a building from which the troop is recruited; its points, food and gold.
std::string phraseTroupe(const troupe& t, const char* nom, const char* batimentNom) {
    std::int32_t niveau = 0;
    etatPartie e;
    // Levels are tried from 0 up, each on a fresh state rich enough that the building is what
    // decides. The first accepted order stops the loop, leaving the lowest sufficient level in
    // `niveau` and the paid state in `e`, which is declared outside for that reason. If no level
    // were accepted, `niveau` would end one above the maximum and the sentence would not match.
    for (; niveau <= niveauMaxBatiment; ++niveau) {
        e = nouvelle();
        e.*(t.batiment) = niveau;
        e.ptsRecrut = e.food = e.orDispo = 1000;
        if (!recruter(e, t)) {
            break;
        }
    }
    // What is missing from the 1000 given of each is the price of one recruit.
    const std::int64_t points = 1000 - e.ptsRecrut;
    return std::string(t.option) + " - Recruter " + nom + " : " + enChiffres(points) + " " +
           pluriel(points, "point") + ", " + enChiffres(1000 - e.food) + " nourriture et " +
           enChiffres(1000 - e.orDispo) + " or ; il faut " + batimentNom + " au niveau " +
           enChiffres(niveau) + " ou plus.";
}

// One arm's scores at one comparison, from the least to the most of the dice.
std::string ecartScore(std::int64_t joueur, std::int64_t ennemi, const bareme& b) {
    std::int32_t bas = 0;
    std::int32_t haut = 0;
    {
        // Each set of dice lives in its own block, so the low ones are gone before the high ones
        // are put in place.
        Des d(auMoins);
        bas = score(joueur, ennemi, b);
    }
    {
        Des d(auPlus);
        haut = score(joueur, ennemi, b);
    }
    // The lowest dice need not give the lowest score, since a scale may take the draw away instead
    // of adding it; sorting the two ends keeps the range in reading order in both cases.
    return enChiffres(std::min(bas, haut)) + " à " + enChiffres(std::max(bas, haut));
}

// The player's number comes first and the enemy's second, as in score(). One pair of numbers
// serves the three arms, so a row of the help shows how their scales differ for the same
// comparison.
std::string phraseScores(const char* quand, std::int64_t joueur, std::int64_t ennemi) {
    return std::string("  ") + quand + " : chats " + ecartScore(joueur, ennemi, baremeChats) +
           ", lances " + ecartScore(joueur, ennemi, baremeCanons) + ", chavaliers " +
           ecartScore(joueur, ennemi, baremeCavaliers) + ".";
}

std::int32_t orDUneVictoire(std::int32_t (*des)(std::int32_t)) {
    etatPartie e = nouvelle();
    e.nbSoldats = e.nbCanons = e.nbCavalerie = 100;
    // Emptying the purse makes the gold read after the fight equal to the gain itself.
    e.orDispo = 0;
    // Each arm far above the enemy's: a chance of 100 whatever the dice.
    Des d(des);
    const issueCombat issue = combattre(e, {1, 1, 1});
    // EXPECT rather than ASSERT: an ASSERT returns without a value, which a function with a result
    // does not allow. The helpers and lambdas that return a figure follow the same rule, so they
    // run on after a failure.
    EXPECT_TRUE(issue.victoire);
    return e.orDispo;
}

// An entry ties a screen and a page to a sentence rebuilt from the rules. The words around the
// figures are fixed text and must follow the help exactly, including its spaces and the "\n" where
// one of its rows ends. Changing the wrapping of a page therefore means changing the entry too.
const std::vector<chiffre> chiffres = {
    {"le prix de chaque niveau", ecranAide::batiments, pBatiments,
     [] {
         std::string texte;
         for (std::int32_t niveau = 0; niveau < niveauMaxBatiment; ++niveau) {
             const std::int64_t c = coutMesure(niveau);
             texte += "  vers le niveau " + enChiffres(niveau + 1) + " : " + enChiffres(c) +
                      " bois, " + enChiffres(c) + " pierre et " + enChiffres(c) + " charbon";
             // Rows are separated, not ended, by the line end, so the sentence stops right after
             // the last price and does not depend on what follows in the page.
             texte += niveau + 1 < niveauMaxBatiment ? "\n" : "";
         }
         return texte;
     }},
    {"le niveau le plus haut", ecranAide::batiments, pBatiments,
     [] {
         etatPartie e = nouvelle();
         e.niv = totalNiveauxMax;
         e.bois = e.pierre = e.charbon = 1000;
         std::int32_t niveau = 0;
         for (; niveau < 10; ++niveau) {
             e.mine = niveau;
             // An accepted order takes the construction slot, so it is freed before the next try;
             // otherwise the refusal could be about the running construction rather than the
             // level. Without a refusal for the maximum, the loop would stop at 10 and the
             // sentence would not be found.
             e.qConstruction = pasDeConstruction;
             if (commanderBatiment(e, batiments[1]) == refusConstruction::niveauMaximum) {
                 break;
             }
         }
         return "le bâtiment est déjà au niveau " + enChiffres(niveau) + " ;";
     }},
    {"le travail nécessaire selon le total des niveaux", ecranAide::batiments, pBatiments,
     [] {
         std::string texte;
         for (std::int32_t total = 0; total < totalNiveauxMax; ++total) {
             etatPartie e = nouvelle();
             construire(e, total);
             texte += " " + enChiffres(total) + " : " + enChiffres(apresUnTour(e).workMax);
             // Totals start at 0, so a row of eight ends after 7, 15 and so on. The space after
             // the line end and the one that opens the next figure make a two-space indent. The
             // full stop is tested first, so a last figure that also closes a row gets no line
             // end.
             texte += total + 1 == totalNiveauxMax ? "." : (total % 8 == 7 ? " ;\n " : " ;");
         }
         return texte;
     }},
    {"la ferme au niveau 3 attend la recherche", ecranAide::batiments, pBatiments,
     [] {
         etatPartie e = nouvelle();
         e.niv = totalNiveauxMax;
         e.ferme = niveauMaxBatiment - 1;
         e.bois = e.pierre = e.charbon = 1000;
         // The level and stocks are sufficient, so this refusal shows that the research alone is
         // missing.
         EXPECT_EQ(commanderBatiment(e, batiments[0]), refusConstruction::rechercheManquante);
         std::int32_t niveau = 0;
         // effetRessources applies one research level at once, without waiting for turns. The
         // number of calls needed to set condFermeNiv3 is the level the help must name, and the
         // limit of 10 ends the search if the flag is never set.
         while (!e.condFermeNiv3 && niveau < 10) {
             effetRessources(e);
             ++niveau;
         }
         return "le niveau " + enChiffres(niveauMaxBatiment) +
                " attend la recherche « Plus de ressources ! » au niveau " + enChiffres(niveau) +
                ".";
     }},
    {"le premier compte de croissance", ecranAide::principal, pNiveau,
     [] {
         return "Une partie commence avec " + enChiffres(nouvelle().croissance) + " à compter.";
     }},
    {"chaque compte de croissance selon le total des niveaux", ecranAide::batiments, pNiveau,
     [] {
         std::string texte;
         for (std::int32_t total = 1; total <= totalNiveauxMax; ++total) {
             etatPartie e = nouvelle();
             construire(e, total);
             // A count already below zero makes this end of turn start the next one, whose length
             // depends on the total of levels just built.
             e.croissance = -1;
             e.croissanceOK = 0;
             finir(e);
             // The new count has already lost this turn's food and population when it is read, so
             // both are added back. A count read at 900 with 12 food per turn and 9 inhabitants
             // was set at 921.
             texte += " " + enChiffres(total) + " : " +
                      enChiffres(std::int64_t{e.croissance} + e.foodPT + e.pop);
             // Totals start at 1 here, so rows of eight close on multiples of 8, unlike the table
             // of work, which starts at 0.
             texte += total == totalNiveauxMax ? "." : (total % 8 == 0 ? " ;\n " : " ;");
         }
         return texte;
     }},
    {"les points de science de chaque niveau", ecranAide::principal, pNiveau,
     [] {
         // Indexed by level, with slot 0 left unused, hence four places for three levels.
         std::array<std::int64_t, 4> gagnes{};
         for (std::int32_t niveau = 1; niveau <= 3; ++niveau) {
             etatPartie e = nouvelle();
             e.niv = niveau - 1;
             // One point from the end of the count, the turn is enough to reach the next level;
             // the check on niv below confirms that exactly one level was gained before the points
             // are compared.
             e.croissance = 1;
             const std::int32_t avant = e.ptsScience;
             finir(e);
             EXPECT_EQ(e.niv, niveau);
             gagnes[static_cast<std::size_t>(niveau)] = e.ptsScience - avant;
         }
         // The gain at level 1 is one times the multiplier, so it serves as the multiplier itself;
         // the other two gains are measured separately and printed as examples.
         return "Chaque nouveau niveau apporte " + enChiffres(gagnes[1]) +
                " fois ce niveau en points de science (niveau 2 : " + enChiffres(gagnes[2]) +
                ", niveau 3 : " + enChiffres(gagnes[3]) + "...).";
     }},
    {"l'habitant et l'entretien de chaque niveau", ecranAide::batiments, pApports,
     [] {
         etatPartie a = nouvelle();
         a.mine = 1;
         const etatPartie apres = apresUnTour(a);
         // The starting population comes from a second new game, identical because its dice are
         // the same. The upkeep is read directly, as a single level is built.
         return "quel qu'il soit : +" + enChiffres(apres.pop - nouvelle().pop) +
                " habitant par tour, " + enChiffres(apres.taxePT) + " or d'entretien par tour,";
     }},
    {"la ferme", ecranAide::batiments, pApports,
     [] {
         std::vector<std::int64_t> maximums;
         for (std::int32_t niveau = 1; niveau <= niveauMaxBatiment; ++niveau) {
             etatPartie e = nouvelle();
             e.ferme = niveau;
             maximums.push_back(apresUnTour(e).foodMax);
         }
         // The limits of the food stock are read as they stand after a turn, as the help gives
         // them in full. The gains of food and wood are differences instead, since a turn also
         // brings some without a farm.
         return "la ferme : +" +
                enChiffres(ecartParNiveau(&etatPartie::ferme, 1, &etatPartie::food)) +
                " nourriture par tour et par niveau ; stock de nourriture au plus " +
                enChiffres(apresUnTour(nouvelle()).foodMax) + " sans ferme,\n      puis " +
                liste(maximums) + " ; +" +
                enChiffres(ecartParNiveau(&etatPartie::ferme, 1, &etatPartie::bois)) +
                " bois par tour et par niveau.";
     }},
    {"la mine", ecranAide::batiments, pApports,
     [] {
         std::vector<std::int64_t> travail;
         for (std::int32_t niveau = 1; niveau <= niveauMaxBatiment; ++niveau) {
             // Work is measured at each level because the help lists the three values, each being
             // the full bonus at that level. Coal is given per level, so level 1 is enough for it.
             travail.push_back(ecartParNiveau(&etatPartie::mine, niveau, &etatPartie::workPT));
         }
         return "la mine : travail par tour +" + liste(travail) + " (niveau 1, 2, 3) ; +" +
                enChiffres(ecartParNiveau(&etatPartie::mine, 1, &etatPartie::charbon)) +
                " charbon par tour et par niveau ;";
     }},
    {"la carrière", ecranAide::batiments, pApports,
     [] {
         std::vector<std::int64_t> travail;
         for (std::int32_t niveau = 1; niveau <= niveauMaxBatiment; ++niveau) {
             travail.push_back(ecartParNiveau(&etatPartie::carriere, niveau, &etatPartie::workPT));
         }
         return "la carrière : travail par tour +" + liste(travail) + " (niveau 1, 2, 3) ; +" +
                enChiffres(ecartParNiveau(&etatPartie::carriere, 1, &etatPartie::pierre)) +
                " pierre par tour et par niveau.";
     }},
    {"la caserne", ecranAide::batiments, pApports,
     [] {
         std::vector<std::int64_t> recrues;
         for (std::int32_t niveau = 1; niveau <= niveauMaxBatiment; ++niveau) {
             etatPartie e = nouvelle();
             e.caserne = niveau;
             // Read without taking a base away: the help gives the recruitments of a turn in full,
             // not what the barracks add to them.
             recrues.push_back(apresUnTour(e).troupesPT);
         }
         return "la caserne : " + liste(recrues) + " recrutements par tour (niveau 1, 2, 3)";
     }},
    {"l'étable", ecranAide::batiments, pApports,
     [] {
         etatPartie sous = nouvelle();
         sous.niv = totalNiveauxMax;
         sous.bois = sous.pierre = sous.charbon = 1000;
         // With the farm at 1, a stable at 1 cannot go to 2, while one at 0 can go to 1. The two
         // orders together place the ceiling at the farm's own level. The refused order leaves the
         // state unchanged, so the same one serves for the second.
         sous.ferme = 1;
         sous.etable = 1;
         EXPECT_EQ(commanderBatiment(sous, batiments[4]), refusConstruction::sousLePlafond);
         sous.etable = 0;
         EXPECT_EQ(commanderBatiment(sous, batiments[4]), std::nullopt);
         return "l'étable : +" +
                enChiffres(ecartParNiveau(&etatPartie::etable, 1, &etatPartie::food)) +
                " nourriture par tour et par niveau ; jamais au-dessus du niveau de la ferme.";
     }},
    {"le marché", ecranAide::batiments, pApports,
     [] {
         // The state compared against receives a park in place of the default library, to keep the
         // number of levels equal.
         return "le marché : +" +
                enChiffres(
                    ecartParNiveau(&etatPartie::marche, 1, &etatPartie::orPT, &etatPartie::parc)) +
                " or par tour et par niveau.";
     }},
    {"le parc", ecranAide::batiments, pApports,
     [] {
         return "un parc : +" +
                enChiffres(ecartParNiveau(&etatPartie::parc, 1, &etatPartie::bonheur)) +
                " de bonheur par tour et par niveau.";
     }},
    {"la fin de tour : or et entretien", ecranAide::principal, pFinDeTour,
     [] {
         etatPartie a = nouvelle();
         a.mine = 1;
         // Only the market and the upkeep are measured here; the part due to the tax is plain
         // wording, and its figures are checked with the rates on the finances page.
         return " 4. Or : + taux des taxes × population, +" +
                enChiffres(
                    ecartParNiveau(&etatPartie::marche, 1, &etatPartie::orPT, &etatPartie::parc)) +
                " par niveau de marché, -" + enChiffres(apresUnTour(a).taxePT) +
                " d'entretien par niveau de bâtiment.";
     }},
    {"la fin de tour : le travail", ecranAide::principal, pFinDeTour,
     [] {
         std::vector<std::int64_t> carriere;
         std::vector<std::int64_t> mine;
         for (std::int32_t niveau = 1; niveau <= niveauMaxBatiment; ++niveau) {
             carriere.push_back(ecartParNiveau(&etatPartie::carriere, niveau, &etatPartie::workPT));
             mine.push_back(ecartParNiveau(&etatPartie::mine, niveau, &etatPartie::workPT));
         }
         etatPartie e = nouvelle();
         e.bonheur = 0;
         // Taking the share of happiness off the work of a capital without buildings leaves the
         // base. The same happiness of 0 must be used on both sides of the subtraction.
         return " 5. Travail par tour : " +
                enChiffres(apresUnTour(e).workPT - travailDuBonheur(0)) + ", plus la carrière (" +
                liste(carriere) + "), la mine (" + liste(mine) +
                "),\n    et le bonheur d'avant ce tour (de " + signe(travailDuBonheur(100)) +
                " à " + signe(travailDuBonheur(0)) + ").";
     }},
    {"la fin de tour : nourriture et points de recrutement", ecranAide::principal, pFinDeTour,
     [] {
         etatPartie e = nouvelle();
         // From an empty stock, the food left after the turn is the gain itself.
         e.food = 0;
         const std::int64_t base = apresUnTour(e).food;
         e.food = 1000;
         e.foodMax = 5000;
         // The farm at level 3 raises the limit that the turn sets again, so that the stock of
         // 1000 is not cut down before the recruitment points are drawn from it.
         e.ferme = 3;
         const etatPartie apres = apresUnTour(e);
         std::int64_t diviseur = 1;
         // Finds the smallest divisor that brings the stock down to the points: for 5000 food and
         // 1250 points, 3 gives 1666, still too much, and 4 gives 1250. The stock has to be large,
         // because rounding hides the answer on small ones: 5 food and 1 point would already stop
         // at 3.
         while (apres.food / diviseur > apres.ptsRecrut) {
             ++diviseur;
         }
         return " 7. Nourriture : le stock gagne " + enChiffres(base) + ", plus " +
                enChiffres(ecartParNiveau(&etatPartie::etable, 1, &etatPartie::food)) +
                " par niveau de ferme et d'étable, jusqu'à son maximum.\n 8. Points de "
                "recrutement : le stock de nourriture divisé par " +
                enChiffres(diviseur) + ".";
     }},
    {"les bandes du bonheur pour le travail", ecranAide::finances, pFinances,
     [] { return "  " + bandesMesurees(); }},
    {"le bonheur sous lequel le travail s'arrête", ecranAide::finances, pDefaites,
     [] {
         std::int32_t h = 100;
         // Goes down while the next lower happiness still leaves some work; the 1 added is the
         // work counted besides happiness. It stops on the last value that holds, so "sous" h is
         // where the defeat begins, and -20 bounds the search.
         while (h > -20 && travailDuBonheur(h - 1) + 1 > 0) {
             --h;
         }
         etatPartie e = nouvelle();
         e.bonheur = h - 1;
         // Runs the whole rule one point lower, which confirms the result without relying on the 1
         // added in the loop.
         EXPECT_LE(apresUnTour(e).workPT, 0);
         return "sans carrière ni mine, un bonheur sous " + enChiffres(h) + " suffit à perdre.";
     }},
    {"le bonheur au plus", ecranAide::finances, pFinances,
     [] {
         etatPartie e = nouvelle();
         e.bonheur = 1000;
         return "il ne dépasse jamais " + enChiffres(apresUnTour(e).bonheur) + ".";
     }},
    {"chaque taux des taxes, avec la population", ecranAide::finances, pFinances,
     [] {
         std::string texte;
         for (const taux& t : lesTaux) {
             // The last rate is recognised by its option, so that no line end follows it.
             texte += "  " + phraseTaux(t) + (t.option == lesTaux.back().option ? "" : "\n");
         }
         return texte;
     }},
    {"la durée et le prix de chaque recherche", ecranAide::recherches, pRecherches,
     [] {
         std::string texte;
         for (std::int32_t niveau = 0; niveau < niveauMaxRecherche; ++niveau) {
             etatPartie e = nouvelle();
             // Setting the level of the research directly measures each step alone, from a fresh
             // state with no research running. The duration is read at once, before a turn can
             // shorten it.
             e.solde = niveau;
             e.ptsScience = 100;
             EXPECT_EQ(lancerRecherche(e, recherches[0]), std::nullopt);
             const std::int64_t prix = 100 - e.ptsScience;
             texte += "  vers le niveau " + enChiffres(niveau + 1) + " : " + enChiffres(prix) +
                      " " + pluriel(prix, "point") + " de science, " +
                      enChiffres(e.tourAvantFinRecherche) + " tours" +
                      (niveau + 1 < niveauMaxRecherche ? "\n" : "");
         }
         return texte;
     }},
    {"la recherche la plus haute", ecranAide::recherches, pRecherches,
     [] {
         std::int32_t niveau = 0;
         for (; niveau < 10; ++niveau) {
             etatPartie e = nouvelle();
             e.solde = niveau;
             // Stops only on the refusal for the maximum; an accepted launch or another refusal
             // moves on to the next level.
             if (lancerRecherche(e, recherches[0]) == refusRecherche::auMaximum) {
                 break;
             }
         }
         return "le niveau " + enChiffres(niveau) + " est atteint";
     }},
    {"ce que donne chaque recherche", ecranAide::recherches, pRecherches,
     [] {
         etatPartie soldes = nouvelle();
         // Copied before the effect is applied, so it serves both as the old prices and as the
         // base without research for the resources.
         const etatPartie avant = soldes;
         effetSoldes(soldes);
         etatPartie ressources = nouvelle();
         effetRessources(ressources);
         etatPartie bonheur = nouvelle();
         effetBonheur(bonheur);
         // Set after the effect and equal to the other state's happiness, so the difference after
         // a turn is the research alone, far from the cap.
         bonheur.bonheur = 10;
         etatPartie sans = nouvelle();
         sans.bonheur = 10;
         const etatPartie r = apresUnTour(ressources);
         const etatPartie a = apresUnTour(avant);
         // The reductions in price show at once on the state, whereas the resources and the
         // happiness need a turn to appear, hence the two ways of measuring in one sentence.
         return "  1 - C'est les soldes ! : -" + enChiffres(avant.prixSoldat - soldes.prixSoldat) +
                " or le chat combattant, -" + enChiffres(avant.prixCanon - soldes.prixCanon) +
                " le lance croquette, -" + enChiffres(avant.prixCavalerie - soldes.prixCavalerie) +
                " le chavalier.\n  2 - Plus de ressources ! : +" + enChiffres(r.bois - a.bois) +
                " bois, +" + enChiffres(r.pierre - a.pierre) + " pierre et +" +
                enChiffres(r.charbon - a.charbon) + " charbon par tour ;" + " au niveau " +
                enChiffres(niveauMaxRecherche) + ",\n      la ferme peut monter au niveau " +
                enChiffres(niveauMaxBatiment) + ".\n  3 - Plus de bonheur : +" +
                enChiffres(apresUnTour(bonheur).bonheur - apresUnTour(sans).bonheur) +
                " de bonheur par tour.";
     }},
    {"les points de science du début", ecranAide::recherches, pRecherches,
     [] { return "Points de science : " + enChiffres(nouvelle().ptsScience) + " au début"; }},
    {"chaque recrue", ecranAide::militaire, pMilitaire,
     [] {
         // The names of the troop and of its building are passed as text; only the level and the
         // prices come from the rule. Changing the building a troop depends on means changing its
         // name here as well.
         return "  " + phraseTroupe(troupes[0], "un chat combattant", "la caserne") + "\n  " +
                phraseTroupe(troupes[1], "un lance croquette", "la mine") + "\n  " +
                phraseTroupe(troupes[2], "un chavalier", "la caserne");
     }},
    {"les recrutements du début", ecranAide::militaire, pMilitaire,
     [] { return "Recrutements du tour : " + enChiffres(nouvelle().troupesPT) + " au début"; }},
    {"les prix au plus bas", ecranAide::militaire, pMilitaire,
     [] {
         etatPartie e = nouvelle();
         // The effect is applied once per level, so the prices read afterwards are those of the
         // finished research.
         for (std::int32_t i = 0; i < niveauMaxRecherche; ++i) {
             effetSoldes(e);
         }
         return "au niveau " + enChiffres(niveauMaxRecherche) + " : " + enChiffres(e.prixSoldat) +
                ", " + enChiffres(e.prixCanon) + " et " + enChiffres(e.prixCavalerie) + " or.";
     }},
    {"les armées d'un grand camp", ecranAide::militaire, pCamps,
     [] {
         Des d(auPlus);
         // With one unit of each arm on the player's side, the size of an enemy arm is also its
         // multiplier: 3 cats raised against 1 read as "3 fois".
         const armee e = leverArmee(grandCamp, {1, 1, 1});
         return "Grand camp : jusqu'à " + enChiffres(e.soldats) + " fois vos chats, " +
                enChiffres(e.canons) + " fois vos lances croquettes, " + enChiffres(e.cavaliers) +
                " fois vos chavaliers.";
     }},
    {"les renforts d'une arme vide", ecranAide::combat, pCamps,
     [] {
         std::int32_t bas = 0;
         std::int32_t haut = 0;
         {
             Des d(auMoins);
             // With no unit to multiply, what the camp raises is the reinforcement alone. The cats
             // stand for the three arms, which the sentence treats alike.
             bas = leverArmee(petitCamp, {0, 0, 0}).soldats;
         }
         {
             Des d(auPlus);
             haut = leverArmee(petitCamp, {0, 0, 0}).soldats;
         }
         return "Toute sorte que l'ennemi n'a pas reçoit " + enChiffres(bas) + " à " +
                enChiffres(haut) + " unités";
     }},
    {"les points de chaque comparaison", ecranAide::combat, pCamps,
     [] {
         // In the help, n is the player's number and e the enemy's. The pairs fall on each side of
         // the limits: 5 is above twice 2, 5 is above 4 but not above 8, 5 equals 5, then the
         // first two cases are mirrored.
         return phraseScores("n plus de 2 fois e", 5, 2) + "\n" +
                phraseScores("n plus que e (au plus 2 fois e)", 5, 4) + "\n" +
                phraseScores("n égal à e", 5, 5) + "\n" + phraseScores("e plus de 2 fois n", 2, 5) +
                "\n" + phraseScores("e plus que n (au plus 2 fois n)", 4, 5);
     }},
    {"la chance, deux tiers de la somme", ecranAide::combat, pCamps,
     [] {
         etatPartie e = nouvelle();
         e.nbSoldats = e.nbCanons = e.nbCavalerie = 1;
         // One value per draw, in order: the first three go to the scores of the arms and the last
         // is left for the outcome. The list must cover each draw of the fight, since front() on
         // an empty vector is undefined.
         std::vector<std::int32_t> des = {19, 19, 19, 99};
         Des d([&des](std::int32_t) {
             const std::int32_t v = des.front();
             des.erase(des.begin());
             return v;
         });
         const issueCombat issue = combattre(e, {1, 1, 1});
         // The sentence returned below holds no figure, so the rule is tested by this line: a
         // change in the two thirds fails here.
         EXPECT_EQ(issue.chance, 38);  // (19 + 19 + 19) × 2 / 3
         return "La chance de victoire vaut les deux tiers de la somme des trois scores";
     }},
    {"l'or d'une victoire, d'une défaite, d'une fuite", ecranAide::militaire, pCamps,
     [] {
         etatPartie defaite = nouvelle();
         defaite.orDispo = 1000;
         std::int32_t pris = 0;
         {
             Des d(auPlus);  // no unit against the enemy's: a chance of 0
             pris = combattre(defaite, {2, 2, 2}).orGagneOuPerdu;
         }
         etatPartie fuite = nouvelle();
         fuite.orDispo = 1000;
         // Dividing the 1000 at stake by what was taken gives the denominator: 200 lost would read
         // 1/5. Both amounts must be above zero, and the whole division drops any remainder.
         return "Victoire : +" + enChiffres(orDUneVictoire(auMoins)) + " à " +
                enChiffres(orDUneVictoire(auPlus)) + " or. Défaite : l'ennemi prend 1/" +
                enChiffres(1000 / pris) + " de votre or. Fuite : 1/" +
                enChiffres(1000 / fuir(fuite)) + " de votre or.";
     }},
    {"le combat et la fuite, sur l'écran du combat", ecranAide::combat, pCombat,
     [] {
         etatPartie defaite = nouvelle();
         defaite.orDispo = 1000;
         std::int32_t pris = 0;
         {
             Des d(auPlus);
             pris = combattre(defaite, {2, 2, 2}).orGagneOuPerdu;
         }
         etatPartie fuite = nouvelle();
         fuite.orDispo = 1000;
         // The same amounts as on the page of the camps, measured again because this screen words
         // them differently and breaks its rows elsewhere.
         return "      Victoire : vous gagnez de " + enChiffres(orDUneVictoire(auMoins)) + " à " +
                enChiffres(orDUneVictoire(auPlus)) +
                " or.\n      Défaite : l'armée adverse prend 1/" + enChiffres(1000 / pris) +
                " de votre or (arrondi en dessous).\n  2 - Fuir : un Ninchat " + "ennemi prend 1/" +
                enChiffres(1000 / fuir(fuite)) + " de votre or";
     }},
    {"les stocks du début", ecranAide::titre, pPremiersPas,
     [] {
         const etatPartie bas = nouvelle(auMoins);
         const etatPartie haut = nouvelle(auPlus);
         EXPECT_EQ(bas.pierre, bas.bois);
         EXPECT_EQ(haut.charbon, haut.bois);
         // One range is given for the three stocks, which holds only because equal dice give equal
         // stocks, as checked just above.
         return "valent chacun de " + enChiffres(bas.bois) + " à " + enChiffres(haut.bois) +
                " au départ";
     }},
    {"le prix d'un premier niveau", ecranAide::race, pPremiersPas,
     [] { return "au départ, et un niveau 1 coûte " + enChiffres(coutMesure(0)) + " de chacun."; }},
    {"le seuil d'où le bonheur baisse quoi qu'on fasse", ecranAide::titre, "Aide : l'écran titre",
     [] {
         // Every park level, rate 1 and the whole research: the first population that loses.
         std::int32_t habitants = 0;
         for (bool baisse = false; !baisse && habitants < 10000;) {
             etatPartie e = nouvelle();
             e.parc = niveauMaxBatiment;
             for (std::int32_t i = 0; i < niveauMaxRecherche; ++i) {
                 effetBonheur(e);
             }
             e.pop = habitants++;
             finir(e);
             // A new state is used for each population, so the loss seen is that of a single turn
             // and not the sum of earlier ones.
             baisse = e.bonheur < 100;
             // On a loss, the population after the turn is kept, with the inhabitants the turn
             // brought: if 200 were set and 3 arrived, the answer is 203. Otherwise the value
             // already increased by one goes to the next try, up to the limit of 10000.
             habitants = baisse ? e.pop : habitants;
         }
         return "dès " + enChiffres(habitants) + " habitants, le bonheur baisse à chaque tour";
     }},
    {"la durée de toute une recherche", ecranAide::recherches, pRecherches,
     [] {
         etatPartie e = nouvelle();
         e.bibliotheque = 1;
         e.ptsScience = 100;
         std::int32_t tours = 0;
         std::string durees;
         for (std::int32_t niveau = 0; niveau < niveauMaxRecherche; ++niveau) {
             EXPECT_EQ(lancerRecherche(e, recherches[1]), std::nullopt);
             durees += (niveau == 0 ? "" : " + ") + enChiffres(e.tourAvantFinRecherche);
             // Turns are really played until the research ends, then the next level is launched.
             // The total is thus counted apart from the announced durations, which are only listed
             // between the brackets. The loop has no other limit, so it relies on the end of turn
             // bringing the research to its end.
             while (checkRecherche(e.qRecherche)) {
                 finir(e);
                 ++tours;
             }
         }
         // Proves that the levels were completed and not merely launched, as this flag comes with
         // the last one.
         EXPECT_TRUE(e.condFermeNiv3);
         return "prend " + enChiffres(tours) + " tours en tout (" + durees + ")";
     }},
    {"ce que mènent les premiers pas", ecranAide::principal, pPremiersPas,
     [] {
         // Nothing is played here: both bounds come from the shared constant, so this entry only
         // keeps the text in step with it.
         return "mène la capitale de " + enChiffres(premiersPasPopulation.de) + " à " +
                enChiffres(premiersPasPopulation.a) + " habitants";
     }},
    {"le bonheur au plus, sur le menu principal", ecranAide::principal, pPrincipal,
     [] {
         etatPartie e = nouvelle();
         e.bonheur = 1000;
         // The same cap as on the finances page, checked again because this page words it with a
         // percent sign.
         return "le bonheur ne dépasse jamais " + enChiffres(apresUnTour(e).bonheur) + " %.";
     }},
};

// The text of the page titled `titre` in a screen's help, rows joined by line ends.
std::string texteDeLaPage(ecranAide ecran, const std::string& titre) {
    for (const pageAide& p : pagesAide(ecran, tables())) {
        if (p.titre == titre) {
            std::string texte;
            for (const std::string& l : p.lignes) {
                // A line end follows each row, the last included, so a sentence spread over two
                // rows can be found with a "\n" in it.
                texte += l + "\n";
            }
            return texte;
        }
    }
    // Records the failure without stopping, as the function must return a string; the empty text
    // then makes the caller's search fail as well.
    ADD_FAILURE() << "pas de page « " << titre << " »";
    return {};
}

class ChiffresDeLAide : public ::testing::TestWithParam<chiffre> {};

TEST_P(ChiffresDeLAide, SontCeuxDeLaRegle) {
    const chiffre& c = GetParam();
    const std::string attendu = c.phrase();
    // Looks for the whole sentence, not the bare figure: a 1 alone would be found inside 10 or 21
    // and would prove nothing. The message shows the sentence and the full page, to compare them
    // by eye.
    EXPECT_NE(texteDeLaPage(c.ecran, c.page).find(attendu), std::string::npos)
        << "attendu : " << attendu << "\npage :\n"
        << texteDeLaPage(c.ecran, c.page);
}

// One test per entry, so a wrong figure does not hide the others. A new entry in the table needs
// no change here.
INSTANTIATE_TEST_SUITE_P(Aide, ChiffresDeLAide, ::testing::ValuesIn(chiffres));

}  // namespace
