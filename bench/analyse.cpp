/*
 * Turns a recorded run of console output into per-screen cost figures. Decouper comes first: it
 * plays the events on one virtual terminal, closes a screen at each read, and stores the writes,
 * their roles, the colours in force before and a snapshot of the cells. Repartir, parcourir and
 * detailler then work on one such screen: repartir follows the cursor and shares out the bytes
 * sent, parcourir prices the cheapest drawing from the snapshot alone, and detailler lists the
 * sequences. The byte-based steps rest on decouperOctets, whose tokens cover the bytes in order
 * without gap or overlap.
 */
#include "analyse.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "console/GestionEcran.h"
#include "ecranVirtuel.h"

namespace {

constexpr int colonnes = EcranVirtuel::colonnes;
constexpr int lignes = EcranVirtuel::lignes;
// Size a cell snapshot must have before it may be indexed by y * colonnes + x. An ecranMesure that
// decouper did not fill has no cells, so repartir and parcourir compare against this first.
constexpr std::size_t cellulesEcran = std::size_t{colonnes} * std::size_t{lignes};

// Decodes one UTF-8 character, already cut to its own bytes; s must not be empty. The lead byte's
// mask depends on the length, and each later byte adds 6 bits. For "é" (C3 A9): 0xC3 & 0x1F = 3,
// then (3 << 6) | 0x29 = 0xE9.
char32_t pointDe(std::string_view s) {
    const auto c0 = static_cast<unsigned char>(s[0]);
    if (s.size() == 1) {
        return c0;
    }
    char32_t p = c0 & (s.size() == 2 ? 0x1F : s.size() == 3 ? 0x0F : 0x07);
    for (std::size_t i = 1; i < s.size(); ++i) {
        p = (p << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    }
    return p;
}

bool estCadre(char32_t p) { return p >= 0x2500 && p <= 0x257F; }
// Narrower than estCadre: only the light and double vertical bars count as the side of a frame
// when partsImprimes looks around a run of blanks. Corners and horizontal bars do not.
bool estCoteVertical(char32_t p) { return p == U'│' || p == U'║'; }

enum class sorte {
    deplacement,
    couleur,
    effacement,
    synchro,
    visibilite,
    defilement,
    // Also the starting value for a CSI that matches no other kind, and the kind given to lone
    // control bytes and to escapes without '['.
    autreSequence,
    finDeLigne,
    imprime,
};

// A slice of the byte string, held as an offset and a length rather than a copy, so it has meaning
// only beside the string that was cut.
struct jeton {
    sorte s;
    std::size_t debut;
    std::size_t longueur;
    // For a finDeLigne token this holds '\r' or '\n' instead, which is how repartir tells the two
    // apart.
    char finale = 0;         // CSI final byte
    std::string parametres;  // CSI parameters, private marker included
    char32_t point = 0;      // printed code point
};

jeton nouveauJeton(sorte s, std::size_t debut, std::size_t longueur, char finale = 0) {
    jeton t{};
    t.s = s;
    t.debut = debut;
    t.longueur = longueur;
    t.finale = finale;
    return t;
}

// The bytes cut into escape sequences, controls and printed code points.
std::vector<jeton> decouperOctets(std::string_view o) {
    std::vector<jeton> jetons;
    std::size_t i = 0;
    while (i < o.size()) {
        const auto c = static_cast<unsigned char>(o[i]);
        if (c == 0x1b && i + 1 < o.size() && o[i + 1] == '[') {
            std::size_t j = i + 2;
            // Parameter bytes lie below 0x40, so the first byte from 0x40 to 0x7E ends the
            // sequence. In "\e[12;5H" the scan passes "12;5" and stops on 'H'.
            while (j < o.size() && (static_cast<unsigned char>(o[j]) < 0x40 ||
                                    static_cast<unsigned char>(o[j]) > 0x7E)) {
                ++j;
            }
            // When the bytes end inside a sequence, j reaches o.size(). The min brings it back to
            // the last byte, which then serves as the final one, and the token stays within the
            // string.
            const std::size_t fin = std::min(j, o.size() - 1);
            jeton t = nouveauJeton(sorte::autreSequence, i, fin + 1 - i, o[fin]);
            t.parametres = std::string(o.substr(i + 2, fin - i - 2));
            // A leading '?' marks a private sequence. Such a sequence is kept out of the moves and
            // scrolls even when its final letter matches, so repartir never reads "?..." as a row
            // or a column.
            const bool prive = !t.parametres.empty() && t.parametres[0] == '?';
            if (std::string_view("HfABCDEFGd").find(t.finale) != std::string_view::npos && !prive) {
                t.s = sorte::deplacement;
            } else if (t.finale == 'm') {
                t.s = sorte::couleur;
            } else if ((t.finale == 'S' || t.finale == 'T') && !prive) {
                t.s = sorte::defilement;
            } else if (t.finale == 'J' || t.finale == 'K' || t.finale == 'X') {
                // These tests run in order and the first match wins, so the two private modes
                // below are reached only by final bytes not claimed above. Their final 'h' or 'l'
                // is not looked at: switching on and switching off are counted together.
                t.s = sorte::effacement;
            } else if (prive && t.parametres.substr(1) == "2026") {
                t.s = sorte::synchro;
            } else if (prive && t.parametres.substr(1) == "25") {
                t.s = sorte::visibilite;
            }
            jetons.push_back(t);
            i = fin + 1;
        } else if (c == 0x1b) {
            // An escape without '[' is taken as two bytes, such as ESC 7, or as one when it is the
            // last byte.
            jetons.push_back(
                nouveauJeton(sorte::autreSequence, i, std::min<std::size_t>(2, o.size() - i)));
            i += 2;
        } else if (c == '\r' || c == '\n') {
            jetons.push_back(nouveauJeton(sorte::finDeLigne, i, 1, static_cast<char>(c)));
            ++i;
        } else if (c < 0x20 || c == 0x7F) {
            jetons.push_back(nouveauJeton(sorte::autreSequence, i, 1));
            ++i;
        } else {
            // The min keeps a character cut off by the end of the bytes from reaching past them.
            const std::size_t n = std::min(longueurCaractere(c), o.size() - i);
            jeton t = nouveauJeton(sorte::imprime, i, n);
            t.point = pointDe(o.substr(i, n));
            jetons.push_back(t);
            i += n;
        }
    }
    return jetons;
}

// Reads the field of the given rank, counted from 0, in a list separated by ';'. A missing or an
// empty field gives the default: in "12;40" rank 1 is 40, in ";40" rank 0 is the default, and in
// "12" rank 1 is too. A field that is present must start with a number, since std::stoi throws
// otherwise.
int parametre(const std::string& p, std::size_t rang, int defaut) {
    std::size_t debut = 0;
    for (std::size_t k = 0; k < rang; ++k) {
        debut = p.find(';', debut);
        if (debut == std::string::npos) {
            return defaut;
        }
        ++debut;
    }
    const std::size_t fin = p.find(';', debut);
    const std::string champ =
        p.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
    return champ.empty() ? defaut : std::stoi(champ);
}

// The colours an SGR leaves in force (-1: the terminal's default).
void appliquerSgr(const std::string& p, int& texte, int& fond) {
    // Fields apply from left to right onto the caller's values, so colours carry over from one
    // sequence to the next. "0;33;44" first resets both, then leaves texte at 33 and fond at 44.
    // Codes outside the tested ranges, such as 1 for bold, change nothing.
    std::size_t debut = 0;
    for (;;) {
        const std::size_t fin = p.find(';', debut);
        const std::string champ =
            p.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
        // An empty field counts as 0, so a bare "\e[m" is a full reset.
        const int v = champ.empty() ? 0 : std::stoi(champ);
        if (v == 0) {
            texte = -1;
            fond = -1;
        } else if ((v >= 30 && v <= 37) || (v >= 90 && v <= 97)) {
            texte = v;
        } else if (v == 39) {
            texte = -1;
        } else if ((v >= 40 && v <= 47) || (v >= 100 && v <= 107)) {
            fond = v;
        } else if (v == 49) {
            fond = -1;
        }
        if (fin == std::string::npos) {
            break;
        }
        debut = fin + 1;
    }
}

std::size_t chiffres(int v) { return std::to_string(v).size(); }

// The shortest sequence that takes the cursor from (x0, y0) to (x1, y1), counted from 0.
std::size_t coutMinimal(bool connu, int x0, int y0, int x1, int y1) {
    // The absolute move, always available: ESC, '[' and 'H' make 3 bytes, and a coordinate equal
    // to 1 on the wire can be left out. To (0, 0) it is "\e[H", 3 bytes; to (4, 9) it is
    // "\e[10;5H", 7 bytes.
    std::size_t meilleur =
        3 + (y1 > 0 ? chiffres(y1 + 1) : 0) + (x1 > 0 ? 1 + chiffres(x1 + 1) : 0);
    // Relative moves and line ends depend on the starting point, so without one the absolute form
    // is the only candidate.
    if (!connu) {
        return meilleur;
    }
    // A distance of 1 needs no number: "\e[C" takes 3 bytes, "\e[12C" takes 5.
    const auto relatif = [](int d) { return 3 + (d > 1 ? chiffres(d) : 0); };
    if (y1 == y0) {
        if (x1 == x0) {
            return 0;
        }
        meilleur = std::min(meilleur, relatif(std::abs(x1 - x0)));
        // A carriage return takes 1 byte and can be followed by a move to the right. On row 10,
        // going from x = 119 to x = 1 costs 7 bytes as an absolute move, 6 as "\e[118D", but 4 as
        // CR then "\e[C".
        meilleur = std::min(meilleur, x1 == 0 ? std::size_t{1} : 1 + relatif(x1));
    } else if (x1 == x0) {
        meilleur = std::min(meilleur, relatif(std::abs(y1 - y0)));
    }
    // One CR LF pair per row, 2 bytes each: the start of the next row costs 2.
    if (y1 > y0 && x1 == 0) {
        meilleur = std::min(meilleur, static_cast<std::size_t>(2 * (y1 - y0)));
    }
    return meilleur;
}

std::string lisible(std::string_view o) {
    std::string s;
    for (const char c : o) {
        if (c == '\x1b') {
            s += "\\e";
        } else if (c == '\r') {
            s += "\\r";
        } else if (c == '\n') {
            s += "\\n";
        } else {
            s += c;
        }
    }
    return s;
}

// Joins the writes before they are cut into tokens, so a sequence or a run of blanks split between
// two writes is seen whole. Token offsets therefore count from the start of the screen, not of a
// write.
std::string octetsEcran(const ecranMesure& e) {
    std::string o;
    for (const auto& w : e.ecritures) {
        o += w;
    }
    return o;
}

// One printed cell of the replay, for the blanks' and the overwrites' parts.
enum class partImprime { cadre, blancCadre, blancEnSerie, blancSimple, texte };

// Gives one part per token, at the same index. Tokens that print nothing keep the default value,
// so a caller must check the token's kind before using its part.
std::vector<partImprime> partsImprimes(const std::vector<jeton>& j) {
    std::vector<partImprime> parts(j.size(), partImprime::texte);
    for (std::size_t k = 0; k < j.size(); ++k) {
        if (j[k].s != sorte::imprime) {
            continue;
        }
        if (estCadre(j[k].point)) {
            parts[k] = partImprime::cadre;
        } else if (j[k].point == U' ') {
            // A run of blanks is classed as a whole, from its length and its two neighbours.
            // Between two vertical sides it is blancCadre whatever its length; otherwise "a  b"
            // holds two blancEnSerie and "a b" one blancSimple. Neighbours are tokens, not cells:
            // a colour change or a cursor move ends the run and hides the frame side beyond it.
            std::size_t fin = k;
            while (fin < j.size() && j[fin].s == sorte::imprime && j[fin].point == U' ') {
                ++fin;
            }
            const bool cadreAvant =
                k > 0 && j[k - 1].s == sorte::imprime && estCoteVertical(j[k - 1].point);
            const bool cadreApres =
                fin < j.size() && j[fin].s == sorte::imprime && estCoteVertical(j[fin].point);
            const partImprime p = cadreAvant && cadreApres ? partImprime::blancCadre
                                  : fin - k >= 2           ? partImprime::blancEnSerie
                                                           : partImprime::blancSimple;
            for (std::size_t m = k; m < fin; ++m) {
                parts[m] = p;
            }
            // The loop's own ++k then lands on the first token after the run.
            k = fin - 1;
        }
    }
    return parts;
}

void ajouter(poste& p, std::size_t octets) {
    ++p.nombre;
    p.octets += octets;
}

}  // namespace

// Adds to the two counts without resetting them, so a caller can sum over several writes but must
// start them at zero.
void compterImprimes(const std::string& octets, std::size_t& points, std::size_t& blancs) {
    for (const jeton& t : decouperOctets(octets)) {
        if (t.s == sorte::imprime) {
            ++points;
            blancs += t.point == U' ' ? 1 : 0;
        }
    }
}

std::string genreEcran(const std::string& texte) {
    // The searched strings are the game's own French wording, compared byte for byte: if a label
    // changes in the game, its screen falls to "other". The tests run from top to bottom, so a
    // text holding two of the labels takes the kind tested first.
    const auto a = [&](const char* s) { return texte.find(s) != std::string::npos; };
    if (a("Motif de la défaite")) {
        return "defeat";
    }
    if (a("Taper entrer pour continuer")) {
        return "breed chosen";
    }
    if (a("5 - Vous ressemblez à une mini panthère")) {
        return "story/breed";
    }
    if (a("1 - Débuter une nouvelle partie")) {
        return "title";
    }
    if (a("9 - Fin de tour")) {
        return "main menu";
    }
    if (a("1 - Construire la ferme")) {
        return "buildings";
    }
    if (a("Ecran de gestion militaire")) {
        return "military";
    }
    if (a("Les Finances")) {
        return "finances";
    }
    if (a("Listes des troupes adverses")) {
        return "combat";
    }
    if (a("Recherche & Développement")) {
        return "research";
    }
    return "other";
}

std::vector<ecranMesure> decouper(const std::vector<evenement>& evenements,
                                  const std::vector<bool>& messages) {
    std::vector<ecranMesure> ecrans;
    // The terminal and the two colours live through the whole run, because a message is drawn over
    // the screen before it and colours stay in force. Only courant and suite start afresh with
    // each screen.
    EcranVirtuel terminal;
    int texte = -1;
    int fond = -1;
    ecranMesure courant;
    std::vector<genreEvenement> suite;  // the screen's events, for the writes' parts

    // Closes the current screen; lu tells whether a read ended it or the events ran out. The steps
    // keep an order: roles need the full list of events, the snapshot needs each write already
    // played, and the reset comes last, once courant has been moved away.
    const auto cloturer = [&](bool lu) {
        const std::size_t rang = ecrans.size();
        // Screens beyond the end of the list count as new screens, not as messages.
        courant.message = rang < messages.size() && messages[rang];
        // The part of each write, from what follows it on the screen.
        std::size_t w = 0;
        for (std::size_t k = 0; k < suite.size(); ++k) {
            if (suite[k] != genreEvenement::ecriture) {
                continue;
            }
            const std::string& octets = courant.ecritures[w];
            // One character of typewriter text, with the blanks before it that the console
            // may hold back until a character shows.
            std::size_t imprimes = 0;
            std::size_t visibles = 0;
            // A line end may come with it, where the text wraps at the last column.
            bool efface = false;
            for (const jeton& t : decouperOctets(octets)) {
                imprimes += t.s == sorte::imprime ? 1 : 0;
                visibles += t.s == sorte::imprime && t.point != U' ' ? 1 : 0;
                efface = efface || t.s == sorte::effacement;
            }
            role r = role::autre;
            // Whether no other write follows before the screen ends; pauses do not count.
            const bool derniere =
                std::none_of(suite.begin() + static_cast<std::ptrdiff_t>(k) + 1, suite.end(),
                             [](genreEvenement g) { return g == genreEvenement::ecriture; });
            // The first matching role wins. A typewriter character keeps its role even when a
            // pause follows it, as \" a\" does with two printed cells and one visible. \"ab\" has
            // two visible characters, so its role depends on what comes next.
            if (imprimes >= 1 && visibles <= 1 && !efface) {
                r = role::machine;
            } else if (k + 1 < suite.size() && suite[k + 1] == genreEvenement::pause) {
                r = role::avantPause;
            } else if (derniere && lu) {
                r = role::invite;
            }
            courant.roles.push_back(r);
            ++w;
        }
        // Flushes right before a typewriter character.
        for (std::size_t k = 0; k + 1 < courant.roles.size(); ++k) {
            if (courant.roles[k] == role::autre && courant.roles[k + 1] == role::machine) {
                courant.roles[k] = role::avantMachine;
            }
        }
        // Row by row, so the cell (x, y) sits at y * colonnes + x, the index that parcourir and
        // repartir use.
        courant.cellules.clear();
        for (int y = 0; y < lignes; ++y) {
            for (int x = 0; x < colonnes; ++x) {
                courant.cellules.push_back(terminal.caractere(x, y));
            }
        }
        courant.texte = terminal.texte();
        courant.genre = lu ? genreEcran(courant.texte) : "exit";
        ecrans.push_back(std::move(courant));
        courant = ecranMesure{};
        // The colours as this screen leaves them are those the next one starts from; repartir
        // needs them to tell whether its first SGR changes anything.
        courant.couleurTexteAvant = texte;
        courant.couleurFondAvant = fond;
        suite.clear();
    };

    for (const evenement& ev : evenements) {
        switch (ev.genre) {
            case genreEvenement::ecriture:
                // In small pieces: libvterm works on the stack in proportion to its input.
                for (std::size_t i = 0; i < ev.octets.size(); i += 4096) {
                    terminal.ecrire(std::string_view(ev.octets).substr(i, 4096));
                }
                courant.ecritures.push_back(ev.octets);
                courant.octets += ev.octets.size();
                for (const jeton& t : decouperOctets(ev.octets)) {
                    if (t.s == sorte::couleur) {
                        appliquerSgr(t.parametres, texte, fond);
                    }
                }
                suite.push_back(ev.genre);
                break;
            case genreEvenement::pause:
                ++courant.pauses;
                suite.push_back(ev.genre);
                break;
            case genreEvenement::lecture: cloturer(true); break;
        }
    }
    // Output after the last read still makes a screen, of kind "exit". Pauses alone do not.
    if (!courant.ecritures.empty()) {
        cloturer(false);
    }
    return ecrans;
}

repartition repartir(const ecranMesure& e) {
    const std::string o = octetsEcran(e);
    const std::vector<jeton> j = decouperOctets(o);
    const std::vector<partImprime> parts = partsImprimes(j);
    repartition r;
    r.total = o.size();

    int texte = e.couleurTexteAvant;
    int fond = e.couleurFondAvant;
    // The real cursor position at the start of a screen is not known: x and y start at 0 as a
    // convention, and connu turns true at the first absolute move.
    bool connu = false;
    bool efface = false;
    int x = 0;
    int y = 0;
    std::map<int, std::vector<std::size_t>> ecrituresCellule;  // cell -> printed tokens, in order

    for (std::size_t k = 0; k < j.size(); ++k) {
        const jeton& t = j[k];
        // Whether an absolute move comes before anything printed: then this one was for nothing.
        const auto absoluEnSuite = [&] {
            for (std::size_t m = k + 1; m < j.size(); ++m) {
                if (j[m].s == sorte::imprime || j[m].s == sorte::effacement) {
                    return false;
                }
                if (j[m].s == sorte::deplacement) {
                    return j[m].finale == 'H' || j[m].finale == 'f';
                }
                if (j[m].s == sorte::finDeLigne) {
                    return false;
                }
            }
            return false;
        };
        switch (t.s) {
            case sorte::deplacement: {
                ajouter(r.deplacements, t.longueur);
                if (absoluEnSuite()) {
                    ajouter(r.deplacementsInutiles, t.longueur);
                }
                int nx = x;
                int ny = y;
                // Distance or 1-based position, 1 when left out. Rows and columns are counted from
                // 1 on the wire and from 0 here, hence the "- 1" for H, f, G and d: "\e[5;10H"
                // gives ny = 4, nx = 9.
                const int n = parametre(t.parametres, 0, 1);
                switch (t.finale) {
                    case 'H':
                    case 'f':
                        ny = parametre(t.parametres, 0, 1) - 1;
                        nx = parametre(t.parametres, 1, 1) - 1;
                        break;
                    case 'A': ny -= n; break;
                    case 'B': ny += n; break;
                    case 'C': nx += n; break;
                    case 'D': nx -= n; break;
                    case 'E':
                        ny += n;
                        nx = 0;
                        break;
                    case 'F':
                        ny -= n;
                        nx = 0;
                        break;
                    case 'G': nx = n - 1; break;
                    case 'd': ny = n - 1; break;
                    default: break;
                }
                const bool absolu = t.finale == 'H' || t.finale == 'f';
                // Moves stop at the edges of the screen, and the clamp also keeps the cell numbers
                // computed later within the grid.
                nx = std::clamp(nx, 0, colonnes - 1);
                ny = std::clamp(ny, 0, lignes - 1);
                // Priced before connu is updated: the first absolute move cannot be compared with
                // a relative one, because its starting point was unknown.
                r.deplacementsMinimaux += coutMinimal(connu, x, y, nx, ny);
                connu = connu || absolu;
                x = nx;
                y = ny;
                break;
            }
            case sorte::couleur: {
                ajouter(r.couleurs, t.longueur);
                // Compares the colours before and after: "\e[37m" while texte is already 37 is
                // counted as useless. The useless bytes are a share of couleurs, not an amount on
                // top of it.
                const int avantTexte = texte;
                const int avantFond = fond;
                appliquerSgr(t.parametres, texte, fond);
                if (texte == avantTexte && fond == avantFond) {
                    ajouter(r.couleursInutiles, t.longueur);
                }
                break;
            }
            case sorte::effacement:
                ajouter(r.effacement, t.longueur);
                // Only a clear of the whole display, J with parameter 2, allows the check against
                // the terminal at the end. After a partial erase, cells from an earlier screen may
                // remain that this replay has not seen.
                efface = efface || (t.finale == 'J' && parametre(t.parametres, 0, 0) == 2);
                break;
            case sorte::synchro: ajouter(r.synchro, t.longueur); break;
            case sorte::visibilite: ajouter(r.visibilite, t.longueur); break;
            case sorte::defilement: ajouter(r.defilement, t.longueur); break;
            case sorte::autreSequence: {
                ajouter(r.autresSequences, t.longueur);
                const std::string vue = lisible(std::string_view(o).substr(t.debut, t.longueur));
                if (r.autresVues.find(vue) == std::string::npos) {
                    r.autresVues += (r.autresVues.empty() ? "" : " ") + vue;
                }
                break;
            }
            case sorte::finDeLigne:
                ajouter(r.finsDeLigne, t.longueur);
                if (absoluEnSuite()) {
                    ajouter(r.finsDeLigneInutiles, t.longueur);
                }
                // CR changes the column alone and LF the row alone, so a new line at the left edge
                // takes both. On the last row LF leaves y where it is.
                if (t.finale == '\r') {
                    x = 0;
                } else {
                    y = std::min(y + 1, lignes - 1);
                }
                break;
            case sorte::imprime: {
                // The wrap is deferred: after a character in column 119, x stays at 120 until
                // another one is printed. A CR or a move coming first replaces that position, and
                // no row is skipped.
                if (x >= colonnes) {
                    x = 0;
                    y = std::min(y + 1, lignes - 1);
                }
                // Token indexes are added in playing order, so back() is the write that remains
                // visible. Cell (5, 2) has the key 2 * 120 + 5 = 245.
                ecrituresCellule[y * colonnes + x].push_back(k);
                ++x;
                switch (parts[k]) {
                    case partImprime::cadre: ajouter(r.glyphesCadre, t.longueur); break;
                    case partImprime::blancCadre: ajouter(r.blancsCadre, t.longueur); break;
                    case partImprime::blancEnSerie: ajouter(r.blancsEnSerie, t.longueur); break;
                    case partImprime::blancSimple: ajouter(r.blancsSimples, t.longueur); break;
                    case partImprime::texte: ajouter(r.texte, t.longueur); break;
                }
                break;
            }
        }
    }

    // Every write of a cell but its last is drawn for nothing.
    for (const auto& [cellule, ecritures] : ecrituresCellule) {
        // A cell written three times adds two tokens here, and a cell written once adds none.
        for (std::size_t m = 0; m + 1 < ecritures.size(); ++m) {
            const std::size_t k = ecritures[m];
            ajouter(r.recouverts, j[k].longueur);
            switch (parts[k]) {
                case partImprime::cadre: ajouter(r.recouvertsCadre, j[k].longueur); break;
                case partImprime::texte: ajouter(r.recouvertsTexte, j[k].longueur); break;
                // The three kinds of blanks share one count.
                default: ajouter(r.recouvertsBlancs, j[k].longueur); break;
            }
        }
    }

    // After a full clear, the replay must find every cell libvterm shows.
    if (efface && e.cellules.size() == cellulesEcran) {
        // Leaves -1, which means that no check was made, for 0 before counting.
        r.cellulesDiscordantes = 0;
        for (int c = 0; c < colonnes * lignes; ++c) {
            const auto it = ecrituresCellule.find(c);
            // A cell the replay never wrote must be blank after the clear.
            std::string attendu = " ";
            if (it != ecrituresCellule.end()) {
                const jeton& t = j[it->second.back()];
                attendu = o.substr(t.debut, t.longueur);
            }
            if (attendu != e.cellules[static_cast<std::size_t>(c)]) {
                ++r.cellulesDiscordantes;
            }
        }
    }
    return r;
}

// Works from the cells alone, not from the bytes sent, so the result is what the picture itself
// needs. Without a full snapshot every figure stays at zero.
parcoursTexte parcourir(const ecranMesure& e) {
    parcoursTexte p;
    if (e.cellules.size() != cellulesEcran) {
        return p;
    }
    const auto cellule = [&](int x, int y) -> const std::string& {
        return e.cellules[static_cast<std::size_t>(y) * colonnes + static_cast<std::size_t>(x)];
    };
    // The full form "\e[row;colH": 4 fixed bytes plus the digits, so 6 for the top left corner.
    // Unlike coutMinimal, it never leaves a coordinate out.
    const auto deplacement = [](int x, int y) { return 4 + chiffres(y + 1) + chiffres(x + 1); };
    bool positionConnue = false;  // where the last run ended
    int finX = 0;
    int finY = 0;
    for (int y = 0; y < lignes; ++y) {
        // The run state starts again on each row, so no run crosses a line end and blanks at the
        // start of a row are not paid for.
        bool dansStrict = false;
        int blancs = 0;  // blanks since the last visible cell of the current run
        bool dansRun = false;
        for (int x = 0; x < colonnes; ++x) {
            const bool visible = cellule(x, y) != " ";
            if (visible) {
                ++p.cellulesVisibles;
                p.octetsVisibles += cellule(x, y).size();
                if (!dansStrict) {
                    ++p.runsStricts;
                    p.octetsDeplacementsStricts += deplacement(x, y);
                }
                // A single blank is cheaper to send than a new move, so it joins the run; two or
                // more cut it. The row "ab c  d" has three strict runs (ab, c, d) but two runs
                // ("ab c" and "d") with one inner blank. With no blank since the last visible
                // cell, neither branch applies.
                if (dansRun && blancs == 1) {
                    ++p.blancsInterieurs;
                } else if (!dansRun || blancs >= 2) {
                    ++p.runs;
                    p.octetsDeplacements += deplacement(x, y);
                    p.octetsDeplacementsCourts += coutMinimal(positionConnue, finX, finY, x, y);
                }
                dansRun = true;
                blancs = 0;
                positionConnue = true;
                // The cursor rests just after the last visible cell, or on the last column when
                // that cell fills it. The next run's shortest move is priced from here.
                finX = std::min(x + 1, colonnes - 1);
                finY = y;
            } else {
                ++blancs;
            }
            dansStrict = visible;
        }
    }
    return p;
}

// Each line holds the offset, the length in bytes, the part and the readable bytes, separated by
// tabs.
std::string detailler(const ecranMesure& e) {
    const std::string o = octetsEcran(e);
    const std::vector<jeton> j = decouperOctets(o);
    const std::vector<partImprime> parts = partsImprimes(j);
    std::string s;
    const auto nomImprime = [](partImprime p) {
        switch (p) {
            case partImprime::cadre: return "frame glyphs";
            case partImprime::blancCadre: return "frame interior blanks";
            case partImprime::blancEnSerie: return "run of blanks";
            // Sharing the name "text" keeps a sentence on one line of the listing, because tokens
            // are grouped by name: "Les Finances" is not cut at its blank.
            case partImprime::blancSimple:
            case partImprime::texte: return "text";
        }
        return "text";
    };
    const auto nomSorte = [](sorte t) {
        switch (t) {
            case sorte::deplacement: return "cursor move";
            case sorte::couleur: return "colour";
            case sorte::effacement: return "erase";
            case sorte::synchro: return "synchronized output";
            case sorte::visibilite: return "cursor visibility";
            case sorte::defilement: return "scroll";
            case sorte::autreSequence: return "other sequence";
            case sorte::finDeLigne: return "line end";
            case sorte::imprime: return "text";
        }
        return "other";
    };
    // Consecutive tokens of the same part go on one line.
    std::size_t k = 0;
    while (k < j.size()) {
        std::size_t fin = k + 1;
        const bool imprime = j[k].s == sorte::imprime;
        const auto partDe = [&](std::size_t m) {
            if (j[m].s != sorte::imprime) {
                return std::string(nomSorte(j[m].s));
            }
            return std::string(nomImprime(parts[m]));
        };
        const std::string part = partDe(k);
        // Printed cells and line ends are grouped; each escape sequence keeps a line of its own,
        // so its cost stays visible.
        if (imprime || j[k].s == sorte::finDeLigne) {
            while (fin < j.size() && j[fin].s == j[k].s && partDe(fin) == part) {
                ++fin;
            }
        }
        const std::size_t debut = j[k].debut;
        // Tokens follow one another without gaps, so the group runs from the start of its first
        // token to the end of its last.
        const std::size_t longueur = j[fin - 1].debut + j[fin - 1].longueur - debut;
        std::string extrait = lisible(std::string_view(o).substr(debut, longueur));
        // Lengths here are those of the readable form, in bytes, where an escape counts for two.
        // The number added is that of the grouped tokens, while the length column still gives the
        // real size.
        if (extrait.size() > 90) {
            extrait = extrait.substr(0, 60) + "...(" + std::to_string(fin - k) + " cells)";
        }
        s += std::to_string(debut);
        s += '\t';
        s += std::to_string(longueur);
        s += '\t';
        s += part;
        s += '\t';
        s += extrait;
        s += '\n';
        k = fin;
    }
    return s;
}
