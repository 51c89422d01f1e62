// How every screen writes its texts, answers a choice and reads the next one.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "console/GestionEcran.h"
#include "console/utf8.h"
#include "display/supplements.h"

// Each screen text goes out by moving the cursor and then writing, and each answer comes back as a
// whole line. A notice left by avisAuProchainChoix waits in one static string shared by all
// screens; the next demanderChoix writes it on row 0 and clears it before asking. A second notice
// set before then replaces the first.
std::string enChiffres(std::int64_t valeur) { return std::to_string(valeur); }

void texteA(std::int32_t x, std::int32_t y, std::string_view texte) {
    deplacerCurseurXY(x, y);
    ecrireLigne(texte);
}

void texteAuBordA(std::int32_t x, std::int32_t y, std::string_view texte) {
    const auto largeur = static_cast<std::int64_t>(nombreCaracteres(texte));
    // The smaller column wins, so short texts stay at x: "Tour : 1000" has 11 characters, and from
    // 110 it moves to 120 - 11 = 109, ending on column 119.
    texteA(static_cast<std::int32_t>(std::min<std::int64_t>(x, colonnesEcran - largeur)), y, texte);
}

void messageA(std::int32_t x, std::int32_t y, std::string_view texte) {
    deplacerCurseurXY(x, y);
    ecrire(texte);
    attendreEntree();
}

void attendreEntree() { static_cast<void>(lireLigne(typeLecture::entree)); }

namespace {

std::string& avisEnAttente() {
    static std::string a;
    return a;
}

}  // namespace

void avisAuProchainChoix(std::string texte) { avisEnAttente() = std::move(texte); }

std::string demanderChoix(std::int32_t ligne, std::string_view libelle) {
    if (!avisEnAttente().empty()) {
        texteA(0, 0, avisEnAttente());
        avisEnAttente().clear();
    }
    texteA(0, ligne, libelle);
    deplacerCurseurXY(0, ligne + 1);
    ecrire("> ");
    return lireLigne();
}

void afficherEnTete(const std::string& civil, std::int32_t tour) {
    dessinerCadreXY(0, 2, 119, 2, simple, White, Black);
    texteA(1, 1, "Civilisation : " + civil);
    texteAuBordA(110, 1, "Tour : " + enChiffres(tour));
}
