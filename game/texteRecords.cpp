// The text of the records file, and its strict reader: a file is only trusted whole, once
// every line is as the game writes it, every value one a game can leave, and the games in
// their rank order.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/bilan.h"
#include "game/principal.h"
#include "game/races.h"
#include "game/records.h"
#include "game/texteControle.h"

namespace {

constexpr std::string_view egal = " = ";
constexpr std::array<std::string_view, 4> finsPermises = {"", causeDette, causeTravailleurs,
                                                          causeDepression};
// Indexed by the same `s` as `extremes` and `valeurDe`, and shared by the writer and the reader.
// The order must follow the series, and a changed name makes the files already written unreadable.
constexpr std::array<std::string_view, nombreDeSeries> nomsExtremes = {"popExtremes", "orExtremes",
                                                                       "bonheurExtremes"};
constexpr std::array<std::string_view, nombreDeSeries> nomsSeries = {"pop", "orDispo", "bonheur"};

std::string entreGuillemets(std::string_view t) { return "\"" + std::string(t) + "\""; }

// No blank goes before the first number or after the last. An empty list gives an empty value,
// which `entiers` reads back as an empty list.
std::string nombres(const std::vector<std::int32_t>& v) {
    std::string t;
    for (const std::int32_t x : v) {
        t += (t.empty() ? "" : " ") + std::to_string(x);
    }
    return t;
}

// The lines of a text, one after the other, each read as `name = value`.
struct lecteur {
    // A view on the caller's text, which must outlive the reader; it shrinks by one line at each
    // call of `valeur`.
    std::string_view reste;
    std::optional<std::string_view> valeur(std::string_view nom) {
        const std::size_t fin = reste.find('\n');
        if (fin == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view ligne = reste.substr(0, fin);
        // The line is consumed before its name is checked, so a failed read cannot be tried again
        // under another name: the caller has to give up the whole text.
        reste.remove_prefix(fin + 1);
        // The separator must follow the name at once. Asked for "pop", a line "popAtteinte = 12"
        // starts well, but "Att" stands where " = " is due, and it is refused.
        if (!ligne.starts_with(nom) || ligne.substr(nom.size(), egal.size()) != egal) {
            return std::nullopt;
        }
        return ligne.substr(nom.size() + egal.size());
    }
    bool entier(std::string_view nom, std::int32_t& v) {
        const std::optional<std::string_view> t = valeur(nom);
        std::int64_t x = 0;
        if (!t || !nombreEcrit(*t, x)) {
            return false;
        }
        v = static_cast<std::int32_t>(x);
        return true;
    }
    bool texte(std::string_view nom, std::string& v) {
        const std::optional<std::string_view> t = valeur(nom);
        // The length is tested first, as a lone quote would otherwise count as both the opening
        // and the closing one.
        if (!t || t->size() < 2 || t->front() != '"' || t->back() != '"') {
            return false;
        }
        v = t->substr(1, t->size() - 2);
        // The writer puts quotes around a text without escaping what is inside, so a quote within
        // it cannot come from a well-formed line. `v` has already changed when this fails.
        return v.find('"') == std::string::npos;
    }
    bool entiers(std::string_view nom, std::vector<std::int32_t>& v) {
        const std::optional<std::string_view> t = valeur(nom);
        if (!t) {
            return false;
        }
        v.clear();
        std::string_view r = *t;
        while (!r.empty()) {
            const std::size_t blanc = r.find(' ');
            std::int64_t x = 0;
            // Without a blank left, substr(0, npos) takes the whole rest. A leading or doubled
            // blank gives an empty piece, which `nombreEcrit` refuses; the size test stops a list
            // before it grows past `pointsParCourbe`.
            if (!nombreEcrit(r.substr(0, blanc), x) || v.size() >= pointsParCourbe) {
                return false;
            }
            v.push_back(static_cast<std::int32_t>(x));
            r = blanc == std::string_view::npos ? std::string_view() : r.substr(blanc + 1);
            // A blank at the very end leaves nothing to read, and the loop would finish as if the
            // list were right. "1 2 " is refused here.
            if (blanc != std::string_view::npos && r.empty()) {
                return false;
            }
        }
        return true;
    }
};

bool chiffres(std::string_view t) {
    return !t.empty() && t.find_first_not_of("0123456789") == std::string_view::npos;
}

// "AAAA-MM-JJ HH:MM", as the end of a game is dated.
bool dateLisible(std::string_view d) {
    // The length comes first, since the fixed positions after it are read without further checks.
    return d.size() == 16 && chiffres(d.substr(0, 4)) && d[4] == '-' && chiffres(d.substr(5, 2)) &&
           d[7] == '-' && chiffres(d.substr(8, 2)) && d[10] == ' ' && chiffres(d.substr(11, 2)) &&
           d[13] == ':' && chiffres(d.substr(14, 2));
}

bool parmi(std::string_view v, const auto& permis) {
    // std::find rather than std::ranges::find, which the page's library lacks.
    return std::find(std::begin(permis), std::end(permis), v) != std::end(permis);
}

bool dansLaPartie(std::int32_t tour, const bilanPartie& b) {
    return tour >= b.premierTour && tour <= b.dernierTour;
}

}  // namespace

// Checks the values and how they agree with each other, once the lines have been read. It changes
// nothing, and `lireTexteRecords` stops at the first record that fails.
bool recordValable(const partieRecord& r) {
    const bilanPartie& b = r.partie;
    bool race = false;
    for (const auto& c : races) {
        // Both names must come from the same entry of `races`: the civilisation of one with the
        // capital of another is refused.
        race = race || (b.civil == c.civil && b.ville == c.ville);
    }
    if (!race || b.premierTour < 1 || b.dernierTour < b.premierTour || b.popAtteinte < 1 ||
        !parmi(b.fin, finsPermises) || !dateLisible(b.date) || b.tours.size() > pointsParCourbe) {
        return false;
    }
    for (std::size_t s = 0; s < nombreDeSeries; ++s) {
        const extremesSerie& x = r.extremes[s];
        // Without points the extremes must still be at their defaults. With points, low may equal
        // high, and both turns must lie within the game, its first and last turns included.
        if (b.tours.empty()
                ? x != extremesSerie{}
                : x.bas > x.haut || !dansLaPartie(x.tourBas, b) || !dansLaPartie(x.tourHaut, b)) {
            return false;
        }
        for (const pointDuBilan& p : b.tours) {
            const std::int32_t v = valeurDe(p, s);
            // Each point must lie between the extremes, but an extreme need not be one of the
            // points: lows of 5 and highs of 90 are accepted with points from 10 to 80.
            if (v < x.bas || v > x.haut) {
                return false;
            }
        }
    }
    for (std::size_t i = 0; i < b.tours.size(); ++i) {
        // Turns must strictly rise, so 3, 3 is refused as well as 3, 2. The test on `i` keeps the
        // first point from looking before the list.
        if (!dansLaPartie(b.tours[i].tour, b) ||
            (i > 0 && b.tours[i].tour <= b.tours[i - 1].tour)) {
            return false;
        }
    }
    return true;
}

// The order of the lines is the format: `lireTexteRecords` asks for the same names in the same
// order, so a line added or moved here must be there too.
std::string texteRecords(const std::vector<partieRecord>& liste) {
    std::string t = std::string(enteteRecords) + std::to_string(versionRecords) + "\n";
    t += "parties = " + std::to_string(liste.size()) + "\n";
    for (const partieRecord& r : liste) {
        const bilanPartie& b = r.partie;
        const auto ligne = [&t](std::string_view nom, const std::string& valeur) {
            t += std::string(nom) + std::string(egal) + valeur + "\n";
        };
        ligne("civil", entreGuillemets(b.civil));
        ligne("ville", entreGuillemets(b.ville));
        ligne("graine", std::to_string(b.graine));
        ligne("premierTour", std::to_string(b.premierTour));
        ligne("dernierTour", std::to_string(b.dernierTour));
        ligne("fin", entreGuillemets(b.fin));
        ligne("popAtteinte", std::to_string(b.popAtteinte));
        ligne("date", entreGuillemets(b.date));
        for (std::size_t s = 0; s < nombreDeSeries; ++s) {
            const extremesSerie& x = r.extremes[s];
            // Low, its turn, high, its turn: the reader fills `extremesSerie` from the four
            // numbers by position.
            ligne(nomsExtremes[s], nombres({x.bas, x.tourBas, x.haut, x.tourHaut}));
        }
        // The points are written by columns, the turns on one line and then one line for each
        // series. The number at a given place in every line belongs to the same point.
        std::vector<std::int32_t> tours;
        for (const pointDuBilan& p : b.tours) {
            tours.push_back(p.tour);
        }
        ligne("tours", nombres(tours));
        for (std::size_t s = 0; s < nombreDeSeries; ++s) {
            std::vector<std::int32_t> v;
            for (const pointDuBilan& p : b.tours) {
                v.push_back(valeurDe(p, s));
            }
            ligne(nomsSeries[s], nombres(v));
        }
    }
    // The line is computed before it is appended, so its count and CRC cover the text up to here
    // and not itself.
    t += ligneControle(t);
    return t;
}

bool lireTexteRecords(std::string_view texte, std::vector<partieRecord>& liste) {
    std::string_view corps;
    // The size is tested first, so that an oversized text is refused without its CRC being
    // computed.
    if (texte.size() > tailleMaxRecords ||
        verifierControle(texte, corps) != verificationControle::bonne) {
        return false;
    }
    lecteur l{corps};
    const std::string premiere = std::string(enteteRecords) + std::to_string(versionRecords);
    // The newline is part of the comparison: without it, version 1 would also match the start of a
    // version 12.
    if (!l.reste.starts_with(premiere + "\n")) {
        return false;
    }
    l.reste.remove_prefix(premiere.size() + 1);
    std::int32_t nombre = 0;
    // The count is bounded before it drives the loop. Zero is accepted and gives an empty list.
    if (!l.entier("parties", nombre) || nombre < 0 ||
        static_cast<std::size_t>(nombre) > recordsGardes) {
        return false;
    }
    // Records gather here and reach `liste` only at the end, so a refusal halfway leaves the
    // caller's list as it was.
    std::vector<partieRecord> lus;
    for (std::int32_t k = 0; k < nombre; ++k) {
        partieRecord r;
        bilanPartie& b = r.partie;
        std::vector<std::int32_t> x;
        if (!l.texte("civil", b.civil) || !l.texte("ville", b.ville)) {
            return false;
        }
        // The seed is a 32-bit word without sign.
        const std::optional<std::string_view> g = l.valeur("graine");
        std::uint64_t gr = 0;
        // `entier` stops at 2147483647 and would refuse a seed such as 3000000000, which is within
        // range here.
        if (!g || !naturelEcrit(*g, 0xFFFFFFFFU, gr)) {
            return false;
        }
        b.graine = static_cast<std::uint32_t>(gr);
        if (!l.entier("premierTour", b.premierTour) || !l.entier("dernierTour", b.dernierTour) ||
            !l.texte("fin", b.fin) || !l.entier("popAtteinte", b.popAtteinte) ||
            !l.texte("date", b.date)) {
            return false;
        }
        for (std::size_t s = 0; s < nombreDeSeries; ++s) {
            if (!l.entiers(nomsExtremes[s], x) || x.size() != 4) {
                return false;
            }
            r.extremes[s] = {x[0], x[1], x[2], x[3]};
        }
        std::vector<std::int32_t> tours;
        if (!l.entiers("tours", tours)) {
            return false;
        }
        // The number of turns sets the number of points; the series read next fill in the points
        // made here.
        b.tours.assign(tours.size(), pointDuBilan{});
        for (std::size_t i = 0; i < tours.size(); ++i) {
            b.tours[i].tour = tours[i];
        }
        for (std::size_t s = 0; s < nombreDeSeries; ++s) {
            // A series shorter or longer than the turns is refused, as its numbers are matched to
            // the points by index.
            if (!l.entiers(nomsSeries[s], x) || x.size() != tours.size()) {
                return false;
            }
            // The choice in parentheses yields the field itself, which then receives the number.
            // What is neither `seriePop` nor `serieOr` goes to `bonheur`, so a further series
            // would need its own branch.
            for (std::size_t i = 0; i < x.size(); ++i) {
                (s == seriePop  ? b.tours[i].pop
                 : s == serieOr ? b.tours[i].orDispo
                                : b.tours[i].bonheur) = x[i];
            }
        }
        // A record that ranks before the one just read breaks the order. Comparing neighbours is
        // enough, as each was compared with its own predecessor.
        if (!recordValable(r) || (!lus.empty() && classeAvant(r, lus.back()))) {
            return false;
        }
        lus.push_back(std::move(r));
    }
    // Lines beyond the announced count are refused: "parties = 1" followed by two games does not
    // pass, even under a matching check line.
    if (!l.reste.empty()) {
        return false;
    }
    liste = std::move(lus);
    return true;
}
