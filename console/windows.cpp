// The program's platform on Windows: the console through kernel32, or plain bytes on pipes
// and files; real sleeps, a seed from the system and the clock, and the console given back as
// the player had it on every way out.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <istream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/etatConsole.h"
#include "console/plateforme.h"

namespace {

constexpr SHORT largeurJeu = 120;
constexpr SHORT hauteurJeu = 31;

// What the player's console was at start-up, to be given back.
struct consoleDuJoueur {
    bool entree = false;  // standard input is a console
    bool sortie = false;  // standard output is a console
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

std::wstring versUtf16(std::string_view texte) {
    if (texte.empty()) {
        return {};
    }
    const int n =
        ::MultiByteToWideChar(CP_UTF8, 0, texte.data(), static_cast<int>(texte.size()), nullptr, 0);
    std::wstring large(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, texte.data(), static_cast<int>(texte.size()), large.data(),
                          n);
    return large;
}

std::string versUtf8(std::wstring_view texte) {
    if (texte.empty()) {
        return {};
    }
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, texte.data(), static_cast<int>(texte.size()),
                                        nullptr, 0, nullptr, nullptr);
    std::string etroit(static_cast<std::size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, texte.data(), static_cast<int>(texte.size()), etroit.data(),
                          n, nullptr, nullptr);
    return etroit;
}

// Bytes to a pipe or a file, all of them.
bool ecrireFichier(HANDLE h, std::string_view octets) {
    while (!octets.empty()) {
        DWORD ecrits = 0;
        const auto n = static_cast<DWORD>(std::min<std::size_t>(octets.size(), 1U << 20));
        if (::WriteFile(h, octets.data(), n, &ecrits, nullptr) == FALSE || ecrits == 0) {
            return false;
        }
        octets.remove_prefix(ecrits);
    }
    return true;
}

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

void ecrireErreur(std::string_view texte) { ecrireHorsJeu(texte, true); }

// The window's size in cells.
COORD fenetre(const CONSOLE_SCREEN_BUFFER_INFO& info) {
    return COORD{static_cast<SHORT>(info.srWindow.Right - info.srWindow.Left + 1),
                 static_cast<SHORT>(info.srWindow.Bottom - info.srWindow.Top + 1)};
}

// Makes the buffer exactly the window, 120 x 31, so that the Enter on the last row cannot
// scroll a long buffer. The window shrinks first where it is larger, since the buffer may
// never be smaller than the window. The classic console obeys; Windows Terminal keeps its
// own size, and the window then stays as the player made it.
void dimensionnerConsole() {
    const HANDLE h = sortieStandard();
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (::GetConsoleScreenBufferInfo(h, &info) == FALSE) {
        return;
    }
    const COORD f = fenetre(info);
    if (info.dwSize.X == largeurJeu && info.dwSize.Y == hauteurJeu && f.X == largeurJeu &&
        f.Y == hauteurJeu) {
        return;
    }
    SMALL_RECT reduite{0, 0, static_cast<SHORT>(std::min(f.X, largeurJeu) - 1),
                       static_cast<SHORT>(std::min(f.Y, hauteurJeu) - 1)};
    ::SetConsoleWindowInfo(h, TRUE, &reduite);
    ::SetConsoleScreenBufferSize(h, COORD{largeurJeu, hauteurJeu});
    SMALL_RECT jeu{0, 0, largeurJeu - 1, hauteurJeu - 1};
    ::SetConsoleWindowInfo(h, TRUE, &jeu);
}

// What the console shows of the game, as the platform last wrote it.
struct consoleAffichee {
    std::vector<CHAR_INFO> cellules = std::vector<CHAR_INFO>(nombreCellules);
    bool connue = false;      // the cells above are what the console shows
    int curseurVisible = -1;  // -1 unknown
    grilleEcran derniere;     // the game's grid last given, painted again after a wait
    bool grilleRecue = false;
    COORD message{0, 0};  // the window's size the small-window message names; 0 if none
};

consoleAffichee& affichee() {
    static consoleAffichee a;
    return a;
}

// The glyph of a cell as one UTF-16 unit: every glyph of the game is in the first plane.
WCHAR glypheLarge(const celluleEcran& c) {
    if (!c.connue()) {
        return L' ';
    }
    const auto o = [&c](std::size_t i) { return static_cast<unsigned char>(c.octets[i]); };
    std::uint32_t point = o(0);
    if (c.longueur == 2) {
        point = ((point & 0x1FU) << 6) | (o(1) & 0x3FU);
    } else if (c.longueur == 3) {
        point = ((point & 0x0FU) << 12) | ((o(1) & 0x3FU) << 6) | (o(2) & 0x3FU);
    } else if (c.longueur != 1) {
        point = 0xFFFD;
    }
    return static_cast<WCHAR>(point);
}

bool memeCellule(const CHAR_INFO& a, const CHAR_INFO& b) {
    return a.Char.UnicodeChar == b.Char.UnicodeChar && a.Attributes == b.Attributes;
}

// Cells from (gauche, haut) to (droite, bas), out of a grid of 120 x 31, in one call.
bool ecrireRectangle(const std::vector<CHAR_INFO>& cellules, SHORT gauche, SHORT haut, SHORT droite,
                     SHORT bas) {
    SMALL_RECT zone{gauche, haut, droite, bas};
    return ::WriteConsoleOutputW(sortieStandard(), cellules.data(), COORD{largeurJeu, hauteurJeu},
                                 COORD{gauche, haut}, &zone) != FALSE;
}

void placerCurseur(coordonnees c, bool visible) {
    const HANDLE h = sortieStandard();
    consoleAffichee& a = affichee();
    const int voulu = visible ? 1 : 0;
    if (a.curseurVisible != voulu) {
        CONSOLE_CURSOR_INFO info = joueur().curseur;
        if (info.dwSize == 0) {
            info.dwSize = 25;
        }
        info.bVisible = visible ? TRUE : FALSE;
        ::SetConsoleCursorInfo(h, &info);
        a.curseurVisible = voulu;
    }
    // After the last column the cursor waits on it, as the grid's does.
    ::SetConsoleCursorPosition(
        h, COORD{static_cast<SHORT>(std::min<std::int32_t>(c.x, largeurJeu - 1)),
                 static_cast<SHORT>(std::min<std::int32_t>(c.y, hauteurJeu - 1))});
}

// The same words as on POSIX, in lines that fit within 40 cells (or the window's width).
std::vector<std::wstring> lignesMessage(COORD taille) {
    std::vector<std::wstring> lignes;
    for (const std::string& ligne : lignesMessageTaille({taille.X, taille.Y})) {
        lignes.push_back(versUtf16(ligne));
    }
    return lignes;
}

// While the window is smaller than the game: the message in its top-left corner, in the
// player's own colours, the cursor hidden. The game's cells are painted whole afterwards.
bool afficherMessageFenetre(COORD taille) {
    consoleAffichee& a = affichee();
    if (a.message.X == taille.X && a.message.Y == taille.Y) {
        return true;
    }
    const HANDLE h = sortieStandard();
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (::GetConsoleScreenBufferInfo(h, &info) == FALSE) {
        return false;
    }
    const SHORT haut = info.srWindow.Top;
    const SHORT gauche = info.srWindow.Left;
    const auto largeur = static_cast<std::size_t>(taille.X);
    std::vector<CHAR_INFO> cellules(largeur * static_cast<std::size_t>(taille.Y));
    for (CHAR_INFO& c : cellules) {
        c.Char.UnicodeChar = L' ';
        c.Attributes = joueur().tampon.wAttributes;
    }
    const std::vector<std::wstring> lignes = lignesMessage(taille);
    for (std::size_t y = 0; y < lignes.size() && y < static_cast<std::size_t>(taille.Y); ++y) {
        for (std::size_t x = 0; x < lignes[y].size() && x < largeur; ++x) {
            cellules[y * largeur + x].Char.UnicodeChar = lignes[y][x];
        }
    }
    SMALL_RECT zone{gauche, haut, static_cast<SHORT>(gauche + taille.X - 1),
                    static_cast<SHORT>(haut + taille.Y - 1)};
    if (::WriteConsoleOutputW(h, cellules.data(), taille, COORD{0, 0}, &zone) == FALSE) {
        return false;
    }
    a.curseurVisible = -1;
    placerCurseur({0, 0}, false);
    a.connue = false;
    a.message = taille;
    return true;
}

// The window's size when it is smaller than the game's 120 x 31, or 0 x 0.
COORD fenetreTropPetite() {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (::GetConsoleScreenBufferInfo(sortieStandard(), &info) == FALSE) {
        return COORD{0, 0};
    }
    const COORD f = fenetre(info);
    if (f.X >= largeurJeu && f.Y >= hauteurJeu) {
        return COORD{0, 0};
    }
    return f;
}

// Shows the game's grid: the cells that differ from what the console shows (and those the
// game wants written again) in one rectangle of one call, or the whole grid when the console
// is not known; then the cursor at its cell, shown or hidden.
bool presenterGrille(const grilleEcran& jeu, const grilleEcran* vue) {
    consoleAffichee& a = affichee();
    a.derniere = jeu;
    a.grilleRecue = true;
    const COORD petite = fenetreTropPetite();
    if (petite.X != 0) {
        return afficherMessageFenetre(petite);
    }
    a.message = COORD{0, 0};
    std::vector<CHAR_INFO> voulu(nombreCellules);
    for (std::size_t i = 0; i < nombreCellules; ++i) {
        voulu[i].Char.UnicodeChar = glypheLarge(jeu.cellules[i]);
        voulu[i].Attributes = jeu.cellules[i].attribut;
    }
    SHORT gauche = 0;
    SHORT haut = 0;
    SHORT droite = largeurJeu - 1;
    SHORT bas = hauteurJeu - 1;
    if (a.connue && vue != nullptr) {
        gauche = largeurJeu;
        haut = hauteurJeu;
        droite = -1;
        bas = -1;
        for (SHORT y = 0; y < hauteurJeu; ++y) {
            for (SHORT x = 0; x < largeurJeu; ++x) {
                const std::size_t i = indiceCellule(x, y);
                if (!memeCellule(voulu[i], a.cellules[i]) || !vue->cellules[i].connue()) {
                    gauche = std::min(gauche, x);
                    droite = std::max(droite, x);
                    haut = std::min(haut, y);
                    bas = std::max(bas, y);
                }
            }
        }
    }
    if (droite >= gauche && !ecrireRectangle(voulu, gauche, haut, droite, bas)) {
        return false;
    }
    a.cellules = std::move(voulu);
    a.connue = true;
    // The line the player types is echoed in the game's current colours.
    ::SetConsoleTextAttribute(sortieStandard(), jeu.attribut);
    placerCurseur(jeu.curseur, jeu.curseurVisible);
    return true;
}

// Before a line is read: while the window is too small, the message, and the size polled
// (and asked for again) until it is enough; then the game's grid painted whole.
void attendreFenetre() {
    for (;;) {
        {
            const verrouille v;
            const COORD petite = fenetreTropPetite();
            if (petite.X == 0) {
                consoleAffichee& a = affichee();
                if (a.message.X != 0 && a.grilleRecue) {
                    const grilleEcran jeu = a.derniere;
                    presenterGrille(jeu, nullptr);
                }
                return;
            }
            afficherMessageFenetre(petite);
        }
        ::Sleep(100);
        const verrouille v;
        dimensionnerConsole();
    }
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
    if (c.sortie) {
        const HANDLE h = sortieStandard();
        ::SetConsoleTextAttribute(h, c.tampon.wAttributes);
        ::SetConsoleMode(h, c.modeSortie | ENABLE_PROCESSED_OUTPUT);
        ::SetConsoleCursorPosition(h, COORD{0, hauteurJeu - 1});
        // A blank on the fresh line, in the player's colours: a console drawn on a terminal
        // (wine, ConPTY) then sends those colours before the shell writes there.
        DWORD ecrits = 0;
        ::WriteConsoleW(h, L"\r\n \r", 4, &ecrits, nullptr);
        const COORD f = fenetre(c.tampon);
        CONSOLE_SCREEN_BUFFER_INFO maintenant{};
        if (::GetConsoleScreenBufferInfo(h, &maintenant) != FALSE &&
            (maintenant.dwSize.X != c.tampon.dwSize.X ||
             maintenant.dwSize.Y != c.tampon.dwSize.Y)) {
            SMALL_RECT petite{0, 0, static_cast<SHORT>(std::min(f.X, maintenant.dwSize.X) - 1),
                              static_cast<SHORT>(std::min(f.Y, maintenant.dwSize.Y) - 1)};
            ::SetConsoleWindowInfo(h, TRUE, &petite);
            ::SetConsoleScreenBufferSize(h, c.tampon.dwSize);
            SMALL_RECT grande{0, 0, static_cast<SHORT>(f.X - 1), static_cast<SHORT>(f.Y - 1)};
            ::SetConsoleWindowInfo(h, TRUE, &grande);
        }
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

// Ctrl-C, Ctrl-Break, the close button, the end of the session: the console given back, then
// the status Windows gives an interrupted program.
BOOL WINAPI surControle(DWORD /*evenement*/) {
    ::EnterCriticalSection(&verrouConsole());
    rendreConsole();
    ::ExitProcess(STATUS_CONTROL_C_EXIT);
}

// Line input with Ctrl-C as an event; echo only while a line is read.
constexpr DWORD modeLecture = ENABLE_PROCESSED_INPUT | ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT;
constexpr DWORD modeAttente = ENABLE_PROCESSED_INPUT | ENABLE_LINE_INPUT;

void prendreConsole() {
    consoleDuJoueur& c = joueur();
    const HANDLE in = entreeStandard();
    const HANDLE out = sortieStandard();
    c.entree = ::GetConsoleMode(in, &c.modeEntree) != FALSE;
    c.sortie = ::GetConsoleMode(out, &c.modeSortie) != FALSE &&
               ::GetConsoleScreenBufferInfo(out, &c.tampon) != FALSE;
    if (c.sortie) {
        ::GetConsoleCursorInfo(out, &c.curseur);
        c.pageSortie = ::GetConsoleOutputCP();
        ::SetConsoleOutputCP(CP_UTF8);
        // No wrap: a character in the last column must not scroll the buffer.
        ::SetConsoleMode(out, ENABLE_PROCESSED_OUTPUT);
        dimensionnerConsole();
    }
    if (c.entree) {
        c.pageEntree = ::GetConsoleCP();
        ::SetConsoleCP(CP_UTF8);
        ::SetConsoleMode(in, modeAttente);
    }
    if (c.entree || c.sortie) {
        ::SetConsoleCtrlHandler(surControle, TRUE);
        std::atexit([] {
            const verrouille v;
            rendreConsole();
        });
        // An exception nobody caught ends the program too: the console first.
        std::set_terminate([] {
            {
                const verrouille v;
                rendreConsole();
            }
            std::abort();
        });
    }
}

// Standard input as a stream: a console line by line with ReadConsoleW, turned into UTF-8, or
// the bytes of a pipe or a file with ReadFile. A failed read makes the stream bad; the end of
// input is its end.
class entreeWindows : public std::streambuf {
public:
    entreeWindows(HANDLE h, bool console) : h_(h), console_(console) {}

protected:
    int_type underflow() override {
        if (gptr() == egptr() && !remplir()) {
            return traits_type::eof();
        }
        return traits_type::to_int_type(*gptr());
    }

private:
    bool remplir() {
        tampon_.clear();
        if (console_ ? !lireConsole() : !lireFichier()) {
            return false;
        }
        setg(tampon_.data(), tampon_.data(), tampon_.data() + tampon_.size());
        return !tampon_.empty();
    }

    bool lireFichier() {
        tampon_.resize(65536);
        DWORD lus = 0;
        if (::ReadFile(h_, tampon_.data(), static_cast<DWORD>(tampon_.size()), &lus, nullptr) ==
            FALSE) {
            // The other end of a pipe closed: the end of input, not a failure.
            if (::GetLastError() == ERROR_BROKEN_PIPE) {
                tampon_.clear();
                return false;
            }
            throw std::runtime_error("ReadFile");
        }
        tampon_.resize(lus);
        return lus > 0;
    }

    bool lireConsole() {
        if (joueur().sortie) {
            attendreFenetre();
        }
        std::wstring large(4096, L'\0');
        DWORD lus = 0;
        const BOOL lu =
            ::ReadConsoleW(h_, large.data(), static_cast<DWORD>(large.size()), &lus, nullptr);
        {
            // The echo and the Enter changed the console: it is painted whole next time.
            const verrouille v;
            affichee().connue = false;
        }
        if (lu == FALSE) {
            throw std::runtime_error("ReadConsoleW");
        }
        large.resize(lus);
        // Ctrl-Z at the start of a line ends the console's input, as on every Windows program.
        if (large.empty() || (finDeLigne_ && large.front() == L'\x1a')) {
            return false;
        }
        // A pair of UTF-16 halves split between two reads is joined before it is converted.
        large.insert(0, moitie_);
        moitie_.clear();
        if (!large.empty() && large.back() >= 0xD800 && large.back() <= 0xDBFF) {
            moitie_ = large.back();
            large.pop_back();
        }
        finDeLigne_ = !large.empty() && large.back() == L'\n';
        tampon_ = versUtf8(large);
        return true;
    }

    HANDLE h_;
    bool console_;
    bool finDeLigne_ = true;
    std::wstring moitie_;
    std::string tampon_;
};

[[noreturn]] void terminerSysteme(std::string_view message) {
    {
        const verrouille v;
        rendreConsole();
    }
    std::string ligne(message);
    ligne += '\n';
    ecrireErreur(ligne);
    ::ExitProcess(1);
}

}  // namespace

bool ecrireHorsJeu(std::string_view texte, bool surErreur) {
    const HANDLE h = ::GetStdHandle(surErreur ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    return ::GetConsoleMode(h, &mode) != FALSE ? ecrireConsole(h, texte) : ecrireFichier(h, texte);
}

plateformeConsole plateformeSysteme() {
    prendreConsole();
    static entreeWindows tampon(entreeStandard(), joueur().entree);
    static std::istream entree(&tampon);
    plateformeConsole p;
    p.entree = &entree;
    p.envoyer = [](std::string_view octets) {
        const verrouille v;
        if (!joueur().sortie) {
            return ecrireFichier(sortieStandard(), octets);
        }
        return ecrireConsole(sortieStandard(), octets);
    };
    p.dormir = [](std::int32_t ms) {
        if (ms > 0) {
            ::Sleep(static_cast<DWORD>(ms));
        }
    };
    p.graine = graineMelangee;
    p.terminer = terminerSysteme;
    p.terminal = joueur().sortie;
    if (joueur().sortie) {
        p.presenter = [](const grilleEcran& jeu, const grilleEcran* vue) {
            const verrouille v;
            return presenterGrille(jeu, vue);
        };
    }
    if (joueur().entree) {
        // The console echoes keys typed ahead when the read takes them, at the prompt.
        p.debutSaisie = [] {
            ::SetConsoleMode(entreeStandard(), modeLecture);
            return false;
        };
        p.finSaisie = [] { ::SetConsoleMode(entreeStandard(), modeAttente); };
    }
    p.fermer = [] {
        const verrouille v;
        rendreConsole();
    };
    return p;
}
