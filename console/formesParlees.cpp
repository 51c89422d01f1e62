// The spoken forms of a line: each written form of the table found where it stands whole, and
// told in its words with its numbers.
#include "console/formesParlees.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool chiffre(char c) { return c >= '0' && c <= '9'; }

// A letter or a digit; any byte of a multi-byte character counts as a letter (é, à).
bool lettreOuChiffre(char c) {
    const auto u = static_cast<unsigned char>(c);
    return chiffre(c) || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u >= 0x80;
}

// Where a form matched: its end in the line, and its numbers.
struct trouve {
    std::size_t fin = 0;
    std::vector<std::string_view> nombres;
};

// The form `f` written at `debut` of `ligne`, whole: not from inside a number or a word.
std::optional<trouve> lire(std::string_view f, std::string_view ligne, std::size_t debut) {
    const char premier = f.front();
    const bool entier = premier == '#' || lettreOuChiffre(premier) || premier == '-';
    if (debut > 0 && entier && (premier == '#' ? chiffre : lettreOuChiffre)(ligne[debut - 1])) {
        return std::nullopt;
    }
    trouve t;
    std::size_t i = debut;
    for (const char c : f) {
        if (c == '#') {
            const std::size_t depart = i;
            while (i < ligne.size() && chiffre(ligne[i])) {
                ++i;
            }
            if (i == depart) {
                return std::nullopt;
            }
            t.nombres.push_back(ligne.substr(depart, i - depart));
        } else if (i < ligne.size() && ligne[i] == c) {
            ++i;
        } else {
            return std::nullopt;
        }
    }
    if (lettreOuChiffre(f.back()) && i < ligne.size() && lettreOuChiffre(ligne[i])) {
        return std::nullopt;
    }
    t.fin = i;
    return t;
}

constexpr std::string_view entreDeux = " ; ";

std::string direAvec(std::string_view dit, const std::vector<std::string_view>& nombres) {
    std::string mots;
    std::size_t k = 0;
    for (const char c : dit) {
        if (c == '#' && k < nombres.size()) {
            mots += nombres[k++];
        } else {
            mots += c;
        }
    }
    return mots;
}

}  // namespace

std::string enMotsParles(std::string_view ligne) {
    std::string dite;
    // Where the run of each form in series ended last, to know the next one is in it.
    std::array<std::size_t, formesParlees.size()> finDeSerie{};
    finDeSerie.fill(std::string_view::npos);
    std::size_t i = 0;
    while (i < ligne.size()) {
        std::optional<trouve> t;
        std::size_t k = 0;
        for (; k < formesParlees.size(); ++k) {
            const formeParlee& f = formesParlees[k];
            t = lire(f.ecrit, ligne, i);
            if (!t) {
                continue;
            }
            if (!f.enSerie) {
                break;
            }
            const bool suite = finDeSerie[k] != std::string_view::npos &&
                               finDeSerie[k] + entreDeux.size() == i &&
                               ligne.substr(finDeSerie[k], entreDeux.size()) == entreDeux;
            const bool suivie = ligne.substr(t->fin).starts_with(entreDeux) &&
                                lire(f.ecrit, ligne, t->fin + entreDeux.size()).has_value();
            if (suite || suivie) {
                finDeSerie[k] = t->fin;
                break;
            }
            t.reset();
        }
        if (!t) {
            dite += ligne[i];
            ++i;
            continue;
        }
        dite += direAvec(formesParlees[k].dit, t->nombres);
        i = t->fin;
    }
    return dite;
}
