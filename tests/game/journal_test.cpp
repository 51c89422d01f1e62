// The journal of a game in progress, as the kept game holds it: what it notes at the ends of
// turn reads back.
#include "game/journal.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <optional>
#include <string>

#include "game/principal.h"

namespace {

// A turn kept at its ceiling ends again as the same turn: one point for it, and the journal
// still reads back, so that the kept game is never set aside for it.
TEST(Journal, UnTourAuPlafondNeSeNoteQuUneFois) {
    commencerJournal(7);
    etatPartie e;
    e.pop = 3;
    for (const int tour : {2, INT_MAX, INT_MAX, INT_MAX}) {
        e.tour = tour;
        noterFinDeTour(e);
    }
    const std::optional<journalPartie> j = finirJournal();
    ASSERT_TRUE(j);
    ASSERT_EQ(j->tours.size(), 2U);
    EXPECT_EQ(j->tours.back().tour, INT_MAX);
    const std::optional<journalPartie> relu = lireJournal(texteJournal(*j));
    ASSERT_TRUE(relu);
    EXPECT_EQ(relu->tours.size(), 2U);
}

// A number only as the game writes it: "-05" is no gold it could have noted.
TEST(Journal, UnNombreQueLeJeuNEcritPasEstRefuse) {
    commencerJournal(7);
    etatPartie e;
    e.pop = 3;
    e.tour = 2;
    e.orDispo = -5;
    noterFinDeTour(e);
    const std::optional<journalPartie> j = finirJournal();
    ASSERT_TRUE(j);
    const std::string texte = texteJournal(*j);
    ASSERT_TRUE(lireJournal(texte));
    const std::size_t ou = texte.find(" -5 ");
    ASSERT_NE(ou, std::string::npos) << texte;
    std::string abime = texte;
    abime.replace(ou, 4, " -05 ");
    EXPECT_FALSE(lireJournal(abime));
}

}  // namespace
