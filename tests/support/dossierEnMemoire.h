// A data folder in memory: a plain map from names to entries, behind the operations a
// system's folder gives, so that the console's own storage runs over it in the tests.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "console/dossier.h"

struct dossierEnMemoire {
    etatStockage ouverture = etatStockage::pret;  // what opening it says
    // Each entry: a regular file's bytes, or nothing for what is no file (a link, a FIFO...).
    std::map<std::string, std::optional<std::string>, std::less<>> entrees;
    bool ecrituresEchouent = false;  // every new file refused, as on a full disk
    bool deCoteImpossible = false;   // every rename to set aside refused
    int ecritures = 0;               // the new files asked, refused ones included
    std::string chemin = "/données/orvo";

    // The regular file at that name, if there is one.
    std::optional<std::string> fichier(std::string_view nom) const;
};

// Its operations, on the folder given (which outlives them).
operationsDossier operationsSur(dossierEnMemoire& d);
