// The console's text output: the game draws into its grid, and the difference with what the
// console shows goes out in one write when the game reads, pauses or ends.
#include "console/sortie.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/GestionEcran.h"
#include "console/codageAnsi.h"
#include "console/editeur.h"
#include "console/etatConsole.h"
#include "console/grille.h"
#include "console/lignes.h"
#include "console/plateforme.h"
#include "console/taille.h"

namespace {

void envoyerOuTerminer(const envoiConsole& envoi) {
    if (!plateforme().envoyer(envoi)) {
        terminerConsole(messageEcritureImpossible);
    }
}

// The bytes to the console. A flush that tells a read in lines goes out even when not a byte
// of the screen changed.
void envoyerOuTerminer(std::string_view octets, envoiConsole envoi = {}) {
    if (octets.empty() && envoi.lecture == momentLecture::aucun) {
        return;
    }
    if (plateforme().sortie == sortieConsole::lignes && !octets.empty()) {
        console().recit.ligneEntamee = octets.back() != '\n';
    }
    envoi.octets = octets;
    envoyerOuTerminer(envoi);
}

// The grid itself to a console that takes cells: only the cells it does not show yet.
void presenter(envoiConsole envoi) {
    etatConsole& e = console();
    vueTerminal& v = e.vue;
    const zoneEcran zone = v.connue ? zoneAChanger(e.jeu, v.ecran) : zoneEcran{};
    envoi.grille = &e.jeu;
    envoi.zone = v.connue ? &zone : nullptr;
    envoi.curseurChange = !v.connue || v.ecran.curseurVisible != e.jeu.curseurVisible;
    envoyerOuTerminer(envoi);
    v.ecran = e.jeu;
    v.connue = true;
    v.curseurConnu = true;
    v.curseurVisible = e.jeu.curseurVisible ? 1 : 0;
}

// Shows, instead of the game, what size the window needs (once while it stays the same).
void afficherMessageTaille() {
    etatConsole& e = console();
    if (e.messageAffiche) {
        return;
    }
    const std::vector<std::string> lignes = lignesMessageTaille(e.taille);
    const bool enCellules = plateforme().sortie == sortieConsole::cellules;
    const grilleEcran cellules = enCellules ? grilleMessageTaille(lignes) : grilleEcran{};
    const std::string octets = enCellules ? std::string() : coderMessage(lignes);
    envoiConsole envoi;
    envoi.octets = octets;
    envoi.grille = enCellules ? &cellules : nullptr;
    envoi.couleursDuJoueur = enCellules;
    envoyerOuTerminer(envoi);
    // What the game drew is painted whole once the window is large enough again.
    e.vue = vueTerminal{};
    e.vue.curseurVisible = 0;
    e.messageAffiche = true;
}

}  // namespace

// Told in lines, the echo as far as it fits on the prompt's line, one cell a character, so
// that its line stays within the screen's width and every Backspace takes one cell back.
void direSaisie(std::string_view ligne) {
    etatConsole& e = console();
    const std::string echo = echoEnTexte(ligne, placeDeLEcho(e.recit));
    envoyerOuTerminer(coderEchoEnLignes(e.echoMontre, echo));
    e.echoMontre = echo;
}

void peindre(genreEnvoi genre) {
    etatConsole& e = console();
    const plateformeConsole& p = plateforme();
    const bool lecture = genre == genreEnvoi::lecture;
    if (p.sortie == sortieConsole::lignes) {
        // Told at each read only: pauses, the typewriter and the echo send nothing here.
        if (lecture) {
            envoyerOuTerminer(coderLignes(e.jeu, e.recit, true));
        }
        return;
    }
    if (p.sortie == sortieConsole::texte) {
        envoyerOuTerminer(e.tampon);
        e.tampon.clear();
        return;
    }
    if (e.tropPetit) {
        afficherMessageTaille();
        return;
    }
    // Told in lines beside the screen: what is new since the last read, and the screen whole.
    envoiConsole envoi;
    std::string nouvelles;
    std::string entieres;
    if (lecture && p.aussiEnLignes) {
        nouvelles = coderLignes(e.jeu, e.recit, true);
        entieres = coderLectureEntiere(e.jeu, e.recit);
        envoi.lecture = momentLecture::debut;
        envoi.lignesNouvelles = nouvelles;
        envoi.lignesEntieres = entieres;
    }
    if (p.sortie == sortieConsole::cellules) {
        presenter(envoi);
    } else {
        const faconCodage facon{genre == genreEnvoi::ecran || lecture, e.effaceDepuisEnvoi,
                                genre == genreEnvoi::echo || lecture};
        envoyerOuTerminer(coderEcran(e.jeu, e.vue, facon), envoi);
    }
    e.effaceDepuisEnvoi = false;
}

void ecrire(std::string_view texte) {
    if (!grilleTenue()) {
        console().tampon += texte;
        return;
    }
    placerTexte(console().jeu, texte);
}

void nommerDessin(std::string_view mots) {
    etatConsole& e = console();
    if (grilleTenue()) {
        e.recit.dessins.push_back({e.jeu.curseur, std::string(mots)});
    }
}

void ecrireLigne(std::string_view texte) {
    ecrire(texte);
    if (!grilleTenue()) {
        console().tampon += '\n';
        return;
    }
    allerALaLigne(console().jeu);
}

void placerCaractere(std::string_view caractere) {
    etatConsole& e = console();
    ecrire(caractere);
    // It went just before the cursor, on the next row when the last column was passed.
    const coordonnees& c = e.jeu.curseur;
    if (grilleTenue() && c.x > 0) {
        e.vue.ecran.cellules[indiceCellule(c.x - 1, c.y)] = celluleInconnue;
    }
}

void direCeQuiReste() {
    etatConsole& e = console();
    if (plateforme().sortie == sortieConsole::lignes) {
        envoyerOuTerminer(coderLignes(e.jeu, e.recit, false));
    }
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
    // mode, or a text view beside the screen) does not tell it back.
    retenirLecture(e.recit, e.jeu);
    if (plateforme().sortie != sortieConsole::lignes) {
        if (plateforme().aussiEnLignes) {
            envoiConsole envoi;
            envoi.lecture = momentLecture::fin;
            envoi.ligneLue = ligne;
            envoyerOuTerminer({}, envoi);
        }
        return;
    }
    if (plateforme().clavier) {
        direSaisie(ligne);
    }
    // The player's Enter is not echoed by the terminal: the next lines start on their own.
    envoyerOuTerminer("\n");
    e.echoMontre.clear();
}

namespace {

// What gives the console back as the player had it, before the platform's own settings: a
// terminal takes bytes, a console of cells is given back by its platform, plain text ends its
// last line.
void rendreVue(bool fin) {
    static_assert(sequenceRestauration.ends_with(ligneSousLEcran));
    envoiConsole restauration;
    restauration.restauration = true;
    switch (plateforme().sortie) {
        case sortieConsole::sequences: envoyerOuTerminer(sequenceRestauration, restauration); break;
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

void rendreTerminal() { rendreVue(false); }

void quitterSortie() {
    direCeQuiReste();
    rendreVue(true);
}
