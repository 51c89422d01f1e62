// The program's platform on Windows: the console's cells and keys through kernel32 (or the
// lines told to a screen reader), or plain bytes on pipes and files; waits that watch the
// window's size, a seed from the system and the clock, and the console given back as the
// player had it on every way out.
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/plateforme.h"
#include "console/tirages.h"
#include "console/utf8.h"
#include "console/windows/ecritureComplete.h"
#include "console/windows/utf16.h"

namespace {

constexpr SHORT largeurJeu = largeurEcran;
constexpr SHORT hauteurJeu = hauteurEcran;

// What the player's console was at start-up, to be given back.
struct consoleDuJoueur {
    bool entree = false;  // standard input is a console
    bool sortie = false;  // standard output is a console
    bool grille = false;  // and it shows the game's 120 x 31 cells (not the lines told)
    DWORD modeEntree = 0;
    DWORD modeSortie = 0;
    UINT pageEntree = 0;
    UINT pageSortie = 0;
    CONSOLE_SCREEN_BUFFER_INFO tampon{};
    CONSOLE_CURSOR_INFO curseur{};
    bool rendue = false;  // already given back
};

consoleDuJoueur& joueur() {
    static consoleDuJoueur c;
    return c;
}

HANDLE sortieStandard() { return ::GetStdHandle(STD_OUTPUT_HANDLE); }
HANDLE entreeStandard() { return ::GetStdHandle(STD_INPUT_HANDLE); }

// Written by the main thread, and by the thread Windows starts for Ctrl-C or the close button:
// one at a time.
CRITICAL_SECTION& verrouConsole() {
    static CRITICAL_SECTION verrou;
    static const bool pret = [] {
        ::InitializeCriticalSection(&verrou);
        return true;
    }();
    static_cast<void>(pret);
    return verrou;
}

struct verrouille {
    verrouille() { ::EnterCriticalSection(&verrouConsole()); }
    ~verrouille() { ::LeaveCriticalSection(&verrouConsole()); }
    verrouille(const verrouille&) = delete;
    verrouille& operator=(const verrouille&) = delete;
};

// UTF-8 text to a console, at its cursor.
bool ecrireConsole(HANDLE h, std::string_view octets) {
    std::wstring large = versUtf16(octets);
    std::wstring_view reste = large;
    while (!reste.empty()) {
        DWORD ecrits = 0;
        const auto n = static_cast<DWORD>(std::min<std::size_t>(reste.size(), 8192));
        if (::WriteConsoleW(h, reste.data(), n, &ecrits, nullptr) == FALSE || ecrits == 0) {
            return false;
        }
        reste.remove_prefix(ecrits);
    }
    return true;
}

// The window's size in cells.
COORD fenetre(const CONSOLE_SCREEN_BUFFER_INFO& info) {
    return COORD{static_cast<SHORT>(info.srWindow.Right - info.srWindow.Left + 1),
                 static_cast<SHORT>(info.srWindow.Bottom - info.srWindow.Top + 1)};
}

// The buffer made `tampon` and its window `vue`, at the buffer's top. The window shrinks first
// where it is larger, since a buffer may never be smaller than its window.
void redimensionner(HANDLE h, const CONSOLE_SCREEN_BUFFER_INFO& info, COORD tampon, COORD vue) {
    const COORD f = fenetre(info);
    SMALL_RECT reduite{0, 0, static_cast<SHORT>(std::min(f.X, vue.X) - 1),
                       static_cast<SHORT>(std::min(f.Y, vue.Y) - 1)};
    ::SetConsoleWindowInfo(h, TRUE, &reduite);
    ::SetConsoleScreenBufferSize(h, tampon);
    SMALL_RECT voulue{0, 0, static_cast<SHORT>(vue.X - 1), static_cast<SHORT>(vue.Y - 1)};
    ::SetConsoleWindowInfo(h, TRUE, &voulue);
}

// Makes the buffer exactly the window, 120 x 31, so that the Enter on the last row cannot
// scroll a long buffer. The classic console obeys; Windows Terminal keeps its own size, and
// the window then stays as the player made it.
void dimensionnerConsole() {
    const HANDLE h = sortieStandard();
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (::GetConsoleScreenBufferInfo(h, &info) == FALSE) {
        return;
    }
    const COORD f = fenetre(info);
    if (info.dwSize.X != largeurJeu || info.dwSize.Y != hauteurJeu || f.X != largeurJeu ||
        f.Y != hauteurJeu) {
        redimensionner(h, info, COORD{largeurJeu, hauteurJeu}, COORD{largeurJeu, hauteurJeu});
    }
}

// The window's size, 0 x 0 when standard output is no console.
tailleConsole tailleFenetre() {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!joueur().sortie || ::GetConsoleScreenBufferInfo(sortieStandard(), &info) == FALSE) {
        return {};
    }
    const COORD f = fenetre(info);
    return {f.X, f.Y};
}

// The glyph of a cell as one UTF-16 unit: every glyph of the game is in the first plane.
WCHAR glypheLarge(const celluleEcran& c) {
    const std::int32_t point = c.connue() ? lireCaractere(c.glyphe()).point : ' ';
    return point >= 0 && point <= 0xFFFF ? static_cast<WCHAR>(point) : L'\xFFFD';
}

// The grid as the console's cells, each in its own attribute or all in `attribut` when it
// is not negative.
std::vector<CHAR_INFO> cellulesConsole(const grilleEcran& g, int attribut) {
    std::vector<CHAR_INFO> cellules(nombreCellules);
    for (std::size_t i = 0; i < nombreCellules; ++i) {
        cellules[i].Char.UnicodeChar = glypheLarge(g.cellules[i]);
        cellules[i].Attributes =
            static_cast<WORD>(attribut < 0 ? g.cellules[i].attribut : attribut);
    }
    return cellules;
}

// The zone `z` of the grid's cells (none when it is empty) placed from `origine` of the buffer,
// each cell in its own attribute or all in `attribut` when it is not negative; then the cursor
// at its cell from `origine`, within `limite`: after the last column it waits on it, as the
// grid's does. Its visibility is set only when it changes.
bool presenter(const grilleEcran& g, const zoneEcran& z, int attribut, COORD origine, COORD limite,
               bool visibiliteChange) {
    const HANDLE h = sortieStandard();
    SMALL_RECT zone{static_cast<SHORT>(origine.X + z.x), static_cast<SHORT>(origine.Y + z.y),
                    static_cast<SHORT>(origine.X + z.xFin), static_cast<SHORT>(origine.Y + z.yFin)};
    if (z.xFin >= z.x && z.yFin >= z.y &&
        ::WriteConsoleOutputW(h, cellulesConsole(g, attribut).data(), COORD{largeurJeu, hauteurJeu},
                              COORD{static_cast<SHORT>(z.x), static_cast<SHORT>(z.y)},
                              &zone) == FALSE) {
        return false;
    }
    if (visibiliteChange) {
        CONSOLE_CURSOR_INFO info = joueur().curseur;
        if (info.dwSize == 0) {
            info.dwSize = 25;
        }
        info.bVisible = g.curseurVisible ? TRUE : FALSE;
        if (::SetConsoleCursorInfo(h, &info) == FALSE) {
            return false;
        }
    }
    const auto x =
        static_cast<SHORT>(std::clamp<std::int32_t>(g.curseur.x, 0, std::max(limite.X - 1, 0)));
    const auto y =
        static_cast<SHORT>(std::clamp<std::int32_t>(g.curseur.y, 0, std::max(limite.Y - 1, 0)));
    return ::SetConsoleCursorPosition(h, COORD{static_cast<SHORT>(origine.X + x),
                                               static_cast<SHORT>(origine.Y + y)}) != FALSE;
}

// A grid that is not the game's (the small-window message): in the player's own colours, from
// the window's top-left corner, as much of it as the window holds.
bool presenterDansLaFenetre(const grilleEcran& g) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (::GetConsoleScreenBufferInfo(sortieStandard(), &info) == FALSE) {
        return false;
    }
    const COORD f = fenetre(info);
    const COORD limite{std::min(f.X, largeurJeu), std::min(f.Y, hauteurJeu)};
    return presenter(g, zoneEcran{0, 0, limite.X - 1, limite.Y - 1}, joueur().tampon.wAttributes,
                     COORD{info.srWindow.Left, info.srWindow.Top}, limite, true);
}

// A console tells no one that its window changed: the main thread notes it itself, in the waits
// and when it takes the events.
std::uint32_t evenementsNotes = 0;
tailleConsole tailleConnue;  // the window's size as last seen

// Notes a resize when the window is no longer the size last seen.
void surveillerTaille() {
    const tailleConsole t = tailleFenetre();
    if (t.colonnes != tailleConnue.colonnes || t.lignes != tailleConnue.lignes) {
        tailleConnue = t;
        evenementsNotes |= evenementTaille;
    }
}

// A console's window is watched this often while the game waits.
constexpr std::int32_t trancheAttente = 100;

// The first half of a UTF-16 pair whose second half is still to come.
WCHAR moitieEnAttente = 0;

// The characters read, as UTF-8: a pair's first half at the end waits for the next read.
void ajouterEnUtf8(std::wstring large, std::string& octets) {
    if (moitieEnAttente != 0) {
        large.insert(large.begin(), std::exchange(moitieEnAttente, L'\0'));
    }
    if (!large.empty() && large.back() >= 0xD800 && large.back() <= 0xDBFF) {
        moitieEnAttente = large.back();
        large.pop_back();
    }
    octets += versUtf8(large);
}

// The characters of the console's key events, as UTF-8; other records (the mouse, the focus,
// a key without a character) are taken and dropped.
lecture lireTouches(std::string& octets) {
    std::array<INPUT_RECORD, 128> evenements{};
    DWORD lus = 0;
    if (::ReadConsoleInputW(entreeStandard(), evenements.data(),
                            static_cast<DWORD>(evenements.size()), &lus) == FALSE) {
        return lecture::echec;
    }
    std::wstring large;
    for (DWORD i = 0; i < lus; ++i) {
        if (evenements[i].EventType != KEY_EVENT) {
            continue;
        }
        const KEY_EVENT_RECORD& k = evenements[i].Event.KeyEvent;
        // A character composed with Alt and the keypad comes when Alt is released.
        const bool composee = k.bKeyDown == FALSE && k.wVirtualKeyCode == VK_MENU;
        // F1 comes without a character: it asks for the help as a terminal's F1 does.
        if (k.bKeyDown != FALSE && k.wVirtualKeyCode == VK_F1) {
            large += L"\x1bOP";
            continue;
        }
        if (k.uChar.UnicodeChar == 0 || (k.bKeyDown == FALSE && !composee)) {
            continue;
        }
        // Ctrl-Z is a Windows console's end of input, as Ctrl-D a terminal's: the editor
        // knows the latter.
        const WCHAR c = k.uChar.UnicodeChar == L'\x1a' ? L'\x04' : k.uChar.UnicodeChar;
        large.append(std::max<WORD>(k.wRepeatCount, 1), c);
    }
    ajouterEnUtf8(large, octets);
    return lecture::octets;
}

// A line typed on a console whose output is not one: the console edits and echoes it itself.
// Ctrl-Z at the start of a line ends the input, as for every Windows program.
bool finDeLigneLue = true;

lecture lireLigneConsole(std::string& octets) {
    std::wstring large(4096, L'\0');
    DWORD lus = 0;
    if (::ReadConsoleW(entreeStandard(), large.data(), static_cast<DWORD>(large.size()), &lus,
                       nullptr) == FALSE) {
        return lecture::echec;
    }
    large.resize(lus);
    if (large.empty() || (finDeLigneLue && large.front() == L'\x1a')) {
        return lecture::fin;
    }
    finDeLigneLue = large.back() == L'\n';
    ajouterEnUtf8(large, octets);
    return lecture::octets;
}

// The bytes of a pipe or a file; the other end of a pipe closed is the end of input.
lecture lireFichier(std::string& octets) {
    std::array<char, 65536> tampon{};
    DWORD lus = 0;
    if (::ReadFile(entreeStandard(), tampon.data(), static_cast<DWORD>(tampon.size()), &lus,
                   nullptr) == FALSE) {
        return ::GetLastError() == ERROR_BROKEN_PIPE ? lecture::fin : lecture::echec;
    }
    if (lus == 0) {
        return lecture::fin;
    }
    octets.append(tampon.data(), lus);
    return lecture::octets;
}

// A resize not yet seen by a wait is pending too: the game learns it before it paints into a
// window too small, which the console would scroll to follow the cursor.
std::uint32_t evenementsSysteme() {
    if (joueur().grille) {
        surveillerTaille();
    }
    const std::uint32_t e = evenementsNotes;
    evenementsNotes = 0;
    return e;
}

// Gives the console back as the player had it: the default colours and the cursor shown on
// a fresh line under the game's rows, then the buffer and the window's size (the window at
// the top of the buffer, where the last screen stays), modes, code pages, attribute and
// cursor. Once only; only kernel32 calls, since it also runs on the thread of a Ctrl-C.
void rendreConsole() {
    consoleDuJoueur& c = joueur();
    if (c.rendue) {
        return;
    }
    c.rendue = true;
    const HANDLE h = sortieStandard();
    if (c.grille) {
        ::SetConsoleTextAttribute(h, c.tampon.wAttributes);
        ::SetConsoleMode(h, c.modeSortie | ENABLE_PROCESSED_OUTPUT);
        ::SetConsoleCursorPosition(h, COORD{0, hauteurJeu - 1});
        // A blank on the fresh line, in the player's colours: a console drawn on a terminal
        // (wine, ConPTY) then sends those colours before the shell writes there.
        DWORD ecrits = 0;
        ::WriteConsoleW(h, L"\r\n \r", 4, &ecrits, nullptr);
        CONSOLE_SCREEN_BUFFER_INFO maintenant{};
        if (::GetConsoleScreenBufferInfo(h, &maintenant) != FALSE &&
            (maintenant.dwSize.X != c.tampon.dwSize.X ||
             maintenant.dwSize.Y != c.tampon.dwSize.Y)) {
            redimensionner(h, maintenant, c.tampon.dwSize, fenetre(c.tampon));
        }
    }
    if (c.sortie) {
        CONSOLE_CURSOR_INFO curseur = c.curseur;
        curseur.bVisible = TRUE;
        ::SetConsoleCursorInfo(h, &curseur);
        ::SetConsoleMode(h, c.modeSortie);
        ::SetConsoleOutputCP(c.pageSortie);
    }
    if (c.entree) {
        ::SetConsoleMode(entreeStandard(), c.modeEntree);
        ::SetConsoleCP(c.pageEntree);
    }
}

void fermer() {
    const verrouille v;
    rendreConsole();
}

// Ctrl-C, Ctrl-Break, the close button, the end of the session: the console given back, then
// the status Windows gives an interrupted program.
BOOL WINAPI surControle(DWORD /*evenement*/) {
    ::EnterCriticalSection(&verrouConsole());
    // Told in lines, the prompt's line is ended, so that the shell's comes on its own.
    if (joueur().sortie && !joueur().grille && !joueur().rendue) {
        DWORD ecrits = 0;
        ::WriteConsoleW(sortieStandard(), L"\r\n", 2, &ecrits, nullptr);
    }
    rendreConsole();
    ::ExitProcess(STATUS_CONTROL_C_EXIT);
}

// Keys one by one, unechoed, for the console's own editor; Ctrl-C still goes to the handler.
constexpr DWORD modeTouches = ENABLE_PROCESSED_INPUT;
// Lines that the console edits and echoes, when the game's output is not the console.
constexpr DWORD modeLignes = ENABLE_PROCESSED_INPUT | ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT;

void prendreConsole(bool enLignes) {
    consoleDuJoueur& c = joueur();
    const HANDLE in = entreeStandard();
    const HANDLE out = sortieStandard();
    c.entree = ::GetConsoleMode(in, &c.modeEntree) != FALSE;
    c.sortie = ::GetConsoleMode(out, &c.modeSortie) != FALSE &&
               ::GetConsoleScreenBufferInfo(out, &c.tampon) != FALSE;
    c.grille = c.sortie && !enLignes;
    if (c.sortie) {
        ::GetConsoleCursorInfo(out, &c.curseur);
        c.pageSortie = ::GetConsoleOutputCP();
        ::SetConsoleOutputCP(CP_UTF8);
    }
    if (c.grille) {
        // No wrap: a character in the last column must not scroll the buffer.
        ::SetConsoleMode(out, ENABLE_PROCESSED_OUTPUT);
        dimensionnerConsole();
    } else if (c.sortie) {
        // Told in lines, the console keeps its own size and scrolls, and takes the echo's
        // Backspaces.
        ::SetConsoleMode(out, c.modeSortie | ENABLE_PROCESSED_OUTPUT | ENABLE_WRAP_AT_EOL_OUTPUT);
    }
    if (c.entree) {
        c.pageEntree = ::GetConsoleCP();
        ::SetConsoleCP(CP_UTF8);
        ::SetConsoleMode(in, c.sortie ? modeTouches : modeLignes);
    }
    if (c.entree || c.sortie) {
        ::SetConsoleCtrlHandler(surControle, TRUE);
        std::atexit(fermer);
        // An exception nobody caught ends the program too: the console first.
        std::set_terminate([] {
            fermer();
            std::abort();
        });
    }
}

bool envoyer(const envoiConsole& envoi) {
    const verrouille v;
    const consoleDuJoueur& c = joueur();
    if (!envoi.octets.empty() && !(c.sortie ? ecrireConsole(sortieStandard(), envoi.octets)
                                            : ecrireTout(sortieStandard(), envoi.octets))) {
        return false;
    }
    if (envoi.grille == nullptr) {
        return true;
    }
    if (!c.grille) {
        return false;
    }
    if (envoi.couleursDuJoueur) {
        return presenterDansLaFenetre(*envoi.grille);
    }
    // The game's grid at the top of the buffer: only the zone that differs, or all of it when
    // the console is not known.
    return presenter(
        *envoi.grille,
        envoi.zone == nullptr ? zoneEcran{0, 0, largeurJeu - 1, hauteurJeu - 1} : *envoi.zone, -1,
        COORD{0, 0}, COORD{largeurJeu, hauteurJeu}, envoi.curseurChange);
}

// Keys typed on the console, an event (a resize of the game's window, seen between two
// slices) or the delay, whichever comes first. A pipe's or a line's read blocks by itself: its
// input is always ready. Pauses sleep, so that keys typed meanwhile stay in the console's
// queue.
attente guetter(bool entree, std::int32_t ms) {
    const consoleDuJoueur& c = joueur();
    const bool touches = entree && c.entree && c.sortie;
    if (entree && !touches) {
        return evenementsNotes != 0 ? attente::evenement : attente::entreePrete;
    }
    using horloge = std::chrono::steady_clock;
    const horloge::time_point fin = horloge::now() + std::chrono::milliseconds(std::max(ms, 0));
    // Even a wait of nothing looks once at the input and the window.
    for (bool premiere = true;; premiere = false) {
        if (c.grille) {
            surveillerTaille();
        }
        if (evenementsNotes != 0) {
            return attente::evenement;
        }
        // The game waits for a window large enough: the classic console is asked again for
        // its size, in case it obeys this time.
        if (ms < 0 && c.grille &&
            (tailleConnue.colonnes < largeurJeu || tailleConnue.lignes < hauteurJeu)) {
            const verrouille v;
            dimensionnerConsole();
        }
        std::int64_t tranche = trancheAttente;
        if (ms >= 0) {
            const std::int64_t reste =
                std::chrono::ceil<std::chrono::milliseconds>(fin - horloge::now()).count();
            if (reste <= 0 && !premiere) {
                return attente::delaiEcoule;
            }
            tranche = std::clamp<std::int64_t>(reste, 0, trancheAttente);
        }
        if (!touches) {
            ::Sleep(static_cast<DWORD>(tranche));
        } else if (::WaitForSingleObject(entreeStandard(), static_cast<DWORD>(tranche)) ==
                   WAIT_OBJECT_0) {
            return attente::entreePrete;
        }
    }
}

lecture lire(std::string& octets) {
    const consoleDuJoueur& c = joueur();
    if (!c.entree) {
        return lireFichier(octets);
    }
    return c.sortie ? lireTouches(octets) : lireLigneConsole(octets);
}

tailleConsole taille() {
    tailleConnue = tailleFenetre();
    return tailleConnue;
}

[[noreturn]] void terminer(std::string_view message) {
    fermer();
    std::string ligne(message);
    ligne += '\n';
    ecrireHorsJeu(ligne, true);
    ::ExitProcess(1);
}

}  // namespace

bool ecrireHorsJeu(std::string_view texte, bool surErreur) {
    const HANDLE h = ::GetStdHandle(surErreur ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    return ::GetConsoleMode(h, &mode) != FALSE ? ecrireConsole(h, texte) : ecrireTout(h, texte);
}

plateformeConsole plateformeSysteme(bool enLignes) {
    prendreConsole(enLignes);
    const consoleDuJoueur& c = joueur();
    plateformeConsole p;
    p.sortie = enLignes   ? sortieConsole::lignes
               : c.grille ? sortieConsole::cellules
                          : sortieConsole::texte;
    p.clavier = c.entree && c.sortie;
    p.envoyer = envoyer;
    p.guetter = guetter;
    p.lire = lire;
    p.taille = taille;
    p.evenements = evenementsSysteme;
    // Windows stops no program for its shell: no stop is ever noted, none to take.
    p.suspendre = [] {};
    p.graine = graineMelangee;
    p.fermer = fermer;
    p.terminer = terminer;
    p.dossier = dossierSysteme();
    return p;
}
