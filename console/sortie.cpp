// The console's output: the game draws into its grid, and the difference with what the
// console shows goes out in one write when the game reads, pauses or ends, in the way of the
// output mode chosen once at start; and what happens to the console meanwhile (a resize, a
// stop, a continue), which signal handlers or console events only note and which is handled
// here, on the main thread, between two writes, in the order it came.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/GestionEcran.h"
#include "console/codageAnsi.h"
#include "console/editeur.h"
#include "console/grille.h"
#include "console/lignes.h"
#include "console/plateforme.h"
#include "console/session.h"
#include "console/taille.h"

// What differs between the ways the grid goes out. The portable code asks the mode in force
// for each of these and never which mode it is.
struct modeSortie {
    // Text at the cursor, and the line's end after it: into the grid, or in drawing order.
    void (*ecrire)(std::string_view texte);
    void (*allerALaLigne)();
    // The screen cleared (the grid's cells blank, the art's words forgotten).
    void (*effacer)();
    // The grid out now, as `envoyerEcran` says.
    void (*envoyer)(genreEnvoi genre);
    // What the platform noted, handled: a window is fitted and painted again, a stop gives the
    // console back meanwhile.
    void (*evenements)();
    // The window's size, for a mode that shows the grid as a window; 0 x 0 for the others.
    tailleConsole (*taille)();
    // A pause of the game, once the grid went out.
    void (*attendre)(std::int32_t ms);
    // Told in lines: the echo of the line being typed, and the line read.
    void (*direSaisie)(std::string_view ligne);
    void (*finirSaisie)(std::string_view ligne);
    // What gives the console back as the player had it, for a stop or at the end, before the
    // platform's own settings.
    void (*rendre)();
    // What the mode says once, when the program opens its console.
    void (*ouvrir)();
};

namespace {

const modeSortie& mode() { return *console().mode; }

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
    envoi.octets = octets;
    envoyerOuTerminer(envoi);
}

void lireTaille() {
    etatConsole& e = console();
    e.taille = mode().taille();
    // A size that cannot be read is no reason to hide the game.
    e.tropPetit = e.taille.colonnes > 0 && e.taille.lignes > 0 &&
                  (e.taille.colonnes < largeurEcran || e.taille.lignes < hauteurEcran);
}

struct evenementsPris {
    bool arret = false;    // a stop asked and not continued since
    bool taille = false;   // the window was resized
    bool reprise = false;  // continued: what the terminal shows is lost
};

// Takes every event noted, oldest first: a stop that a continue followed is already over.
evenementsPris prendreEvenements() {
    const plateformeConsole& p = plateforme();
    evenementsPris pris;
    for (std::uint32_t e = p.evenements(); e != 0; e = p.evenements()) {
        pris.taille = pris.taille || (e & evenementTaille) != 0;
        pris.reprise = pris.reprise || (e & evenementReprise) != 0;
        // Noted together, a stop and a continue came in no known order: the stop holds.
        if ((e & evenementSuspension) != 0) {
            pris.arret = true;
        } else if ((e & evenementReprise) != 0) {
            pris.arret = false;
        }
    }
    return pris;
}

// A window: given back as at the end, then stopped; once continued the screen is lost. A stop
// asked again meanwhile stops it again. Terminals clear, reflow or keep their cells
// differently when resized: `peindre` paints it all.
template <void (*peindre)(genreEnvoi)>
void traiterFenetre() {
    etatConsole& e = console();
    evenementsPris pris = prendreEvenements();
    if (!pris.arret && !pris.taille && !pris.reprise) {
        return;
    }
    while (pris.arret) {
        mode().rendre();
        plateforme().suspendre();
        pris = prendreEvenements();
        pris.taille = true;
    }
    if (pris.taille) {
        lireTaille();
    }
    e.vue = vueTerminal{};
    e.messageAffiche = false;
    peindre(genreEnvoi::ecran);
}

// A stop or a resize noted meanwhile comes before the window is painted.
template <void (*peindre)(genreEnvoi)>
void envoyerALaFenetre(genreEnvoi genre) {
    traiterFenetre<peindre>();
    peindre(genre);
}

// Plain text and lines have no screen to lose or to fit; a stop still gives the terminal back
// while the program is stopped, and `reprendre` then takes it up again.
template <void (*reprendre)()>
void traiterSansFenetre() {
    for (evenementsPris pris = prendreEvenements(); pris.arret; pris = prendreEvenements()) {
        plateforme().suspendre();
        reprendre();
    }
}

void ecrireDansLaGrille(std::string_view texte) { placerTexte(console().jeu, texte); }
void allerALaLigneDeLaGrille() { allerALaLigne(console().jeu); }

void effacerLaGrille() {
    etatConsole& e = console();
    e.recit.dessins.clear();
    // Every cell blank in the current colours: black behind, as the game's screens expect.
    remplirEcran(e.jeu, celluleBlanche(e.jeu.attribut));
    e.jeu.curseur = {0, 0};
    // Hidden while the screen is drawn; the prompt shows it again.
    e.jeu.curseurVisible = false;
    e.effaceDepuisEnvoi = true;
}

tailleConsole tailleDeLaFenetre() { return plateforme().taille(); }

// A resize or a resume is handled as it comes, and the pause then sleeps on to its end. Even
// a pause of nothing waits once: the typewriter's characters each get their turn.
void attendreSonTemps(std::int32_t millisecondes) {
    using horloge = std::chrono::steady_clock;
    const horloge::time_point fin = horloge::now() + std::chrono::milliseconds(millisecondes);
    std::int32_t reste = std::max(millisecondes, 0);
    while (plateforme().guetter(false, reste) == attente::evenement) {
        traiterEvenements();
        reste = static_cast<std::int32_t>(
            std::chrono::ceil<std::chrono::milliseconds>(fin - horloge::now()).count());
        if (reste <= 0) {
            break;
        }
    }
}

void sansRien(std::string_view /*ligne*/) {}

// Below 120 x 31, the small window's message instead of the game, sent once while it stays the
// same; what the game drew is painted whole once the window is large enough again (only a
// resize makes it so, and `traiterFenetre` then forgets the view). False when the game shows.
bool messageAuLieuDuJeu(void (*envoyerMessage)(const std::vector<std::string>& lignes)) {
    etatConsole& e = console();
    if (e.tropPetit && !e.messageAffiche) {
        envoyerMessage(lignesMessageTaille(e.taille));
        e.messageAffiche = true;
    }
    return e.tropPetit;
}

// The difference with what the terminal shows, in escape sequences; with it, in the same
// flush, what `aCote` tells beside the screen.
void envoyerSequences(genreEnvoi genre, const envoiConsole& aCote) {
    if (messageAuLieuDuJeu([](const auto& lignes) { envoyerOuTerminer(coderMessage(lignes)); })) {
        return;
    }
    etatConsole& e = console();
    const bool lecture = genre == genreEnvoi::lecture;
    const faconCodage facon{genre == genreEnvoi::ecran || lecture, e.effaceDepuisEnvoi,
                            genre == genreEnvoi::echo || lecture};
    envoyerOuTerminer(coderEcran(e.jeu, e.vue, facon), aCote);
    e.effaceDepuisEnvoi = false;
}

void envoyerEnSequences(genreEnvoi genre) { envoyerSequences(genre, {}); }

// Told in lines beside the screen (a page's text view): at a read, what is new since the last
// read, and the screen whole, in the flush of the read. Behind the small window's message
// nothing is told, and so nothing counts as told.
void envoyerEnSequencesEtLignes(genreEnvoi genre) {
    etatConsole& e = console();
    envoiConsole aCote;
    std::string nouvelles;
    std::string entieres;
    if (genre == genreEnvoi::lecture && !e.tropPetit) {
        nouvelles = coderLignes(e.jeu, e.recit, true);
        entieres = coderLectureEntiere(e.jeu, e.recit);
        aCote.lecture = momentLecture::debut;
        aCote.lignesNouvelles = nouvelles;
        aCote.lignesEntieres = entieres;
    }
    envoyerSequences(genre, aCote);
}

// Told in lines beside the screen, the line read once the read is over.
void direLaLigneLue(std::string_view ligne) {
    envoiConsole envoi;
    envoi.lecture = momentLecture::fin;
    envoi.ligneLue = ligne;
    envoyerOuTerminer({}, envoi);
}

void rendreEnSequences() {
    static_assert(sequenceRestauration.ends_with(ligneSousLEcran));
    envoiConsole restauration;
    restauration.restauration = true;
    envoyerOuTerminer(sequenceRestauration, restauration);
}

// The grid itself to a console that takes cells: only the cells it does not show yet. The
// small window's message goes in the console's own colours, not the grid's.
void envoyerEnCellules(genreEnvoi /*genre*/) {
    if (messageAuLieuDuJeu([](const auto& lignes) {
            const grilleEcran cellules = grilleMessageTaille(lignes);
            envoiConsole envoi;
            envoi.grille = &cellules;
            envoi.couleursDuJoueur = true;
            envoyerOuTerminer(envoi);
        })) {
        return;
    }
    etatConsole& e = console();
    vueTerminal& v = e.vue;
    const zoneEcran zone = v.connue ? zoneAChanger(e.jeu, v.ecran) : zoneEcran{};
    envoiConsole envoi;
    envoi.grille = &e.jeu;
    envoi.zone = v.connue ? &zone : nullptr;
    envoi.curseurChange = !v.connue || v.ecran.curseurVisible != e.jeu.curseurVisible;
    envoyerOuTerminer(envoi);
    v.ecran = e.jeu;
    v.connue = true;
}

void ecrireEnTexte(std::string_view texte) { console().tampon += texte; }
void allerALaLigneEnTexte() { console().tampon += '\n'; }
// No grid to clear: only the art's words of the screen gone are forgotten.
void effacerEnTexte() { console().recit.dessins.clear(); }

void envoyerEnTexte(genreEnvoi /*genre*/) {
    etatConsole& e = console();
    envoyerOuTerminer(e.tampon);
    e.tampon.clear();
}

tailleConsole sansFenetre() { return {}; }
// Plain text ends its last line.
void rendreEnTexte() { envoyerOuTerminer("\n"); }

// The lines to the console, remembering whether the last of them is ended.
void dire(std::string_view octets) {
    if (!octets.empty()) {
        console().recit.ligneEntamee = octets.back() != '\n';
    }
    envoyerOuTerminer(octets);
}

// What the game drew and nobody heard yet, before the game clears it or ends.
void direCeQuiReste() {
    etatConsole& e = console();
    dire(coderLignes(e.jeu, e.recit, false));
}

void effacerEnLignes() {
    direCeQuiReste();
    effacerLaGrille();
}

// Told at each read only: pauses, the typewriter and the echo send nothing here.
void envoyerEnLignes(genreEnvoi genre) {
    etatConsole& e = console();
    if (genre == genreEnvoi::lecture) {
        dire(coderLignes(e.jeu, e.recit, true));
    }
}

// Back from a stop: the prompt again on a fresh line, with what was typed of the line.
void reprendreEnLignes() {
    etatConsole& e = console();
    dire("\n" + coderInvite(e.recit) + e.echoMontre);
}

// A reader cannot follow timed text: told in lines, the game does not pause.
void sansPause(std::int32_t /*ms*/) {}

// The echo as far as it fits on the prompt's line, one cell a character, so that its line
// stays within the screen's width and every Backspace takes one cell back.
void direSaisieEnLignes(std::string_view ligne) {
    etatConsole& e = console();
    const std::string echo = echoEnTexte(ligne, placeDeLEcho(e.recit));
    dire(coderEchoEnLignes(e.echoMontre, echo));
    e.echoMontre = echo;
}

void finirSaisieEnLignes(std::string_view ligne) {
    etatConsole& e = console();
    if (plateforme().clavier) {
        direSaisieEnLignes(ligne);
    }
    // The player's Enter is not echoed by the terminal: the next lines start on their own.
    dire("\n");
    e.echoMontre.clear();
}

void rendreEnLignes() {
    direCeQuiReste();
    finirLaLigne();
}

// No screen says how to ask for its help: one line says it, before the first, to a player at
// a keyboard.
void ouvrirEnLignes() {
    if (plateforme().clavier) {
        dire(annonceDeLAide());
    }
}

// The five modes (escape sequences with or without the lines beside them). A console of cells
// is given back by its platform alone; plain text and lines have no window.
void rien() {}

constexpr modeSortie enSequences{ecrireDansLaGrille,
                                 allerALaLigneDeLaGrille,
                                 effacerLaGrille,
                                 envoyerALaFenetre<envoyerEnSequences>,
                                 traiterFenetre<envoyerEnSequences>,
                                 tailleDeLaFenetre,
                                 attendreSonTemps,
                                 sansRien,
                                 sansRien,
                                 rendreEnSequences,
                                 rien};
constexpr modeSortie enSequencesEtLignes{ecrireDansLaGrille,
                                         allerALaLigneDeLaGrille,
                                         effacerLaGrille,
                                         envoyerALaFenetre<envoyerEnSequencesEtLignes>,
                                         traiterFenetre<envoyerEnSequencesEtLignes>,
                                         tailleDeLaFenetre,
                                         attendreSonTemps,
                                         sansRien,
                                         direLaLigneLue,
                                         rendreEnSequences,
                                         rien};
constexpr modeSortie enCellules{ecrireDansLaGrille,
                                allerALaLigneDeLaGrille,
                                effacerLaGrille,
                                envoyerALaFenetre<envoyerEnCellules>,
                                traiterFenetre<envoyerEnCellules>,
                                tailleDeLaFenetre,
                                attendreSonTemps,
                                sansRien,
                                sansRien,
                                rien,
                                rien};
constexpr modeSortie enTexte{
    ecrireEnTexte, allerALaLigneEnTexte, effacerEnTexte, envoyerEnTexte, traiterSansFenetre<rien>,
    sansFenetre,   attendreSonTemps,     sansRien,       sansRien,       rendreEnTexte,
    rien};
constexpr modeSortie enLignes{ecrireDansLaGrille,
                              allerALaLigneDeLaGrille,
                              effacerEnLignes,
                              envoyerEnLignes,
                              traiterSansFenetre<reprendreEnLignes>,
                              sansFenetre,
                              sansPause,
                              direSaisieEnLignes,
                              finirSaisieEnLignes,
                              rendreEnLignes,
                              ouvrirEnLignes};

// The one place that asks which way the platform takes the grid.
const modeSortie& modeDe(sortieConsole sortie) {
    switch (sortie) {
        case sortieConsole::sequences: return enSequences;
        case sortieConsole::sequencesEtLignes: return enSequencesEtLignes;
        case sortieConsole::cellules: return enCellules;
        case sortieConsole::lignes: return enLignes;
        case sortieConsole::texte: break;
    }
    return enTexte;
}

}  // namespace

void commencerSession() {
    console() = etatConsole{};
    console().mode = &modeDe(plateforme().sortie);
    lireTaille();
}

void direLAccueil() { mode().ouvrir(); }

void envoyerEcran(genreEnvoi genre) { mode().envoyer(genre); }

void traiterEvenements() { mode().evenements(); }

void direSaisie(std::string_view ligne) { mode().direSaisie(ligne); }

void finirSaisie(std::string_view ligne) {
    etatConsole& e = console();
    // The echo left in the grid is the player's own: whatever tells the screen in lines (this
    // mode, or a text view beside the screen) does not tell it back.
    retenirLecture(e.recit, e.jeu);
    mode().finirSaisie(ligne);
}

void finirLaLigne() {
    recitLignes& r = console().recit;
    if (!r.ligneEntamee) {
        return;
    }
    // Never again through the way that ends the program when it fails: this is that way.
    r.ligneEntamee = false;
    envoiConsole envoi;
    envoi.octets = "\n";
    static_cast<void>(plateforme().envoyer(envoi));
}

void envoyerEcran() { envoyerEcran(genreEnvoi::ecran); }

void effacerEcran() {
    couleurFond(Black);
    // What the screen showed is told before it goes, had no read come to tell it.
    mode().effacer();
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
    envoyerEcran();
    mode().attendre(millisecondes);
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

void ecrire(std::string_view texte) { mode().ecrire(texte); }

void ecrireLigne(std::string_view texte) {
    ecrire(texte);
    mode().allerALaLigne();
}

void nommerDessin(std::string_view mots) {
    etatConsole& e = console();
    e.recit.dessins.push_back({e.jeu.curseur, std::string(mots)});
}

void ecrireCaractere(std::string_view caractere) {
    envoyerEcran();
    etatConsole& e = console();
    ecrire(caractere);
    // It went just before the cursor, on the next row when the last column was passed: the
    // view forgets that cell, so that the paint sends it even where the terminal shows it
    // already, and every character shows as it comes, blanks too. (Plain text keeps no view:
    // nothing reads that cell there.)
    const coordonnees& c = e.jeu.curseur;
    if (c.x > 0) {
        e.vue.ecran.cellules[indiceCellule(c.x - 1, c.y)] = celluleInconnue;
    }
    envoyerEcran(genreEnvoi::caractere);
}

void quitterConsole() {
    envoyerEcran();
    mode().rendre();
    plateforme().fermer();
}
