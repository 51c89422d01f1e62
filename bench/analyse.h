// What each screen cost: its writes, its bytes, and where the bytes of a screen go.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "journal.h"

// The part each write plays on its screen.
enum class role : char {
    machine = 'T',       // one typewriter character, sent on its own
    avantPause = 'P',    // what was drawn, sent before a pause
    avantMachine = 'C',  // what was drawn, sent before a typewriter character
    invite = 'I',        // the screen, sent when the game waits for a line
    autre = 'X',         // anything else: a write the screen could have saved
};

// What the game wrote between two reads of its input: one screen, or one message.
struct ecranMesure {
    std::string genre;     // title, story, main menu...: read from the screen's text
    bool message = false;  // a message written over the screen before, not a new screen
    std::vector<std::string> ecritures;
    std::vector<role> roles;
    int pauses = 0;
    std::size_t octets = 0;
    std::vector<std::string> cellules;  // 31 x 120 cells when the line is read; " " blank
    std::string texte;                  // the 31 rows, trailing blanks cut
    int couleurTexteAvant = -1;         // SGR colours in force before the screen (-1 default)
    int couleurFondAvant = -1;
};

// Cuts the events at each read of the player's line and replays the bytes on a libvterm
// terminal of 120x31. `messages[i]` tells whether the i-th screen answers a choice with a
// message (the game's own flow, known from the script that was played).
std::vector<ecranMesure> decouper(const std::vector<evenement>& evenements,
                                  const std::vector<bool>& messages);

// The code points a write prints, and how many of them are blanks.
void compterImprimes(const std::string& octets, std::size_t& points, std::size_t& blancs);

// The kind of screen that shows this text.
std::string genreEcran(const std::string& texte);

struct poste {
    std::size_t nombre = 0;  // sequences, or cells for printed text
    std::size_t octets = 0;
};

// Where the bytes of one screen go.
struct repartition {
    std::size_t total = 0;
    poste deplacements;          // cursor moves (CSI H, and relative moves if any)
    poste deplacementsInutiles;  // moves undone by another move before anything is printed
    std::size_t deplacementsMinimaux = 0;  // bytes the same moves take at their shortest
    poste couleurs;                        // SGR
    poste couleursInutiles;                // SGR that left the colours as they were
    poste effacement;                      // erase in display or line
    poste synchro;                         // synchronized output ?2026h / ?2026l
    poste visibilite;                      // cursor hidden / shown ?25l / ?25h
    poste defilement;                      // scroll up / down (CSI S / T)
    poste autresSequences;
    std::string autresVues;         // the other sequences met, each once
    poste finsDeLigne;              // CR and LF
    poste finsDeLigneInutiles;      // CR/LF whose position an absolute move replaces at once
    poste glyphesCadre;             // box-drawing glyphs
    poste blancsCadre;              // blanks between the two sides of a frame
    poste blancsEnSerie;            // other runs of 2 blanks or more
    poste blancsSimples;            // single blanks (between words)
    poste texte;                    // every other printed character
    poste recouverts;               // printed cells written again later in the same screen
    poste recouvertsCadre;          //   of which frame glyphs
    poste recouvertsBlancs;         //   of which blanks
    poste recouvertsTexte;          //   of which text
    int cellulesDiscordantes = -1;  // cells where the replay disagrees with libvterm (-1: no clear)
};

repartition repartir(const ecranMesure& e);

// The cheapest drawing of the screen's visible text: one cursor move per run of text.
struct parcoursTexte {
    std::size_t octetsVisibles = 0;  // UTF-8 bytes of the non-blank cells
    std::size_t cellulesVisibles = 0;
    // Runs cut at every blank.
    std::size_t runsStricts = 0;
    std::size_t octetsDeplacementsStricts = 0;
    // Runs cut at two blanks or more; their single inner blanks are sent as text.
    std::size_t runs = 0;
    std::size_t blancsInterieurs = 0;
    std::size_t octetsDeplacements = 0;

    // The same runs in row order, each reached from the end of the one before by the
    // shortest move (relative moves, CR LF): the floor for a renderer of whole rows.
    std::size_t octetsDeplacementsCourts = 0;

    std::size_t ideal() const { return octetsVisibles + blancsInterieurs + octetsDeplacements; }
    std::size_t idealStrict() const { return octetsVisibles + octetsDeplacementsStricts; }
    std::size_t plancher() const {
        return octetsVisibles + blancsInterieurs + octetsDeplacementsCourts;
    }
};

parcoursTexte parcourir(const ecranMesure& e);

// The screen's bytes as a listing: one line per sequence or per run of text, with its part.
std::string detailler(const ecranMesure& e);
