// Setting the tax: the gold per inhabitant and its effect on happiness go together.
#include "game/taxes.h"

void fixerTaxe(etatPartie& e, const taux& t) {
    e.bonheurTaxe = tauxNeutre - t.taxeHab;
    e.taxeHab = t.taxeHab;
}
