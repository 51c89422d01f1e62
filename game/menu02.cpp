// The buildings screen: what the capital has built, and the order of one construction.
#include "console/GestionEcran.h"
#include "display/supplements.h"
#include "game/batiments.h"
#include "game/principal.h"

namespace {

// The refusals in their fixed order; the price is taken only once every check has passed.
void commander(etatPartie& e, const batiment& b) {
    const std::int32_t niveau = e.*(b.niveau);
    const std::int64_t cout = 10 * (std::int64_t{niveau} + 1);
    if (niveau >= 3) {
        messageA(40, 26, "Cette construction a déjà atteint le niveau maximum !");
    } else if (checkConstruction(e.qConstruction)) {
        messageA(45, 26, "Une construction est déjà en cours !");
    } else if (!checkNivCOnstruction(e.nivConstructions, e.niv)) {
        messageA(45, 26, "Votre niveau est trop faible !");
    } else if (b.niveau == &etatPartie::etable && e.ferme <= e.etable) {
        messageA(40, 26, "Augmentez votre niveau de ferme pour pouvoir construire l'étable !");
    } else if (e.bois < cout || e.pierre < cout || e.charbon < cout) {
        messageA(45, 26, "Vous n'avez pas assez de ressources");
    } else if (b.niveau == &etatPartie::ferme && niveau == 2 && !e.condFermeNiv3) {
        messageA(35, 26,
                 "Vous devez améliorer la recherche 'Plus de ressources ' pour améliorer la "
                 "ferme au niveau 3");
    } else {
        e.qConstruction = "Construction : ";
        e.bConstruction = b.nom;
        deplacerCurseurXY(50, 26);
        ecrire("Construction lancée !");
        const auto prix = static_cast<std::int32_t>(cout);
        e.bois -= prix;
        e.pierre -= prix;
        e.charbon -= prix;
        attendreEntree();
    }
}

}  // namespace

void menu02(etatPartie& etat, const tablesJeu& tables) {
    effacerEcran();
    afficherEtatCapitale(etat);
    bool unBatiment = false;
    for (const batiment& b : batiments) {
        unBatiment = unBatiment || etat.*(b.niveau) > 0;
    }
    if (unBatiment) {
        texteA(50, 15, "Bâtiments construits : ");
    }
    for (const batiment& b : batiments) {
        if (etat.*(b.niveau) > 0) {
            texteA(50, b.ligne, std::string(b.libelle) + std::to_string(etat.*(b.niveau)) + ">");
        }
    }
    for (const batiment& b : batiments) {
        texteA(2, b.ligne, b.ligneMenu);
    }
    texteA(2, 24, "0 - Retour au menu");
    const std::string choix = demanderChoix(29);

    if (choix == "0") {
        etat.menu = tables.menuList[menuPrincipal];
        return;
    }
    for (const batiment& b : batiments) {
        if (choix == b.option) {
            commander(etat, b);
            return;
        }
    }
}
