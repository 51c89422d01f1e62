// The finances screen: the upkeep, the tax and the seven rates with their effect on happiness.
#include <array>
#include <string_view>

#include "console/GestionEcran.h"
#include "display/supplements.h"
#include "game/principal.h"

namespace {

struct taux {
    std::string_view option;
    std::string_view effet;
    std::uint8_t couleurEffet;
    std::string_view ligneOption;
};

constexpr std::array<taux, 7> lesTaux = {{
    {"1", "+3% de bonheur par tour", Green,
     "1 - Passer les taxes à une pièce d'or par habitant par tour"},
    {"2", "+2% de bonheur par tour", Green,
     "2 - Passer les taxes à deux pièces d'or par habitant par tour"},
    {"3", "+1% de bonheur par tour", Green,
     "3 - Passer les taxes à trois pièces d'or par habitant par tour"},
    {"4", "+0% de bonheur par tour", LightGray,
     "4 - Passer les taxes à quatre pièces d'or par habitant par tour"},
    {"5", "-1% de bonheur par tour", Red,
     "5 - Passer les taxes à cinq pièces d'or par habitant par tour"},
    {"6", "-2% de bonheur par tour", Red,
     "6 - Passer les taxes à six pièces d'or par habitant par tour"},
    {"7", "-3% de bonheur par tour", Red,
     "7 - Passer les taxes à sept pièces d'or par habitant par tour"},
}};

// The game's colour calls pass 255 as text colour: its low four bits make White.
constexpr std::uint8_t blanc = 255;

}  // namespace

void menu07(etatPartie& etat, const tablesJeu& tables) {
    effacerEcran();
    dessinerCadreXY(46, 3, 75, 5, double_, White, Black);
    afficherEnTete(etat.civil, etat.tour);
    texteA(55, 4, "Les Finances");
    texteA(2, 7,
           "Vous devez payer " + std::to_string(etat.taxePT) +
               " or d'entretient de votre civilization par tour");
    texteA(2, 8,
           "Les taxes que vous prélevez à vos habitants s'élèvent à " +
               std::to_string(etat.taxeHab) + " or par tour");
    for (std::size_t i = 0; i < lesTaux.size(); ++i) {
        const auto ligne = static_cast<std::int32_t>(10 + i);
        if (i > 0) {
            couleurs(blanc, Black);
        }
        texteA(33, ligne, std::string(lesTaux[i].option) + " or par habitant par tour  = ");
        couleurs(lesTaux[i].couleurEffet, Black);
        texteA(63, ligne, lesTaux[i].effet);
    }
    couleurs(blanc, Black);
    for (std::size_t i = 0; i < lesTaux.size(); ++i) {
        texteA(2, static_cast<std::int32_t>(18 + i), lesTaux[i].ligneOption);
    }
    texteA(2, 26, "0 - Retour au menu");
    const std::string choix = demanderChoix(29);

    if (choix == "0") {
        etat.menu = tables.menuList[menuPrincipal];
        return;
    }
    for (std::size_t i = 0; i < lesTaux.size(); ++i) {
        if (choix == lesTaux[i].option) {
            const auto rate = static_cast<std::int32_t>(i + 1);
            etat.bonheurTaxe = 4 - rate;
            etat.taxeHab = rate;
            messageA(55, 27, "Choix " + std::string(lesTaux[i].option) + " Validé !");
            return;
        }
    }
}
