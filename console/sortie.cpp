// The console's text output: the game draws into its grid, and the difference with what the
// terminal shows goes out in one write when the game reads, pauses or ends.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/GestionEcran.h"
#include "console/codageAnsi.h"
#include "console/editeur.h"
#include "console/etatConsole.h"
#include "console/lignes.h"
#include "console/plateforme.h"

namespace {

// The bytes to the console. The screen of a read goes out even when not a byte of it
// changed: the platform may tell it another way too.
void envoyerOuTerminer(std::string_view octets, bool lecture = false) {
    if (octets.empty() && !lecture) {
        return;
    }
    if (plateforme().sortie == sortieConsole::lignes && !octets.empty()) {
        console().recit.ligneEntamee = octets.back() != '\n';
    }
    envoiConsole envoi;
    envoi.octets = octets;
    envoi.lecture = lecture;
    if (!plateforme().envoyer(envoi)) {
        terminerConsole(messageEcritureImpossible);
    }
}

// The terminal scrolls the whole screen up when a line ends on its last row: so does the grid,
// with a blank row at the bottom in the current background.
void defilerGrille() {
    grilleEcran& g = console().jeu;
    std::copy(g.cellules.begin() + largeurEcran, g.cellules.end(), g.cellules.begin());
    std::fill(g.cellules.end() - largeurEcran, g.cellules.end(), celluleDe(" ", g.attribut));
}

void aLaLigne() {
    grilleEcran& g = console().jeu;
    if (g.curseur.y + 1 >= hauteurEcran) {
        defilerGrille();
    } else {
        ++g.curseur.y;
    }
    g.curseur.x = 0;
}

// One character at the cursor; past the last column it goes on at the start of the next row,
// as the terminal wraps it.
void placerGlyphe(std::string_view glyphe) {
    grilleEcran& g = console().jeu;
    if (g.curseur.x >= largeurEcran) {
        aLaLigne();
    }
    g.cellules[indiceCellule(g.curseur.x, g.curseur.y)] = celluleDe(glyphe, g.attribut);
    ++g.curseur.x;
}

void placerTexte(std::string_view texte) {
    if (!grilleAffichee()) {
        console().tampon += texte;
        return;
    }
    while (!texte.empty()) {
        const std::size_t n =
            std::min(longueurCaractere(static_cast<unsigned char>(texte.front())), texte.size());
        placerGlyphe(texte.substr(0, n));
        texte.remove_prefix(n);
    }
}

// The grid itself to a console that takes cells: only what differs from what it shows.
void presenter(bool lecture) {
    etatConsole& e = console();
    vueTerminal& v = e.vue;
    envoiConsole envoi;
    envoi.lecture = lecture;
    envoi.grille = &e.jeu;
    envoi.vue = v.connue ? &v.ecran : nullptr;
    if (!plateforme().envoyer(envoi)) {
        terminerConsole(messageEcritureImpossible);
    }
    v.ecran = e.jeu;
    v.connue = true;
    v.curseurConnu = true;
    v.curseurVisible = e.jeu.curseurVisible ? 1 : 0;
}

}  // namespace

bool grilleAffichee() { return plateforme().sortie != sortieConsole::texte; }

bool fenetreDuJeu() {
    const sortieConsole s = plateforme().sortie;
    return s == sortieConsole::sequences || s == sortieConsole::cellules;
}

void direCeQuiReste() {
    etatConsole& e = console();
    if (plateforme().sortie == sortieConsole::lignes) {
        envoyerOuTerminer(coderLignes(e.jeu, e.recit, false));
    }
}

namespace {

// Told in lines, the echo as far as it fits on the prompt's line, one cell a character, so
// that its line stays within the screen's width and every Backspace takes one cell back.
void echoEnLignes(std::string_view ligne) {
    etatConsole& e = console();
    const std::int32_t invite = largeurInvite(e.recit);
    const std::string echo =
        echoEnTexte(ligne, static_cast<std::size_t>(largeurEcran - 1 - invite));
    envoyerOuTerminer(coderEchoEnLignes(e.echoMontre, echo));
    e.echoMontre = echo;
}

}  // namespace

void montrerSaisie(std::string_view ligne) {
    if (plateforme().sortie != sortieConsole::lignes) {
        envoyerEcran(false, true);
        return;
    }
    echoEnLignes(ligne);
}

void reprendreEnLignes() {
    etatConsole& e = console();
    if (plateforme().sortie != sortieConsole::lignes) {
        return;
    }
    // Back from a stop: the prompt again on a fresh line, with what was typed of the line.
    envoyerOuTerminer("\n" + coderInvite(e.recit) + e.echoMontre);
}

void finirSaisie(std::string_view ligne) {
    etatConsole& e = console();
    // The echo left in the grid is the player's own: whatever tells the screen in lines (this
    // mode, or a page's text view beside its terminal) does not tell it back.
    retenirLecture(e.recit, e.jeu);
    if (plateforme().sortie != sortieConsole::lignes) {
        return;
    }
    if (plateforme().clavier) {
        echoEnLignes(ligne);
    }
    // The player's Enter is not echoed by the terminal: the next lines start on their own.
    envoyerOuTerminer("\n");
    e.echoMontre.clear();
}

void envoyerEcran(bool cadre, bool invite, bool lecture) {
    etatConsole& e = console();
    const plateformeConsole& p = plateforme();
    if (p.sortie == sortieConsole::lignes) {
        // Told at each read only: pauses, the typewriter and the echo send nothing here.
        if (lecture) {
            envoyerOuTerminer(coderLignes(e.jeu, e.recit, true));
        }
        return;
    }
    if (p.sortie == sortieConsole::texte) {
        // The texts leave the buffer before they go out. The two strings trade places and
        // both keep their room: a screen's texts are not grown again from nothing each time.
        e.envoi.swap(e.tampon);
        e.tampon.clear();
        envoyerOuTerminer(e.envoi);
        return;
    }
    // A stop or a resize noted meanwhile comes first.
    if (!e.enEvenement) {
        traiterEvenements();
    }
    if (e.tropPetit) {
        afficherMessageTaille();
        return;
    }
    if (p.sortie == sortieConsole::cellules) {
        presenter(lecture);
    } else {
        envoyerOuTerminer(coderEcran(e.jeu, e.vue, cadre, e.effaceDepuisEnvoi, invite), lecture);
    }
    e.effaceDepuisEnvoi = false;
}

void ecrire(std::string_view texte) { placerTexte(texte); }

void nommerDessin(std::string_view mots) {
    etatConsole& e = console();
    if (grilleAffichee()) {
        e.recit.dessins.push_back({e.jeu.curseur, std::string(mots)});
    }
}

void ecrireRepete(std::string_view glyphe, std::uint64_t fois) {
    if (fois == 0 || glyphe.empty()) {
        return;
    }
    if (grilleAffichee()) {
        for (std::uint64_t i = 0; i < fois; ++i) {
            placerTexte(glyphe);
        }
        return;
    }
    // Plain text: the run is made by doubling what is already written, a few copies in all
    // rather than one a glyph.
    std::string& t = console().tampon;
    const std::size_t debut = t.size();
    const std::size_t total = glyphe.size() * static_cast<std::size_t>(fois);
    t.reserve(debut + total);
    t += glyphe;
    while (t.size() - debut < total) {
        const std::size_t fait = t.size() - debut;
        t.append(t, debut, std::min(fait, total - fait));
    }
}

void ecrireLigne(std::string_view texte) {
    placerTexte(texte);
    if (!grilleAffichee()) {
        console().tampon += '\n';
        return;
    }
    aLaLigne();
}

void viderSortie() { envoyerEcran(true); }

void ecrireCaractere(std::string_view caractere) {
    viderSortie();
    etatConsole& e = console();
    const coordonnees avant = e.jeu.curseur;
    placerTexte(caractere);
    // The typewriter shows every character as it comes, blanks too, outside any frame.
    if (grilleAffichee() && avant.x < largeurEcran) {
        e.vue.ecran.cellules[indiceCellule(avant.x, avant.y)] = celluleInconnue;
    } else if (grilleAffichee() && e.jeu.curseur.x > 0) {
        e.vue.ecran.cellules[indiceCellule(e.jeu.curseur.x - 1, e.jeu.curseur.y)] = celluleInconnue;
    }
    envoyerEcran(false);
}

void montrerInvite() {
    console().jeu.curseurVisible = true;
    envoyerEcran(true, true, true);
}

namespace {

// What gives the console back as the player had it, before the platform's own settings: a
// terminal takes bytes, a console of cells is given back by its platform, plain text ends its
// last line.
void rendreVue(bool fin) {
    switch (plateforme().sortie) {
        case sortieConsole::sequences: envoyerOuTerminer(sequenceRestauration); break;
        case sortieConsole::texte:
            if (fin) {
                envoyerOuTerminer("\n");
            }
            break;
        case sortieConsole::lignes: finirLaLigne(); break;
        case sortieConsole::cellules: break;
    }
}

}  // namespace

void finirLaLigne() {
    recitLignes& r = console().recit;
    if (plateforme().sortie != sortieConsole::lignes || !r.ligneEntamee) {
        return;
    }
    // Never again through the way that ends the program when it fails: this is that way.
    r.ligneEntamee = false;
    envoiConsole envoi;
    envoi.octets = "\n";
    static_cast<void>(plateforme().envoyer(envoi));
}

void quitterConsole() {
    viderSortie();
    direCeQuiReste();
    rendreVue(true);
    plateforme().fermer();
}

void rendreTerminal() { rendreVue(false); }
