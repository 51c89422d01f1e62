// A test session: the console's platform swapped for scripted keys, captured bytes, recorded
// pauses and scripted random draws, with a terminal emulator fed as the game writes. Its
// terminal behaves as a real one: it echoes nothing itself (the console's editor does), and
// its input is raw bytes, each scripted piece typed when the game waits for it.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "console/plateforme.h"
#include "dossierEnMemoire.h"
#include "ecranVirtuel.h"

// How the test platform ends the program: the harness catches it.
struct FinDeSession {
    std::string message;
};

// A platform that reads no line (its input is at its end), writes nowhere and never sleeps,
// with seed 1; the end of the program throws FinDeSession. Installed after a test, so that
// nothing reaches its output; the start of the test platforms that need only a few of its
// operations changed.
plateformeConsole plateformeMuette();

class Session {
public:
    // `terminal`: escape sequences, or plain text as on a pipe.
    explicit Session(const std::vector<std::string>& lignes = {}, bool terminal = true);
    // The grid sent the way given, the keys typed on a terminal but for plain text.
    Session(const std::vector<std::string>& lignes, sortieConsole sortie);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Each line typed whole, then its LF, when the game next waits for keys.
    void ajouterLignes(const std::vector<std::string>& lignes);
    // Raw bytes as a terminal sends them (keys, escape sequences, CR), typed at once.
    void ajouterOctets(const std::string& octets);
    // An event the platform notes once the keys before it are typed (a stop and continue in
    // the middle of a line).
    void ajouterEvenement(std::uint32_t quoi);
    // Nothing typed for that long: a wait for keys shorter than it ends with nothing, and the
    // keys after it come later.
    void ajouterSilence(std::int32_t ms);
    void ajouterTirages(const std::vector<std::int32_t>& valeurs);
    // What the platform notes between two writes (a resize, a continue): the console handles
    // it at its next write. A resize changes the size the platform gives.
    void noterEvenement(std::uint32_t quoi) { evenements_ |= quoi; }
    void redimensionner(std::int32_t colonnes, std::int32_t lignes) {
        taille_ = {colonnes, lignes};
        noterEvenement(evenementTaille);
    }

    std::string sortie;                         // every byte the game wrote
    std::vector<std::string> ecritures;         // each write, as it went out
    std::vector<std::int32_t> pauses;           // each pause, in milliseconds
    std::vector<std::int32_t> tiragesDemandes;  // n of each Random(n)
    int reseeds = 0;                            // calls of Randomize
    int suspensions = 0;                        // times the console stopped the program
    // The screen as the player saw it at each line read, before typing.
    std::vector<std::string> ecrans;
    // Each write, pause and line read, in the order they came (for the measures of bench/).
    enum class evenement : std::uint8_t { ecriture, pause, lecture };
    std::vector<evenement> journal;
    EcranVirtuel ecran;
    // Called each time the game reads its keys, before the next piece is typed (or the end of
    // the input given): the screen is then all the game sent so far.
    std::function<void()> avantChaqueMorceau;

    // The data folder, in memory, under the console's own storage: what the folder would
    // hold on a disk. Closed until the test opens it (ouvrirStockage), so that a session plays
    // without saves unless asked.
    dossierEnMemoire disque;

    std::size_t lignesRestantes() const { return lignes_.size(); }

private:
    std::uint32_t evenements_ = 0;
    tailleConsole taille_{EcranVirtuel::colonnes, EcranVirtuel::lignes};
    struct morceau {
        std::string octets;
        std::uint32_t evenement = 0;  // instead of bytes
        std::int32_t silence = 0;     // instead of bytes: milliseconds with no key
    };
    std::deque<morceau> lignes_;  // the pieces of input not yet typed
    std::deque<std::int32_t> tirages_;
    std::mt19937 generateur_{12345};
};

// Runs the game's procedure until its lines are spent; the end of input is caught.
// Returns the message the game ended with, or an empty text when it returned.
template <typename F>
std::string jouerJusquaLaFin(F&& procedure) {
    try {
        procedure();
    } catch (const FinDeSession& fin) {
        return fin.message;
    }
    return {};
}

// Runs the game's procedure on exactly the lines given: the test fails when it asks for more
// of them or leaves some unread.
template <typename F>
void jouerExactement(Session& s, F&& procedure) {
    EXPECT_EQ(jouerJusquaLaFin(std::forward<F>(procedure)), "")
        << "the screen read more lines than it was given";
    EXPECT_EQ(s.lignesRestantes(), 0U) << "the screen left lines unread";
}
