// The help pages, written from the rules' own tables and constants: each page is a text with
// "{}" where a figure goes, filled in order.
#include "game/aide.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "console/GestionEcran.h"
#include "display/supplements.h"
#include "game/batiments.h"
#include "game/combat.h"
#include "game/construction.h"
#include "game/depart.h"
#include "game/finDeTour.h"
#include "game/principal.h"
#include "game/races.h"
#include "game/recherches.h"
#include "game/records.h"
#include "game/recrutement.h"
#include "game/taxes.h"

namespace {

using std::string;

// The rows of a text, each "{}" replaced by the next value; a first line end is left out, so
// that the text can start on the line after its quote.
std::vector<string> lignes(std::string_view modele, std::initializer_list<string> valeurs = {}) {
    // A raw string that opens with its quote and a line end carries that line end as its first
    // character. It is dropped once only: a text that starts with two line ends keeps the second,
    // which becomes an empty first row. Several pages use this to leave a blank row between two
    // appended blocks.
    if (!modele.empty() && modele.front() == '\n') {
        modele.remove_prefix(1);
    }
    // The whole text is filled before it is cut into rows, so a value that holds line ends spreads
    // over several rows. The first-steps page counts on this for its list of researches. Cutting
    // first would leave a line end inside a row.
    string texte;
    const string* valeur = valeurs.begin();
    for (std::size_t i = 0; i < modele.size(); ++i) {
        // Near the end of the text substr just returns fewer characters, so looking two ahead
        // stays in range. When the values run out, a further "{}" stays in the text as written,
        // and values beyond the last "{}" are dropped without a word. Each list of values must
        // therefore match its text in number and in order.
        if (modele.substr(i, 2) == "{}" && valeur != valeurs.end()) {
            texte += *valeur++;
            // The loop's own step passes the "{", this one passes the "}". The value has gone
            // straight into the output and is not scanned again, so braces inside a value would be
            // kept as they are.
            ++i;
        } else {
            texte += modele[i];
        }
    }
    std::vector<string> rangees;
    std::size_t debut = 0;
    for (std::size_t fin = texte.find('\n'); fin != string::npos; fin = texte.find('\n', debut)) {
        rangees.push_back(texte.substr(debut, fin - debut));
        debut = fin + 1;
    }
    // A text that ends with a line end adds no empty row after it: "a\nb\n" gives "a" and "b",
    // while "a\n\n" gives "a" and one empty row. An empty text gives no row at all, so a caller
    // that takes front() must pass a text with at least one row.
    if (debut < texte.size()) {
        rangees.push_back(texte.substr(debut));
    }
    return rangees;
}

void ajouter(pageAide& p, const std::vector<string>& rangees) {
    // The rows go after those already there, so a page is built in reading order. The rows must
    // not be p.lignes itself, since insert may not take its range from the vector it is growing.
    p.lignes.insert(p.lignes.end(), rangees.begin(), rangees.end());
}

// What the buildings screen orders: "la ferme", "un parc", from its menu line.
string nomBatiment(const batiment& b) {
    // The name is cut from the menu line so that the article comes with it: what follows
    // "Construire " is taken up to the end of the line, as "la ferme". A menu line worded without
    // that verb falls back on the plain name, and the sentences built around it then lose their
    // article.
    constexpr std::string_view avant = "Construire ";
    const std::string_view ligne = b.ligneMenu;
    const std::size_t debut = ligne.find(avant);
    return string(debut == std::string_view::npos ? b.nom : ligne.substr(debut + avant.size()));
}

// Finds a building by the state field that holds its level, since troops and the first-steps plan
// refer to buildings through such member pointers. A field that belongs to no building gives the
// first row, so the reference is valid but the name would be the wrong one. It refers into the
// table itself and stays good as long as the table does.
const batiment& batimentDe(std::int32_t etatPartie::*niveau) {
    for (const batiment& b : batiments) {
        if (b.niveau == niveau) {
            return b;
        }
    }
    return batiments.front();
}

// "a, b et c".
string liste(const std::vector<string>& termes) {
    string texte;
    for (std::size_t i = 0; i < termes.size(); ++i) {
        texte += termes[i];
        // With three terms, the first is followed by ", " (0 + 2 < 3), the second by " et " (1 + 2
        // is not below 3, but 1 + 1 < 3 - 0 holds), the third by nothing. Adding to i instead of
        // subtracting from the unsigned size keeps an empty list from wrapping around.
        texte += i + 2 < termes.size() ? ", " : (i + 1 < termes.size() ? " et " : "");
    }
    return texte;
}

// "1, 3 et 6": a ladder's rungs from level 1 on.
string echelons(const std::array<std::int32_t, 4>& echelle) {
    std::vector<string> termes;
    // Entry 0 is the value without the building, which the pages tell in other words or leave out.
    // The three rungs left match the "(niveau 1, 2, 3)" written beside them in the texts.
    for (std::size_t i = 1; i < echelle.size(); ++i) {
        termes.push_back(enChiffres(echelle[i]));
    }
    return liste(termes);
}

// The happiness bands as the player reads them: "90 et plus : +5 ; 60 à 89 : +3 ; ...".
string paliers() {
    string texte;
    // The bands must run from the highest floor to the lowest, because a band's upper end is not
    // stored: it is the floor of the band before, less one. With floors of 90 and then 60, the
    // second band reads "60 à 89".
    for (std::size_t i = 0; i < paliersBonheur.size(); ++i) {
        const palierBonheur& p = paliersBonheur[i];
        if (i == 0) {
            texte += enChiffres(p.plancher) + " et plus";
        } else if (i + 1 == paliersBonheur.size()) {
            // The last band is open downwards, so its own floor is not shown; only its top is,
            // worked out from the band above it.
            texte += enChiffres(paliersBonheur[i - 1].plancher - 1) + " et moins";
        } else {
            texte +=
                enChiffres(p.plancher) + " à " + enChiffres(paliersBonheur[i - 1].plancher - 1);
        }
        texte += " : " + signe(p.travail);
        texte += i + 1 < paliersBonheur.size() ? " ; " : "";
    }
    return texte;
}

// The lowest happiness at which a capital with neither quarry nor mine still works.
std::int32_t bonheurQuiFaitTravailler() {
    // The scan does not stop at the first match: each band that still leaves some work replaces
    // the one before, so with floors in descending order the last one kept is the lowest. Should
    // no band leave any work, the highest floor is returned. The defeat page uses the result as
    // the happiness below which a capital without quarry or mine is lost.
    std::int32_t plancher = paliersBonheur.front().plancher;
    for (const palierBonheur& p : paliersBonheur) {
        if (travailDeBase + p.travail > 0) {
            plancher = p.plancher;
        }
    }
    return plancher;
}

// A score's range at one comparison: from base to base + (a - 1) + (b - 1).
string ecart(std::int32_t base, std::int32_t a, std::int32_t b) {
    // Each of the two draws adds from 0 to one less than its size, hence the two subtractions:
    // ecart(10, 5, 3) reads "10 à 16", from 10 + 4 + 2. A size of 1 adds nothing, which is how a
    // case with a single draw is written. The sum is widened to 64 bits first so that it cannot
    // overflow on the way.
    return enChiffres(base) + " à " + enChiffres(std::int64_t{base} + a - 1 + b - 1);
}

// The price comes from the caller instead of the troop's row, because the military page shows the
// prices of a new game. The name comes with its article for the same reason of wording. Taking
// front() is sound because the text is one row, and it would silently cut the end of a name that
// held a line end.
string ligneTroupe(const troupe& t, std::string_view nom, std::int32_t prix) {
    return lignes(
               "{} - Recruter {} : {} {}, {} nourriture et {} or ; il faut {} au niveau {} ou "
               "plus.",
               {string(t.option), string(nom), enChiffres(t.points),
                t.points > 1 ? "points" : "point",
                enChiffres(std::int64_t{vivresParPoint} * t.points), enChiffres(prix),
                nomBatiment(batimentDe(t.batiment)), enChiffres(t.niveauRequis)})
        .front();
}

// Shared by the pages whose screens go back to the main menu with 0. It is built when the program
// starts, so the pages must not be asked for from another file's static initialisation, which
// could run before it.
const string retourMenu = "0 - Retour au menu principal.";

pageAide pageTitre(const tablesJeu& tables) {
    // The number of inhabitants from which happiness falls is found by playing turns with full
    // parks and full research at the starting rate, while the happiness given back at most is a
    // plain sum of the same three helps. The two figures stand in one sentence and must keep
    // describing the same capital.
    return {"Aide : l'écran titre",
            lignes(R"(
Orvonia 0 se joue au tour par tour : chaque écran montre ses choix ; tapez le chiffre d'un choix, puis Entrée.
Sur chaque écran qui attend un choix, « ? » tapé au début de la ligne (ou F1) ouvre son aide, puis rend l'écran.

Les choix de cet écran :
  1 - Débuter une nouvelle partie : une capitale neuve, puis le choix de votre race ; quand une partie est
      gardée, le jeu demande d'abord s'il faut l'abandonner (1 - Oui, 0 - Non).
  2 - Quitter : le jeu s'arrête.
  3 - Reprendre la partie : celle que le jeu a gardée en s'arrêtant en pleine partie, reprise à son menu principal ;
      ce choix n'apparaît que si une partie est gardée.
  4 - Les meilleures parties : le classement des parties finies et leurs courbes, dès qu'une partie y est.

Le but : faire grandir la plus grande capitale (sa population) avant sa chute ; les meilleures parties la mesurent.
Chaque niveau de bâtiment ajoute {} habitant à chaque tour, pour toujours, et la population retire du bonheur :
dès {} habitants, le bonheur baisse à chaque tour quoi que vous fassiez (les {} niveaux de parc, le taux {}
et toutes les recherches lui rendent au plus +{} par tour), et la capitale finit par tomber de dépression.
Une capitale qui ne construit rien ne perd jamais, mais ne grandit jamais.
Vous recrutez aussi des troupes pour piller les camps barbares. Le temps ne passe qu'au choix 9 du menu principal.

La partie est perdue quand l'or passe sous 0, quand le travail par tour tombe à 0, ou quand le bonheur passe
sous 0 (voir « Perdre la partie »).

Pages suivantes : premiers pas, puis les trois façons de perdre.)",
                   {enChiffres(habitantsParNiveau),
                    enChiffres(habitantsQuiFontBaisser(tables, tauxDeDepart, niveauMaxBatiment,
                                                       niveauMaxRecherche)),
                    enChiffres(niveauMaxBatiment), enChiffres(tauxDeDepart),
                    enChiffres(bonheurRenduAuPlus())})};
}

pageAide pageRace() {
    // The page is made of three blocks: a heading, one row for each race of the table, and the
    // closing text. The heading ends with two line ends, which leaves one empty row before the
    // races; the closing text opens with two for the same effect after them.
    pageAide p{"Aide : le choix de la race", lignes(R"(
Les choix de cet écran : la race de votre chat.

)")};
    for (const race& r : races) {
        ajouter(p, lignes("  {} - civilisation « {} », capitale « {} »",
                          {string(r.option), string(r.civil), string(r.ville)}));
    }
    ajouter(p, lignes(R"(

La race ne change que ces deux noms : toutes jouent avec les mêmes règles et les mêmes chiffres.
Après votre choix, un message attend Entrée, puis vient le menu principal.
Toute autre ligne raconte l'histoire à nouveau.

Page suivante : premiers pas.)"));
    return p;
}

pageAide pagePrincipal() {
    // Only the ceiling of happiness is filled in here. The choices, the labels of the board and
    // the rules of growth are plain prose, so a change to the main menu or to those rules has to
    // be carried into this text by hand.
    return {"Aide : le menu principal", lignes(R"(
Les choix de cet écran :
  1 - Accéder à votre capitale : les bâtiments, leurs niveaux et la commande d'une construction.
  2 - Gestion militaire : recruter des troupes, attaquer les camps barbares.
  3 - Recherche & Développement : les recherches, une fois la bibliothèque construite.
  4 - Gérer les finances : le taux des taxes.
  9 - Fin de tour : le temps passe (page suivante). C'est le seul choix qui fait avancer le jeu.
  0 - Quitter la partie : retour à l'écran titre ; cette partie est alors abandonnée.

Le tableau du haut :
  Niveau : le niveau de la civilisation. Le total des niveaux de vos bâtiments ne le dépasse jamais.
  Temps avant croissance : ce qu'il reste à compter avant le niveau suivant.
  Aucune croissance : pas de compte en cours ; le suivant commence à la fin de tour qui achève un
    nouveau niveau de bâtiment, ou dès la suivante si un niveau a été achevé pendant le compte précédent.
  Nourriture par tour : ce que la capitale produit, la part des habitants comprise ; « Stock +N » : ce que le stock
    en garde à chaque fin de tour, les habitants nourris (« Aucun stock » : il est plein). La population n'en
    dépend pas et personne ne meurt de faim : la nourriture sert aux recrues et au compte de croissance.
  Travail par tour : ce que la construction en cours reçoit à chaque fin de tour.
  Travail accumulé : le travail déjà fait sur la construction, et celui qu'il lui faut.
  Or, Bonheur, Bois, Charbon, Pierre : vos réserves ; le bonheur ne dépasse jamais {} %.

Pages suivantes : la fin de tour, le niveau, les façons de perdre, les premiers pas.)",
                                               {enChiffres(bonheurMaximum)})};
}

pageAide pageBatiments(const tablesJeu& tables) {
    // The first and last options are read from the table, so the range of choices follows it. That
    // holds only while the buildings are listed in the order of their options.
    pageAide p{"Aide : les bâtiments", lignes(R"(
Choix {} à {} : lancer la construction du niveau suivant du bâtiment choisi. {}
Le prix se paie au lancement, sans or : aucun bâtiment n'en coûte, seul l'entretien de chaque niveau, par tour.
Le niveau est acquis quand le travail nécessaire est fait (fin de tour) ; le travail en trop est alors perdu.

Prix d'un niveau, le même pour tous les bâtiments :)",
                                              {string(batiments.front().option),
                                               string(batiments.back().option), retourMenu})};
    // The cost function takes the level the building has, not the one it will reach: the cost at 0
    // pays for level 1. The loop therefore stops one short of the highest level, from which
    // nothing can be ordered, and the row shows niveau + 1.
    for (std::int32_t niveau = 0; niveau < niveauMaxBatiment; ++niveau) {
        const string cout = enChiffres(coutConstruction(niveau));
        // One figure is given three times because a level asks the same amount of wood, stone and
        // charcoal. A price that differed between them would need three values here and another
        // wording in the heading above.
        ajouter(p, lignes("  vers le niveau {} : {} bois, {} pierre et {} charbon{}",
                          {enChiffres(niveau + 1), cout, cout, cout,
                           niveau + 1 == niveauMaxBatiment ? " (le dernier niveau)" : ""}));
    }
    // The refusals are listed as a sequence, and the page says so: when several apply, the player
    // sees the first. Reordering the checks that refuse an order means reordering these rows as
    // well.
    ajouter(p, lignes(R"(

Une commande est refusée, dans cet ordre, quand :
  - le bâtiment est déjà au niveau {} ;
  - une construction est déjà en cours : une seule à la fois, et elle ne s'annule pas ;
  - « Votre niveau est trop faible ! » : le total des niveaux de vos bâtiments égale le niveau de la civilisation ;
    un compte de croissance est alors en cours : quand « Temps avant croissance » arrive à 0, le niveau monte ;
  - pour l'étable, quand elle dépasserait le niveau de la ferme : elle ne passe jamais au-dessus ;
  - un des trois stocks est sous le prix ;
  - pour la ferme, le niveau {} attend la recherche « Plus de ressources ! » au niveau {}.

Travail nécessaire, selon le total des niveaux déjà construits (total : travail) :)",
                      {enChiffres(niveauMaxBatiment), enChiffres(niveauMaxBatiment),
                       enChiffres(niveauMaxRecherche)}));
    // By the total of the levels built, in rows of eight.
    const std::size_t dernier = static_cast<std::size_t>(totalNiveauxMax) - 1;
    // The totals run from 0 to one below the highest, since no construction can start once every
    // level is built. Each total is used directly as an index, so workMaxList needs at least
    // totalNiveauxMax entries. The single space here and the one put before each entry make the
    // two-space indent of a row.
    string ligne = " ";
    for (std::size_t total = 0; total <= dernier; ++total) {
        ligne += " " + enChiffres(static_cast<std::int64_t>(total)) + " : " +
                 enChiffres(tables.workMaxList[total]);
        // Counting starts at 0, so a row of eight closes on 7, 15 and so on. The last total closes
        // its row wherever it falls and ends it with a full stop; testing both in one condition
        // keeps a total that is both from being pushed twice.
        if (total % 8 == 7 || total == dernier) {
            p.lignes.push_back(ligne + (total == dernier ? "." : " ;"));
            ligne = " ";
        } else {
            ligne += " ;";
        }
    }
    return p;
}

pageAide pageMilitaire() {
    // The page has no game state, so it shows the starting prices and then what full research
    // makes of them: the starting price less the highest research level times the cut per level.
    // The names are written here and paired with troupes[0], [1] and [2], and the camps are taken
    // the same way, so reordering either table would put a figure beside the wrong name.
    return {
        "Aide : la gestion militaire",
        lignes(
            R"(
Les choix de cet écran (points de recrutement, nourriture et or, aux prix d'une nouvelle partie) :
  {}
  {}
  {}
  {} - Attaquer un petit camp barbare, {} - un grand : il faut au moins une troupe ; l'attaque ne coûte rien,
      et les attaques sont sans limite dans un tour.
  {}

Chaque recrue prend aussi un des recrutements du tour. Refus, dans cet ordre : le bâtiment manque ;
plus de recrutement ce tour ; pas assez d'or ; pas assez de points de recrutement ou de nourriture.

Recrutements du tour : {} au début de la partie ; ensuite, avec une caserne, {} à chaque fin de tour
(niveau 1, 2, 3). Sans caserne, les recrutements dépensés ne reviennent pas.
Points de recrutement : à chaque fin de tour, le stock de nourriture divisé par {} (arrondi en dessous) ;
ce qui n'est pas dépensé ne s'ajoute pas au tour suivant.

Chaque niveau de la recherche « C'est les soldes ! » baisse les prix : -{} or le chat combattant,
-{} le lance croquette, -{} le chavalier ; au niveau {} : {}, {} et {} or.
Les troupes ne meurent jamais et ne coûtent rien à garder. L'or n'achète qu'elles : ni bâtiment ni recherche.

Page suivante : les camps et le combat.)",
            {ligneTroupe(troupes[0], "un chat combattant", prixSoldatDeDepart),
             ligneTroupe(troupes[1], "un lance croquette", prixCanonDeDepart),
             ligneTroupe(troupes[2], "un chavalier", prixCavalerieDeDepart),
             string(camps[0].option), string(camps[1].option), retourMenu,
             enChiffres(recruesDeDepart), echelons(recruesParNiveauCaserne),
             enChiffres(vivresParPoint), enChiffres(baissePrixSoldat), enChiffres(baissePrixCanon),
             enChiffres(baissePrixCavalerie), enChiffres(niveauMaxRecherche),
             enChiffres(prixSoldatDeDepart - std::int64_t{niveauMaxRecherche} * baissePrixSoldat),
             enChiffres(prixCanonDeDepart - std::int64_t{niveauMaxRecherche} * baissePrixCanon),
             enChiffres(prixCavalerieDeDepart -
                        std::int64_t{niveauMaxRecherche} * baissePrixCavalerie)})};
}

pageAide pageCombat() {
    // The gold of a victory is a minimum plus a draw that starts at 0, so the top of the range is
    // one less than the sum of the two: a minimum of 100 with a draw of 50 would read "de 100 à
    // 149". The sum is made in 64 bits.
    return {"Aide : le combat",
            lignes(R"(
Les choix de cet écran :
  1 - Combattre : la chance de victoire s'affiche, puis un tirage de 1 à 100 décide :
      victoire si le tirage ne dépasse pas la chance.
      Victoire : vous gagnez de {} à {} or.
      Défaite : l'armée adverse prend 1/{} de votre or (arrondi en dessous).
  2 - Fuir : un Ninchat ennemi prend 1/{} de votre or (arrondi en dessous), à chaque fuite.

Dans les deux cas vos troupes restent toutes, aucun tour ne passe, et vous revenez à la gestion militaire.
Toute autre ligne lève une nouvelle armée ennemie, de 1 à {} unités de chaque sorte.

Page suivante : comment se lève l'armée ennemie et ce qui fait la chance.)",
                   {enChiffres(orVictoireMinimum),
                    enChiffres(std::int64_t{orVictoireMinimum} + orVictoireTirage - 1),
                    enChiffres(partPrisePourUneDefaite), enChiffres(partPrisePourUneFuite),
                    enChiffres(renfortMaximum)})};
}

pageAide pageRecherches() {
    // One pass builds both the written sum of the durations and their total, which the last block
    // shows side by side. Kept together, the detail between brackets cannot disagree with the
    // figure in front of it.
    string durees;
    std::int64_t dureeTotale = 0;
    for (std::int32_t niveau = 0; niveau < niveauMaxRecherche; ++niveau) {
        durees += (niveau == 0 ? "" : " + ") + enChiffres(dureeRecherche(niveau));
        dureeTotale += dureeRecherche(niveau);
    }
    pageAide p{"Aide : les recherches", lignes(R"(
Choix {} à {} : lancer le niveau suivant d'une recherche. {}
Une seule recherche à la fois ; elle ne s'annule pas et ses points ne sont pas rendus.

Prix et durée, les mêmes pour les trois recherches :)",
                                               {string(recherches.front().option),
                                                string(recherches.back().option), retourMenu})};
    // As with the buildings, the price and the duration are asked for the level held, and the row
    // names the level reached. The plural of "point" is chosen on the price, since a level may
    // cost a single one.
    for (std::int32_t niveau = 0; niveau < niveauMaxRecherche; ++niveau) {
        const std::int64_t prix = prixRecherche(niveau);
        ajouter(p, lignes("  vers le niveau {} : {} {} de science, {} tours{}",
                          {enChiffres(niveau + 1), enChiffres(prix), prix > 1 ? "points" : "point",
                           enChiffres(dureeRecherche(niveau)),
                           niveau + 1 == niveauMaxRecherche ? " (le dernier niveau)" : ""}));
    }
    // The closing sentence follows from two figures above it: the farm's last level waits for the
    // highest level of one research, and only one research runs at a time, so the sum of all its
    // durations is the shortest wait after the library. That is why dureeTotale is passed twice.
    // The resource bonus is passed three times, once for each stock.
    ajouter(p, lignes(R"(

Ce que donne chaque niveau achevé :
  1 - C'est les soldes ! : -{} or le chat combattant, -{} le lance croquette, -{} le chavalier.
  2 - Plus de ressources ! : +{} bois, +{} pierre et +{} charbon par tour ; au niveau {},
      la ferme peut monter au niveau {}.
  3 - Plus de bonheur : +{} de bonheur par tour.

Points de science : {} au début ; à chaque nouveau niveau de la civilisation, {} fois ce niveau.
Refus, dans cet ordre : une recherche est en cours ; le niveau {} est atteint ; pas assez de points.
Une recherche jusqu'au niveau {} prend {} tours en tout ({}) : la ferme au niveau {}
vient donc au plus tôt {} tours après la bibliothèque.)",
                      {enChiffres(baissePrixSoldat), enChiffres(baissePrixCanon),
                       enChiffres(baissePrixCavalerie), enChiffres(ressourceParNiveau),
                       enChiffres(ressourceParNiveau), enChiffres(ressourceParNiveau),
                       enChiffres(niveauMaxRecherche), enChiffres(niveauMaxBatiment),
                       enChiffres(bonheurParNiveauDeRecherche), enChiffres(scienceDeDepart),
                       enChiffres(sciencesParNiveau), enChiffres(niveauMaxRecherche),
                       enChiffres(niveauMaxRecherche), enChiffres(dureeTotale), durees,
                       enChiffres(niveauMaxBatiment), enChiffres(dureeTotale)}));
    return p;
}

// The happiness a rate leaves after a turn, with `habitants` and nothing else that counts.
std::int64_t bonheurNet(const taux& t, std::int32_t habitants) {
    // The rate's effect is its distance from the neutral rate: a tax below it gives happiness, one
    // above it takes some. The population's share is a whole division, which rounds towards zero;
    // the finances page passes exact multiples of the divisor, so nothing is lost there. Parks,
    // research and the ceiling are left out.
    return std::int64_t{tauxNeutre} - t.taxeHab - habitants / habitantsParPointDeBonheur;
}

pageAide pageFinances(const tablesJeu& tables) {
    // No parks and no research: these are the thresholds of a capital that has nothing to make up
    // for the rate. Each call plays simulated turns until one lowers the happiness, so it costs
    // far more than reading a table.
    const auto baisse = [&tables](std::int32_t taux) {
        return enChiffres(habitantsQuiFontBaisser(tables, taux, 0, 0));
    };
    // In the sentence on high rates each threshold comes before the rate it belongs to, so the
    // values go in pairs, the simulated number first. Swapping a pair would still compile and read
    // well, but with inhabitants and rate exchanged.
    pageAide p{
        "Aide : les finances",
        lignes(R"(
Choix {} à {} : le taux des taxes, en or par habitant et par tour. {}
Le taux reste jusqu'au prochain changement ; il compte dès la fin de tour suivante.

À chaque fin de tour, l'or gagne taux × population, plus {} par niveau de marché, moins l'entretien :
{} or par niveau de bâtiment (la ligne « Vous devez payer » montre celui du dernier tour).
Le bonheur devient l'arrondi de (bonheur - population / {} + {} par niveau de parc), puis gagne l'effet du taux
et {} par niveau de la recherche « Plus de bonheur » ; il ne dépasse jamais {}.
L'écran ne montre que l'effet du taux : la population retire aussi 1 point par {} habitants, avant l'arrondi.
Au-dessus du taux {}, le bonheur à {} baisse dès {} habitants au taux {}, {} au taux {}, {} au taux {}.
L'or n'achète que des troupes : revenez au taux {} dès que l'or le permet.

Chaque taux, son or, son effet sur le bonheur, et ce que le bonheur gagne en un tour avec la population :)",
               {string(lesTaux.front().option), string(lesTaux.back().option), retourMenu,
                enChiffres(orParNiveauMarche), enChiffres(entretienParNiveau),
                enChiffres(habitantsParPointDeBonheur), enChiffres(bonheurParNiveauParc),
                enChiffres(bonheurParNiveauDeRecherche), enChiffres(bonheurMaximum),
                enChiffres(habitantsParPointDeBonheur), enChiffres(tauxDeDepart),
                enChiffres(bonheurMaximum), baisse(tauxDeDepart + 1), enChiffres(tauxDeDepart + 1),
                baisse(tauxDeDepart + 2), enChiffres(tauxDeDepart + 2), baisse(tauxNeutre),
                enChiffres(tauxNeutre), enChiffres(tauxDeDepart)})};
    // Multiples of the divisor make the population's share come out whole: these three populations
    // take exactly 1, 3 and 5 points. A rate with an effect of +2, for example, would show +1, -1
    // and -3.
    const std::array<std::int32_t, 3> habitants = {1 * habitantsParPointDeBonheur,
                                                   3 * habitantsParPointDeBonheur,
                                                   5 * habitantsParPointDeBonheur};
    for (const taux& t : lesTaux) {
        std::vector<string> termes;
        termes.reserve(habitants.size());
        for (const std::int32_t h : habitants) {
            termes.push_back(enChiffres(h) + " habitants " + signe(bonheurNet(t, h)));
        }
        // The rate's effect is shown alone, then with the three populations, because the game's
        // own screen shows only the first. The text names termes[0] to termes[2] one by one, so a
        // fourth population would need another "{}" and another value.
        ajouter(p, lignes("  taux {} : {} or par habitant, bonheur {} ; avec la population : {}, "
                          "{}, {}.",
                          {string(t.option), enChiffres(t.taxeHab), signe(tauxNeutre - t.taxeHab),
                           termes[0], termes[1], termes[2]}));
    }
    ajouter(p, lignes(R"(

Le bonheur d'avant la fin de tour donne au travail par tour :
  {}.)",
                      {paliers()}));
    return p;
}

}  // namespace

string signe(std::int64_t valeur) {
    // Zero gets no sign, and a negative value is left to enChiffres. The pages use this wherever a
    // figure is a gain or a loss and not an amount.
    return valeur > 0 ? "+" + enChiffres(valeur) : enChiffres(valeur);
}

std::int32_t habitantsQuiFontBaisser(const tablesJeu& tables, std::int32_t taux, std::int32_t parcs,
                                     std::int32_t recherche) {
    // The answer is found by playing real turns instead of solving a formula, so it follows
    // finDeTour's rounding and order of steps. Construction and research are set to none so that
    // nothing completes during the simulated turn and changes the result.
    etatPartie e;
    e.qConstruction = pasDeConstruction;
    e.qRecherche = pasDeRecherche;
    e.parc = parcs;
    // The rate is brought into 1 to 7 and then turned into an index: 0 is taken as rate 1 and
    // reads row 0, 9 is taken as rate 7 and reads row 6. The table must hold at least seven rows,
    // in the order of the rates.
    fixerTaxe(e, lesTaux[static_cast<std::size_t>(std::clamp(taux, 1, 7)) - 1]);
    // The research's effect is applied once for each level, by the function that carries it, so
    // the state is the one that many finished levels would leave. A value of 0 skips the loop.
    for (std::int32_t niveau = 0; niveau < recherche; ++niveau) {
        effetBonheur(e);
    }
    // The parks' levels bring their inhabitants before the happiness is reckoned.
    for (std::int32_t habitants = 0; habitants < 1'000'000; ++habitants) {
        // Every try starts from a fresh copy, otherwise the effects of the turns before would pile
        // up. Happiness starts at its ceiling, where a gain cannot show: it ends lower only if the
        // turn takes more than it gives. The messages of the turn go to an empty function, as
        // nobody is playing it.
        etatPartie tour = e;
        tour.pop = habitants;
        tour.bonheur = bonheurMaximum;
        finDeTour(tour, tables, [](const std::string&) {});
        if (tour.bonheur < bonheurMaximum) {
            // The population after the turn is returned, not the number tried, since it is the one
            // the happiness was reckoned with. With parks the two differ by what their levels
            // brought in during the turn. The numbers are tried upwards from 0, so the first that
            // lowers the happiness gives the lowest threshold.
            return tour.pop;
        }
    }
    // Reached when no population below a million lowers the happiness. The pages print the figure
    // as it is, so 0 here means "no threshold found" and not "from the first inhabitant".
    return 0;
}

std::int32_t bonheurRenduAuPlus() {
    // Adds the three sources at their highest: all the levels of the park, the first rate of the
    // table, and the research at its last level. Taking the first rate as the kindest relies on
    // the table starting with the lowest tax.
    return bonheurParNiveauParc * niveauMaxBatiment + (tauxNeutre - lesTaux.front().taxeHab) +
           bonheurParNiveauDeRecherche * niveauMaxRecherche;
}

pageAide pageFinDeTour() {
    // The order of the steps is what this page is for: the work of step 5 uses the happiness from
    // before step 10, and the growth of step 9 counts the inhabitants added in step 3. The
    // numbering is prose, so moving a step in finDeTour means moving it here. The science examples
    // are the gain per level times 2 and times 3.
    return {"Aide : la fin de tour", lignes(R"(
Ce que fait le choix 9 du menu principal, dans cet ordre :
 1. Le tour avance de 1.
 2. Construction : le travail par tour s'ajoute au travail accumulé ; quand il atteint le travail nécessaire,
    le bâtiment gagne son niveau, la place se libère et le travail en trop est perdu.
 3. Population : +{} habitant par niveau de bâtiment.
 4. Or : + taux des taxes × population, +{} par niveau de marché, -{} d'entretien par niveau de bâtiment.
    Sous 0 : la partie est perdue (dette).
 5. Travail par tour : {}, plus la carrière ({}), la mine ({}),
    et le bonheur d'avant ce tour (de {} à {}). À 0 ou moins : la partie est perdue (les travailleurs partent).
 6. Recrutements du tour : {} selon le niveau de la caserne ; sans caserne, rien ne revient.
 7. Nourriture : le stock gagne {}, plus {} par niveau de ferme et d'étable, jusqu'à son maximum.
 8. Points de recrutement : le stock de nourriture divisé par {}.
    La population ne dépend pas de la nourriture : personne ne meurt de faim.
 9. Croissance : le compte baisse de la nourriture par tour plus la population ; à 0, le niveau monte de 1
    et apporte {} fois le nouveau niveau en points de science (niveau 2 : {}, niveau 3 : {}...).
10. Bonheur : l'arrondi de (bonheur - population / {} + {} par niveau de parc), puis l'effet du taux des taxes
    et +{} par niveau de « Plus de bonheur » ; {} au plus. Sous 0 : la partie est perdue (dépression).
11. Recherche : un tour de moins ; à 0, son effet est acquis.
12. Ressources : +{} bois par niveau de ferme, pierre par niveau de carrière, charbon par niveau de mine,
    et de chacun par niveau de « Plus de ressources ! ».

Le menu principal montre ensuite le nouvel état, ou la défaite vient à sa place.)",
                                            {enChiffres(habitantsParNiveau),
                                             enChiffres(orParNiveauMarche),
                                             enChiffres(entretienParNiveau),
                                             enChiffres(travailDeBase),
                                             echelons(travailParNiveauCarriere),
                                             echelons(travailParNiveauMine),
                                             signe(paliersBonheur.front().travail),
                                             signe(paliersBonheur.back().travail),
                                             echelons(recruesParNiveauCaserne),
                                             enChiffres(vivresDeBase),
                                             enChiffres(vivresParNiveau),
                                             enChiffres(vivresParPoint),
                                             enChiffres(sciencesParNiveau),
                                             enChiffres(2 * std::int64_t{sciencesParNiveau}),
                                             enChiffres(3 * std::int64_t{sciencesParNiveau}),
                                             enChiffres(habitantsParPointDeBonheur),
                                             enChiffres(bonheurParNiveauParc),
                                             enChiffres(bonheurParNiveauDeRecherche),
                                             enChiffres(bonheurMaximum),
                                             enChiffres(ressourceParNiveau)})};
}

pageAide pageNiveau(const tablesJeu& tables) {
    pageAide p{"Aide : le niveau de la civilisation",
               lignes(R"(
Le niveau monte de 1 quand le compte « Temps avant croissance » atteint 0 ; à chaque fin de tour,
il baisse de la nourriture par tour plus la population.
Une partie commence avec {} à compter. Ensuite, un compte ne commence qu'à la fin de tour qui suit le niveau gagné,
et seulement si un niveau de bâtiment a été achevé depuis le début du compte précédent ; d'ici là,
le tableau montre « Aucune croissance ».
Il vaut, selon le total des niveaux construits quand il commence (total : compte) :)",
                      {enChiffres(tables.croissanceList[0])})};
    string ligne = " ";
    // Totals start at 1 here, since a later count begins only after a building level has been
    // finished. That is also why a row of eight closes on a multiple of 8, where the work table,
    // counted from 0, closes on 7.
    for (std::int32_t total = 1; total <= totalNiveauxMax; ++total) {
        // The table is read one place further than the total: a total of 1 reads entry 2. Totals
        // whose entry would lie past the end take derniereCroissance, so the table may be shorter
        // than the highest total without being read out of range.
        const auto suivant = static_cast<std::size_t>(total) + 1;
        const std::int32_t compte = suivant < tables.croissanceList.size()
                                        ? tables.croissanceList[suivant]
                                        : derniereCroissance;
        ligne += " " + enChiffres(total) + " : " + enChiffres(compte);
        if (total % 8 == 0 || total == totalNiveauxMax) {
            p.lignes.push_back(ligne + (total == totalNiveauxMax ? "." : " ;"));
            ligne = " ";
        } else {
            ligne += " ;";
        }
    }
    // The highest total is passed twice because it plays two parts in the sentence: the number of
    // building levels, and the value the civilisation's level is set to when the last count ends.
    ajouter(p,
            lignes(R"(
Le compte armé avec les {} niveaux de bâtiments achevé, le niveau, souvent au-dessus, est mis à {}
et la croissance s'arrête.

Chaque nouveau niveau apporte {} fois ce niveau en points de science (niveau 2 : {}, niveau 3 : {}...).

Ainsi, un niveau de la civilisation permet un niveau de bâtiment de plus, et un niveau de bâtiment achevé
relance la croissance. Plus la population est grande, plus le compte baisse vite.)",
                   {enChiffres(totalNiveauxMax), enChiffres(totalNiveauxMax),
                    enChiffres(sciencesParNiveau), enChiffres(2 * std::int64_t{sciencesParNiveau}),
                    enChiffres(3 * std::int64_t{sciencesParNiveau})}));
    return p;
}

pageAide pageApportsDesBatiments(const tablesJeu& tables) {
    // The text tells what each building gives in a fixed order, and b[0] to b[7] must follow it:
    // farm, mine, quarry, barracks, stable, market, park, library. The names come from the table
    // but the effects are written beside them, so a reordered table would give a building the
    // effects of another.
    const auto& b = batiments;
    std::vector<string> maximums;
    // Entry 0 is the limit of the food stock without a farm, which the page tells on its own. The
    // others, one for each level of the farm, are joined into a single list.
    for (std::size_t i = 1; i < tables.foodMaxList.size(); ++i) {
        maximums.push_back(enChiffres(tables.foodMaxList[i]));
    }
    // The levels that open the troops are read from the troops' table and put under the building
    // that trains them: troupes[1] under the mine, troupes[0] and troupes[2] under the barracks.
    // Moving a troop to another building means moving its sentence too.
    return {"Aide : ce que donnent les bâtiments", lignes(R"(
Chaque niveau de bâtiment, quel qu'il soit : +{} habitant par tour, {} or d'entretien par tour,
plus de travail pour la construction suivante, et le compte de croissance qui attendait peut commencer.

  {} : +{} nourriture par tour et par niveau ; stock de nourriture au plus {} sans ferme,
      puis {} ; +{} bois par tour et par niveau.
  {} : travail par tour +{} (niveau 1, 2, 3) ; +{} charbon par tour et par niveau ;
      les lances croquettes dès le niveau {}.
  {} : travail par tour +{} (niveau 1, 2, 3) ; +{} pierre par tour et par niveau.
  {} : {} recrutements par tour (niveau 1, 2, 3) ; les chats combattants dès le niveau {},
      les chavaliers dès le niveau {}.
  {} : +{} nourriture par tour et par niveau ; jamais au-dessus du niveau de la ferme.
  {} : +{} or par tour et par niveau.
  {} : +{} de bonheur par tour et par niveau.
  {} : ouvre les recherches (choix 3 du menu principal) dès le niveau 1.

Le bois ne vient que de la ferme, la pierre que de la carrière, le charbon que de la mine,
et des trois à la fois de la recherche « Plus de ressources ! ».)",
                                                          {enChiffres(habitantsParNiveau),
                                                           enChiffres(entretienParNiveau),
                                                           nomBatiment(b[0]),
                                                           enChiffres(vivresParNiveau),
                                                           enChiffres(tables.foodMaxList[0]),
                                                           liste(maximums),
                                                           enChiffres(ressourceParNiveau),
                                                           nomBatiment(b[1]),
                                                           echelons(travailParNiveauMine),
                                                           enChiffres(ressourceParNiveau),
                                                           enChiffres(troupes[1].niveauRequis),
                                                           nomBatiment(b[2]),
                                                           echelons(travailParNiveauCarriere),
                                                           enChiffres(ressourceParNiveau),
                                                           nomBatiment(b[3]),
                                                           echelons(recruesParNiveauCaserne),
                                                           enChiffres(troupes[0].niveauRequis),
                                                           enChiffres(troupes[2].niveauRequis),
                                                           nomBatiment(b[4]),
                                                           enChiffres(vivresParNiveau),
                                                           nomBatiment(b[5]),
                                                           enChiffres(orParNiveauMarche),
                                                           nomBatiment(b[6]),
                                                           enChiffres(bonheurParNiveauParc),
                                                           nomBatiment(b[7])})};
}

pageAide pageCamps() {
    // Writes one row of the comparison table by applying the same formula to the three scales, so
    // that cats, lances and riders cannot be worked out differently. The formula is a plain
    // function pointer: the lambdas passed to it must capture nothing.
    const auto rang = [](const char* quand, string (*ecartDe)(const bareme&)) {
        return lignes(
                   "  {} : chats {}, lances {}, chavaliers {}.",
                   {quand, ecartDe(baremeChats), ecartDe(baremeCanons), ecartDe(baremeCavaliers)})
            .front();
    };
    // The five cases are read from the top and the first true one counts, so "plus de 2 fois" must
    // stay above "plus que", which is true as well whenever it is. The losing cases take away a
    // draw that starts at 0: a size of 6 reads "-5 à 0". The example army's chances are constants,
    // not reckoned here, so they have to be measured again when the scales or that army change.
    return {
        "Aide : les camps et la chance de victoire",
        lignes(
            R"(
Petit camp : pour chaque sorte de troupe que vous avez, l'ennemi en lève de 1 % à 100 % de votre nombre.
Grand camp : jusqu'à {} fois vos chats, {} fois vos lances croquettes, {} fois vos chavaliers.
Toute sorte que l'ennemi n'a pas reçoit 1 à {} unités : une sorte que vous n'avez pas compte contre vous.

Chaque sorte compare votre nombre (n) à celui de l'ennemi (e) ; la première ligne vraie donne des points entre :
{}
{}
{}
{}
{}
La chance de victoire vaut les deux tiers de la somme des trois scores (arrondi en dessous), entre 0 et 100 %.

Victoire : +{} à {} or. Défaite : l'ennemi prend 1/{} de votre or. Fuite : 1/{} de votre or.
Les troupes ne sont jamais perdues ni gagnées, et le combat ne fait pas passer de tour.
Un grand camp rapporte le même or qu'un petit, avec bien moins de chances : {} chats, {} lances et {} chavaliers
gagnent environ {} % des combats contre un petit camp, {} % contre un grand ; des chats seuls, moins de {} %.)",
            {enChiffres(baremeChats.multiplicateur), enChiffres(baremeCanons.multiplicateur),
             enChiffres(baremeCavaliers.multiplicateur), enChiffres(renfortMaximum),
             rang("n plus de 2 fois e", [](const bareme& x) { return ecart(x.base1, x.a1, x.b1); }),
             rang("n plus que e (au plus 2 fois e)",
                  [](const bareme& x) { return ecart(x.base2, x.a2, x.b2); }),
             rang("n égal à e", [](const bareme& x) { return ecart(0, x.egalite, 1); }),
             rang("e plus de 2 fois n",
                  [](const bareme& x) { return enChiffres(-(x.ecrase - 1)) + " à 0"; }),
             rang("e plus que n (au plus 2 fois n)",
                  [](const bareme& x) { return enChiffres(-(x.domine - 1)) + " à 0"; }),
             enChiffres(orVictoireMinimum),
             enChiffres(std::int64_t{orVictoireMinimum} + orVictoireTirage - 1),
             enChiffres(partPrisePourUneDefaite), enChiffres(partPrisePourUneFuite),
             enChiffres(armeeDExemple.soldats), enChiffres(armeeDExemple.canons),
             enChiffres(armeeDExemple.cavaliers), enChiffres(chanceDExemplePetitCamp),
             enChiffres(chanceDExempleGrandCamp), enChiffres(chanceDesChatsSeulsSous)})};
}

pageAide pageDefaites() {
    // The headings are the very constants that name the causes, so they follow any rewording. The
    // last band of happiness is told by its top, the floor of the band before it less one, which
    // needs at least two bands in the table. The happiness that is too low without quarry or mine
    // is worked out from the bands, not written down.
    return {
        "Aide : perdre la partie",
        lignes(R"(
La partie est perdue à la fin d'un tour, pour l'une de ces trois raisons, vérifiées dans cet ordre :

1. « {} » : l'or passe sous 0.
   Chaque niveau de bâtiment coûte {} or par tour ; les taxes rapportent taux × population, le marché +{} par niveau.
   L'or n'achète que des troupes : au taux {}, les bâtiments seuls n'y mènent pas ; une recrue payée quand le solde
   du tour est négatif, si. Un niveau de marché rapporte {} or, mais coûte {} d'entretien.

2. « {} » : le travail par tour tombe à 0 ou moins.
   Il vaut {}, plus la carrière et la mine, plus ce que donne le bonheur : de {} ({} et plus) à {} ({} et moins).
   Des taxes hautes font fondre le bonheur : sans carrière ni mine, un bonheur sous {} suffit à perdre.

3. « {} » : le bonheur passe sous 0.
   Il perd à chaque tour la population divisée par {}, en plus de l'effet des taxes ; un parc rend +{} par niveau.

Quand plusieurs raisons arrivent au même tour, chacune est annoncée. Entrée ramène alors à l'écran titre.)",
               {string(causeDette), enChiffres(entretienParNiveau), enChiffres(orParNiveauMarche),
                enChiffres(tauxDeDepart), enChiffres(orParNiveauMarche),
                enChiffres(entretienParNiveau), string(causeTravailleurs),
                enChiffres(travailDeBase), signe(paliersBonheur.front().travail),
                enChiffres(paliersBonheur.front().plancher), signe(paliersBonheur.back().travail),
                enChiffres(paliersBonheur[paliersBonheur.size() - 2].plancher - 1),
                enChiffres(bonheurQuiFaitTravailler()), string(causeDepression),
                enChiffres(habitantsParPointDeBonheur), enChiffres(bonheurParNiveauParc)})};
}

// The buildings of the first steps as the player orders them, each with the level it reaches:
// "la bibliothèque (1), la carrière (1), un parc (1), ...".
std::vector<string> ordreDesConstructions() {
    std::vector<string> termes;
    // A state that is never played serves as a set of counters, one for each building. The levels
    // told are right only because a new state starts with them at zero.
    etatPartie niveaux;
    for (std::int32_t etatPartie::*niveau : premiersPasBatiments) {
        // The brackets are needed: ++ binds tighter than .*, and without them it would apply to
        // the whole state. Raising the level before naming it gives the level reached, so a
        // building met twice in the plan reads "(1)" and then "(2)".
        ++(niveaux.*niveau);
        termes.push_back(nomBatiment(batimentDe(niveau)) + " (" + enChiffres(niveaux.*niveau) +
                         ")");
    }
    return termes;
}

// A research as the help names it.
string nomRecherche(std::int32_t etatPartie::*niveau) {
    // Only two fields are tested and all others give the name of the third research. A new
    // research would therefore be told as "Plus de bonheur" until it has a case of its own here.
    if (niveau == &etatPartie::solde) {
        return "« C'est les soldes ! »";
    }
    return niveau == &etatPartie::ressourcesBonus ? "« Plus de ressources ! »"
                                                  : "« Plus de bonheur »";
}

// The researches of the first steps, each run of one research told once with the level it
// reaches: "« Plus de ressources ! » au niveau 1, puis « Plus de bonheur » jusqu'au niveau 5".
std::vector<string> ordreDesRecherches() {
    std::vector<string> termes;
    etatPartie niveaux;
    std::int32_t depuis = 0;
    for (std::size_t i = 0; i < premiersPasRecherches.size(); ++i) {
        std::int32_t etatPartie::*niveau = premiersPasRecherches[i];
        // A run starts at the first entry or where the research changes. The level it has at that
        // point is kept, since the same research may come back later in the plan and not start
        // from zero.
        if (i == 0 || premiersPasRecherches[i - 1] != niveau) {
            depuis = niveaux.*niveau;
        }
        ++(niveaux.*niveau);
        // Inside a run only the level is counted. The term is written at the last entry of the
        // run, when the level reached is known.
        if (i + 1 < premiersPasRecherches.size() && premiersPasRecherches[i + 1] == niveau) {
            continue;
        }
        // "jusqu'au niveau" is used when the run covers several levels or goes on from an earlier
        // one. One step from 0 to 1 gives "au niveau 1"; five steps from 0 give "jusqu'au niveau
        // 5"; a single step from 1 to 2 also gives "jusqu'au niveau 2", because depuis is 1.
        const bool plusieurs = niveaux.*niveau - depuis > 1 || depuis > 0;
        termes.push_back((termes.empty() ? "" : "puis ") + nomRecherche(niveau) +
                         (plusieurs ? " jusqu'au niveau " : " au niveau ") +
                         enChiffres(niveaux.*niveau));
    }
    return termes;
}

// Terms joined by ", " into rows that start with `retrait` and fit the page, the last ending
// with `fin`.
std::vector<string> rangees(const std::vector<string>& termes, const string& premiere,
                            const string& retrait, const string& fin) {
    std::vector<string> r;
    string ligne = premiere;
    for (std::size_t i = 0; i < termes.size(); ++i) {
        // The comma or the ending belongs to the term before the width is measured, so punctuation
        // cannot push a row past the edge. With no terms the loop does not run: the first row
        // comes out alone, without the ending.
        const string terme = termes[i] + (i + 1 < termes.size() ? "," : fin);
        // The width is counted in characters, with one more for the space in front of the term.
        // Using size() would count bytes, and accented letters take more than one in UTF-8, so
        // rows would break too early.
        const auto place = nombreCaracteres(ligne) + 1 + nombreCaracteres(terme);
        // A row that holds nothing but its indent is not pushed. Without that test, a term too
        // wide for the page would leave an empty row before it; as it is, it gets a row of its own
        // and runs over.
        if (place > largeurPageAide && ligne != retrait) {
            r.push_back(ligne);
            ligne = retrait;
        }
        // The indent already ends with its spaces, so the first term after it takes none.
        ligne += (ligne == retrait ? "" : " ") + terme;
    }
    r.push_back(ligne);
    return r;
}

pageAide pagePremiersPas(const tablesJeu& tables) {
    // The rows of researches are joined with line ends into one string so that they can fill a
    // single "{}" in the middle of a longer text. The cut into rows, done after the filling,
    // separates them again.
    string recherchesDuPlan;
    for (const string& r :
         rangees(ordreDesRecherches(),
                 "2. Les recherches, dès la bibliothèque achevée, toujours une en "
                 "cours :",
                 "   ", ".")) {
        recherchesDuPlan += (recherchesDuPlan.empty() ? "" : "\n") + r;
    }
    // Thresholds without parks or research, as on the finances page, so the two pages give the
    // same figures for the same rates.
    const auto baisse = [&tables](std::int32_t taux) {
        return enChiffres(habitantsQuiFontBaisser(tables, taux, 0, 0));
    };
    // The opening stock is a base plus a draw from 0, hence the "- 1" at the top of the range. The
    // cost at level 0 is that of a first level. The line end that closes this text adds no empty
    // row, so the list of constructions follows directly.
    pageAide p{"Aide : premiers pas",
               lignes(R"(
Le bois vient de la ferme, la pierre de la carrière, le charbon de la mine (+{} par niveau et par tour), et les trois
de la recherche « Plus de ressources ! » (+{} de chacun par niveau et par tour).
Vos stocks valent chacun de {} à {} au départ, et un niveau 1 coûte {} de chacun.
Un plan qui ne se bloque jamais, quel que soit le départ :
)",
                      {enChiffres(ressourceParNiveau), enChiffres(ressourceParNiveau),
                       enChiffres(stockDeDepart),
                       enChiffres(std::int64_t{stockDeDepart} + stockTirage - 1),
                       enChiffres(coutConstruction(0))})};
    // The order and the levels come from the plan's own table, so the page follows a change to it.
    // The indent of three spaces lines up with the rows written by hand in the block that follows.
    ajouter(p, rangees(ordreDesConstructions(),
                       "1. Les constructions, dans cet ordre, chacune dès que le jeu l'accepte (le "
                       "niveau atteint entre parenthèses) :",
                       "   ", "."));
    // The limits on inhabitants, gold, population and turn of the fall are constants that describe
    // how the plan turns out; nothing here plays it. After a change to the rules or to the plan
    // they must be established again, while the thresholds given by baisse follow by themselves.
    ajouter(
        p, lignes(R"(
   Le parc tôt : le premier est achevé avant {} habitants. Au taux {}, le bonheur baisse dès {} habitants,
   le travail avec lui, et un parc commandé trop tard ne s'achève plus.
{}
   La première rend {} de chaque stock par tour, pour toujours, {} tours après son lancement.
3. Le taux {} tout du long, et aucune troupe : l'or n'achète que des troupes ; ainsi, il ne passe jamais sous {}.
   Un taux plus haut coûte du bonheur tôt : il baisse dès {} habitants au taux {}, {} au taux {}, {} au taux {} ;
   revenez au taux {} dès que l'or le permet.
4. « Votre niveau est trop faible ! » : un compte de croissance est en cours. Quand « Temps avant croissance »
   arrive à 0, le niveau monte et la commande passe aussitôt ; un niveau de bâtiment achevé lance le compte suivant.

Ainsi suivi, sans rien d'autre, ce plan mène la capitale de {} à {} habitants, selon le départ ; elle tombe
de dépression entre les tours {} et {}.)",
                  {enChiffres(premiersPasParcAvant), enChiffres(tauxDeDepart), baisse(tauxDeDepart),
                   recherchesDuPlan, enChiffres(ressourceParNiveau), enChiffres(dureeRecherche(0)),
                   enChiffres(tauxDeDepart), enChiffres(premiersPasOrAuMoins),
                   baisse(tauxDeDepart + 1), enChiffres(tauxDeDepart + 1), baisse(tauxDeDepart + 2),
                   enChiffres(tauxDeDepart + 2), baisse(tauxNeutre), enChiffres(tauxNeutre),
                   enChiffres(tauxDeDepart), enChiffres(premiersPasPopulation.de),
                   enChiffres(premiersPasPopulation.a), enChiffres(premiersPasTourDeLaChute.de),
                   enChiffres(premiersPasTourDeLaChute.a)}));
    return p;
}

pageAide pageRecords() {
    // The number of games kept fills three places: the size of the table, the rank a game has to
    // beat, and the highest choice of the screen. The rules of ranking and the names of the files
    // are prose and must follow the code that applies them.
    return {"Aide : les meilleures parties",
            lignes(R"(
Cet écran montre les {} meilleures parties finies : une défaite, « 0 - Quitter la partie » au menu principal, ou une
partie gardée abandonnée à l'écran titre. La population atteinte les classe ; à population égale, la partie finie
en moins de tours passe devant, puis la plus ancienne. Une partie qui ne bat pas la {}e n'y entre pas.

Le tableau : le rang, la race, la capitale, la population atteinte, le dernier tour, la fin de la partie (endettée,
sans travailleurs, morte de dépression, ou abandonnée), la date de sa fin en temps universel, et sa graine :
« orvo --graine N » rejoue le même départ.

Les choix de cet écran :
  1 à {} - Les courbes de la partie de ce rang (la 1re au début) : sa population, son or et son bonheur au fil des
      tours, chacun sur {} colonnes et {} lignes ; une longue partie est résumée, chaque colonne montrant le dernier
      tour de sa part de la partie. Sous les courbes, le plus bas et le plus haut de chacune, et le premier tour
      qui les a atteints.
  0 - Retour à l'écran titre.

Elles sont gardées dans le fichier records, à côté de la partie gardée ; « orvo --records » affiche le tableau.
Un fichier illisible est mis de côté (records.illisible) et n'est jamais lu ; sans sauvegarde, rien n'est gardé.)",
                   {enChiffres(static_cast<std::int64_t>(recordsGardes)),
                    enChiffres(static_cast<std::int64_t>(recordsGardes)),
                    enChiffres(static_cast<std::int64_t>(recordsGardes)),
                    enChiffres(static_cast<std::int64_t>(pointsParCourbe)),
                    enChiffres(hauteurCourbe)})};
}

std::vector<pageAide> pagesAide(ecranAide ecran, const tablesJeu& tables) {
    // The first page is that of the screen itself and the rest follow in reading order. Several
    // texts announce the next ones ("Page suivante", "Pages suivantes"), so changing an order here
    // means changing those sentences. Pages are built anew on each call, simulated turns included.
    // With no default case, a compiler can warn about a screen that was added without its pages.
    switch (ecran) {
        case ecranAide::titre: return {pageTitre(tables), pagePremiersPas(tables), pageDefaites()};
        case ecranAide::race: return {pageRace(), pagePremiersPas(tables)};
        case ecranAide::principal:
            return {pagePrincipal(), pageFinDeTour(), pageNiveau(tables), pageDefaites(),
                    pagePremiersPas(tables)};
        case ecranAide::batiments:
            return {pageBatiments(tables), pageApportsDesBatiments(tables), pageNiveau(tables)};
        case ecranAide::militaire: return {pageMilitaire(), pageCamps()};
        case ecranAide::combat: return {pageCombat(), pageCamps()};
        case ecranAide::recherches: return {pageRecherches()};
        case ecranAide::finances: return {pageFinances(tables), pageDefaites()};
        case ecranAide::records: return {pageRecords()};
    }
    // Reached only by a value outside the cases above; the caller then gets an empty list of
    // pages.
    return {};
}

void offrirAide(ecranAide ecran, const tablesJeu& tables) {
    // What is handed over is a way to build the pages, not the pages, so the cost of the simulated
    // turns is paid only when that function is called. The screen is copied into it but the tables
    // are held by reference: they must live for as long as the function may still be called.
    proposerAide([ecran, &tables] { return pagesAide(ecran, tables); });
}
