// Display helpers shared by the screens: the work-slot checks, the typewriter, the capital's
// status panel, and the few ways every screen writes its texts and reads its choice.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::string_view pasDeConstruction = "Pas de construction en cours";
inline constexpr std::string_view constructionEnCours = "Construction : ";
inline constexpr std::string_view pasDeRecherche = "Pas de recherche en cours";

bool checkConstruction(const std::string& qConstruction);
bool checkRecherche(const std::string& qRecherche);
bool checkNivCOnstruction(std::int32_t nivConstructions, std::int32_t niv);

// Writes the text one character at a time, each shown at once and followed by a pause.
void ecriture(const std::string& texte, std::int32_t temps);

// The capital's status panel on rows 1 to 13: names, the two slots, the figures of the
// capital, the eight building levels, then gold, happiness, the stocks and the research's
// turns left. It only reads its values.
// clang-format off
void showEtatCapitale(
    const std::string& civil, const std::string& ville,
    const std::string& qConstruction, const std::string& bConstruction,
    const std::string& qRecherche,
    std::int32_t tour, std::int32_t pop, std::int32_t croissance, std::int32_t niv,
    std::int32_t food, std::int32_t foodMax, std::int32_t foodPT,
    std::int32_t work, std::int32_t workMax, std::int32_t workPT,
    std::int32_t ferme, std::int32_t mine, std::int32_t carriere, std::int32_t caserne,
    std::int32_t etable, std::int32_t marche, std::int32_t parc, std::int32_t bibliotheque,
    std::int32_t orDispo, std::int32_t bonheur,
    std::int32_t bois, std::int32_t charbon, std::int32_t pierre,
    std::int32_t tourAvantFinRecherche);
// clang-format on

// A number as the screens write it: decimal, a minus sign when negative, nothing else.
std::string enChiffres(std::int64_t valeur);

// The columns of every screen of the game.
inline constexpr std::int32_t colonnesEcran = 120;

// A text at (x, y) followed by a line end.
void texteA(std::int32_t x, std::int32_t y, std::string_view texte);
// The same, for a text whose figure may grow without end: where it does not fit before the
// screen's edge, it moves left just enough to end on the last column.
void texteAuBordA(std::int32_t x, std::int32_t y, std::string_view texte);
// A message at (x, y), no line end, then the wait for Enter.
void messageA(std::int32_t x, std::int32_t y, std::string_view texte);
// Waits until the player presses Enter; what was typed is ignored.
void attendreEntree();
// "Choix :" (or the label given) on row `ligne`, "> " under it, then the line typed.
// A notice given before (see below) is written on row 0 first, once.
std::string demanderChoix(std::int32_t ligne, std::string_view libelle = "Choix :");
// A notice for the player, written on row 0 of the next screen that asks for a choice.
void avisAuProchainChoix(std::string texte);

// The header of the finances, military and combat screens: the civilisation and the turn
// over a rule on row 2.
void afficherEnTete(const std::string& civil, std::int32_t tour);
