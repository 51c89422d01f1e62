// Setting the tax as a rule over the state: the gold per inhabitant and the happiness it
// brings each turn, from +3 at one gold to -3 at seven; nothing else changes.
#include "game/taxes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "etatTest.h"
#include "game/principal.h"

namespace {

TEST(Taxe, ChaqueTauxEtSonBonheur) {
    ASSERT_EQ(lesTaux.size(), 7U);
    for (std::int32_t n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        etatPartie e;
        e.taxeHab = 3;
        e.bonheurTaxe = 1;
        e.taxePT = 40;
        e.bonheur = 70;
        etatPartie attendu = e;
        attendu.taxeHab = n;
        attendu.bonheurTaxe = 4 - n;
        fixerTaxe(e, lesTaux.at(static_cast<std::size_t>(n - 1)));
        EXPECT_EQ(differences(e, attendu), "");
    }
}

}  // namespace
