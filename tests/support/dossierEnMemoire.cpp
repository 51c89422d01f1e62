/*
 * Builds the console's folder operations as lambdas over one map, so that a test can preset
 * entries or failures, run storage code and then look at what is left. The lambdas all refer to
 * the same folder, so what one changes the next one sees. An entry without bytes still takes up
 * its name, but reading and erasing pass over it.
 */
#include "dossierEnMemoire.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

std::optional<std::string> dossierEnMemoire::fichier(std::string_view nom) const {
    const auto e = entrees.find(nom);
    return e == entrees.end() ? std::nullopt : e->second;
}

operationsDossier operationsSur(dossierEnMemoire& d) {
    operationsDossier o;
    o.ouvrir = [&d](std::string_view) { return d.ouverture; };
    o.sorte = [&d](std::string_view nom) {
        const auto e = d.entrees.find(nom);
        return e == d.entrees.end() ? sorteEntree::aucune
               : e->second          ? sorteEntree::fichier
                                    : sorteEntree::autre;
    };
    o.lire = [&d](std::string_view nom, std::string& octets, std::size_t maximum) {
        const std::optional<std::string> f = d.fichier(nom);
        if (f) {
            // A longer file is cut without a word: 10 bytes read with a maximum of 4 give 4 bytes
            // and true. When there is no file, octets keeps what it held.
            octets = f->substr(0, maximum);
        }
        return f.has_value();
    };
    o.creer = [&d](std::string_view nom, std::string_view octets) {
        ++d.ecritures;
        if (d.ecrituresEchouent) {
            return false;
        }
        d.entrees.insert_or_assign(std::string(nom), std::string(octets));
        return true;
    };
    o.deplacer = [&d](std::string_view de, std::string_view vers, bool) {
        const auto source = d.entrees.find(de);
        const auto cible = d.entrees.find(vers);
        // The source must be a regular file; the target may be missing or a regular file, which is
        // then replaced.
        if (source == d.entrees.end() || !source->second ||
            (cible != d.entrees.end() && !cible->second)) {
            return false;
        }
        // The bytes are taken out before the erase destroys their entry, and put back last, so
        // moving a name onto itself keeps the file.
        std::optional<std::string> f = std::move(source->second);
        d.entrees.erase(source);
        d.entrees.insert_or_assign(std::string(vers), std::move(f));
        return true;
    };
    o.mettreDeCote = [&d](std::string_view de, std::string_view vers) {
        const auto source = d.entrees.find(de);
        // Unlike deplacer, this moves an entry that is no file too, but refuses any name already
        // taken.
        if (d.deCoteImpossible || source == d.entrees.end() || d.entrees.contains(vers)) {
            return false;
        }
        std::optional<std::string> f = std::move(source->second);
        d.entrees.erase(source);
        d.entrees.emplace(std::string(vers), std::move(f));
        return true;
    };
    o.effacer = [&d](std::string_view nom) {
        const auto e = d.entrees.find(nom);
        if (e != d.entrees.end() && e->second) {
            d.entrees.erase(e);
        }
    };
    o.ou = [&d](std::string_view nom) {
        return nom.empty() ? d.chemin : d.chemin + "/" + std::string(nom);
    };
    o.deposer = [&d](std::string_view sous, std::string_view nom, std::string_view octets) {
        ++d.ecritures;
        // The map is flat: a file in a subfolder is just the key "sous/nom", with no entry for the
        // subfolder itself.
        const std::string cle = std::string(sous) + "/" + std::string(nom);
        // Something at the subfolder's own name (a link, a file) is no subfolder to use.
        if (d.ecrituresEchouent || d.entrees.contains(sous)) {
            return depot::echec;
        }
        if (d.entrees.contains(cle)) {
            return depot::pris;
        }
        d.entrees.emplace(cle, std::string(octets));
        return depot::fait;
    };
    return o;
}
