// The end of a game: what it leaves, its chronicle and its place in the records, written once
// the game is over and before anything else is asked of the player, so that no crash can lose
// them.
#include <optional>
#include <string>

#include "console/GestionEcran.h"
#include "console/stockage.h"
#include "game/bilan.h"
#include "game/chronique.h"
#include "game/journal.h"
#include "game/principal.h"
#include "game/records.h"
#include "game/revoir.h"

#ifndef ORVO_VERSION
#error "ORVO_VERSION (the version of the CMake project) is given by the build"
#endif

void ecrireChronique(const etatPartie& etat, const journalPartie& journal,
                     const std::string& cause) {
    const std::string date = dateUniverselle();
    const bilanPartie bilan = bilanDe(etat, journal, cause, date);
    if (partieRevue()) {
        // Watched again, it ends as it did: among the records of the title that follows, on
        // no disk.
        retenirRecord(bilan);
        return;
    }
    static_cast<void>(deposerChronique(nomDeChronique(bilan, date),
                                       texteChronique(bilan, etat, journal, ORVO_VERSION)));
    // And its place among the best games, if it has one.
    enregistrerRecord(bilan);
}

void finirLaPartie(const etatPartie& etat, const std::string& cause) {
    std::optional<journalPartie> journal = finirJournal();
    if (!journal) {
        return;  // a second cause of the same defeat, or no game
    }
    // A defeat ends its turn where it is found: its figures as they stand then.
    if (!cause.empty() && (journal->tours.empty() || journal->tours.back().tour != etat.tour)) {
        journal->tours.push_back({etat.tour, etat.pop, etat.orDispo, etat.bonheur});
    }
    ecrireChronique(etat, *journal, cause);
}
