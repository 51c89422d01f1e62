/*
 * Copies bytes without newline translation; a failed opening leaves nothing to copy.
 */
#include "fichiers.h"

#include <fstream>
#include <iterator>

std::string lireFichier(const std::filesystem::path& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}
