// The kept game: its text (the format of the save, read strictly), and the game kept as it is
// played, written after each screen and offered back by the title.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/GestionEcran.h"
#include "game/journal.h"
#include "game/principal.h"
#include "game/texteControle.h"

// ----------------------------------------------------------------------------------------
// The format. UTF-8 text a player can read: a first line with the game and the version, one
// `name = value` line for each field of etatPartie but `menu` and `jouer`, in the record's
// order, then (from version 2 on) three lines with where the game's draws stand, (from version
// 3 on) the game's journal, and a last line with the byte count and the CRC-32 of everything
// before it. A save of version 1 has no draws: the game resumed from it draws afresh; one of
// version 1 or 2 has no journal: the chronicle of the game resumed from it starts there.
inline constexpr std::int32_t versionSauvegarde = 3;
inline constexpr std::int32_t versionSansJournal = 2;
inline constexpr std::int32_t versionSansTirages = 1;
inline constexpr std::string_view enteteSauvegarde = "Orvonia 0, partie sauvegardée, version ";
// A save is a few kilobytes, and its journal grows some tens of bytes a turn: anything longer
// than this is no save of ours, read no further. A journal too long for it is not kept.
inline constexpr std::size_t tailleMaxSauvegarde = 8U << 20U;
inline constexpr std::size_t tailleMaxJournalGarde = 6U << 20U;

// Why a text is refused, if it is.
enum class refusSauvegarde : std::uint8_t {
    aucun,
    vide,
    tropGrand,
    coupe,        // no last line, or a line without its end
    controle,     // the last line does not match what is before it
    entete,       // not our first line
    plusRecente,  // a version this game does not know yet
    nomInconnu,
    nomManquant,
    nomRepete,
    ligne,          // no `name = value`
    valeur,         // not a value of that field's kind
    horsDesRegles,  // a value the rules can never reach
};

struct lectureSauvegarde {
    refusSauvegarde refus = refusSauvegarde::aucun;
    std::string champ;  // the field it is about, when there is one
};

// The save of the game: every field but `menu` and `jouer`, where its draws stand, and its
// journal; without the journal, the text of version 2, and without the draws, of version 1.
std::string texteSauvegarde(const etatPartie& etat,
                            const std::optional<positionTirages>& tirages = std::nullopt,
                            const journalPartie* journal = nullptr);
// Reads a save into `etat` (all but `menu` and `jouer`), only when the whole text is right;
// otherwise `etat` is left as it was. `tirages`: where its draws stood, none in version 1.
lectureSauvegarde lireTexteSauvegarde(std::string_view texte, etatPartie& etat);
lectureSauvegarde lireTexteSauvegarde(std::string_view texte, etatPartie& etat,
                                      std::optional<positionTirages>& tirages);
// `journal`: the game's journal, none before version 3.
lectureSauvegarde lireTexteSauvegarde(std::string_view texte, etatPartie& etat,
                                      std::optional<positionTirages>& tirages,
                                      std::optional<journalPartie>& journal);

// ----------------------------------------------------------------------------------------
// The game kept as it is played (on the console's storage; nothing when it has none).

// Forgets what was read and written, the records and the journal under way too: the start of
// a run.
void recommencerPartieGardee();
// The kept game, read once from the storage at the first title: null when there is none.
const etatPartie* partieGardee();
// A row of what the title tells about the storage (a save set aside, the folder not used, a
// save open elsewhere): its words, then a path, which the title shortens from its start to fit.
struct ligneAvis {
    std::string texte;
    std::string chemin;
};
// Each row, in order; none when there is nothing to tell.
const std::vector<ligneAvis>& avisDuTitre();
// After each screen: the game written while in progress; its end (back to the title)
// removes it.
void garderLaPartie(const etatPartie& etat, const tablesJeu& tables);
// The kept game given up, or lost: removed from the storage.
void oublierLaPartie();
// The kept game given up on the title: its chronicle written, then the game removed.
void abandonnerLaPartie();
// The kept game back in `etat`, on its main menu.
void reprendreLaPartie(etatPartie& etat, const tablesJeu& tables);
