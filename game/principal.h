// The game: its state, its tables, the dispatcher and one procedure per screen.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

using tabMenuList = std::array<std::string, 100>;
using tabFoodMaxList = std::array<std::int32_t, 4>;
using tabCroissanceList = std::array<std::int32_t, 25>;
using tabWorkMaxList = std::array<std::int32_t, 25>;

// The four tables, built once at start-up and only read afterwards.
struct tablesJeu {
    tabMenuList menuList;
    tabFoodMaxList foodMaxList{};
    tabCroissanceList croissanceList{};
    tabWorkMaxList workMaxList{};
};

// The whole game: the current screen, the running flag and every value of the capital.
// A new game gives each field its value; the zeros below only keep fresh fields defined.
struct etatPartie {
    std::string menu;
    bool jouer = false;
    std::string civil;
    std::string ville;
    std::int32_t tour = 0;
    std::int32_t pop = 0;
    std::int32_t niv = 0;
    std::int32_t orDispo = 0;
    std::int32_t orPT = 0;
    std::int32_t food = 0;
    std::int32_t foodMax = 0;
    std::int32_t foodPT = 0;
    std::int32_t croissance = 0;
    std::int32_t croissanceOK = 0;
    std::int32_t nivConstructions = 0;
    std::string qConstruction;
    std::string bConstruction;
    std::int32_t work = 0;
    std::int32_t workMax = 0;
    std::int32_t workPT = 0;
    std::int32_t workPT_carriere = 0;
    std::int32_t workPT_mine = 0;
    std::int32_t workPT_bonheur = 0;
    std::int32_t nbSoldats = 0;
    std::int32_t nbCanons = 0;
    std::int32_t nbCavalerie = 0;
    std::int32_t prixSoldat = 0;
    std::int32_t prixCanon = 0;
    std::int32_t prixCavalerie = 0;
    std::int32_t ptsRecrut = 0;
    std::int32_t troupesPT = 0;
    std::int32_t attack = 0;
    std::int32_t ptsScience = 0;
    std::int32_t ferme = 0;
    std::int32_t mine = 0;
    std::int32_t carriere = 0;
    std::int32_t caserne = 0;
    std::int32_t etable = 0;
    std::int32_t marche = 0;
    std::int32_t parc = 0;
    std::int32_t bibliotheque = 0;
    std::int32_t bonheur = 0;
    std::int32_t solde = 0;
    std::int32_t ressourcesBonus = 0;
    bool condFermeNiv3 = false;
    std::string qRecherche;
    std::int32_t bonheurBonus = 0;
    std::int32_t bonheurSupp = 0;
    std::int32_t tourAvantFinRecherche = 0;
    std::string cause;
    std::int32_t charbon = 0;
    std::int32_t bois = 0;
    std::int32_t pierre = 0;
    std::int32_t taxeHab = 0;
    std::int32_t taxePT = 0;
    std::int32_t bonheurTaxe = 0;
};

// Start-up: builds the tables, points the game at the title screen and runs it.
void init_orvo();
tablesJeu construireTables();

// The dispatcher: runs screen after screen while `jouer` holds.
void play(etatPartie etat, const tablesJeu& tables);
// One turn of the dispatcher's loop: the screen that `menu` names.
void executerEcran(etatPartie& etat, const tablesJeu& tables);

void menu00(etatPartie& etat, const tablesJeu& tables);                    // title
void menu01(etatPartie& etat, const tablesJeu& tables);                    // main menu
void menu02(etatPartie& etat, const tablesJeu& tables);                    // buildings
void menu03(etatPartie& etat, const tablesJeu& tables);                    // military
void menu04(std::int32_t cbt, etatPartie& etat, const tablesJeu& tables);  // combat
void menu05(etatPartie& etat, const tablesJeu& tables);                    // choice of breed
void menu06(etatPartie& etat, const tablesJeu& tables);                    // research
void menu07(etatPartie& etat, const tablesJeu& tables);                    // finances

// The title screen's "1": every value of a new game.
void nouvellePartie(etatPartie& etat, const tablesJeu& tables);

// The defeat screen, shown by the end of turn for each cause of defeat.
inline constexpr std::string_view motifDeDefaite = "    Motif de la défaite : ";
void perdu(const std::string& cause, std::string& menu, const tabMenuList& menuList);

// The end of turn: twenty steps over the state. Each defeat is handed at once to
// `defaite`, with the cause, and the turn goes on after it.
// The three causes of defeat, in the order the end of turn tests them.
inline constexpr std::string_view causeDette = "votre civilisation s'est endettée !";
inline constexpr std::string_view causeTravailleurs = "tous vos travailleurs sont partis !";
inline constexpr std::string_view causeDepression = "votre civilisation est morte de dépression !";
using procDefaite = std::function<void(const std::string& cause)>;
void finDeTour(etatPartie& etat, const tablesJeu& tables, const procDefaite& defaite);

// The status panel with the state's current values.
void afficherEtatCapitale(const etatPartie& etat);

// Screen identifiers, by their place in menuList.
enum indiceMenu : std::size_t {
    menuInitial = 0,
    menuPrincipal = 1,
    menuGestionCapitale = 2,
    menuGestionMilitaire = 3,
    menuCombat = 4,
    menuSelection = 5,
    menuRecherches = 6,
    menuFinances = 7,
};
