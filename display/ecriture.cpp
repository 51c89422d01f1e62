// The typewriter of the story texts.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/GestionEcran.h"
#include "display/supplements.h"

void ecriture(const std::string& texte, std::int32_t temps) {
    std::string_view reste = texte;
    while (!reste.empty()) {
        const std::size_t n =
            std::min(longueurCaractere(static_cast<unsigned char>(reste.front())), reste.size());
        ecrireCaractere(reste.substr(0, n));
        attendre(temps);
        reste.remove_prefix(n);
    }
}
