// The research screen: the science points, the three researches, and the start of one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/GestionEcran.h"
#include "display/supplements.h"
#include "game/aide.h"
#include "game/principal.h"
#include "game/recherches.h"
#include "game/reponse.h"

namespace {

// Shows the three researches with what the next level brings, and starts the one chosen. dessiner
// compares each level with niveauMaxRecherche to show either the next gain or this text. menu06
// looks the line up in the table `recherches`, and lancer shows the refusal or the confirmation.
// The screen is drawn once, before the order, so new figures appear only at the next call.
constexpr std::string_view maximumAtteint =
    "Vous avez atteint le niveau maximum de cette recherche";

void dessiner(const etatPartie& e) {
    effacerEcran();
    dessinerCadreXY(38, 2, 80, 6, double_, White, Black);
    texteA(47, 4, "Recherche & Développement");
    texteA(2, 8,
           "Vous possédez " + enChiffres(e.ptsScience) +
               " points de sciences à dépenser dans les recherches");
    // The cost shown is the current level plus one: 1 point from level 0, 3 points from level 2.
    // The sum is made in 64 bits, so a 32-bit level cannot overflow it.
    texteA(2, 10,
           "1 - C'est les soldes ! (diminue la valeur en pièces d'or des unités de combat pour " +
               enChiffres(std::int64_t{e.solde} + 1) + " points de science)");
    // The lower prices are only a preview: the state is const here and nothing is stored.
    if (e.solde < niveauMaxRecherche) {
        texteA(5, 11,
               "- Prix soldat : " + enChiffres(e.prixSoldat) + " -> " +
                   enChiffres(std::int64_t{e.prixSoldat} - baissePrixSoldat));
        texteA(5, 12,
               "- Prix lance croquette : " + enChiffres(e.prixCanon) + " -> " +
                   enChiffres(std::int64_t{e.prixCanon} - baissePrixCanon));
        texteA(5, 13,
               "- Prix cavalerie : " + enChiffres(e.prixCavalerie) + " -> " +
                   enChiffres(std::int64_t{e.prixCavalerie} - baissePrixCavalerie));
    } else {
        texteA(5, 11, maximumAtteint);
    }
    texteA(2, 15, "2 - Plus de ressources !");
    texteA(2, 16,
           "(Produit plus de ressources par tour. Au niveau 5, donne accès à la ferme de niveau "
           "3 pour " +
               enChiffres(std::int64_t{e.ressourcesBonus} + 1) + " points de science)");
    if (e.ressourcesBonus < niveauMaxRecherche) {
        texteA(5, 17,
               "- Permet de créer une unité de bois,pierre et charbon supplémentaire par tour");
    }
    // Row 18 is used at two levels only. Were the maximum 5, level 4 would show the gain on row 17
    // and the farm on row 18, level 5 the maximum's text alone, and level 3 nothing on row 18.
    if (e.ressourcesBonus == niveauMaxRecherche - 1) {
        texteA(5, 18, "- Permet de débloquer la ferme de niveau 3");
    } else if (e.ressourcesBonus == niveauMaxRecherche) {
        texteA(5, 18, maximumAtteint);
    }
    texteA(2, 20, "3 - Plus de bonheur (Permet d'augmenter votre bonheur !)");
    if (e.bonheurBonus < niveauMaxRecherche) {
        texteA(5, 21, "- Permet d'augmenter 1% par tour le bonheur de votre civilisation");
    } else {
        texteA(5, 21, maximumAtteint);
    }
    texteA(2, 23, "1 - Améliorer la recherche 'C'est les soldes !'");
    texteA(2, 24, "2 - Améliorer la recherche 'Plus de ressources !'");
    texteA(2, 25, "3 - Améliorer la recherche 'Plus de bonheur ! '");
    texteA(2, 26, "0 - Retour au menu");
}

void lancer(etatPartie& e, const recherche& r) {
    // An empty result means the research was accepted; otherwise the text is chosen from both the
    // refusal and the research.
    if (const std::optional<refusRecherche> refus = lancerRecherche(e, r)) {
        repondre(reponseRefus(*refus, r), 27);
    } else {
        // Row 27, since the menu itself goes down to row 26.
        repondre(rechercheLancee, 27);
    }
}

}  // namespace

void menu06(etatPartie& etat, const tablesJeu& tables) {
    dessiner(etat);
    offrirAide(ecranAide::recherches, tables);
    const std::string choix = demanderChoix(29, "Choix : ");
    if (choix == "0") {
        etat.menu = tables.menuList[menuPrincipal];
        return;
    }
    // A line that matches no research ends the loop with etat.menu unchanged.
    for (const recherche& r : recherches) {
        if (choix == r.option) {
            lancer(etat, r);
            return;
        }
    }
}
