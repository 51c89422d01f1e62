// The nine screen primitives, drawn into the game's grid; the typewriter and the way out.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/GestionEcran.h"
#include "console/etatConsole.h"
#include "console/evenements.h"
#include "console/plateforme.h"
#include "console/sortie.h"

void effacerEcran() {
    couleurFond(Black);
    if (!grilleTenue()) {
        return;
    }
    // What the screen showed is told before it goes, had no read come to tell it.
    direCeQuiReste();
    etatConsole& e = console();
    e.recit.dessins.clear();
    // Every cell blank in the current colours: black behind, as the game's screens expect.
    remplirEcran(e.jeu, celluleBlanche(e.jeu.attribut));
    e.jeu.curseur = {0, 0};
    // Hidden while the screen is drawn; the prompt shows it again.
    e.jeu.curseurVisible = false;
    e.effaceDepuisEnvoi = true;
}

void deplacerCurseur(const coordonnees& position) {
    // The console takes each coordinate on 16 bits and refuses a cell off its 120 x 31.
    const auto x = static_cast<std::int16_t>(position.x);
    const auto y = static_cast<std::int16_t>(position.y);
    if (x < 0 || y < 0 || x >= largeurEcran || y >= hauteurEcran) {
        return;
    }
    console().jeu.curseur = {x, y};
}

void deplacerCurseurXY(std::int32_t x, std::int32_t y) { deplacerCurseur(coordonnees{x, y}); }

void dessinerCadre(const coordonnees& c1, const coordonnees& c2, typeBordure t, std::uint8_t ct,
                   std::uint8_t cf) {
    const tabBordures& bords = t == simple ? bordsSimples : bordsDoubles;
    const auto glyphe = [&bords](typeBords b) { return bords[static_cast<std::size_t>(b)]; };
    // One row of the frame, its two ends and what lies between them. Bounds on 64 bits: a frame
    // at the edge of the 32-bit range must not overflow.
    const auto rangee = [&c1, &c2](std::int64_t y, std::string_view gauche, std::string_view milieu,
                                   std::string_view droite) {
        deplacerCurseurXY(c1.x, static_cast<std::int32_t>(y));
        ecrire(gauche);
        for (std::int64_t x = std::int64_t{c1.x} + 1; x <= std::int64_t{c2.x} - 1; ++x) {
            ecrire(milieu);
        }
        ecrire(droite);
    };
    couleurs(ct, cf);
    rangee(c1.y, glyphe(typeBords::CHG), glyphe(typeBords::H), glyphe(typeBords::CHD));
    for (std::int64_t y = std::int64_t{c1.y} + 1; y <= std::int64_t{c2.y} - 1; ++y) {
        rangee(y, glyphe(typeBords::V), " ", glyphe(typeBords::V));
    }
    rangee(c2.y, glyphe(typeBords::CBG), glyphe(typeBords::H), glyphe(typeBords::CBD));
}

void dessinerCadreXY(std::int32_t x, std::int32_t y, std::int32_t x2, std::int32_t y2,
                     typeBordure t, std::uint8_t coulTrait, std::uint8_t coulFond) {
    dessinerCadre(coordonnees{x, y}, coordonnees{x2, y2}, t, coulTrait, coulFond);
}

void attendre(std::int32_t millisecondes) {
    viderSortie();
    const plateformeConsole& p = plateforme();
    // A reader cannot follow timed text: told in lines, the game does not pause.
    if (p.sortie == sortieConsole::lignes) {
        return;
    }
    // A resize or a resume is handled as it comes, and the pause then sleeps on to its end.
    // Even a pause of nothing waits once: the typewriter's characters each get their turn.
    using horloge = std::chrono::steady_clock;
    const horloge::time_point fin = horloge::now() + std::chrono::milliseconds(millisecondes);
    std::int32_t reste = std::max(millisecondes, 0);
    while (p.guetter(false, reste) == attente::evenement) {
        traiterEvenements();
        reste = static_cast<std::int32_t>(
            std::chrono::ceil<std::chrono::milliseconds>(fin - horloge::now()).count());
        if (reste <= 0) {
            break;
        }
    }
}

void couleurs(std::uint8_t ct, std::uint8_t cf) {
    couleurTexte(ct);
    couleurFond(cf);
}

void couleurTexte(std::uint8_t couleur) {
    etatConsole& e = console();
    e.jeu.attribut = static_cast<std::uint8_t>((e.jeu.attribut & 0xF0) | (couleur & 0x0F));
}

void couleurFond(std::uint8_t couleur) {
    etatConsole& e = console();
    e.jeu.attribut = static_cast<std::uint8_t>((e.jeu.attribut & 0x0F) | ((couleur << 4) & 0xF0));
}

std::uint8_t attributCourant() { return console().jeu.attribut; }

void ecrireCaractere(std::string_view caractere) {
    viderSortie();
    placerCaractere(caractere);
    envoyerEcran(genreEnvoi::caractere);
}

void quitterConsole() {
    viderSortie();
    quitterSortie();
    plateforme().fermer();
}
