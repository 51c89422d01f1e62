// The help of each screen: its pages fit the help's frame.
#include "game/aide.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/GestionEcran.h"
#include "game/principal.h"

namespace {

// Written out by hand, so a new value of ecranAide is covered only once it is added here too.
const std::vector<ecranAide> lesEcrans = {
    ecranAide::titre,      ecranAide::race,      ecranAide::principal,
    ecranAide::batiments,  ecranAide::militaire, ecranAide::combat,
    ecranAide::recherches, ecranAide::finances,  ecranAide::records};

TEST(Aide, ChaquePageTientDansSonCadre) {
    const tablesJeu t = construireTables();
    for (const ecranAide e : lesEcrans) {
        const std::vector<pageAide> pages = pagesAide(e, t);
        // Without this stop, a screen with no page would pass, as the loop below would check
        // nothing.
        ASSERT_FALSE(pages.empty());
        for (const pageAide& p : pages) {
            EXPECT_LE(p.lignes.size(), lignesParPageAide) << p.titre;
            for (const std::string& l : p.lignes) {
                // Counts characters, not l.size(), because an accented letter takes several bytes
                // in UTF-8.
                EXPECT_LE(nombreCaracteres(l), largeurPageAide) << p.titre << " : " << l;
            }
        }
    }
}

}  // namespace
