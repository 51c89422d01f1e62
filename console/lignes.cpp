// The grid told as lines: phrases found in each row, and only the new ones told.
#include "console/lignes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "console/formesParlees.h"
#include "console/grille.h"
#include "console/utf8.h"

namespace {

// Three blanks or more part two phrases of a row (the panel's columns, the stocks).
constexpr std::int32_t blancsEntrePhrases = 3;

// A phrase of the screen, its text and the box of cells it stands in: one the screen's edge
// wrapped goes on at the start of the next row, and takes its rows whole.
struct phrase {
    std::int32_t haut = 0;
    std::int32_t bas = 0;
    std::int32_t gauche = 0;
    std::int32_t droite = 0;
    std::int32_t debut = 0;  // the column its first glyph is in
    std::string texte;
    bool operator==(const phrase& o) const {
        return haut == o.haut && debut == o.debut && texte == o.texte;
    }
};

// A frame's glyph: the box-drawing block, U+2500 to U+257F.
bool glypheDeCadre(std::string_view g) {
    const std::int32_t point = g.empty() ? -1 : lireCaractere(g).point;
    return point >= 0x2500 && point <= 0x257F;
}

// A character that makes a text worth telling: a letter or a digit, accented letters and the
// other alphabets included; not Latin-1's signs (× and ÷ among them) nor the punctuation and
// symbols from U+2000 to U+2FFF.
bool lettreOuChiffre(std::int32_t point) {
    if (point < 0x80) {
        return (point >= '0' && point <= '9') || (point >= 'a' && point <= 'z') ||
               (point >= 'A' && point <= 'Z');
    }
    return point >= 0xC0 && point != 0xD7 && point != 0xF7 && (point < 0x2000 || point > 0x2FFF);
}

bool aUneLettre(std::string_view texte) {
    while (!texte.empty()) {
        const caractereUtf8 c = lireCaractere(texte);
        if (lettreOuChiffre(c.point)) {
            return true;
        }
        texte.remove_prefix(std::max<std::size_t>(c.octets, 1));
    }
    return false;
}

// Every phrase of the screen, top to bottom, the cursor's row only up to `coupure` (at a read,
// nothing after the prompt is told). A phrase that reaches the last column (or the one before
// it, the last a blank) and goes on at the start of the next row is one phrase, as the game's
// text wrapped there.
std::vector<phrase> phrasesEcran(const grilleEcran& g, const coordonnees& coupure) {
    std::vector<phrase> phrases;
    phrase courante;
    bool blancAuBord = false;  // the phrase left open at the row's edge ended on a blank there
    const auto finir = [&phrases, &courante] {
        if (aUneLettre(courante.texte)) {
            phrases.push_back(std::move(courante));
        }
        courante = {};
    };
    for (std::int32_t y = 0; y < hauteurEcran; ++y) {
        const std::int32_t fin = y == coupure.y ? coupure.x : largeurEcran;
        std::int32_t blancs = 0;
        for (std::int32_t x = 0; x < fin; ++x) {
            const celluleEcran& cellule = g.cellules[indiceCellule(x, y)];
            if (glypheDeCadre(cellule.glyphe())) {
                finir();
                blancs = 0;
                continue;
            }
            if (estBlanche(cellule)) {
                ++blancs;
                continue;
            }
            const bool ouverte = !courante.texte.empty() && courante.bas < y;
            if (blancs >= blancsEntrePhrases || (ouverte && x > 0)) {
                finir();
            }
            if (courante.texte.empty()) {
                courante = {y, y, x, x, x, {}};
            } else if (ouverte) {
                courante.texte += blancAuBord ? " " : "";
                courante.bas = y;
                courante.gauche = 0;
                courante.droite = largeurEcran - 1;
            } else {
                courante.texte.append(static_cast<std::size_t>(blancs), ' ');
                courante.droite = courante.bas == courante.haut ? x : courante.droite;
            }
            courante.texte += cellule.glyphe();
            blancs = 0;
        }
        blancAuBord = blancs == 1;
        if (fin < largeurEcran || courante.bas < y || blancs > 1 || !aUneLettre(courante.texte)) {
            finir();
        }
    }
    finir();
    return phrases;
}

// Each phrase on its line, however long (a screen reader follows a line the console wraps),
// its figures in their spoken forms.
void dire(std::string& sortie, const std::vector<phrase>& phrases) {
    for (const phrase& p : phrases) {
        sortie += enMotsParles(p.texte);
        sortie += '\n';
    }
}

// Whether a message's own words ask for Enter ("Taper entrer pour continuer"): it is then the
// cue itself.
bool demandeEntree(std::string_view texte) {
    std::string minuscules(texte);
    for (char& c : minuscules) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return minuscules.find("entrer pour continuer") != std::string::npos ||
           minuscules.find("entrée pour continuer") != std::string::npos;
}

// The end of what a read tells: the row above a bare "> " (its label), or the message that
// waits for Enter, then the prompt with the cursor after it, or the cue.
struct finDeLecture {
    std::int32_t rangee = -1;  // the phrases ending on this row are the end's
    std::string invite;        // what stands before the cursor, as drawn ("> ", or a message)
    bool surSaLigne = false;   // a text before the cursor: told as its own line
    bool entree = false;       // a message's wait for Enter
};

finDeLecture finDe(const grilleEcran& jeu, typeLecture lecture) {
    finDeLecture f;
    for (std::int32_t x = 0; x < std::min(jeu.curseur.x, largeurEcran); ++x) {
        f.invite += jeu.cellules[indiceCellule(x, jeu.curseur.y)].glyphe();
    }
    f.entree = lecture == typeLecture::entree;
    f.surSaLigne = f.entree || aUneLettre(f.invite);
    f.rangee = f.surSaLigne ? jeu.curseur.y : jeu.curseur.y - 1;
    return f;
}

void direFin(std::string& sortie, const std::vector<phrase>& phrases, const finDeLecture& f) {
    dire(sortie, phrases);
    const bool messageQuiLeDit = !phrases.empty() && demandeEntree(phrases.back().texte);
    if (f.entree && !messageQuiLeDit) {
        sortie += indicationEntree;
    } else if (f.surSaLigne && !phrases.empty()) {
        // The cursor after the text's last phrase.
        sortie.pop_back();
    } else {
        sortie += f.invite;
    }
}

// The art's words, each a phrase where its art starts.
void ajouterDessins(std::vector<phrase>& phrases, const std::vector<motsDeDessin>& dessins) {
    for (const motsDeDessin& d : dessins) {
        const auto n = static_cast<std::int32_t>(nombreCaracteres(d.mots));
        const std::int32_t droite = std::clamp(d.debut.x + n - 1, d.debut.x, largeurEcran - 1);
        phrases.push_back({d.debut.y, d.debut.y, d.debut.x, droite, d.debut.x, d.mots});
    }
}

using indices = std::vector<std::size_t>;

// `bloc` cut at each band of blank rows (or, given the columns, of blank columns) that crosses
// it whole; each part in the order its phrases start.
std::vector<indices> couper(const std::vector<phrase>& b, indices bloc, std::int32_t phrase::*debut,
                            std::int32_t phrase::*fin) {
    std::sort(bloc.begin(), bloc.end(), [&b, debut](std::size_t i, std::size_t j) {
        return std::tie(b[i].*debut, b[i].haut, b[i].debut) <
               std::tie(b[j].*debut, b[j].haut, b[j].debut);
    });
    std::vector<indices> parts;
    std::int32_t limite = 0;  // the last row, or column, that the part under way takes
    for (const std::size_t i : bloc) {
        if (parts.empty() || b[i].*debut > limite + 1) {
            parts.emplace_back();
            limite = b[i].*fin;
        }
        parts.back().push_back(i);
        limite = std::max(limite, b[i].*fin);
    }
    return parts;
}

// The order a listener hears the phrases in: top to bottom, cut at each blank row; a band
// that a column of blank cells crosses from top to bottom is told one side after the other,
// each whole, the side that starts higher first (then the one further left), and each side
// is cut again the same way; what cannot be cut is told row by row, each row in the order its
// phrases start.
void lireBloc(const std::vector<phrase>& b, indices bloc, std::vector<phrase>& ordre) {
    std::vector<indices> parts = couper(b, std::move(bloc), &phrase::haut, &phrase::bas);
    if (parts.size() == 1) {
        const indices parRangee = parts.front();
        parts = couper(b, parRangee, &phrase::gauche, &phrase::droite);
        if (parts.size() == 1) {
            for (const std::size_t i : parRangee) {
                ordre.push_back(b[i]);
            }
            return;
        }
        // A heading above a column leads it.
        const auto haut = [&b](const indices& part) {
            std::int32_t h = hauteurEcran;
            for (const std::size_t i : part) {
                h = std::min(h, b[i].haut);
            }
            return h;
        };
        std::stable_sort(parts.begin(), parts.end(),
                         [&haut](const indices& p, const indices& q) { return haut(p) < haut(q); });
    }
    for (indices& part : parts) {
        lireBloc(b, std::move(part), ordre);
    }
}

// A lower-case letter, accented ones included, at the start of `texte` (not empty).
bool commenceEnMinuscule(std::string_view texte) {
    const std::int32_t point = lireCaractere(texte).point;
    return (point >= 'a' && point <= 'z') || (point >= 0xDF && point <= 0xFF && point != 0xF7);
}

// Whether `b`, told just after `a`, goes on with its sentence: on the next row, under it, `a`
// without a sentence's end and `b` in lower case (or, after a ";" or a ",", a list of figures
// that goes on).
bool continueLaPhrase(const phrase& a, const phrase& b) {
    if (b.haut != a.bas + 1 || b.gauche > a.droite || a.gauche > b.droite || a.texte.empty() ||
        b.texte.empty()) {
        return false;
    }
    const char fin = a.texte.back();
    if (fin == '.' || fin == '!' || fin == '?' || fin == ':') {
        return false;
    }
    const bool chiffre = b.texte.front() >= '0' && b.texte.front() <= '9';
    return commenceEnMinuscule(b.texte) || ((fin == ';' || fin == ',') && chiffre);
}

// The rows of one sentence joined into one phrase, as the edge's wrap already is.
std::vector<phrase> joindrePhrases(std::vector<phrase> ordre) {
    std::vector<phrase> jointes;
    for (phrase& p : ordre) {
        if (!jointes.empty() && continueLaPhrase(jointes.back(), p)) {
            phrase& a = jointes.back();
            a.texte += ' ';
            a.texte += p.texte;
            a.bas = p.bas;
            a.gauche = std::min(a.gauche, p.gauche);
            a.droite = std::max(a.droite, p.droite);
            continue;
        }
        jointes.push_back(std::move(p));
    }
    return jointes;
}

// The phrases of a screen and its art, in the order they are told; at a read, the end's apart
// (`fin`), in their rows' order.
struct phrasesDeLEcran {
    std::vector<phrase> corps;
    std::vector<phrase> fin;
};

phrasesDeLEcran phrasesALire(const grilleEcran& g, const std::vector<motsDeDessin>& dessins,
                             const finDeLecture* f) {
    const coordonnees coupure{std::min(g.curseur.x, largeurEcran), f != nullptr ? g.curseur.y : -1};
    std::vector<phrase> toutes = phrasesEcran(g, coupure);
    ajouterDessins(toutes, dessins);
    phrasesDeLEcran p;
    std::vector<phrase> corps;
    for (phrase& une : toutes) {
        (f != nullptr && une.bas == f->rangee ? p.fin : corps).push_back(std::move(une));
    }
    indices tous(corps.size());
    std::iota(tous.begin(), tous.end(), std::size_t{0});
    std::vector<phrase> dansLOrdre;
    lireBloc(corps, std::move(tous), dansLOrdre);
    p.corps = joindrePhrases(std::move(dansLOrdre));
    return p;
}

// Every phrase of a screen as told, the prompt's rows with the rest.
std::vector<phrase> phrasesDites(const grilleEcran& g, const std::vector<motsDeDessin>& dessins) {
    return phrasesALire(g, dessins, nullptr).corps;
}

// A choice of a screen: a phrase that starts with its number, then " - ".
bool estUnChoix(std::string_view texte) {
    std::size_t i = 0;
    while (i < texte.size() && texte[i] >= '0' && texte[i] <= '9') {
        ++i;
    }
    return i > 0 && texte.substr(i).starts_with(" - ");
}

// What knows a screen again from one telling to the next, whatever its figures: the row and
// the number of each of its choices. A screen without choices has none.
std::string cleDe(const std::vector<phrase>& corps) {
    std::string cle;
    for (const phrase& p : corps) {
        if (estUnChoix(p.texte)) {
            cle += std::to_string(p.haut) + ':' + p.texte.substr(0, p.texte.find(' ')) + ' ';
        }
    }
    return cle;
}

// The key of a page of help, which no screen's choices give.
constexpr std::string_view cleDePage = "?";

// How many earlier screens the telling keeps, the oldest forgotten first.
constexpr std::size_t ecransRetenus = 16;

// A phrase's words without its figures, its blanks run together: two phrases with the same
// ones on a screen say the same of different things (the player's troops, the enemy's).
std::string libelle(std::string_view texte) {
    std::string mots;
    for (const char c : texte) {
        if ((c >= '0' && c <= '9') || (c == ' ' && !mots.empty() && mots.back() == ' ')) {
            continue;
        }
        mots += c;
    }
    return mots;
}

// The phrases of `corps` marked new, each one whose words another phrase of the screen shares
// after the heading it stands under (the last phrase told before it that ends with ":"), once.
std::vector<phrase> avecLeursTitres(const std::vector<phrase>& corps,
                                    const std::vector<bool>& nouvelle) {
    std::vector<std::string> libelles;
    libelles.reserve(corps.size());
    for (const phrase& p : corps) {
        libelles.push_back(libelle(p.texte));
    }
    std::vector<phrase> dites;
    std::size_t titre = corps.size();
    bool titreDit = false;
    for (std::size_t i = 0; i < corps.size(); ++i) {
        if (corps[i].texte.ends_with(':')) {
            titre = i;
            titreDit = nouvelle[i];
        }
        if (!nouvelle[i]) {
            continue;
        }
        const bool ambigue = std::count(libelles.begin(), libelles.end(), libelles[i]) > 1;
        if (ambigue && titre < i && !titreDit) {
            dites.push_back(corps[titre]);
            titreDit = true;
        }
        dites.push_back(corps[i]);
    }
    return dites;
}

}  // namespace

std::string coderLignes(const grilleEcran& jeu, recitLignes& r, bool lecture) {
    const finDeLecture f = finDe(jeu, r.lecture);
    const phrasesDeLEcran maintenant = phrasesALire(jeu, r.dessins, lecture ? &f : nullptr);
    if (lecture && !r.dessins.empty()) {
        r.ecrans.clear();
    }
    const std::string cle = !lecture     ? std::string()
                            : r.pageAide ? std::string(cleDePage)
                                         : cleDe(maintenant.corps);
    // Only screens with choices are kept: one without a key, or a page of help, is never found.
    const auto meme = std::find_if(r.ecrans.begin(), r.ecrans.end(),
                                   [&cle](const ecranDit& e) { return e.cle == cle; });
    const bool connu = meme != r.ecrans.end();
    const std::vector<phrase> avant = phrasesDites(r.dit, r.dessinsDits);
    const std::vector<phrase> avantLuiMeme =
        connu ? phrasesDites(meme->grille, meme->dessins) : std::vector<phrase>{};
    std::vector<bool> nouvelle;
    bool rienDeNouveau = true;
    std::size_t connues = 0;
    for (const phrase& p : maintenant.corps) {
        const bool dite =
            std::find(avant.begin(), avant.end(), p) != avant.end() ||
            std::find(avantLuiMeme.begin(), avantLuiMeme.end(), p) != avantLuiMeme.end();
        nouvelle.push_back(!dite);
        rienDeNouveau = rienDeNouveau && dite;
        connues += std::any_of(avant.begin(), avant.end(),
                               [&p](const phrase& a) { return a.texte == p.texte; });
    }
    // At a read, a page of help is told whole, and so is another screen (one not told before
    // with its choices, fewer than half of its phrases on the one told last, wherever they
    // stood), and the screen told last drawn again at a choice, unless a message's Enter
    // brought it back.
    const bool autreEcran =
        lecture && (r.pageAide || (!connu && 2 * connues < maintenant.corps.size()));
    const bool redire =
        lecture && rienDeNouveau && !f.surSaLigne && !r.apresMessage && cle == r.cleDite;
    std::string sortie;
    dire(sortie,
         autreEcran || redire ? maintenant.corps : avecLeursTitres(maintenant.corps, nouvelle));
    if (lecture) {
        direFin(sortie, maintenant.fin, f);
        r.cleDite = cle;
        if (!cle.empty() && !r.pageAide) {
            if (meme != r.ecrans.end()) {
                r.ecrans.erase(meme);
            }
            if (r.ecrans.size() == ecransRetenus) {
                r.ecrans.erase(r.ecrans.begin());
            }
            r.ecrans.push_back({cle, jeu, r.dessins});
        }
    }
    r.dit = jeu;
    r.dessinsDits = r.dessins;
    return sortie;
}

std::string coderLectureEntiere(const grilleEcran& jeu, const recitLignes& r) {
    recitLignes rienDit;
    rienDit.dessins = r.dessins;
    rienDit.lecture = r.lecture;
    return coderLignes(jeu, rienDit, true);
}

std::string coderInvite(const recitLignes& r) {
    const finDeLecture f = finDe(r.dit, r.lecture);
    std::string sortie;
    direFin(sortie, phrasesALire(r.dit, r.dessinsDits, &f).fin, f);
    return sortie;
}

std::size_t placeDeLEcho(const recitLignes& r) {
    if (r.lecture == typeLecture::entree) {
        return 0;
    }
    const finDeLecture f = finDe(r.dit, r.lecture);
    const std::size_t invite = nombreCaracteres(f.surSaLigne ? enMotsParles(f.invite) : f.invite);
    const auto largeur = static_cast<std::size_t>(largeurEcran - 1);
    return invite < largeur ? largeur - invite : 0;
}

std::string annonceDeLAide() {
    return enMotsParles(
               "Aide : « ? » au début d'une ligne, sur chaque écran qui attend un choix.") +
           "\n";
}

void retenirLecture(recitLignes& r, const grilleEcran& jeu) {
    r.dit = jeu;
    r.dessinsDits = r.dessins;
    r.apresMessage = r.lecture == typeLecture::entree;
}

std::string coderEchoEnLignes(std::string_view montre, std::string_view ligne) {
    auto commun = static_cast<std::size_t>(
        std::mismatch(montre.begin(), montre.end(), ligne.begin(), ligne.end()).first -
        montre.begin());
    // Back to the start of the character where they part.
    while (commun > 0 && commun < montre.size() &&
           octetDeSuite(static_cast<unsigned char>(montre[commun]))) {
        --commun;
    }
    std::string octets;
    for (std::size_t k = nombreCaracteres(montre.substr(commun)); k > 0; --k) {
        octets += "\b \b";
    }
    octets += ligne.substr(commun);
    return octets;
}
