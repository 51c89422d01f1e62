// The kept game's storage: the platform's, once it said at start that it has one. On a
// system, as git replaces a file: the whole save written to a new entry beside it, the old
// save moved aside as the previous one, the new one moved in its place, then made to last.
// At any moment the folder holds the old save or the new one, whole.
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

std::string_view nomDe(exemplaireSauvegarde quel) {
    return quel == exemplaireSauvegarde::dernier ? "partie" : "partie.precedente";
}

constexpr std::string_view nouvelle = "partie.nouvelle";

bool ecrireSurLeSysteme(std::string_view octets) {
    const std::string_view derniere = nomDe(exemplaireSauvegarde::dernier);
    const bool ecrite =
        ecrireEntreeSysteme(nouvelle, octets) &&
        (!existeEntreeSysteme(derniere) ||
         deplacerEntreeSysteme(derniere, nomDe(exemplaireSauvegarde::precedent), false)) &&
        deplacerEntreeSysteme(nouvelle, derniere, true);
    if (!ecrite) {
        effacerEntreeSysteme(nouvelle);
    }
    return ecrite;
}

// partie.illisible, or partie.illisible.2, .3, ... when one is there already.
std::string mettreDeCoteSurLeSysteme(exemplaireSauvegarde quel) {
    for (int k = 1; k < 1000; ++k) {
        const std::string cible =
            "partie.illisible" + (k > 1 ? "." + std::to_string(k) : std::string());
        if (!existeEntreeSysteme(cible)) {
            return deplacerEntreeSysteme(nomDe(quel), cible, true) ? ouEstEntreeSysteme(cible)
                                                                   : std::string();
        }
    }
    return {};
}

}  // namespace

void remplirSauvegardeSysteme(plateformeConsole& p) {
    p.ouvrirSauvegarde = ouvrirSauvegardeSysteme;
    // One byte more than the game takes says that the save is too long, never read whole.
    p.lireSauvegarde = [](exemplaireSauvegarde quel, std::string& octets, std::size_t maximum) {
        return lireEntreeSysteme(nomDe(quel), octets, maximum + 1);
    };
    p.ecrireSauvegarde = ecrireSurLeSysteme;
    p.effacerSauvegarde = [] {
        effacerEntreeSysteme(nomDe(exemplaireSauvegarde::dernier));
        effacerEntreeSysteme(nomDe(exemplaireSauvegarde::precedent));
    };
    p.mettreDeCoteSauvegarde = mettreDeCoteSurLeSysteme;
}

void remplirSansSauvegarde(plateformeConsole& p) {
    p.ouvrirSauvegarde = [] { return etatStockage::sans; };
    p.lireSauvegarde = [](exemplaireSauvegarde, std::string&, std::size_t) { return false; };
    p.ecrireSauvegarde = [](std::string_view) { return false; };
    p.effacerSauvegarde = [] {};
    p.mettreDeCoteSauvegarde = [](exemplaireSauvegarde) { return std::string(); };
}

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
