// Golden screens: the 31 rows of a screen, kept as text under tests/golden and compared whole.
// ORVO_ECRIRE_GOLDEN=1 writes the files instead and reports each test that wrote one as skipped;
// each new one must then be checked against the screen's layout, cell by cell, before it is
// committed.
#pragma once

#include <string>

void verifierGolden(const std::string& nom, const std::string& ecran);
// The golden screen's text; the test fails when its file is missing.
std::string lireGolden(const std::string& nom);
