#include "golden.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

void verifierGolden(const std::string& nom, const std::string& ecran) {
    const std::string chemin = std::string(ORVO_DOSSIER_GOLDEN) + "/" + nom + ".txt";
    if (std::getenv("ORVO_ECRIRE_GOLDEN") != nullptr) {
        std::ofstream(chemin, std::ios::binary) << ecran;
        return;
    }
    std::ifstream fichier(chemin, std::ios::binary);
    ASSERT_TRUE(fichier) << "écran de référence absent : " << chemin;
    std::ostringstream attendu;
    attendu << fichier.rdbuf();
    EXPECT_EQ(attendu.str(), ecran) << "écran différent de " << chemin;
}
