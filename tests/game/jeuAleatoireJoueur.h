// The player of the random play: for each new game a style (how often the turn ends, how
// sensible the orders are, whether the gold is spent freely with the taxes left at 1, which
// buildings and researches come first), then for each line either a sensible order, an
// option of the screen at random, or noise: near misses, words, stray bytes, CR LF, lines of
// more than 4096 bytes.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "game/principal.h"
#include "jeuAleatoire.h"

namespace jeuAleatoire {

// A line goes from ligne to choisir, then to the function of the screen being played. Every draw
// comes from alea_, so the same seed and the same states give the same lines with a given standard
// library, and adding or removing one draw shifts all the choices after it. The bench is only
// read.
class Joueur {
public:
    // The style is drawn at once, so that lines asked for before the first new game already follow
    // a complete one.
    explicit Joueur(std::uint64_t graine) : alea_(graine) { nouveauStyle(); }

    // The LF added here ends the line, so the text from choisir must hold none: a second LF would
    // make two lines out of one.
    std::string ligne(const Banc& b) { return choisir(b) + "\n"; }

private:
    // The value is at least 0 and below 1, so u() < p holds with probability p.
    double u() { return std::uniform_real_distribution<double>(0.0, 1.0)(alea_); }
    // Both bounds are included.
    int entier(int de, int a) { return std::uniform_int_distribution<int>(de, a)(alea_); }
    // Needs at least one option: an empty text would ask for the range 0 to -1, which the
    // distribution does not accept.
    std::string un(std::string_view options) {
        const auto i = static_cast<std::size_t>(entier(0, static_cast<int>(options.size()) - 1));
        return std::string{options[i]};
    }
    // Turns a table index into the option's digit: 0 gives "1" and 7 gives "8". It holds up to
    // index 8.
    static std::string chiffre(std::size_t i) { return std::string{static_cast<char>('1' + i)}; }

    void nouveauStyle() {
        // The share of choices made sensibly, from a player who mostly acts at random to one who
        // seldom does.
        constexpr std::array<double, 4> guides = {0.15, 0.6, 0.9, 0.97};
        guide_ = guides[static_cast<std::size_t>(entier(0, 3))];
        finDeTour_ = 0.45 + 0.4 * u();
        prodigue_ = u() < 0.4;
        regleFerme_ = u() < 0.5;
        // Leaves out 1 and 7, which tauxVoulu keeps for sadness or free spending and for a lack of
        // gold.
        tauxPrefere_ = entier(2, 6);
        // Filling with 0, 1, 2 and so on before the shuffle gives a permutation, so each building
        // is tried once in every search.
        std::iota(ordreBatiments_.begin(), ordreBatiments_.end(), std::size_t{0});
        std::shuffle(ordreBatiments_.begin(), ordreBatiments_.end(), alea_);
        std::iota(ordreRecherches_.begin(), ordreRecherches_.end(), std::size_t{0});
        std::shuffle(ordreRecherches_.begin(), ordreRecherches_.end(), alea_);
    }

    std::string choisir(const Banc& b) {
        if (b.lecturesEcran > 0) {  // a wait for Enter: any line will do
            const double r = u();
            // 88 % empty lines, 5 % digits and 7 % noise; with no options given, bruit starts from
            // one of the ten digits.
            return r < 0.88 ? std::string() : r < 0.93 ? un("0123456789") : bruit("");
        }
        const etatPartie& e = b.etat;
        switch (b.ecranEnCours) {
            case menuInitial: {
                const double r = u();
                if (r < 0.02) return "2";
                if (r < 0.07) return bruit("12");
                // Drawn just before the "1" that starts a game. A game started by noise, such as
                // "1\r", goes on with the style already there.
                nouveauStyle();
                return "1";
            }
            case menuSelection: return u() < 0.1 ? bruit("12345") : un("12345");
            case menuPrincipal: return principal(e);
            case menuGestionCapitale: return batiments(e);
            case menuGestionMilitaire: return militaire(e);
            case menuCombat: {
                const double r = u();
                return r < 0.62 ? "1" : r < 0.92 ? "2" : bruit("12");
            }
            case menuRecherches: return recherche(e);
            case menuFinances: return finances(e);
        }
        return bruit("");
    }

    std::string principal(const etatPartie& e) {
        // Each visit to the menu has 0.15 % chance of leaving, and about 2.15 % once the turn is
        // past 700, which keeps long games from going on for ever.
        if ((e.tour > 700 && u() < 0.02) || u() < 0.0015) {
            return "0";  // the game is left for the title
        }
        // Orders are tried by priority, and each has a draw that can turn it down. The turn can
        // thus end even while an order still looks possible, so a screen that keeps refusing it
        // does not hold the game on one turn.
        if (u() < guide_) {
            if (batimentPossible(e).has_value() && u() < 0.7) return "1";
            if (e.bibliotheque > 0 && recherchePossible(e).has_value() && u() < 0.7) return "3";
            if (tauxVoulu(e) != e.taxeHab && u() < 0.6) return "4";
            if (recruePossible(e).has_value() && u() < 0.3) return "2";
            // With troops but nobody to recruit, the military screen is still opened now and then,
            // as the attacks start there.
            if ((e.nbSoldats + e.nbCanons + e.nbCavalerie) > 0 && u() < 0.04) return "2";
            return "9";
        }
        // One draw is compared with growing bounds, so each gap is a probability. With finDeTour_
        // at 0.5, "9" takes 50 %, "1" 9 %, "2" 7 % and noise the last 20 %; close to 0.85 the
        // bounds pass 1 and the later choices no longer come up.
        const double r = u();
        if (r < finDeTour_) return "9";
        if (r < finDeTour_ + 0.09) return "1";
        if (r < finDeTour_ + 0.16) return "2";
        if (r < finDeTour_ + 0.22) return "3";
        if (r < finDeTour_ + 0.27) return "4";
        if (r < finDeTour_ + 0.30) return un("5678");
        return bruit("12349");
    }

    std::string batiments(const etatPartie& e) {
        if (u() < guide_) {
            for (std::size_t i = 0; i < niveaux.size(); ++i) {
                // batimentPossible never proposes a building at level 3, so the order is given
                // here now and then to meet the refusal.
                if (e.*(niveaux[i].first) == 3 && u() < 0.1) return chiffre(i);
            }
            // When the farm is proposed at level 2 without its condition, regleFerme_ turns true
            // before the order goes out, and possible(0) then rejects that farm until the
            // condition holds or a new style is drawn.
            if (const auto i = batimentPossible(e); i && u() < 0.9) {
                // The third farm needs a research: told so once, the player remembers it.
                regleFerme_ = regleFerme_ || (*i == 0 && e.ferme == 2 && !e.condFermeNiv3);
                return chiffre(*i);
            }
            return u() < 0.8 ? "0" : un("12345678");
        }
        const double r = u();
        return r < 0.3 ? "0" : r < 0.9 ? un("12345678") : bruit("012345678");
    }

    std::string militaire(const etatPartie& e) {
        if (u() < guide_) {
            if (const auto i = recruePossible(e); i && u() < 0.8) return chiffre(*i);
            if (u() < 0.1) return un("123");
            if ((e.nbSoldats + e.nbCanons + e.nbCavalerie) > 0 && u() < 0.5)
                return u() < 0.7 ? "4" : "5";
            return u() < 0.9 ? "0" : un("12345");
        }
        const double r = u();
        return r < 0.25 ? "0" : r < 0.9 ? un("12345") : bruit("012345");
    }

    std::string recherche(const etatPartie& e) {
        if (u() < guide_) {
            for (std::size_t i = 0; i < recherches.size(); ++i) {
                // recherchePossible stops below level 5, so this is where a research at that level
                // is asked for again.
                if (e.*(recherches[i].first) == 5 && u() < 0.4) return chiffre(i);
            }
            if (const auto i = recherchePossible(e); i && u() < 0.9) return chiffre(*i);
            return u() < 0.8 ? "0" : un("123");
        }
        const double r = u();
        return r < 0.3 ? "0" : r < 0.9 ? un("123") : bruit("0123");
    }

    std::string finances(const etatPartie& e) {
        if (u() < guide_) {
            const std::int32_t t = tauxVoulu(e);
            // tauxVoulu gives 1 to 7, so the rate written out is also the option's digit. "0" is
            // sent once the rate is right.
            return t != e.taxeHab ? std::to_string(t) : "0";
        }
        const double r = u();
        return r < 0.3 ? "0" : r < 0.9 ? un("1234567") : bruit("01234567");
    }

    // A building the screen would accept, in the order of this game, a park first when the
    // happiness falls, a quarry or a mine first when the work does.
    std::optional<std::size_t> batimentPossible(const etatPartie& e) const {
        // Either condition rules out all the buildings at once: one already under way, or
        // nivConstructions having reached niv.
        if (e.qConstruction != libre || e.nivConstructions >= e.niv) {
            return std::nullopt;
        }
        auto possible = [&](std::size_t i) {
            const std::int32_t niveau = e.*(niveaux[i].first);
            // The same amount is needed of wood, stone and coal: 10 of each from level 0, 30 of
            // each from level 2.
            const std::int32_t cout = 10 * (niveau + 1);
            // Index 4, the stable, must stay below the farm: with both at 2 it is not possible.
            // Index 0, the farm, needs its condition from level 2 on, but only for a player who
            // knows the rule.
            return niveau < 3 && e.bois >= cout && e.pierre >= cout && e.charbon >= cout &&
                   (i != 4 || e.etable < e.ferme) &&
                   (i != 0 || niveau < 2 || e.condFermeNiv3 || !regleFerme_);
        };
        // A player who does not know the rule puts the farm before everything, and so comes early
        // to the refusal that teaches it.
        if (!regleFerme_ && possible(0)) return 0;
        if (e.bonheur < 75 && possible(6)) return 6;
        if (e.workPT < 5 && possible(2)) return 2;
        if (e.workPT < 5 && possible(1)) return 1;
        for (const std::size_t i : ordreBatiments_) {
            if (possible(i)) return i;
        }
        return std::nullopt;
    }

    std::optional<std::size_t> recherchePossible(const etatPartie& e) const {
        if (e.qRecherche != sansRecherche) {
            return std::nullopt;
        }
        for (const std::size_t i : ordreRecherches_) {
            const std::int32_t niveau = e.*(recherches[i].first);
            // The next level takes at least niveau + 1 points: 1 point from level 0, 3 points from
            // level 2.
            if (niveau < 5 && e.ptsScience > niveau) return i;
        }
        return std::nullopt;
    }

    std::optional<std::size_t> recruePossible(const etatPartie& e) const {
        const std::array<bool, 3> batiment = {e.caserne >= 1, e.mine >= 1, e.caserne >= 2};
        const std::array<std::int32_t, 3> prix = {e.prixSoldat, e.prixCanon, e.prixCavalerie};
        // The test comes before the decrement, so the body sees 2, 1, then 0 and the unsigned
        // index never wraps inside it. The troop that takes the most points is tried first.
        for (std::size_t i = 3; i-- > 0;) {
            const auto points = static_cast<std::int32_t>(i + 1);
            // Option i + 1 takes i + 1 points. A careful player also keeps 40 gold after paying, a
            // spender nothing.
            if (batiment[i] && e.ptsRecrut >= points && e.troupesPT > 0 &&
                e.orDispo >= prix[i] + (prodigue_ ? 0 : 40)) {
                return i;
            }
        }
        return std::nullopt;
    }

    // Taxes low when the cats are sad, high when the gold runs short.
    std::int32_t tauxVoulu(const etatPartie& e) const {
        if (prodigue_) return 1;
        // Widened to 64 bits before the products, so that a large population cannot overflow. With
        // a rate of 3, 20 inhabitants, a market at 2 and 4 building levels it gives 60 + 6 - 40 =
        // 26.
        const std::int64_t orPT = std::int64_t{e.taxeHab} * e.pop + 3 * std::int64_t{e.marche} -
                                  10 * std::int64_t{e.nivConstructions};
        // Happiness is tested before gold: at 50 with an empty treasury the rate is 3, not 5. Only
        // above 85 does a lack of gold bring the highest rate.
        if (e.bonheur < 35) return 1;
        if (e.bonheur < 60) return 3;
        if (e.orDispo < 80 || orPT < 0) return e.bonheur > 85 ? 7 : 5;
        return tauxPrefere_;
    }

    // Noise: a near miss of one of the options, a digit, a word, stray bytes, an option with
    // CR LF (which is the option), or a line of more than 4096 bytes.
    std::string bruit(std::string_view options) {
        const std::string o = options.empty() ? un("0123456789") : un(options);
        // The shares are 35 % near misses, 20 % digits, 15 % words, 12 % stray bytes, 12 % options
        // with CR and 6 % long lines.
        const double r = u();
        if (r < 0.35) return presque(o);
        if (r < 0.55) return un("0123456789");
        if (r < 0.70) return mot();
        if (r < 0.82) return octets();
        if (r < 0.94) return o + "\r";
        return longue(o);
    }

    std::string presque(const std::string& o) {
        // Built at each call because the entries depend on the option. The null byte is added
        // through a counted string, as a plain literal would end before it.
        const std::array<std::string, 16> v = {
            " " + o,      o + " ",  "0" + o,    o + "0",        o + o,
            "\t" + o,     o + "\t", "-" + o,    "+" + o,        o + ".",
            "",           "\r",     o + "\r\r", "\xef\xbc\x91", o + std::string(1, '\0'),
            " " + o + " "};
        return v[static_cast<std::size_t>(entier(0, static_cast<int>(v.size()) - 1))];
    }

    std::string mot() {
        // Built once, since no word depends on the option. The last one gives its length, without
        // which the string would stop at the first null byte and be empty.
        static const std::array<std::string, 16> mots = {"oui",     "non",
                                                         "Quitter", "quitter",
                                                         "Ferme",   "1 - Construire la ferme",
                                                         "neuf",    "exit",
                                                         "\x1b[A",  "\x1b[B",
                                                         "é",       "🐱",
                                                         "-1",      "2147483648",
                                                         "%s%n%x",  std::string("\0\0", 2)};
        return mots[static_cast<std::size_t>(entier(0, static_cast<int>(mots.size()) - 1))];
    }

    std::string octets() {
        std::string s(static_cast<std::size_t>(entier(1, 40)), ' ');
        for (char& c : s) {
            // LF is drawn again because it would cut the line in two; every other byte value may
            // stay, null and CR included.
            do {
                c = static_cast<char>(entier(0, 255));
            } while (c == '\n');
        }
        return s;
    }

    std::string longue(const std::string& o) {
        // Sizes on both sides of the 4096 bytes the game keeps from a line, then two far beyond.
        constexpr std::array<std::size_t, 6> tailles = {4095, 4096, 4097, 4100, 5000, 12000};
        const std::size_t n = tailles[static_cast<std::size_t>(entier(0, 5))];
        switch (entier(0, 3)) {
            case 0: {
                std::string s(n, o[0]);
                return s;
            }
            case 1: return o + std::string(n - 1, ' ');
            case 2: {  // characters of two bytes cut at the 4096th byte
                // The single "a" shifts the pairs by one, so byte 4096 is the first half of a
                // character and 4097 the second. The length is always odd: asking for 4096 gives
                // 4097.
                std::string s = "a";
                while (s.size() < n) s += "é";
                return s;
            }
            // The option is the last byte: at 4096 it is the last one kept, at 4097 the first one
            // cut off.
            default: return std::string(n - 1, 'x') + o;
        }
    }

    std::mt19937_64 alea_;
    // This value and those below are replaced by nouveauStyle in the constructor, before any line
    // is chosen.
    double guide_ = 0.9;
    double finDeTour_ = 0.6;
    bool prodigue_ = false;
    bool regleFerme_ = true;  // whether the player knows what the third farm needs
    std::int32_t tauxPrefere_ = 3;
    std::array<std::size_t, 8> ordreBatiments_{};
    std::array<std::size_t, 3> ordreRecherches_{};
};

}  // namespace jeuAleatoire
