// The typewriter of the story texts.
#include <cstdint>
#include <string>
#include <string_view>

#include "console/GestionEcran.h"
#include "display/supplements.h"

void ecriture(const std::string& texte, std::int32_t temps) {
    // The view moves over texte without copying it. Each pass drops exactly the bytes just
    // written, so a character of several bytes stays whole.
    std::string_view reste = texte;
    while (!reste.empty()) {
        const std::string_view caractere = premierCaractere(reste);
        ecrireCaractere(caractere);
        attendre(temps);
        reste.remove_prefix(caractere.size());
    }
}
