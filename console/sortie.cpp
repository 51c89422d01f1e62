// The console's text output: one buffer for a whole screen, sent in one write.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/GestionEcran.h"
#include "console/etatConsole.h"
#include "console/plateforme.h"

namespace {

constexpr std::string_view debutSynchro = "\x1b[?2026h";
constexpr std::string_view finSynchro = "\x1b[?2026l";

// Console numbering (bit 0 blue, bit 2 red) to the ANSI order (bit 0 red, bit 2 blue).
int couleurAnsi(std::uint8_t couleur) {
    return ((couleur & 1) << 2) | (couleur & 2) | ((couleur & 4) >> 2);
}

int sgrTexte(std::uint8_t attribut) {
    const auto c = static_cast<std::uint8_t>(attribut & 0x0F);
    return ((c & 8) != 0 ? 90 : 30) + couleurAnsi(c);
}

int sgrFond(std::uint8_t attribut) {
    const auto c = static_cast<std::uint8_t>(attribut >> 4);
    return ((c & 8) != 0 ? 100 : 40) + couleurAnsi(c);
}

// Opens the frame, and scrolls back first what the player's Enter scrolled.
void ouvrirSynchro() {
    etatConsole& e = console();
    if (!e.synchroOuverte && !e.horsEcran) {
        e.tampon += debutSynchro;
        e.synchroOuverte = true;
    }
    if (e.defilement > 0) {
        e.tampon += "\x1b[" + std::to_string(e.defilement) + "T";
        e.defilement = 0;
    }
}

// A cell needs no byte when it shows the glyph already, in the same colours (for a blank,
// the same background is enough).
bool dejaAffiche(const celluleEcran& c, std::string_view glyphe, std::uint8_t attribut) {
    return c.glyphe() == glyphe &&
           (c.attribut == attribut || (glyphe == " " && (c.attribut & 0xF0) == (attribut & 0xF0)));
}

// The cells between the terminal's cursor and the program's on the same row, when writing
// them again in the colours the terminal has now changes nothing: a short gap is cheaper to
// rewrite than to jump over.
std::string cellulesARecopier(std::int32_t de, std::int32_t a, std::int32_t y) {
    etatConsole& e = console();
    std::string octets;
    if (e.ecran.empty() || e.attributEmis < 0 || y >= hauteurEcran || a - de > 3) {
        return {};
    }
    const auto enVigueur = static_cast<std::uint8_t>(e.attributEmis);
    for (std::int32_t x = de; x < a; ++x) {
        const celluleEcran& c = e.ecran[indiceCellule(x, y)];
        if (!dejaAffiche(c, c.glyphe(), enVigueur)) {
            return {};
        }
        octets += c.glyphe();
    }
    return octets;
}

// Moves the terminal's cursor where the program put it, by the shortest sequence.
void emettreCurseur() {
    etatConsole& e = console();
    const coordonnees& t = e.curseurTerminal;
    const coordonnees& p = e.curseur;
    if (e.curseurConnu && t.x == p.x && t.y == p.y) {
        return;
    }
    if (e.curseurConnu && t.y == p.y && t.x < p.x && t.x < largeurEcran) {
        const std::string recopie = cellulesARecopier(t.x, p.x, p.y);
        if (!recopie.empty()) {
            emettreCommande(recopie);
        } else {
            const std::int32_t n = p.x - t.x;
            emettreCommande(n == 1 ? std::string("\x1b[C") : "\x1b[" + std::to_string(n) + "C");
        }
    } else if (e.curseurConnu && p.x == 0 && p.y == t.y + 1) {
        emettreCommande("\r\n");
    } else if (p.x == 0) {
        emettreCommande("\x1b[" + std::to_string(p.y + 1) + "H");
    } else {
        emettreCommande("\x1b[" + std::to_string(p.y + 1) + ";" + std::to_string(p.x + 1) + "H");
    }
    e.curseurTerminal = p;
    e.curseurConnu = true;
}

celluleEcran* celluleSousCurseur() {
    etatConsole& e = console();
    if (e.ecran.empty() || e.curseur.y >= hauteurEcran) {
        return nullptr;
    }
    return &e.ecran[indiceCellule(e.curseur.x, e.curseur.y)];
}

// One character at the cursor; past the last column it goes on at the start of the next row,
// as the terminal wraps it.
void emettreGlyphe(std::string_view glyphe) {
    etatConsole& e = console();
    if (!plateforme().terminal) {
        e.tampon += glyphe;
        return;
    }
    if (e.curseur.x >= largeurEcran) {
        e.curseur = {0, e.curseur.y + 1};
        if (e.curseur.y >= hauteurEcran) {
            e.ecran.clear();  // the terminal scrolls: what it shows is no longer known
        }
    }
    celluleEcran* cellule = celluleSousCurseur();
    // The typewriter shows every character, blanks included, each before its pause.
    if (cellule != nullptr && !e.horsEcran && dejaAffiche(*cellule, glyphe, e.attribut)) {
        ++e.curseur.x;
        return;
    }
    ouvrirSynchro();
    emettreAttribut();
    emettreCurseur();
    e.tampon += glyphe;
    if (cellule != nullptr) {
        *cellule = celluleDe(glyphe, e.attribut);
    }
    ++e.curseur.x;
    e.curseurTerminal = e.curseur;
}

void emettreTexte(std::string_view texte) {
    while (!texte.empty()) {
        const std::size_t n =
            std::min(longueurCaractere(static_cast<unsigned char>(texte.front())), texte.size());
        emettreGlyphe(texte.substr(0, n));
        texte.remove_prefix(n);
    }
}

// A line end within the screen is a cursor move, sent only if something follows it; on the
// last row it scrolls the terminal, so it goes out at once.
void emettreFinDeLigne() {
    etatConsole& e = console();
    if (!plateforme().terminal) {
        e.tampon += '\n';
        return;
    }
    if (e.curseur.y + 1 >= hauteurEcran) {
        ouvrirSynchro();
        emettreCurseur();
        e.tampon += "\r\n";
        e.curseurConnu = false;
        e.ecran.clear();
    }
    e.curseur = {0, e.curseur.y + 1};
}

// Before anything reaches the screen: the pending cursor move, the cursor shown when the
// player is to type, the end of the frame.
void fermerEcran(bool montrerCurseur) {
    etatConsole& e = console();
    if (!plateforme().terminal) {
        return;
    }
    if (!e.tampon.empty() || montrerCurseur) {
        emettreCurseur();
    }
    if (montrerCurseur && e.curseurCache) {
        emettreCommande("\x1b[?25h");
        e.curseurCache = false;
    }
    if (e.synchroOuverte) {
        e.tampon += finSynchro;
        e.synchroOuverte = false;
    }
}

void envoyerOuTerminer() {
    if (!envoyerTampon()) {
        terminerConsole(messageEcritureImpossible);
    }
}

}  // namespace

void emettreCommande(std::string_view sequence) {
    if (!plateforme().terminal) {
        return;
    }
    ouvrirSynchro();
    console().tampon += sequence;
}

void emettreAttribut() {
    etatConsole& e = console();
    if (!plateforme().terminal || e.attributEmis == e.attribut) {
        return;
    }
    std::string sgr = "\x1b[";
    const bool connu = e.attributEmis >= 0;
    const bool texteChange = !connu || ((e.attributEmis ^ e.attribut) & 0x0F) != 0;
    const bool fondChange = !connu || ((e.attributEmis ^ e.attribut) & 0xF0) != 0;
    if (texteChange) {
        sgr += std::to_string(sgrTexte(e.attribut));
    }
    if (fondChange) {
        if (texteChange) {
            sgr += ';';
        }
        sgr += std::to_string(sgrFond(e.attribut));
    }
    sgr += 'm';
    emettreCommande(sgr);
    e.attributEmis = e.attribut;
}

bool envoyerTampon() {
    etatConsole& e = console();
    if (e.tampon.empty()) {
        return true;
    }
    const bool ok = plateforme().envoyer && plateforme().envoyer(e.tampon);
    e.tampon.clear();
    return ok;
}

void ecranEfface() {
    etatConsole& e = console();
    e.ecran.assign(indiceCellule(0, hauteurEcran), celluleDe(" ", e.attribut));
}

void ecrire(std::string_view texte) { emettreTexte(texte); }

void ecrireLigne(std::string_view texte) {
    emettreTexte(texte);
    emettreFinDeLigne();
}

void viderSortie() {
    fermerEcran(false);
    envoyerOuTerminer();
}

void ecrireCaractere(std::string_view caractere) {
    viderSortie();
    etatConsole& e = console();
    // The typewriter shows each character as it comes: no frame around it.
    e.horsEcran = true;
    emettreTexte(caractere);
    e.horsEcran = false;
    envoyerOuTerminer();
}

void montrerInvite() {
    fermerEcran(true);
    envoyerOuTerminer();
}
