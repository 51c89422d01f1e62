// The kept game in a page: the page's localStorage keeps it (web/page.js, the `orvo...Sauvegarde`
// functions of the module), each save one setItem, the one before kept beside it; the Web
// Locks API holds it for one tab at a time, and the browser is asked once to keep the storage.
#include <emscripten.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "console/plateforme.h"

// clang-format off
EM_ASYNC_JS(int, pageOuvrirSauvegarde, (), { return await Module.orvoOuvrirSauvegarde(); });
EM_JS(int, pageLireSauvegarde, (int quel, char* tampon, int max),
      { return Module.orvoLireSauvegarde(quel, HEAPU8, tampon, max); });
EM_JS(int, pageEcrireSauvegarde, (const char* octets, std::size_t n),
      { return Module.orvoEcrireSauvegarde(HEAPU8.subarray(octets, octets + n)) ? 1 : 0; });
EM_JS(void, pageEffacerSauvegarde, (), { Module.orvoEffacerSauvegarde(); });
EM_JS(int, pageMettreDeCoteSauvegarde, (int quel, char* tampon, int max),
      { return Module.orvoMettreDeCoteSauvegarde(quel, HEAPU8, tampon, max); });
// clang-format on

namespace {

int numero(exemplaireSauvegarde quel) { return quel == exemplaireSauvegarde::dernier ? 0 : 1; }

}  // namespace

etatStockage ouvrirSauvegardeSysteme() {
    switch (pageOuvrirSauvegarde()) {
        case 1: return etatStockage::pret;
        case 2: return etatStockage::ailleurs;
        default: return etatStockage::sans;
    }
}

bool lireSauvegardeSysteme(exemplaireSauvegarde quel, std::string& octets, std::size_t maximum) {
    std::string tampon(maximum + 1, '\0');
    const int n = pageLireSauvegarde(numero(quel), tampon.data(), static_cast<int>(tampon.size()));
    if (n < 0) {
        return false;
    }
    tampon.resize(static_cast<std::size_t>(n));
    octets += tampon;
    return true;
}

std::string mettreDeCoteSauvegardeSysteme(exemplaireSauvegarde quel) {
    std::string ou(512, '\0');
    const int n = pageMettreDeCoteSauvegarde(numero(quel), ou.data(), static_cast<int>(ou.size()));
    ou.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return ou;
}

bool ecrireSauvegardeSysteme(std::string_view octets) {
    return pageEcrireSauvegarde(octets.data(), octets.size()) != 0;
}

void effacerSauvegardeSysteme() { pageEffacerSauvegarde(); }
