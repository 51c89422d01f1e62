// A folder of the test's own for XDG_DATA_HOME and HOME, removed afterwards: the program's
// data folder is its `orvo`.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

struct Dossier {
    Dossier() {
        std::string modele =
            (std::filesystem::temp_directory_path() / "orvo-sauve-XXXXXX").string();
        chemin = ::mkdtemp(modele.data());
    }
    ~Dossier() { std::filesystem::remove_all(chemin); }
    Dossier(const Dossier&) = delete;
    Dossier& operator=(const Dossier&) = delete;
    std::filesystem::path orvo() const { return chemin / "orvo"; }
    std::filesystem::path partie() const { return orvo() / "partie"; }
    std::filesystem::path precedente() const { return orvo() / "partie.precedente"; }
    // The screens told in lines, unless `enLignes` is false (the texts in drawing order).
    std::vector<std::string> environnement(bool enLignes = true) const {
        std::vector<std::string> e = {"XDG_DATA_HOME=" + chemin.string(),
                                      "HOME=" + chemin.string()};
        if (enLignes) {
            e.emplace_back("ORVO_LECTEUR_ECRAN=1");
        }
        return e;
    }
    std::filesystem::path chemin;
};
