/*
 * Builds at compile time the table of the answers that a choice can bring up, each with its
 * screen, position, text and options. Small constexpr helpers take the texts from the game's own
 * records and add the screen and the row, so a text changed in the game changes here too. The
 * order of the table counts: the constants at the end name answers by their position, and the
 * bench counts the answers seen in an array of the same size.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/combat.h"
#include "game/construction.h"
#include "game/principal.h"
#include "game/races.h"
#include "game/recherches.h"
#include "game/recrutement.h"
#include "game/taxes.h"

namespace jeuAleatoire {

// Two of the game's texts end to end, joined once at compile time: the defeat screen writes
// its reason after the cause's label.
template <const std::string_view& debut, const std::string_view& fin>
struct texteJoint {
    // A static member because texte only points into it: a local array would be gone when the view
    // is read. The references given to the template must name constexpr views, as their sizes set
    // the length of the array.
    static constexpr std::array<char, debut.size() + fin.size()> octets = [] {
        std::array<char, debut.size() + fin.size()> a{};
        std::size_t i = 0;
        for (const char c : debut) a[i++] = c;
        for (const char c : fin) a[i++] = c;
        return a;
    }();
    // The length is given because the array has no null at its end.
    static constexpr std::string_view texte{octets.data(), octets.size()};
};

// The game's answers: where each stands, on which screen, after which options. A text that
// goes on with a number is given up to the number. Every text and column is the game's own.
struct reponse {
    // With x and y counted from 0, this says where the first character of the text stands.
    indiceMenu ecran;
    std::int32_t x;
    std::int32_t y;
    std::string_view texte;
    std::string_view options;  // the choices that can show it
};

// The refusal's value is the index in the game's table, so the enumeration and that table must
// keep the same order.
constexpr reponse refus(refusConstruction r, std::string_view options) {
    return {menuGestionCapitale, refusConstructions[static_cast<std::size_t>(r)].colonne, 26,
            refusConstructions[static_cast<std::size_t>(r)].texte, options};
}
constexpr reponse refus(refusRecrutement r, std::string_view options) {
    return {menuGestionMilitaire, refusRecrutements[static_cast<std::size_t>(r)].colonne, 26,
            refusRecrutements[static_cast<std::size_t>(r)].texte, options};
}
constexpr reponse refus(refusRecherche r, const recherche& rech, std::string_view options) {
    // The leading :: picks the game's global type, which has a column and a text. Without it the
    // name would mean the struct of this namespace.
    const ::reponse rep = reponseRefus(r, rech);
    return {menuRecherches, rep.colonne, 27, rep.texte, options};
}
// A defeat is looked for on the main menu after "9", because it comes from the end of turn.
constexpr reponse defaite(std::string_view texte) { return {menuPrincipal, 35, 25, texte, "9"}; }
constexpr reponse recrue(const troupe& t) {
    return {menuGestionMilitaire, t.recrue.colonne, 26, t.recrue.texte, t.option};
}
constexpr reponse preparation(const camp& c) {
    return {menuGestionMilitaire, c.preparation.colonne, 26, c.preparation.texte, c.option};
}
constexpr reponse memoire(const race& r) { return {menuSelection, 17, 13, r.message, r.option}; }
constexpr reponse valide(const taux& t) {
    return {menuFinances, t.valide.colonne, 27, t.valide.texte, t.option};
}
// The row is an argument here, unlike in the other helpers, because one fight writes on rows 24,
// 26 and 28.
constexpr reponse combat(std::int32_t x, std::int32_t y, std::string_view texte,
                         std::string_view options) {
    return {menuCombat, x, y, texte, options};
}

using rc = refusConstruction;
using rr = refusRecrutement;
using rs = refusRecherche;

// An entry added in the middle moves all those after it, so the size and the constants below must
// follow. The refusal at the maximum level has two entries, one research's text serving options 1
// and 3 and another's option 2.
inline constexpr std::array<reponse, 48> reponses = {{
    {menuPrincipal, sansBibliotheque.colonne, 26, sansBibliotheque.texte, "3"},
    defaite(texteJoint<motifDeDefaite, causeDette>::texte),
    defaite(texteJoint<motifDeDefaite, causeTravailleurs>::texte),
    defaite(texteJoint<motifDeDefaite, causeDepression>::texte),
    refus(rc::niveauMaximum, "12345678"),
    refus(rc::dejaEnCours, "12345678"),
    refus(rc::niveauTropFaible, "12345678"),
    refus(rc::sousLePlafond, "5"),
    refus(rc::ressources, "12345678"),
    refus(rc::rechercheManquante, "1"),
    {menuGestionCapitale, constructionLancee.colonne, 26, constructionLancee.texte, "12345678"},
    refus(rr::sansCaserne, "1"),
    refus(rr::sansMine, "2"),
    refus(rr::sansCaserneNiveau2, "3"),
    recrue(troupes[0]),
    recrue(troupes[1]),
    recrue(troupes[2]),
    refus(rr::plusDeRecrues, "123"),
    refus(rr::pasAssezDOr, "123"),
    refus(rr::pasAssezDePoints, "123"),
    preparation(camps[0]),
    preparation(camps[1]),
    {menuGestionMilitaire, refusAttaques[0].colonne, 26, refusAttaques[0].texte, "45"},
    combat(chanceDeVictoire.colonne, 24, chanceDeVictoire.texte, "1"),
    combat(texteVictoire.issue.colonne, 26, texteVictoire.issue.texte, "1"),
    combat(0, 28, texteVictoire.avantOr, "1"),
    combat(texteDefaite.issue.colonne, 26, texteDefaite.issue.texte, "1"),
    combat(0, 28, texteDefaite.avantOr, "1"),
    combat(texteFuite.issue.colonne, 26, texteFuite.issue.texte, "2"),
    combat(0, 28, texteFuite.avantOr, "2"),
    memoire(races[0]),
    memoire(races[1]),
    memoire(races[2]),
    memoire(races[3]),
    memoire(races[4]),
    {menuSelection, 0, 29, taperEntree, "12345"},
    refus(rs::enCours, recherches[0], "123"),
    refus(rs::auMaximum, recherches[0], "13"),
    refus(rs::auMaximum, recherches[1], "2"),
    refus(rs::pasAssezDePoints, recherches[0], "123"),
    {menuRecherches, rechercheLancee.colonne, 27, rechercheLancee.texte, "123"},
    valide(lesTaux[0]),
    valide(lesTaux[1]),
    valide(lesTaux[2]),
    valide(lesTaux[3]),
    valide(lesTaux[4]),
    valide(lesTaux[5]),
    valide(lesTaux[6]),
}};

// Indices of a few answers the checks look for.
inline constexpr std::size_t reponseDette = 1;
// The three defeats hold positions 1 to 3, after the answer about the library at 0.
inline constexpr std::size_t reponseTravailleurs = 2;
inline constexpr std::size_t reponseDepression = 3;
// Ten entries come before it: four for the main menu and six building refusals.
inline constexpr std::size_t reponseConstructionLancee = 10;
// Comes just after the four research refusals, at 36 to 39.
inline constexpr std::size_t reponseRechercheLancee = 40;

}  // namespace jeuAleatoire
