// The typewriter of the story texts.
#include <algorithm>

#include "console/GestionEcran.h"
#include "display/supplements.h"

namespace {

// Bytes of the UTF-8 character that starts with this byte: never half of an "é".
std::size_t longueurCaractere(unsigned char premier) {
    if (premier >= 0xF0) {
        return 4;
    }
    if (premier >= 0xE0) {
        return 3;
    }
    if (premier >= 0xC0) {
        return 2;
    }
    return 1;
}

}  // namespace

void ecriture(std::string texte, std::int32_t temps) {
    std::string_view reste = texte;
    while (!reste.empty()) {
        const std::size_t n =
            std::min(longueurCaractere(static_cast<unsigned char>(reste.front())), reste.size());
        ecrireCaractere(reste.substr(0, n));
        attendre(temps);
        reste.remove_prefix(n);
    }
}
