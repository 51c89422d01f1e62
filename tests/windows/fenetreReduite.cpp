// The console's window made smaller than the game while a screen is drawn, on the game's own
// Windows platform: during the pause the message stands in the window's corner; the read
// then waits until the console is 120 x 31 again, paints the screen whole and reads the line.
// Under wine the window can be shrunk but not kept small: the wait asks for the game's size
// again, as the classic console obeys.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstdint>
#include <string>

#include "console/GestionEcran.h"

int main() {
    ouvrirConsole();
    couleurs(Yellow, Black);
    const std::string rangee(120, 'x');
    for (std::int32_t y = 0; y < 31; ++y) {
        deplacerCurseurXY(0, y);
        ecrire(rangee);
    }
    deplacerCurseurXY(3, 30);
    SMALL_RECT petite{0, 0, 79, 23};
    if (::SetConsoleWindowInfo(::GetStdHandle(STD_OUTPUT_HANDLE), TRUE, &petite) == FALSE) {
        return 2;
    }
    // Time for the test to read the message before the read asks for the size again.
    attendre(1500);
    const std::string ligne = lireLigne();
    quitterConsole();
    return ligne == "fin" ? 0 : 4;
}
