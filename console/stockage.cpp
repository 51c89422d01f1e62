// The kept game's storage: the platform's, once it said at start that it has one.
#include "console/stockage.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "console/plateforme.h"

namespace {

etatStockage& enCours() {
    static etatStockage e = etatStockage::sans;
    return e;
}

}  // namespace

etatStockage ouvrirStockage(bool voulu) {
    enCours() = voulu ? plateforme().ouvrirSauvegarde() : etatStockage::sans;
    return enCours();
}

void oublierStockage() { enCours() = etatStockage::sans; }

etatStockage stockage() { return enCours(); }

bool lireStockage(exemplaireSauvegarde quel, std::string& octets, std::size_t maximum) {
    octets.clear();
    return enCours() == etatStockage::pret && plateforme().lireSauvegarde(quel, octets, maximum);
}

bool ecrireStockage(std::string_view octets) {
    return enCours() == etatStockage::pret && plateforme().ecrireSauvegarde(octets);
}

void effacerStockage() {
    if (enCours() == etatStockage::pret) {
        plateforme().effacerSauvegarde();
    }
}

std::string mettreDeCoteStockage(exemplaireSauvegarde quel) {
    return enCours() == etatStockage::pret ? plateforme().mettreDeCoteSauvegarde(quel)
                                           : std::string();
}
