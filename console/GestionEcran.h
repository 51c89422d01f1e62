// The console unit: clearing, cursor, frames, colours and pauses, plus the console's text
// output, its line input and the random generator. Nothing else in the game touches the
// operating system.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/typesDeBase.h"
#include "console/utf8.h"

// Frame styles; any value other than simple draws the double style.
enum typeBordure : std::uint8_t { simple = 0, double_ = 1 };

// The six glyph slots of a frame.
enum class typeBords : std::uint8_t { CHG, H, CHD, V, CBG, CBD };

using tabBordures = std::array<std::string_view, 6>;

inline constexpr tabBordures bordsSimples = {"┌", "─", "┐", "│", "└", "┘"};
// Double edges with corners that join a double line to a single one.
inline constexpr tabBordures bordsDoubles = {"╒", "═", "╖", "║", "╙", "╛"};

// The nine screen primitives.
void effacerEcran();
void deplacerCurseur(const coordonnees& position);
void deplacerCurseurXY(std::int32_t x, std::int32_t y);
void dessinerCadre(const coordonnees& c1, const coordonnees& c2, typeBordure t, std::uint8_t ct,
                   std::uint8_t cf);
void dessinerCadreXY(std::int32_t x, std::int32_t y, std::int32_t x2, std::int32_t y2,
                     typeBordure t, std::uint8_t coulTrait, std::uint8_t coulFond);
void attendre(std::int32_t millisecondes);
void couleurs(std::uint8_t ct, std::uint8_t cf);
void couleurTexte(std::uint8_t couleur);
void couleurFond(std::uint8_t couleur);

// The current attribute: text colour in the low four bits, background in the high four.
std::uint8_t attributCourant();

// Text output at the cursor, in the current colours. It reaches the console when the game
// reads a line, pauses or ends, so that a whole screen goes out in one write.
void ecrire(std::string_view texte);
void ecrireLigne(std::string_view texte);
// One character of typewriter text: sent to the console at once, on its own.
void ecrireCaractere(std::string_view caractere);
// The grid out now, as it stands.
void envoyerEcran();

// One typed line without its terminator. At the end of input, or when the console fails,
// the terminal is restored and the program ends with status 1.
std::string lireLigne(typeLecture pour = typeLecture::choix);
// What the game does with each line read, before it takes it: its journal keeps it, a game
// watched again gives its own line instead. None: the line as read.
using passageDesLignes = std::function<std::string(typeLecture pour, std::string lue)>;
void fairePasserLesLignes(passageDesLignes passage);

// The words of the art about to be drawn in characters from the cursor (a banner), for whoever
// cannot see it: the screen-reader lines tell them in its place; nothing else shows them.
void nommerDessin(std::string_view mots);

// The help of a screen: pages of text, each with its title and at most this many rows of at
// most this many characters.
inline constexpr std::size_t lignesParPageAide = 22;
inline constexpr std::size_t largeurPageAide = 116;
struct pageAide {
    std::string titre;
    std::vector<std::string> lignes;
};
// The help that the next line read offers, made only when the player asks for it: "?" typed
// at an empty prompt, or F1, shows its pages over the screen inside that read, which then goes
// on as it was. A read with no help (a wait for Enter) takes "?" as any character.
void proposerAide(std::function<std::vector<pageAide>()> pages);

// Takes the program's console (standard input and output); called once, before anything else.
// `lecteurEcran`: the screens told in plain lines, for a screen reader or a braille display.
void ouvrirConsole(bool lecteurEcran = false);
// The answers to the command line, before the console is opened: the system's own operation,
// whose guarantee the platform contract gives.
bool ecrireHorsJeu(std::string_view texte, bool surErreur);

// Leaves the console as the player had it: default colours, cursor visible, below the screen.
void quitterConsole();

// The random generator: Randomize reseeds it, Random(n) is uniform on 0 to n - 1. Every draw
// of a game comes from the game's seed, so that the seed and the lines played give the same
// game on every system: the title's reseed starts a game's draws afresh from a seed (the one
// fixed for the run, or else a new one from the system), and each later reseed of the same
// game (the combat's) is drawn from that seed and its number.
enum class typeGraine : std::uint8_t { nouvellePartie, memePartie };
void Randomize(typeGraine quand = typeGraine::nouvellePartie);
std::int32_t Random(std::int32_t n);

// Where a game's draws stand: its seed, the reseeds since the title's, and the 32-bit words
// drawn since the last one. Taken up again, the game draws on as if it had never stopped.
struct positionTirages {
    std::uint32_t graine = 0;
    std::uint32_t reseeds = 0;
    std::uint64_t mots = 0;
    bool operator==(const positionTirages&) const = default;
};
positionTirages positionDesTirages();
void reprendreTirages(const positionTirages& position);
// The seed of the game being played, the run's own or a new one from the system.
std::uint32_t graineDeLaPartie();
// Every game of the run drawn from this seed (`--graine`); none: a new one at each title.
void fixerGraine(std::optional<std::uint32_t> graine);
// The day's seed, for every player the same on the same day: the date in UTC as the number
// YYYYMMDD (20261222 on 22 December 2026).
std::uint32_t graineDuJour();
// The date and time now in UTC, "AAAA-MM-JJ HH:MM:SS".
std::string dateUniverselle();
