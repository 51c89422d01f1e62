// The finances screen: the upkeep, the tax and the seven rates with their effect on happiness.
#include <cstddef>
#include <cstdint>
#include <string>

#include "console/GestionEcran.h"
#include "display/supplements.h"
#include "game/aide.h"
#include "game/principal.h"
#include "game/reponse.h"
#include "game/taxes.h"

namespace {

// The game's colour calls pass 255 as text colour: its low four bits make White.
constexpr std::uint8_t blanc = 255;

}  // namespace

// Sets at most one rate for each line read. The amounts on rows 7 and 8 are those from before the
// choice, as nothing is redrawn after fixerTaxe.
void menu07(etatPartie& etat, const tablesJeu& tables) {
    effacerEcran();
    dessinerCadreXY(46, 3, 75, 5, double_, White, Black);
    afficherEnTete(etat.civil, etat.tour);
    texteA(55, 4, "Les Finances");
    texteA(2, 7,
           "Vous devez payer " + enChiffres(etat.taxePT) +
               " or d'entretient de votre civilization par tour");
    texteA(2, 8,
           "Les taxes que vous prélevez à vos habitants s'élèvent à " + enChiffres(etat.taxeHab) +
               " or par tour");
    // A rate's place in the table gives its two rows, 10 + i and 18 + i: seven rates fill 10 to 16
    // and 18 to 24. A ninth, at i = 8, would land on rows 18 and 26, both taken.
    for (std::size_t i = 0; i < lesTaux.size(); ++i) {
        const auto ligne = static_cast<std::int32_t>(10 + i);
        // The previous rate's effect colour is still set at this point.
        if (i > 0) {
            couleurs(blanc, Black);
        }
        texteA(33, ligne, std::string(lesTaux[i].option) + " or par habitant par tour  = ");
        couleurs(lesTaux[i].couleurEffet, Black);
        texteA(63, ligne, lesTaux[i].effet);
    }
    // Without this the options would take the last effect's colour.
    couleurs(blanc, Black);
    for (std::size_t i = 0; i < lesTaux.size(); ++i) {
        texteA(2, static_cast<std::int32_t>(18 + i), lesTaux[i].ligneOption);
    }
    texteA(2, 26, "0 - Retour au menu");
    offrirAide(ecranAide::finances, tables);
    const std::string choix = demanderChoix(29);

    if (choix == "0") {
        etat.menu = tables.menuList[menuPrincipal];
        return;
    }
    for (const taux& t : lesTaux) {
        if (choix == t.option) {
            // etat.menu is not touched, so setting a rate does not leave this screen.
            fixerTaxe(etat, t);
            repondre(t.valide, 27);
            return;
        }
    }
}
