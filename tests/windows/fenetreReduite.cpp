// The console's window made smaller than the game, then a screen shown and a line read, on
// the game's own Windows platform: the message stands in the window's corner until the
// console is 120 x 31 again, then the screen is painted whole and the line is read. Under
// wine the window can be shrunk but not kept small: the platform's next try gives it back its
// size, as the classic console does.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <istream>
#include <string>

#include "console/plateforme.h"

int main() {
    plateformeConsole p = plateformeSysteme();
    SMALL_RECT petite{0, 0, 79, 23};
    if (::SetConsoleWindowInfo(::GetStdHandle(STD_OUTPUT_HANDLE), TRUE, &petite) == FALSE) {
        return 2;
    }
    grilleEcran g;
    for (celluleEcran& c : g.cellules) {
        c = celluleDe("x", 0x0E);
    }
    g.curseur = {3, 30};
    if (!p.presenter(g, nullptr)) {
        return 3;
    }
    // Time for the test to read the message before the read asks for the size again. The
    // line comes as the console gives it, with its CR LF.
    ::Sleep(1500);
    std::string ligne;
    std::getline(*p.entree, ligne);
    p.fermer();
    return ligne == "fin\r" ? 0 : 4;
}
