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
    const std::string chemin = cheminGolden(nom);
    if (std::getenv("ORVO_ECRIRE_GOLDEN") != nullptr) {
        std::ofstream fichier(chemin, std::ios::binary);
        fichier << ecran;
        ASSERT_TRUE(fichier.flush()) << "écriture impossible : " << chemin;
        // A screen just written proves nothing: the test is reported skipped, never passed.
        // It goes on meanwhile, so that every screen it names is written and a later check
        // that fails still fails it.
        GTEST_SKIP() << "écran de référence écrit, à vérifier cellule par cellule : " << chemin;
    }
    ASSERT_TRUE(std::filesystem::is_regular_file(chemin))
        << "écran de référence absent : " << chemin;
    EXPECT_EQ(lireFichier(chemin), ecran) << "écran différent de " << chemin;
}
