// The game's answers word for word, with their columns: the one place in the tests where each
// text is written out. Every other test takes the text from the game's own tables, so that
// changing an answer means changing its table and this witness, and nothing else. The screens
// themselves have their golden files.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/combat.h"
#include "game/construction.h"
#include "game/principal.h"
#include "game/races.h"
#include "game/recherches.h"
#include "game/recrutement.h"
#include "game/reponse.h"
#include "game/taxes.h"

namespace {

// Compares the answers held in the game's tables and constants with literal copies of their text,
// in one test built from two lists. Entries of the first list pair a reponse, taken from a
// constant, a table row or reponseRefus, with the column and the text expected of it; entries of
// the second hold a bare text and no column. Two loops then compare the lists, so no screen is
// drawn and no input is read. The checks are EXPECT and not ASSERT, so one changed text doesn't
// hide the differences after it.
struct temoin {
    reponse jeu;
    std::int32_t colonne;
    // A view over a string literal, which lives as long as the program. A view of a temporary
    // std::string would dangle as soon as the list is built.
    std::string_view texte;
};

// The enum type passed to reponseRefus tells which family of refusals is meant; for research, the
// row of recherches goes with it because the column depends on it: auMaximum keeps one text but
// stands at 40, 35 and 40 for rows 0, 1 and 2. Rows of troupes, camps, lesTaux and races are
// reached by index, so swapping two rows with different texts fails here even if no text changed.
// A row added to a table is not noticed until it gets an entry in a list.
TEST(Reponses, MotPourMotASaColonne) {
    using rc = refusConstruction;
    using rr = refusRecrutement;
    using rs = refusRecherche;
    // clang-format off
    const std::vector<temoin> temoins = {
        {reponseRefus(rc::niveauMaximum), 40, "Cette construction a déjà atteint le niveau maximum !"},
        {reponseRefus(rc::dejaEnCours), 45, "Une construction est déjà en cours !"},
        {reponseRefus(rc::niveauTropFaible), 45, "Votre niveau est trop faible !"},
        {reponseRefus(rc::sousLePlafond), 40, "Augmentez votre niveau de ferme pour pouvoir construire l'étable !"},
        {reponseRefus(rc::ressources), 45, "Vous n'avez pas assez de ressources"},
        {reponseRefus(rc::rechercheManquante), 35, "Vous devez améliorer la recherche 'Plus de ressources ' pour améliorer la ferme au niveau 3"},
        {constructionLancee, 50, "Construction lancée !"},
        {reponseRefus(rr::sansCaserne), 50, "Vous n'avez pas de Caserne !"},
        {reponseRefus(rr::sansMine), 50, "Vous n'avez pas de Mine !"},
        {reponseRefus(rr::sansCaserneNiveau2), 45, "Vous n'avez pas de Caserne au niveau 2 !"},
        {reponseRefus(rr::plusDeRecrues), 45, "Vous ne pouvez plus recruter pendant ce tour !"},
        {reponseRefus(rr::pasAssezDOr), 45, "Vous n'avez pas assez d'or pour recruter !"},
        {reponseRefus(rr::pasAssezDePoints), 45, "Vous n'avez pas assez de points de recrutement !"},
        {troupes[0].recrue, 25, "Vous avez recruté un chat combattant contre 1pt de recrutement et "},
        {troupes[1].recrue, 20, "Vous avez recruté un lance croquette contre 2pt de recrutement et "},
        {troupes[2].recrue, 20, "Vous avez recruté un chavalier contre 3pt de recrutement et "},
        {reponseRefus(refusAttaque::sansTroupes), 35, "Attaque impossible sans chat combattant, lances croquettes ou chavaleries..."},
        {camps[0].preparation, 40, "Préparation de l'attaque d'un petit camps"},
        {camps[1].preparation, 45, "Préparation de l'attaque d'un grand camps"},
        {reponseRefus(rs::enCours, recherches[0]), 45, "Une recherche est en cours !"},
        {reponseRefus(rs::auMaximum, recherches[0]), 40, "Vous avez améliorer cette recherche au maximum"},
        {reponseRefus(rs::auMaximum, recherches[1]), 35, "Vous avez améliorer cette recherche au maximum"},
        {reponseRefus(rs::auMaximum, recherches[2]), 40, "Vous avez améliorer cette recherche au maximum"},
        {reponseRefus(rs::pasAssezDePoints, recherches[2]), 35, "Vous n'avez pas assez de points de science pour réaliser cette amélioration"},
        {rechercheLancee, 45, "Recherche lancée !"},
        {sansBibliotheque, 25, "Vous devez construire la bibliothèque pour accéder aux recherches !"},
        {lesTaux[0].valide, 55, "Choix 1 Validé !"},
        {lesTaux[1].valide, 55, "Choix 2 Validé !"},
        {lesTaux[2].valide, 55, "Choix 3 Validé !"},
        {lesTaux[3].valide, 55, "Choix 4 Validé !"},
        {lesTaux[4].valide, 55, "Choix 5 Validé !"},
        {lesTaux[5].valide, 55, "Choix 6 Validé !"},
        {lesTaux[6].valide, 55, "Choix 7 Validé !"},
        {chanceDeVictoire, 50, "Chance de victoire : "},
        {texteVictoire.issue, 45, "Vous avez vaincus l'armée adverse !"},
        {texteDefaite.issue, 45, "L'armée adverse vous a décimé !"},
        {texteFuite.issue, 45, "Vous partez discrètement..."},
    };
    // The texts that the screens place themselves, or that go on around a number.
    const std::vector<std::pair<std::string_view, std::string_view>> textes = {
        {finRecrue, " pièces d'or !"},
        {texteVictoire.avantOr, "Vous gagnez "},
        {texteVictoire.apresOr, " Or et profitez du matériel ennemie pour guérir vos troupes !"},
        {texteDefaite.avantOr, "L'armée adverse vous dérobe "},
        {texteDefaite.apresOr, " Or et décide d'épargner vos troupes !"},
        {texteFuite.avantOr, "Un Ninchat ennemi s'est infiltré parmis vos troupes et vous dérobe "},
        {texteFuite.apresOr, " Or !"},
        {motifDeDefaite, "    Motif de la défaite : "},
        {causeDette, "votre civilisation s'est endettée !"},
        {causeTravailleurs, "tous vos travailleurs sont partis !"},
        {causeDepression, "votre civilisation est morte de dépression !"},
        {races[0].message, "La mémoire vous revient ! Vous êtes le dirigeant de la civilisation des Donskois !"},
        {races[1].message, "La mémoire vous revient ! Vous êtes le dirigeant de la civilisation des Toygers !"},
        {races[2].message, "La mémoire vous revient... vous êtes le dirigeant de la civilisation des Main Coons"},
        {races[3].message, "La mémoire vous revient... vous êtes le dirigeant de la civilisation des Munchkins"},
        {races[4].message, "La mémoire vous revient... vous êtes le dirigeant de la civilisation des Bangals"},
        {taperEntree, "Taper entrer pour continuer"},
    };
    // clang-format on
    for (const temoin& t : temoins) {
        // One side is a string_view, so contents are compared, byte for byte, and spaces at the
        // ends count. The recruit texts end in "et " and finRecrue starts with a space because a
        // number goes between them: a price of 10 reads "et 10 pièces d'or !".
        EXPECT_EQ(t.jeu.texte, t.texte);
        // A wrong column alone would print two bare numbers, so the text is added to tell which
        // answer it belongs to.
        EXPECT_EQ(t.jeu.colonne, t.colonne) << t.texte;
    }
    // Here jeu is the game's text itself, not a reponse as in temoin, and the expected text comes
    // second in the pair.
    for (const auto& [jeu, texte] : textes) {
        // Leading spaces are part of what is checked: motifDeDefaite begins with four, and " Or !"
        // with the one that parts it from the amount.
        EXPECT_EQ(jeu, texte);
    }
}

}  // namespace
