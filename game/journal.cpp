// The journal of the game in progress, and its text.
#include "game/journal.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "console/GestionEcran.h"
#include "console/utf8.h"
#include "game/bilan.h"
#include "game/principal.h"
#include "game/texteControle.h"

namespace {

// Lowering `actif` is what ends a journal: `j` may then hold moved-out contents, and is replaced
// whole before the flag goes up again.
struct journalActif {
    bool actif = false;
    journalPartie j;
};

// One journal for the whole program, built at the first call; every function below that notes,
// hands out or ends the game in progress goes through it.
journalActif& ici() {
    static journalActif a;
    return a;
}

constexpr std::string_view marqueChoix = ">";
// This sign takes several bytes in UTF-8, so the code below measures the marks with size() and
// never counts one byte.
constexpr std::string_view marqueEntree = "↵";

// The writer and the reader share these digits: an upper-case one is not found here, and its line
// is refused.
constexpr std::string_view chiffresHexa = "0123456789abcdef";

// The high half of the byte comes first, then the low one: 0x1B gives `\x1b`.
void octetEchappe(std::string& t, unsigned char o) {
    t += "\\x";
    t += chiffresHexa[o >> 4U];
    t += chiffresHexa[o & 0xFU];
}

// A number as the game writes it, into its field's type.
template <typename T>
bool nombreLu(std::string_view t, T& v) {
    // `v` is written only once the number is accepted, so a refusal leaves the field as it was.
    if constexpr (std::is_signed_v<T>) {
        static_assert(sizeof(T) <= sizeof(std::int32_t));
        std::int64_t n = 0;
        if (!nombreEcrit(t, n)) {
            return false;
        }
        v = static_cast<T>(n);
    } else {
        std::uint64_t n = 0;
        // The largest value of the field's own type is the bound, so the cast below loses nothing.
        if (!naturelEcrit(t, std::numeric_limits<T>::max(), n)) {
            return false;
        }
        v = static_cast<T>(n);
    }
    return true;
}

// The fields of a line "nom = a b c", split at the blanks.
std::vector<std::string_view> mots(std::string_view t) {
    // Each blank separates, so a doubled or trailing one yields an empty word: "4 " gives "4" and
    // "". The callers' word counts then refuse the line. The words are views into the text given,
    // which must outlive them.
    std::vector<std::string_view> m;
    std::size_t debut = 0;
    while (debut <= t.size()) {
        const std::size_t fin = t.find(' ', debut);
        m.push_back(t.substr(debut, fin == std::string_view::npos ? fin : fin - debut));
        if (fin == std::string_view::npos) {
            break;
        }
        debut = fin + 1;
    }
    return m;
}

// These names serve both texteJournal and lireJournal; their " = " belongs to them, so what
// follows starts at the first value.
constexpr std::string_view nomDepuis = "depuis = ";
constexpr std::string_view depuisTitre = "titre";
constexpr std::string_view depuisReprise = "reprise";
constexpr std::string_view nomGraine = "graine = ";
constexpr std::string_view nomDepart = "depart = ";
constexpr std::string_view nomTour = "tour = ";
constexpr std::string_view nomBataille = "bataille = ";
constexpr std::string_view nomReprise = "reprise = ";
constexpr std::string_view victoire = "victoire";
constexpr std::string_view defaite = "défaite";

}  // namespace

void commencerJournal(std::uint32_t graine) {
    journalActif& a = ici();
    a.actif = true;
    a.j = journalPartie{};
    a.j.graine = graine;
    // The choice that opened the game is put in by hand: lireJournal refuses a journal begun at
    // the title whose first line is not this one.
    a.j.lignes.push_back({typeLecture::choix, "1"});
}

void reprendreJournal(journalPartie journal) {
    journalActif& a = ici();
    a.actif = true;
    a.j = std::move(journal);
    // The mark is the index of the next line to be played: after 12 lines it is 12, one past the
    // last. Resuming twice without playing gives the same mark twice.
    a.j.reprises.push_back(a.j.lignes.size());
}

const journalPartie* journalEnCours() { return ici().actif ? &ici().j : nullptr; }

std::optional<journalPartie> finirJournal() {
    journalActif& a = ici();
    if (!a.actif) {
        return std::nullopt;
    }
    // With the flag down, a second call returns nothing, which is how finirLaPartie writes one
    // chronicle for a defeat found twice.
    a.actif = false;
    return std::move(a.j);
}

// A turn at its ceiling ends as the same turn again: its first point stays, so that the
// journal's turns always go up, as its reader requires.
void noterFinDeTour(const etatPartie& e) {
    journalActif& a = ici();
    const std::int32_t dernier = a.j.tours.empty() ? a.j.premierTour : a.j.tours.back().tour;
    if (a.actif && e.tour > dernier) {
        a.j.tours.push_back({e.tour, e.pop, e.orDispo, e.bonheur});
    }
}

// The outcome is told by `gagnee` alone; the gold is an amount without sign, and lireJournal
// refuses a negative one.
void noterBataille(std::int32_t tour, bool gagnee, std::int32_t orDeLIssue) {
    if (ici().actif) {
        ici().j.batailles.push_back({tour, gagnee, orDeLIssue});
    }
}

// The line comes back unchanged, noted or not, so a caller can pass what it has read straight
// through.
std::string passerLaLigne(typeLecture pour, std::string lue) {
    if (ici().actif) {
        ici().j.lignes.push_back({pour, lue});
    }
    return lue;
}

std::string ligneEcrite(const ligneJouee& l) {
    std::string t(l.pour == typeLecture::choix ? marqueChoix : marqueEntree);
    // A choice keeps its blank even when empty, while an empty entry is the bare mark; ligneRelue
    // expects exactly these two forms.
    if (l.pour == typeLecture::choix || !l.texte.empty()) {
        t += ' ';
    }
    const std::string_view s = l.texte;
    for (std::size_t i = 0; i < s.size();) {
        const auto o = static_cast<unsigned char>(s[i]);
        const caractereUtf8 c = lireCaractere(s.substr(i));
        if (o == '\\') {
            t += "\\\\";
            ++i;
        } else if (o < 0x20 || o == 0x7F || c.point < 0 || c.octets == 0 ||
                   (o == ' ' && i + 1 == s.size())) {
            // One byte at a time: a line feed becomes `\x0a` and cannot cut the journal's line, a
            // final blank becomes `\x20`, and a malformed sequence is taken up again at its next
            // byte. Moving by one here also keeps the loop going when `c.octets` is 0.
            octetEchappe(t, o);
            ++i;
        } else {
            t += s.substr(i, c.octets);
            i += c.octets;
        }
    }
    return t;
}

std::optional<ligneJouee> ligneRelue(std::string_view e) {
    // Kept whole for the comparison at the end, since `e` loses its mark on the way.
    const std::string_view ecrite = e;
    ligneJouee l;
    if (e.starts_with(marqueChoix) && e.substr(marqueChoix.size()).starts_with(' ')) {
        e.remove_prefix(marqueChoix.size() + 1);
    } else if (e == marqueEntree) {
        l.pour = typeLecture::entree;
        return l;
    } else if (e.starts_with(marqueEntree) && e.substr(marqueEntree.size()).starts_with(' ') &&
               e.size() > marqueEntree.size() + 1) {
        // Reached only with some text after the blank: an empty entry is written as the mark
        // alone.
        l.pour = typeLecture::entree;
        e.remove_prefix(marqueEntree.size() + 1);
    } else {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < e.size();) {
        if (e[i] != '\\') {
            l.texte += e[i++];
            continue;
        }
        if (e.substr(i, 2) == "\\\\") {
            l.texte += '\\';
            i += 2;
            continue;
        }
        // Both digits are looked up only if the text still holds them, so an escape cut short is
        // refused, not read past the end.
        const std::size_t h = i + 2 < e.size() ? chiffresHexa.find(e[i + 2]) : std::string::npos;
        const std::size_t b = i + 3 < e.size() ? chiffresHexa.find(e[i + 3]) : std::string::npos;
        if (e.substr(i, 2) != "\\x" || h == std::string::npos || b == std::string::npos) {
            return std::nullopt;
        }
        // For `\x1b`, h is 1 and b is 11: 1 * 16 + 11 = 27.
        l.texte += static_cast<char>(h * 16 + b);
        i += 4;
    }
    // Written back the same, or it was not written by the game.
    if (ligneEcrite(l) != ecrite) {
        // For example `\x41` decodes to "A", which is written plain, so the line is refused: each
        // played line has a single accepted spelling.
        return std::nullopt;
    }
    return l;
}

// The order of the sections is the one lireJournal demands, and each line, the last included, ends
// with a line feed, without which it would be refused.
std::string texteJournal(const journalPartie& j) {
    std::string t = std::string(nomGraine) + std::to_string(j.graine) + "\n";
    t += std::string(nomDepuis) + std::string(j.depuisLeDebut ? depuisTitre : depuisReprise) + "\n";
    t += std::string(nomDepart) + std::to_string(j.premierTour) + " " +
         std::to_string(j.popDepart) + "\n";
    for (const pointDuBilan& p : j.tours) {
        t += std::string(nomTour) + std::to_string(p.tour) + " " + std::to_string(p.pop) + " " +
             std::to_string(p.orDispo) + " " + std::to_string(p.bonheur) + "\n";
    }
    for (const batailleJouee& b : j.batailles) {
        t += std::string(nomBataille) + std::to_string(b.tour) + " " +
             std::string(b.gagnee ? victoire : defaite) + " " + std::to_string(b.orDeLIssue) + "\n";
    }
    for (const std::size_t r : j.reprises) {
        t += std::string(nomReprise) + std::to_string(r) + "\n";
    }
    for (const ligneJouee& l : j.lignes) {
        t += ligneEcrite(l) + "\n";
    }
    return t;
}

std::optional<journalPartie> lireJournal(std::string_view texte) {
    journalPartie j;
    // Each kind of line in its place: graine, depuis, depart, the turns, the battles, the
    // resumes, the lines played.
    int etape = 0;
    for (std::size_t debut = 0; debut < texte.size();) {
        const std::size_t fin = texte.find('\n', debut);
        if (fin == std::string_view::npos) {
            // A last line without its line feed counts as cut short, and the whole journal is
            // refused.
            return std::nullopt;
        }
        const std::string_view ligne = texte.substr(debut, fin - debut);
        debut = fin + 1;
        // Gives the words after `nom`, or none if the name is missing or its section is already
        // past; `mots` returns at least one word, so an empty result always fails the caller's
        // count. Moving `etape` up closes the earlier sections: after a battle (4), a turn (3) is
        // refused.
        const auto champ = [&](std::string_view nom, int place) {
            if (!ligne.starts_with(nom) || etape > place) {
                return std::vector<std::string_view>{};
            }
            etape = place;
            return mots(ligne.substr(nom.size()));
        };
        if (etape == 0) {
            const std::vector<std::string_view> m = champ(nomGraine, 0);
            if (m.size() != 1 || !nombreLu(m[0], j.graine)) {
                return std::nullopt;
            }
            etape = 1;
        } else if (etape == 1) {
            // "?" matches neither accepted word, so a line with another name falls into the
            // refusal below.
            const std::string_view v = ligne.starts_with(nomDepuis) ? ligne.substr(nomDepuis.size())
                                                                    : std::string_view("?");
            if (v != depuisTitre && v != depuisReprise) {
                return std::nullopt;
            }
            j.depuisLeDebut = v == depuisTitre;
            etape = 2;
        } else if (etape == 2) {
            const std::vector<std::string_view> m = champ(nomDepart, 2);
            if (m.size() != 2 || !nombreLu(m[0], j.premierTour) || !nombreLu(m[1], j.popDepart) ||
                j.premierTour < 1 || j.popDepart < 1) {
                return std::nullopt;
            }
            // From here the header is complete; turns, battles and resumes may each be absent.
            etape = 3;
        } else if (ligne.starts_with(nomTour)) {
            const std::vector<std::string_view> m = champ(nomTour, 3);
            pointDuBilan p;
            // Turns go strictly up from the starting one: with a start at 4, the first point is at
            // 5 or later.
            if (m.size() != 4 || !nombreLu(m[0], p.tour) || !nombreLu(m[1], p.pop) ||
                !nombreLu(m[2], p.orDispo) || !nombreLu(m[3], p.bonheur) ||
                p.tour <= (j.tours.empty() ? j.premierTour : j.tours.back().tour) || p.pop < 1) {
                return std::nullopt;
            }
            j.tours.push_back(p);
        } else if (ligne.starts_with(nomBataille)) {
            const std::vector<std::string_view> m = champ(nomBataille, 4);
            batailleJouee b;
            // Unlike the turns, two battles may share a turn; only a step back is refused.
            if (m.size() != 3 || !nombreLu(m[0], b.tour) || (m[1] != victoire && m[1] != defaite) ||
                !nombreLu(m[2], b.orDeLIssue) || b.orDeLIssue < 0 ||
                (!j.batailles.empty() && b.tour < j.batailles.back().tour)) {
                return std::nullopt;
            }
            b.gagnee = m[1] == victoire;
            j.batailles.push_back(b);
        } else if (ligne.starts_with(nomReprise)) {
            const std::vector<std::string_view> m = champ(nomReprise, 5);
            std::size_t r = 0;
            if (m.size() != 1 || !nombreLu(m[0], r) ||
                (!j.reprises.empty() && r < j.reprises.back())) {
                return std::nullopt;
            }
            j.reprises.push_back(r);
        } else {
            // Any other line must be a played one: ligneRelue refuses an unknown name or an empty
            // line for want of a mark. Once here, no earlier section can open again.
            etape = 6;
            const std::optional<ligneJouee> l = ligneRelue(ligne);
            if (!l) {
                return std::nullopt;
            }
            j.lignes.push_back(*l);
        }
    }
    // The resumes never go down, so checking the last against the number of lines covers them all;
    // it may equal that number, when nothing was played since. An empty text stops here too, with
    // `etape` still at 0.
    if (etape < 3 || (!j.reprises.empty() && j.reprises.back() > j.lignes.size()) ||
        (j.depuisLeDebut &&
         (j.lignes.empty() || j.lignes.front() != ligneJouee{typeLecture::choix, "1"}))) {
        return std::nullopt;
    }
    return j;
}
