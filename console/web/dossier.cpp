// The kept game in a page: each entry a key of the page's localStorage, "orvo." and its name
// (web/page.js, the `orvo...Entree` functions of the module); the Web Locks API holds it for
// one tab at a time, and the browser is asked once to keep the storage.
#include "console/dossier.h"

#include <emscripten.h>

#include <cstddef>
#include <string>
#include <string_view>

// clang-format off
EM_JS(int, pageOuvrirSauvegarde, (), {
    return Asyncify.handleSleep(function(reveil) { Module.orvoOuvrirSauvegarde(reveil); });
});
EM_JS(int, pageLireEntree, (const char* nom, std::size_t n, char* tampon, std::size_t max),
      { return Module.orvoLireEntree(HEAPU8, nom, n, tampon, max); });
EM_JS(int, pageEcrireEntree, (const char* nom, std::size_t n, const char* octets, std::size_t m),
      { return Module.orvoEcrireEntree(HEAPU8, nom, n, octets, m) ? 1 : 0; });
EM_JS(int, pageDeplacerEntree, (const char* de, std::size_t n, const char* vers, std::size_t m),
      { return Module.orvoDeplacerEntree(HEAPU8, de, n, vers, m) ? 1 : 0; });
EM_JS(int, pageExisteEntree, (const char* nom, std::size_t n),
      { return Module.orvoExisteEntree(HEAPU8, nom, n) ? 1 : 0; });
EM_JS(void, pageEffacerEntree, (const char* nom, std::size_t n),
      { Module.orvoEffacerEntree(HEAPU8, nom, n); });
// clang-format on

namespace {

etatStockage ouvrir(std::string_view /*verrou*/) {
    switch (pageOuvrirSauvegarde()) {
        case 1: return etatStockage::pret;
        case 2: return etatStockage::ailleurs;
        default: return etatStockage::sans;
    }
}

// The page's storage holds texts only: an entry is a file or nothing.
sorteEntree sorte(std::string_view nom) {
    return pageExisteEntree(nom.data(), nom.size()) != 0 ? sorteEntree::fichier
                                                         : sorteEntree::aucune;
}

bool lire(std::string_view nom, std::string& octets, std::size_t taille) {
    octets.assign(taille, '\0');
    const int n = pageLireEntree(nom.data(), nom.size(), octets.data(), taille);
    octets.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return n >= 0;
}

bool creer(std::string_view nom, std::string_view octets) {
    return pageEcrireEntree(nom.data(), nom.size(), octets.data(), octets.size()) != 0;
}

// Each setItem is whole at once and kept, durable or not.
bool deplacer(std::string_view de, std::string_view vers, bool /*durable*/) {
    return pageDeplacerEntree(de.data(), de.size(), vers.data(), vers.size()) != 0;
}

// The storage found nothing at `vers`: no need to look again.
bool mettreDeCote(std::string_view de, std::string_view vers) { return deplacer(de, vers, true); }

void effacer(std::string_view nom) { pageEffacerEntree(nom.data(), nom.size()); }

// The page's storage has no folders: the subfolder is the start of the key.
depot deposer(std::string_view sousDossier, std::string_view nom, std::string_view octets) {
    const std::string cle = std::string(sousDossier) + "/" + std::string(nom);
    if (sorte(cle) != sorteEntree::aucune) {
        return depot::pris;
    }
    return creer(cle, octets) ? depot::fait : depot::echec;
}

std::string ou(std::string_view nom) {
    return nom.empty() ? "le stockage de la page"
                       : "le stockage de la page, « orvo." + std::string(nom) + " »";
}

}  // namespace

operationsDossier dossierSysteme() {
    return {.ouvrir = ouvrir,
            .sorte = sorte,
            .lire = lire,
            .creer = creer,
            .deplacer = deplacer,
            .mettreDeCote = mettreDeCote,
            .effacer = effacer,
            .deposer = deposer,
            .ou = ou};
}
