// The best games: the games played to their end, ranked by the population their capital
// reached, then by fewer turns, then by the earlier end; the few best kept in the data folder
// (the file `records`), with enough of each game's figures to draw its charts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/bilan.h"
#include "game/principal.h"
#include "game/sauvegarde.h"

// How many are kept: the table of the records' screen has a row for each.
inline constexpr std::size_t recordsGardes = 10;
// The columns of one chart on the records' screen: a longer game is sampled down to them.
inline constexpr std::size_t pointsParCourbe = 36;
// The rows of bars of each chart, two steps each (▄ and █).
inline constexpr std::int32_t hauteurCourbe = 7;
// The file of the data folder.
inline constexpr std::string_view nomRecords = "records";
// A file of ten games is some twenty kilobytes: anything longer is no records file of ours.
inline constexpr std::size_t tailleMaxRecords = 65536;
inline constexpr std::int32_t versionRecords = 1;
inline constexpr std::string_view enteteRecords = "Orvonia 0, meilleures parties, version ";

// The figures each game charts, in the order of its charts.
enum serieRecord : std::size_t { seriePop = 0, serieOr = 1, serieBonheur = 2 };
inline constexpr std::size_t nombreDeSeries = 3;

// The lowest and the highest of a figure over a whole game, each with the first turn that
// reached it.
struct extremesSerie {
    std::int32_t bas = 0;
    std::int32_t tourBas = 0;
    std::int32_t haut = 0;
    std::int32_t tourHaut = 0;
    bool operator==(const extremesSerie&) const = default;
};

struct partieRecord {
    bilanPartie partie;  // its points sampled down to pointsParCourbe
    // Taken from every turn before the sampling, so that they stay the game's own.
    std::array<extremesSerie, nombreDeSeries> extremes{};
};

// Whether `a` ranks before `b`.
bool classeAvant(const partieRecord& a, const partieRecord& b);
// A finished game as the records keep it.
partieRecord recordDe(const bilanPartie& bilan);
// The game in its place in a list in rank order, behind those it ties with; the list cut to
// the number kept. Its rank from 1, or 0 when it ranks beyond them.
std::size_t classerRecord(std::vector<partieRecord>& liste, partieRecord partie);
// One figure of a point: its population, its gold or its happiness.
std::int32_t valeurDe(const pointDuBilan& point, std::size_t serie);

// Whether a game is one a game can leave: its breed's own capital, a known end, its turns in
// order and its figures within their lowest and highest.
bool recordValable(const partieRecord& r);

// The text of the file: a first line with its version, `name = value` lines for each game,
// and a last line with the byte count and the CRC-32 of everything before it.
std::string texteRecords(const std::vector<partieRecord>& liste);
// The games of a text, only when every line is as the game writes it, the values agree with
// each other and the games are in rank order; false, and `liste` untouched, otherwise.
bool lireTexteRecords(std::string_view texte, std::vector<partieRecord>& liste);

// ----------------------------------------------------------------------------------------
// The records in the run, read once from the data folder (nothing when it has none).

// Forgets what was read: the start of a run.
void recommencerRecords();
// The games kept, in rank order; read at the first call. A file that cannot be read is set
// aside, never trusted.
const std::vector<partieRecord>& lesRecords();
// What the title tells of the records file, when it could not be read.
const std::vector<ligneAvis>& avisDesRecords();
// A game that has just ended, put in its place and the file written anew when it ranks among
// those kept. Nothing under a storage that cannot be written.
void enregistrerRecord(const bilanPartie& bilan);
// A game watched again: put in its place among the records of this run only, nothing read or
// written, so that the title after it shows its fourth choice as the game's own did.
void retenirRecord(const bilanPartie& bilan);

// How a game ended, in the table's words.
std::string finEnMots(const std::string& fin);
// The table: its head, then a row for each game, in rank order, its columns aligned with
// `blanc`. On the screen it is a no-break space, so that each row stays one phrase for the
// lines mode, which tells the row whole where three blanks would cut it into cells.
inline constexpr std::string_view blancSimple = " ";
inline constexpr std::string_view blancInsecable = "\u00A0";
std::string enteteDuTableau(std::string_view blanc = blancSimple);
std::string ligneDuTableau(std::size_t rang, const partieRecord& p,
                           std::string_view blanc = blancSimple);

// ----------------------------------------------------------------------------------------
// The records' screen, as the others: drawn, one line read, false after "0" (back to the
// title). The table, and the charts of the game `choisie` (from 1), each with its lowest and
// highest in words; a rank typed chooses its game, any other line draws the screen again.
bool menuRecords(std::size_t& choisie, const tablesJeu& tables);
// The figures of a chart, as a sentence: its lowest and highest, and at which turn.
std::string chiffresDeLaCourbe(const partieRecord& p, std::size_t serie);
