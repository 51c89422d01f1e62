// The kept game's storage over the data folder's entries, the same code on every system and
// in the tests. As git replaces a file: the whole save written to a new entry beside it, the
// old save moved aside as the previous one, the new one moved in its place, then made to
// last. At any moment the folder holds the old save or the new one, whole.
#include "console/stockage.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "console/dossier.h"
#include "console/plateforme.h"

namespace {

etatStockage& enCours() {
    static etatStockage e = etatStockage::sans;
    return e;
}

const operationsDossier& dossier() { return plateforme().dossier; }

std::string_view nomDe(exemplaireSauvegarde quel) {
    return quel == exemplaireSauvegarde::dernier ? "partie" : "partie.precedente";
}

constexpr std::string_view nouvelle = "partie.nouvelle";
constexpr std::string_view verrou = "partie.verrou";

bool lisible() {
    return enCours() == etatStockage::pret || enCours() == etatStockage::lectureSeule;
}

}  // namespace

etatStockage ouvrirStockage(bool voulu) {
    enCours() = voulu ? dossier().ouvrir(verrou) : etatStockage::sans;
    return enCours();
}

void oublierStockage() { enCours() = etatStockage::sans; }

etatStockage stockage() { return enCours(); }

lectureStockage lireStockage(exemplaireSauvegarde quel, std::string& octets, std::size_t maximum) {
    octets.clear();
    if (!lisible()) {
        return lectureStockage::aucune;
    }
    switch (dossier().sorte(nomDe(quel))) {
        case sorteEntree::aucune: return lectureStockage::aucune;
        case sorteEntree::autre: return lectureStockage::illisible;
        case sorteEntree::fichier: break;
    }
    // One byte more than the game takes says that the save is too long, never read whole.
    return dossier().lire(nomDe(quel), octets, maximum + 1) ? lectureStockage::lue
                                                            : lectureStockage::illisible;
}

bool ecrireStockage(std::string_view octets) {
    if (enCours() != etatStockage::pret) {
        return false;
    }
    const operationsDossier& d = dossier();
    const std::string_view derniere = nomDe(exemplaireSauvegarde::dernier);
    const bool ecrite = d.creer(nouvelle, octets) &&
                        (d.sorte(derniere) == sorteEntree::aucune ||
                         d.deplacer(derniere, nomDe(exemplaireSauvegarde::precedent), false)) &&
                        d.deplacer(nouvelle, derniere, true);
    if (!ecrite) {
        d.effacer(nouvelle);
    }
    return ecrite;
}

void effacerStockage() {
    if (enCours() == etatStockage::pret) {
        dossier().effacer(nomDe(exemplaireSauvegarde::dernier));
        dossier().effacer(nomDe(exemplaireSauvegarde::precedent));
    }
}

// partie.illisible, or partie.illisible.2, .3, ... when one is there already. What cannot be
// moved is never written over: the run goes on without saving.
miseDeCote mettreDeCoteStockage(exemplaireSauvegarde quel) {
    const operationsDossier& d = dossier();
    if (enCours() == etatStockage::pret) {
        for (int k = 1; k < 1000; ++k) {
            const std::string cible =
                "partie.illisible" + (k > 1 ? "." + std::to_string(k) : std::string());
            if (d.sorte(cible) == sorteEntree::aucune) {
                if (d.mettreDeCote(nomDe(quel), cible)) {
                    return {true, d.ou(cible)};
                }
                break;
            }
        }
        enCours() = etatStockage::lectureSeule;
    }
    return {false, lisible() ? d.ou(nomDe(quel)) : std::string()};
}

std::string deposerChronique(std::string_view nom, std::string_view octets) {
    if (enCours() != etatStockage::pret) {
        return {};
    }
    const operationsDossier& d = dossier();
    constexpr std::string_view extension = ".txt";
    for (int k = 1; k < 1000; ++k) {
        const std::string entree = std::string(nom) +
                                   (k > 1 ? "-" + std::to_string(k) : std::string()) +
                                   std::string(extension);
        switch (d.deposer(dossierChroniques, entree, octets)) {
            case depot::fait: return d.ou(std::string(dossierChroniques) + "/" + entree);
            case depot::pris: break;
            case depot::echec: return {};
        }
    }
    return {};
}

std::string ouEstLeStockage() { return dossier().ou({}); }

operationsDossier dossierAbsent() {
    operationsDossier d;
    d.ouvrir = [](std::string_view) { return etatStockage::sans; };
    d.sorte = [](std::string_view) { return sorteEntree::aucune; };
    d.lire = [](std::string_view, std::string&, std::size_t) { return false; };
    d.creer = [](std::string_view, std::string_view) { return false; };
    d.deplacer = [](std::string_view, std::string_view, bool) { return false; };
    d.mettreDeCote = [](std::string_view, std::string_view) { return false; };
    d.effacer = [](std::string_view) {};
    d.ou = [](std::string_view) { return std::string(); };
    d.deposer = [](std::string_view, std::string_view, std::string_view) { return depot::echec; };
    return d;
}
