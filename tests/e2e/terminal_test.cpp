// The real program in a real terminal: tmux with a window of 120 columns by 31 rows.
#include <gtest/gtest.h>

#include "tmux.h"

namespace {

TEST(Terminal, LeTitreSAfficheEtDeuxQuitteAvecLeStatutZero) {
    Tmux t;
    t.attendreTexte("2 - Quitter");
    const std::vector<std::string> ecran = t.capturer();
    EXPECT_EQ(ecran[23].find("1 - Débuter une nouvelle partie"), 12U);
    EXPECT_EQ(ecran[28], "Choix :");
    t.taper("2");
    EXPECT_EQ(t.attendreFin(), 0);
}

}  // namespace
