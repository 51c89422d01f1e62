// The bench of the random play and of the fuzzer: whole games on a bare console, the lines
// from a source on demand, the bytes counted and, when the bench has one, shown on a real
// terminal emulator, pauses that take no time, and Random drawn from the game's own
// generator with the seeds it is given. After every screen it checks what must always hold
// in a game: the screen that comes next, the lines it read, the fields the screen may
// change, the ranges and the rules between the fields, and the effect of each order that
// was accepted against the state before it. With a terminal it also checks the prompt and
// the answer shown before each wait for Enter.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ecranVirtuel.h"
#include "game/principal.h"
#include "jeuAleatoireReponses.h"

namespace jeuAleatoire {

// A line as the game reads it: without its terminator, the first 4096 bytes of a longer one,
// and without the CR of a CR LF (a last line without its LF keeps its CR).
std::string vueParLeJeu(std::string_view brut);

// A line for a report: control bytes escaped, long lines cut.
std::string lisible(std::string_view ligne);

// What a game has covered, for the report.
struct Bilan {
    std::uint64_t ecrans = 0;
    std::uint64_t lignes = 0;
    std::uint64_t octets = 0;
    std::uint64_t ecritures = 0;
    std::uint64_t parties = 0;  // new games
    std::uint64_t finsDeTour = 0;
    std::uint64_t defaites = 0;             // lost games
    std::array<std::uint64_t, 3> causes{};  // debt, workers, depression
    std::uint64_t abandons = 0;             // "0" on the main menu
    std::uint64_t sorties = 0;              // "2" on the title
    std::uint64_t combats = 0;
    std::uint64_t fuites = 0;
    std::uint64_t recrues = 0;
    std::uint64_t constructions = 0;  // completed
    std::uint64_t recherches = 0;     // completed
    std::int32_t tourMax = 0;
    std::int32_t nivMax = 0;
    std::int32_t popMax = 0;
    std::int32_t nivConstructionsMax = 0;
    std::array<std::int32_t, 3> rechercheMax{};
    std::array<std::uint64_t, reponses.size()> reponsesVues{};
};

struct Lecture {
    std::string ecran;
    std::string ligne;
};

// ---------------------------------------------------------------------------------------
// The bench: the platform, the state and the checks.
class Banc {
public:
    // The next line to hand out, with its terminator, or nothing when the lines are spent.
    using Source = std::function<std::optional<std::string>(const Banc&)>;
    // The seed of the k-th reseed.
    using Graine = std::function<std::uint32_t(std::uint64_t)>;

    // Without a terminal the bench checks the state alone, and plays far faster.
    enum class terminal : bool { sans, avec };

    Banc(Source source, Graine graine, terminal t = terminal::avec);
    ~Banc();

    Banc(const Banc&) = delete;
    Banc& operator=(const Banc&) = delete;

    // One screen, then the checks. False when the lines ran out during it.
    bool jouerEcran();

    const tablesJeu tables = construireTables();
    etatPartie etat;
    std::unique_ptr<EcranVirtuel> ecran;  // what the player sees, when the bench shows it
    Bilan bilan;
    std::vector<std::string> violations;
    // The screen being played, the lines it has read so far, and its first line as the game
    // reads it.
    indiceMenu ecranEnCours = menuInitial;
    int lecturesEcran = 0;
    std::string choix;
    bool partieEnCours = false;  // a new game has been set up
    std::int32_t toursDansLaPartie = 0;
    std::deque<Lecture> dernieres;  // the last lines, for a report

private:
    std::optional<indiceMenu> indiceDe(const std::string& menu) const;

    void ecart(const std::string& texte);

    // A line is about to be read: the screen as the player sees it, then the line typed.
    void lecture(const std::string& brut);

    bool vue(std::size_t reponse) const;

    // The text is made only when the check fails: the fuzzer runs the checks after every
    // screen. The lambda is called as it is, never wrapped in a std::function, whose copy of
    // the captures would cost an allocation per check.
    template <typename Texte>
    void attendu(bool condition, const Texte& texte) {
        if (!condition) {
            ecart(texte());
        }
    }

    void egal(std::int64_t obtenu, std::int64_t voulu, std::string_view quoi);

    void verifier(const etatPartie& avant);

    // What holds between the fields of a game, after any screen.
    void verifierRegles();

    // What an end of turn keeps, against the state before it; its formulas are left to the
    // worked examples of the end-of-turn tests.
    void verifierFinDeTour(const etatPartie& a);

    // Whether the terminal shows the text from (x, y) on, one character per cell, going on at
    // the start of the next row past the last column.
    bool montre(int x, int y, std::string_view texte) const;

    // An order accepted on a screen does exactly what it says; a refused one nothing.
    void verifierOrdre(const etatPartie& a);

    Source source_;
    Graine graine_;
    std::uint64_t reseeds_ = 0;
    bool fini_ = false;              // the source gave its last line
    std::vector<std::size_t> vues_;  // the answers shown during this screen, in order
    bool synchro_ = false;           // a synchronized-output frame is open
};

}  // namespace jeuAleatoire
