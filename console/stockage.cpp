// The kept game's storage over the data folder's entries, the same code on every system and
// in the tests, and the folder's other files by name. As git replaces a file: the whole save
// written to a new entry beside it, the old save moved aside as the previous one, the new one
// moved in its place, then made to last. At any moment the folder holds the old save or the
// new one, whole.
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

// `base.illisible`, or `base.illisible.2`, .3, ... when one is there already. Only this
// program's own storage is moved; where the entry is left, for the player, when it could not.
miseDeCote mettreDeCoteSous(std::string_view nom, std::string_view base) {
    const operationsDossier& d = dossier();
    for (int k = 1; k < 1000 && enCours() == etatStockage::pret; ++k) {
        const std::string cible =
            std::string(base) + ".illisible" + (k > 1 ? "." + std::to_string(k) : std::string());
        if (d.sorte(cible) != sorteEntree::aucune) {
            continue;
        }
        if (d.mettreDeCote(nom, cible)) {
            return {true, d.ou(cible)};
        }
        break;
    }
    return {false, lisible() ? d.ou(nom) : std::string()};
}

// The bytes written whole to `neuve`, then renamed over `nom`; what `nom` held first moved
// to `ancienne`, when one is given. Whatever fails, `neuve` is not left behind.
bool remplacer(std::string_view nom, std::string_view neuve, std::string_view ancienne,
               std::string_view octets) {
    if (enCours() != etatStockage::pret) {
        return false;
    }
    const operationsDossier& d = dossier();
    const bool ecrite = d.creer(neuve, octets) &&
                        (ancienne.empty() || d.sorte(nom) == sorteEntree::aucune ||
                         d.deplacer(nom, ancienne, false)) &&
                        d.deplacer(neuve, nom, true);
    if (!ecrite) {
        d.effacer(neuve);
    }
    return ecrite;
}

}  // namespace

lectureStockage lireStockage(exemplaireSauvegarde quel, std::string& octets, std::size_t maximum) {
    return lireEntree(nomDe(quel), octets, maximum);
}

bool ecrireStockage(std::string_view octets) {
    return remplacer(nomDe(exemplaireSauvegarde::dernier), nouvelle,
                     nomDe(exemplaireSauvegarde::precedent), octets);
}

void effacerStockage() {
    if (enCours() == etatStockage::pret) {
        dossier().effacer(nomDe(exemplaireSauvegarde::dernier));
        dossier().effacer(nomDe(exemplaireSauvegarde::precedent));
    }
}

// Both saves are set aside under the latest one's name. What cannot be moved is never
// written over: the run goes on without saving.
miseDeCote mettreDeCoteStockage(exemplaireSauvegarde quel) {
    miseDeCote mise = mettreDeCoteSous(nomDe(quel), nomDe(exemplaireSauvegarde::dernier));
    if (!mise.faite && enCours() == etatStockage::pret) {
        enCours() = etatStockage::lectureSeule;
    }
    return mise;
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
    return remplacer(nom, std::string(nom) + ".nouveau", {}, octets);
}

miseDeCote mettreDeCoteEntree(std::string_view nom) { return mettreDeCoteSous(nom, nom); }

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
