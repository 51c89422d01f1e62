// The status panel of the state as it stands.
#include "display/supplements.h"
#include "game/principal.h"

// Hands the state to showEtatCapitale by position. Many neighbouring arguments are plain integers,
// so a swapped pair would still compile and show the wrong value; note that wood comes before coal
// here.
void afficherEtatCapitale(const etatPartie& e) {
    showEtatCapitale(e.civil, e.ville, e.qConstruction, e.bConstruction, e.qRecherche, e.tour,
                     e.pop, e.croissance, e.niv, e.food, e.foodMax, e.foodPT, e.work, e.workMax,
                     e.workPT, e.ferme, e.mine, e.carriere, e.caserne, e.etable, e.marche, e.parc,
                     e.bibliotheque, e.orDispo, e.bonheur, e.bois, e.charbon, e.pierre,
                     e.tourAvantFinRecherche);
}
