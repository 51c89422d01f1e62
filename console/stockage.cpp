// The kept game's storage over the data folder's entries, the same code on every system and
// in the tests, and the folder's other files by name. As git replaces a file: the whole save
// written to a new entry beside it, the old save moved aside as the previous one, the new one
// moved in its place, then made to last. At any moment the folder holds the old save or the
// new one, whole.
#include "console/stockage.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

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

namespace {

// One byte more than the game takes says that the file is too long, never read whole.
lectureStockage lireDans(const operationsDossier& d, std::string_view nom, std::string& octets,
                         std::size_t maximum) {
    octets.clear();
    switch (d.sorte(nom)) {
        case sorteEntree::aucune: return lectureStockage::aucune;
        case sorteEntree::autre: return lectureStockage::illisible;
        case sorteEntree::fichier: break;
    }
    return d.lire(nom, octets, maximum + 1) ? lectureStockage::lue : lectureStockage::illisible;
}

// `base.illisible`, or `base.illisible.2`, .3, ... when one is there already; where it went,
// or empty when it could not be moved.
std::string mettreDeCoteSous(std::string_view nom, std::string_view base) {
    const operationsDossier& d = dossier();
    for (int k = 1; k < 1000; ++k) {
        const std::string cible =
            std::string(base) + ".illisible" + (k > 1 ? "." + std::to_string(k) : std::string());
        if (d.sorte(cible) == sorteEntree::aucune) {
            return d.mettreDeCote(nom, cible) ? d.ou(cible) : std::string();
        }
    }
    return {};
}

}  // namespace

lectureStockage lireStockage(exemplaireSauvegarde quel, std::string& octets, std::size_t maximum) {
    octets.clear();
    return lisible() ? lireDans(dossier(), nomDe(quel), octets, maximum) : lectureStockage::aucune;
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

// What cannot be moved is never written over: the run goes on without saving.
miseDeCote mettreDeCoteStockage(exemplaireSauvegarde quel) {
    if (enCours() == etatStockage::pret) {
        const std::string ou = mettreDeCoteSous(nomDe(quel), nomDe(exemplaireSauvegarde::dernier));
        if (!ou.empty()) {
            return {true, ou};
        }
        enCours() = etatStockage::lectureSeule;
    }
    return {false, lisible() ? dossier().ou(nomDe(quel)) : std::string()};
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

lectureStockage lireEntree(std::string_view nom, std::string& octets, std::size_t maximum) {
    octets.clear();
    return lisible() ? lireDans(dossier(), nom, octets, maximum) : lectureStockage::aucune;
}

bool ecrireEntree(std::string_view nom, std::string_view octets) {
    if (enCours() != etatStockage::pret) {
        return false;
    }
    const operationsDossier& d = dossier();
    const std::string neuve = std::string(nom) + ".nouveau";
    const bool ecrite = d.creer(neuve, octets) && d.deplacer(neuve, nom, true);
    if (!ecrite) {
        d.effacer(neuve);
    }
    return ecrite;
}

miseDeCote mettreDeCoteEntree(std::string_view nom) {
    if (enCours() == etatStockage::pret) {
        std::string ou = mettreDeCoteSous(nom, nom);
        if (!ou.empty()) {
            return {true, std::move(ou)};
        }
    }
    return {false, lisible() ? dossier().ou(nom) : std::string()};
}

lectureStockage lireEntreeHorsJeu(std::string_view nom, std::string& octets, std::size_t maximum,
                                  etatStockage& dossier, std::string& ou) {
    octets.clear();
    const operationsDossier d = dossierSysteme();
    dossier = d.ouvrir(verrou);
    ou = d.ou(nom);
    switch (dossier) {
        case etatStockage::sans: ou.clear(); return lectureStockage::aucune;
        case etatStockage::pasAVous:
        case etatStockage::ouvertAAutrui: ou = d.ou({}); return lectureStockage::aucune;
        case etatStockage::pret:
        case etatStockage::ailleurs:
        case etatStockage::lectureSeule: break;
    }
    return lireDans(d, nom, octets, maximum);
}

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
