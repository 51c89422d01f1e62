#include "golden.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "fichiers.h"

namespace {

std::string cheminGolden(const std::string& nom) {
    return std::string(ORVO_DOSSIER_GOLDEN) + "/" + nom + ".txt";
}

}  // namespace

std::string lireGolden(const std::string& nom) {
    const std::string chemin = cheminGolden(nom);
    EXPECT_TRUE(std::filesystem::is_regular_file(chemin))
        << "écran de référence absent : " << chemin;
    return lireFichier(chemin);
}

void verifierGolden(const std::string& nom, const std::string& ecran) {
    if (std::getenv("ORVO_ECRIRE_GOLDEN") != nullptr) {
        std::ofstream(cheminGolden(nom), std::ios::binary) << ecran;
        return;
    }
    const std::string chemin = cheminGolden(nom);
    ASSERT_TRUE(std::filesystem::is_regular_file(chemin))
        << "écran de référence absent : " << chemin;
    EXPECT_EQ(lireFichier(chemin), ecran) << "écran différent de " << chemin;
}
