/*
 * Plays a console game one screen at a time against a simulated platform and checks its state
 * after each screen. The constructor installs callbacks that take lines from a source, pass the
 * output to a virtual screen if there is one, and stop the game by throwing. jouerEcran copies the
 * state, runs the screen and hands the copy to verifier, which compares before and after, then
 * calls the checks of the turn, the order and the standing rules. Faults become texts in
 * violations and play goes on. The read callback and the checks share choix, lecturesEcran and
 * vues_, reset before each screen.
 */
#include "jeuAleatoireBanc.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

#include "console/GestionEcran.h"
#include "console/ouverture.h"
#include "console/plateforme.h"
#include "game/sauvegarde.h"
#include "jeuAleatoireChamps.h"
#include "session.h"

namespace jeuAleatoire {

namespace {

// How the bench's platform ends the program: at the end of the lines, the game's
// "the input is closed" ends the screen that was reading.
struct FinDesLignes {
    std::string message;
};

}  // namespace

// A line as the game reads it: without its terminator, the first 4096 bytes of a longer one,
// and without the CR of a CR LF.
std::string vueParLeJeu(std::string_view brut) {
    // Recorded before the LF is removed, because only a line that had one may lose its CR below.
    const bool finie = !brut.empty() && brut.back() == '\n';
    if (finie) {
        brut.remove_suffix(1);
    }
    // The cut comes before the CR test: 4097 bytes ending in a CR give the first 4096, while
    // exactly 4096 bytes ending in CR LF's CR give 4095.
    if (brut.size() > 4096) {
        return std::string(brut.substr(0, 4096));
    }
    // A CR goes with the LF after it: the last line of the input keeps its own.
    if (finie && !brut.empty() && brut.back() == '\r') {
        brut.remove_suffix(1);
    }
    return std::string(brut);
}

// A line for a report: control bytes escaped, long lines cut.
std::string lisible(std::string_view ligne) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string r;
    // The limit counts bytes of the input, not of the result: sixty ESC bytes give 240 characters.
    for (std::size_t i = 0; i < ligne.size() && i < 60; ++i) {
        // Unsigned, so that bytes from 0x80 up do not compare as negative and below 0x20: accented
        // letters are copied as they are.
        const auto c = static_cast<unsigned char>(ligne[i]);
        if (c == '\\') {
            r += "\\\\";
        } else if (c < 0x20 || c == 0x7f) {
            r += "\\x";
            // The high four bits, then the low four, index hex: ESC is 0x1b and gives 1, then b.
            r += hex[c >> 4];
            r += hex[c & 15];
        } else {
            r += static_cast<char>(c);
        }
    }
    if (ligne.size() > 60) {
        r += "... (" + std::to_string(ligne.size()) + " octets)";
    }
    return r;
}

// The callbacks capture this, so the bench must not move while they are installed, and the
// destructor has to replace them.
Banc::Banc(Source source, Graine graine, terminal t)
    : source_(std::move(source)), graine_(std::move(graine)) {
    if (t == terminal::avec) {
        ecran = std::make_unique<EcranVirtuel>();
    }
    plateformeConsole p = plateformeMuette();
    // The lines come as from a pipe: the game's screens are what the bench checks, the
    // console's editor has tests of its own.
    p.lire = [this](std::string& octets) {
        if (fini_) {
            return ::lecture::fin;
        }
        // No line and an empty string both mean the end of the input, so a blank typed line must
        // come with its LF. Once fini_ is set the source is not called again.
        std::optional<std::string> ligne = source_(*this);
        if (!ligne || ligne->empty()) {
            fini_ = true;
            return ::lecture::fin;
        }
        // The checks run before the bytes are handed over, while the screen still shows what a
        // player would see when typing.
        lecture(*ligne);
        octets += *ligne;
        return ::lecture::octets;
    };
    p.envoyer = [this](const envoiConsole& envoi) {
        const std::string_view octets = envoi.octets;
        if (octets.empty()) {
            return true;
        }
        // Counted before the test for a screen, so the totals also cover runs without a terminal.
        bilan.octets += octets.size();
        ++bilan.ecritures;
        if (!ecran) {
            return true;
        }
        ecran->ecrire(octets);
        // These two marks open and close a synchronized frame. When a write holds both, the later
        // one decides: open then close leaves synchro_ false. When it holds neither, the earlier
        // value stands, as a frame may span several writes.
        const std::size_t ouvre = octets.rfind("\x1b[?2026h");
        const std::size_t ferme = octets.rfind("\x1b[?2026l");
        if (ouvre != std::string_view::npos || ferme != std::string_view::npos) {
            synchro_ = ouvre != std::string_view::npos &&
                       (ferme == std::string_view::npos || ouvre > ferme);
        }
        return true;
    };
    // graine_ receives the rank of the reseed, counted from 0 over the life of the bench, so seeds
    // that depend on the rank alone make a run repeatable.
    p.graine = [this] { return graine_(reseeds_++); };
    // The exception crosses the game's own code up to the catch in jouerEcran.
    p.terminer = [](std::string_view message) { throw FinDesLignes{std::string(message)}; };
    p.taille = [] { return tailleConsole{EcranVirtuel::colonnes, EcranVirtuel::lignes}; };
    // Without a terminal to show them, the console is told it writes to a pipe: the screens
    // run the same code and the console sends their texts alone, which is what makes the
    // fuzzer fast. The terminal's own path is the random play's.
    p.sortie = t == terminal::avec ? sortieConsole::sequences : sortieConsole::texte;
    installerPlateforme(std::move(p));
    couleurTexte(White);
    etat.menu = tables.menuList[menuInitial];
    etat.jouer = true;
}

Banc::~Banc() {
    // Nothing reaches a bench that is gone.
    installerPlateforme(plateformeMuette());
}

// Returns false when the program was ended inside the screen: the screen stays counted in
// bilan.ecrans, but its state may be half changed and is not checked. True means only that the
// screen ran to its end, not that the checks passed.
bool Banc::jouerEcran() {
    const etatPartie avant = etat;
    // ecranEnCours indexes menuList, so it needs a valid value even for an unknown name; verifier
    // reports such a name after the screen that leaves it.
    ecranEnCours = indiceDe(etat.menu).value_or(menuInitial);
    lecturesEcran = 0;
    choix.clear();
    vues_.clear();
    ++bilan.ecrans;
    try {
        executerEcran(etat, tables);
    } catch (const FinDesLignes&) {
        return false;
    }
    verifier(avant);
    return true;
}

// The position in menuList is cast to indiceMenu, so the table and the enumeration must keep the
// same order.
std::optional<indiceMenu> Banc::indiceDe(const std::string& menu) const {
    for (std::size_t i = 0; i < 8; ++i) {
        if (menu == tables.menuList[i]) {
            return static_cast<indiceMenu>(i);
        }
    }
    return std::nullopt;
}

// Reads ecranEnCours, choix and lecturesEcran as they stand, so a fault found during a read
// carries the rank of that read, counted from 1.
void Banc::ecart(const std::string& texte) {
    violations.push_back("écran « " + tables.menuList[ecranEnCours] + " », choix « " +
                         lisible(choix) + " », lecture " + std::to_string(lecturesEcran) + " : " +
                         texte);
}

// Called by the read callback before the game gets the line. The first read of a screen is the
// choice and is checked against the prompt; each later one is taken as a wait for Enter and must
// have a known answer on the screen.
void Banc::lecture(const std::string& brut) {
    const int numero = lecturesEcran++;
    ++bilan.lignes;
    dernieres.push_back({tables.menuList[ecranEnCours], brut});
    // Keeps the 40 latest lines, as raw bytes, each with the screen that read it: the 41st pushes
    // out the first.
    if (dernieres.size() > 40) {
        dernieres.pop_front();
    }
    // A terminal may hold back what is drawn inside an open frame, so the player would be asked
    // for a line without seeing the question.
    if (synchro_) {
        ecart("une trame d'affichage synchronisé reste ouverte pendant la lecture");
    }
    if (numero == 0) {
        // Kept in the form the game sees, so "1" with a CR LF is compared as "1". Later lines of
        // the screen leave it unchanged.
        choix = vueParLeJeu(brut);
    }
    if (!ecran) {
        return;
    }
    if (!ecran->curseurVisible()) {
        ecart("le curseur est caché pendant la lecture");
    }
    if (numero == 0) {
        // The title has its label on row 28 and the mark on row 29; the other screens have them
        // one row lower. The cursor must stand in column 2, just after the two characters of the
        // mark.
        const int invite = ecranEnCours == menuInitial ? 28 : 29;
        const bool libelle =
            montre(0, invite, ecranEnCours == menuRecherches ? "Choix : " : "Choix :");
        if (!libelle || !montre(0, invite + 1, "> ") || ecran->curseurX() != 2 ||
            ecran->curseurY() != invite + 1) {
            ecart("l'invite n'est pas « Choix : » en (0, " + std::to_string(invite) +
                  ") et « > » en (0, " + std::to_string(invite + 1) +
                  ") avec le curseur derrière (curseur en (" + std::to_string(ecran->curseurX()) +
                  ", " + std::to_string(ecran->curseurY()) + "))");
        }
    } else {
        bool une = false;
        for (std::size_t i = 0; i < reponses.size(); ++i) {
            const reponse& r = reponses[i];
            // An answer counts if it belongs to this screen, may follow this choice and has its
            // text at its place. The size test keeps out longer lines, whose first byte alone
            // could match an option.
            if (r.ecran == ecranEnCours && choix.size() == 1 &&
                r.options.find(choix[0]) != std::string_view::npos && montre(r.x, r.y, r.texte)) {
                ++bilan.reponsesVues[i];
                // Answers are added as they appear from one read to the next; verifier relies on
                // this order for the defeats.
                vues_.push_back(i);
                une = true;
            }
        }
        if (!une) {
            ecart(
                "une attente de la touche Entrée sans réponse connue à sa place ; lignes 24 à "
                "29 :\n" +
                ecran->ligne(24) + "\n" + ecran->ligne(25) + "\n" + ecran->ligne(26) + "\n" +
                ecran->ligne(27) + "\n" + ecran->ligne(28) + "\n" + ecran->ligne(29));
        }
    }
}

// Compares texte with the cells from (x, y) on, one cell for each character, so a letter of two
// bytes takes one column. Past the last column it goes on at column 0 of the next row; past the
// last row the result is false. An empty texte gives true. The virtual screen must exist.
bool Banc::montre(int x, int y, std::string_view texte) const {
    for (std::size_t i = 0; i < texte.size(); ++x) {
        if (x >= EcranVirtuel::colonnes) {
            x = 0;
            ++y;
        }
        if (y >= EcranVirtuel::lignes) {
            return false;
        }
        const std::size_t n = longueurCaractere(static_cast<unsigned char>(texte[i]));
        if (ecran->caractere(x, y) != texte.substr(i, n)) {
            return false;
        }
        i += n;
    }
    return true;
}

// Without a virtual screen vues_ stays empty, so callers test ecran before they rely on the
// result.
bool Banc::vue(std::size_t reponse) const {
    return std::find(vues_.begin(), vues_.end(), reponse) != vues_.end();
}

// Both values have 64 bits, so callers can widen a 32-bit field before adding to it and get an
// expected value that does not overflow.
void Banc::egal(std::int64_t obtenu, std::int64_t voulu, std::string_view quoi) {
    if (obtenu != voulu) {
        ecart(std::string(quoi) + " vaut " + std::to_string(obtenu) + " au lieu de " +
              std::to_string(voulu));
    }
}

// Takes the state from before the screen; etat holds the one after. If the next screen is unknown
// or no line was read, it stops after the first two checks, as the later ones need both.
void Banc::verifier(const etatPartie& avant) {
    const etatPartie& e = etat;
    const std::optional<indiceMenu> apres = indiceDe(e.menu);
    attendu(apres.has_value(),
            [&] { return "menu « " + lisible(e.menu) + " » n'est aucun des huit écrans"; });
    attendu(lecturesEcran > 0, [&] { return "l'écran n'a lu aucune ligne"; });
    if (!apres || lecturesEcran == 0) {
        return;
    }
    const std::string& c = choix;
    // Says only that the choice is one character long; each use also tests the range of c[0].
    const bool chiffre = c.size() == 1;
    const bool finDeTour = ecranEnCours == menuPrincipal && c == "9";

    // What the screen may change.
    for (const champEntier& f : champsEntiers) {
        // f.champ is a pointer to member, so the same entry reads the field in both states.
        if (avant.*(f.champ) != e.*(f.champ) && !peutChanger(ecranEnCours, c, f.nom)) {
            ecart(std::string(f.nom) + " a changé (" + std::to_string(avant.*(f.champ)) + " -> " +
                  std::to_string(e.*(f.champ)) + ")");
        }
    }
    for (const champTexte& f : champsTextes) {
        if (avant.*(f.champ) != e.*(f.champ) && !peutChanger(ecranEnCours, c, f.nom)) {
            ecart(std::string(f.nom) + " a changé (« " + lisible(avant.*(f.champ)) + " » -> « " +
                  lisible(e.*(f.champ)) + " »)");
        }
    }
    // Only the end of a turn or a new game from the title may change this flag.
    attendu(avant.condFermeNiv3 == e.condFermeNiv3 || finDeTour ||
                (ecranEnCours == menuInitial && c == "1"),
            [&] { return "condFermeNiv3 a changé"; });
    // Leaving from the title with "2" is the one case where jouer must be false; after any other
    // screen it must be true.
    attendu(e.jouer == !(ecranEnCours == menuInitial && c == "2"),
            [&] { return "jouer vaut " + std::string(e.jouer ? "vrai" : "faux"); });

    // The next screen, and the lines read.
    indiceMenu suivant = ecranEnCours;
    // These defaults describe a choice the screen does not know: one line read, and the same
    // screen again. The cases below state only what differs; an answer that waits for Enter makes
    // two lines.
    int lectures = 1;
    // Taken from the state before the screen. Options 4 and 5 read two lines in either case, but
    // lead to the battle only with at least one unit.
    const bool troupes = avant.nbSoldats != 0 || avant.nbCanons != 0 || avant.nbCavalerie != 0;
    switch (ecranEnCours) {
        case menuInitial:
            if (c == "1") suivant = menuSelection;
            break;
        case menuSelection:
            if (chiffre && c[0] >= '1' && c[0] <= '5') {
                suivant = menuPrincipal;
                lectures = 2;
            }
            break;
        case menuPrincipal:
            if (c == "1") suivant = menuGestionCapitale;
            if (c == "2") suivant = menuGestionMilitaire;
            // With a library the research screen opens after one line; without one, the main
            // screen answers, waits for Enter and stays.
            if (c == "3" && avant.bibliotheque > 0) suivant = menuRecherches;
            if (c == "3" && avant.bibliotheque <= 0) lectures = 2;
            if (c == "4") suivant = menuFinances;
            if (c == "0") suivant = menuInitial;
            break;
        case menuGestionCapitale:
            if (c == "0") suivant = menuPrincipal;
            if (chiffre && c[0] >= '1' && c[0] <= '8') lectures = 2;
            break;
        case menuGestionMilitaire:
            if (c == "0") suivant = menuPrincipal;
            if (chiffre && c[0] >= '1' && c[0] <= '5') lectures = 2;
            if ((c == "4" || c == "5") && troupes) suivant = menuCombat;
            break;
        case menuCombat:
            if (c == "1" || c == "2") {
                suivant = menuGestionMilitaire;
                lectures = 2;
            }
            break;
        case menuRecherches:
            if (c == "0") suivant = menuPrincipal;
            if (chiffre && c[0] >= '1' && c[0] <= '3') lectures = 2;
            break;
        case menuFinances:
            if (c == "0") suivant = menuPrincipal;
            if (chiffre && c[0] >= '1' && c[0] <= '7') lectures = 2;
            break;
    }
    if (finDeTour) {
        // The defeats of the turn, in their order, each shown and waited for.
        std::vector<std::size_t> causes;
        if (e.orDispo < 0) causes.push_back(reponseDette);
        if (e.workPT <= 0) causes.push_back(reponseTravailleurs);
        if (e.bonheur < 0) causes.push_back(reponseDepression);
        // Each defeat adds a wait for Enter to the line that ended the turn. With orDispo at -5,
        // workPT at 0 and bonheur at 10 there are two causes, so three lines are read and the
        // title follows.
        lectures = 1 + static_cast<int>(causes.size());
        suivant = causes.empty() ? menuPrincipal : menuInitial;
        // Comparing the whole lists checks at once that each cause was shown, that nothing else
        // was, and that the order is right.
        attendu(!ecran || vues_ == causes, [&] {
            return "les écrans de défaite ne montrent pas les causes du tour dans leur ordre";
        });
        if (!causes.empty()) {
            ++bilan.defaites;
            for (const std::size_t r : causes) {
                // The subtraction gives the right counter only while the three defeat answers
                // follow one another, with reponseDette first.
                ++bilan.causes[r - reponseDette];
            }
        }
    }
    attendu(*apres == suivant, [&] {
        return "l'écran suivant est « " + e.menu + " » au lieu de « " + tables.menuList[suivant] +
               " »";
    });
    egal(lecturesEcran, lectures, "le nombre de lignes lues");

    // Set before the test of partieEnCours below, so a new game is checked from the screen that
    // starts it.
    if (ecranEnCours == menuInitial && c == "1") {
        partieEnCours = true;
        toursDansLaPartie = 0;
        ++bilan.parties;
    }
    if (ecranEnCours == menuInitial && c == "2") ++bilan.sorties;
    if (ecranEnCours == menuPrincipal && c == "0") ++bilan.abandons;
    // Until a first game begins, the rules are not checked. This method does not set the flag
    // back, so the title reached after a game is checked too.
    if (!partieEnCours) {
        return;
    }
    if (finDeTour) {
        // Must come before verifierRegles, which checks foodMax only once this count is above 0.
        ++toursDansLaPartie;
        ++bilan.finsDeTour;
        verifierFinDeTour(avant);
    }
    verifierOrdre(avant);
    verifierRegles();
    if (e.menu != tables.menuList[menuInitial] && e.menu != tables.menuList[menuSelection]) {
        // What the game saves here, the reader takes back.
        etatPartie lu;
        // The state is written as text and read back; the check bears on the refusal alone, and lu
        // only receives the result.
        const lectureSauvegarde r = lireTexteSauvegarde(texteSauvegarde(e), lu);
        attendu(r.refus == refusSauvegarde::aucun,
                [&] { return "la sauvegarde de cet état est refusée, champ " + r.champ; });
    }

    bilan.tourMax = std::max(bilan.tourMax, e.tour);
    bilan.nivMax = std::max(bilan.nivMax, e.niv);
    bilan.popMax = std::max(bilan.popMax, e.pop);
    bilan.nivConstructionsMax = std::max(bilan.nivConstructionsMax, e.nivConstructions);
    for (std::size_t i = 0; i < recherches.size(); ++i) {
        bilan.rechercheMax[i] = std::max(bilan.rechercheMax[i], e.*(recherches[i].first));
    }
}

// Rules that hold after any screen once a game has begun, whatever was chosen. They need only the
// current state: derived fields are computed again from their sources and compared, and the others
// must stay in their ranges.
void Banc::verifierRegles() {
    const etatPartie& e = etat;
    std::int64_t somme = 0;
    for (const auto& ligne : niveaux) {
        // Named variables rather than a structured binding, which a lambda cannot capture before
        // C++20.
        std::int32_t etatPartie::*const niveau = ligne.first;
        const std::string_view nom = ligne.second;
        attendu(e.*niveau >= 0 && e.*niveau <= 3, [&] {
            return "le niveau de " + std::string(nom) + " vaut " + std::to_string(e.*niveau);
        });
        // With levels of at most 3, eight buildings sum to at most 24, the upper bound of the
        // index into workMaxList below.
        somme += e.*niveau;
    }
    attendu(e.etable <= e.ferme, [&] {
        return "l'étable (" + std::to_string(e.etable) + ") dépasse la ferme (" +
               std::to_string(e.ferme) + ")";
    });
    egal(e.nivConstructions, somme, "nivConstructions");
    attendu(e.nivConstructions <= e.niv, [&] {
        return "nivConstructions (" + std::to_string(e.nivConstructions) + ") dépasse niv (" +
               std::to_string(e.niv) + ")";
    });
    // Together with the check above, this keeps niv within two of the levels built: with 4 built,
    // niv is 4, 5 or 6.
    attendu(e.niv <= e.nivConstructions + 2,
            [&] { return "niv (" + std::to_string(e.niv) + ") a grandi sans bâtiment"; });
    // The clamp keeps the index in 0..24 even when nivConstructions is wrong, so a bad state ends
    // in a report and not in a read outside the table.
    egal(e.workMax,
         tables.workMaxList[static_cast<std::size_t>(std::clamp(e.nivConstructions, 0, 24))],
         "workMax");
    egal(e.taxePT, 10 * std::int64_t{e.nivConstructions}, "taxePT");
    // For example, pop 6, ferme 2 and etable 1 give 6 + 1 + 2 + 1 = 10.
    egal(e.foodPT, std::int64_t{e.pop} + 1 + e.ferme + e.etable, "foodPT");
    for (const auto& ligne : recherches) {
        std::int32_t etatPartie::*const niveau = ligne.first;
        const std::string_view nom = ligne.second;
        attendu(e.*niveau >= 0 && e.*niveau <= 5, [&] {
            return "la recherche " + std::string(nom) + " est au niveau " +
                   std::to_string(e.*niveau);
        });
    }
    egal(e.bonheurSupp, e.bonheurBonus, "bonheurSupp");
    // The flag must be true exactly when ressourcesBonus is 5, so neither may change without the
    // other when that value is reached or left.
    attendu(e.condFermeNiv3 == (e.ressourcesBonus == 5),
            [&] { return "condFermeNiv3 ne suit pas ressourcesBonus"; });
    // Each point of solde takes a tenth off the three base prices: at 2 they are 8, 40 and 80.
    egal(e.prixSoldat, 10 - std::int64_t{e.solde}, "prixSoldat");
    egal(e.prixCanon, 50 - 5 * std::int64_t{e.solde}, "prixCanon");
    egal(e.prixCavalerie, 100 - 10 * std::int64_t{e.solde}, "prixCavalerie");

    const bool construit = e.qConstruction == enConstruction;
    attendu(construit || e.qConstruction == libre,
            [&] { return "qConstruction vaut « " + lisible(e.qConstruction) + " »"; });
    // The name is held to the table only while the slot is taken, because verifierFinDeTour then
    // uses it to tell which building may rise.
    attendu(!construit || std::any_of(niveaux.begin(), niveaux.end(),
                                      [&](const auto& n) { return n.second == e.bConstruction; }),
            [&] {
                return "bConstruction vaut « " + lisible(e.bConstruction) +
                       " » pendant une construction";
            });
    // The upper bound is strict: with workMax at 20, 19 passes and 20 does not.
    attendu(e.work >= 0 && e.work < e.workMax, [&] {
        return "work (" + std::to_string(e.work) + ") hors de 0.." + std::to_string(e.workMax - 1);
    });
    attendu(construit || e.work == 0, [&] { return "du travail reste sans construction"; });
    const bool cherche = e.qRecherche != sansRecherche;
    attendu(!cherche || std::any_of(recherches.begin(), recherches.end(),
                                    [&](const auto& r) { return r.second == e.qRecherche; }),
            [&] { return "qRecherche vaut « " + lisible(e.qRecherche) + " »"; });
    // A research starts at ten turns for each level aimed at, as verifierOrdre checks, so going
    // from level 4 to 5 gives the upper bound of 50. At 0 the slot must already be free.
    attendu(!cherche || (e.tourAvantFinRecherche >= 1 && e.tourAvantFinRecherche <= 50), [&] {
        return "la recherche finit dans " + std::to_string(e.tourAvantFinRecherche) + " tours";
    });

    attendu(e.taxeHab >= 1 && e.taxeHab <= 7,
            [&] { return "taxeHab vaut " + std::to_string(e.taxeHab); });
    // A tax of 1 gives 3, 4 gives 0 and 7 gives -3.
    egal(e.bonheurTaxe, 4 - std::int64_t{e.taxeHab}, "bonheurTaxe");
    attendu(e.bonheur <= 100, [&] { return "bonheur vaut " + std::to_string(e.bonheur); });
    // Zero is refused: the value is positive, or one of -1 and -2.
    attendu(e.croissance > 0 || e.croissance == -1 || e.croissance == -2,
            [&] { return "croissance vaut " + std::to_string(e.croissance); });
    attendu(e.croissanceOK >= 0 && e.croissanceOK <= e.nivConstructions,
            [&] { return "croissanceOK vaut " + std::to_string(e.croissanceOK); });
    attendu(e.pop >= 1, [&] { return "pop vaut " + std::to_string(e.pop); });

    for (const auto& champ : std::initializer_list<std::pair<std::string_view, std::int32_t>>{
             {"bois", e.bois},
             {"pierre", e.pierre},
             {"charbon", e.charbon},
             {"ptsScience", e.ptsScience},
             {"ptsRecrut", e.ptsRecrut},
             {"food", e.food},
             {"troupesPT", e.troupesPT},
             {"nbSoldats", e.nbSoldats},
             {"nbCanons", e.nbCanons},
             {"nbCavalerie", e.nbCavalerie}}) {
        attendu(champ.second >= 0, [&] {
            return std::string(champ.first) + " est négatif (" + std::to_string(champ.second) + ")";
        });
    }
    // The division rounds down, so food 11 gives 2 points. Recruiting keeps this true by taking
    // four food for each point spent.
    egal(e.ptsRecrut, e.food / 4, "ptsRecrut");
    attendu(e.food <= e.foodMax, [&] {
        return "food (" + std::to_string(e.food) + ") dépasse foodMax (" +
               std::to_string(e.foodMax) + ")";
    });
    // Before the first end of turn of a game, foodMax is not compared with the level of the farm.
    if (toursDansLaPartie > 0) {
        egal(e.foodMax, tables.foodMaxList[static_cast<std::size_t>(std::clamp(e.ferme, 0, 3))],
             "foodMax");
    }
    // These three limits are the opposites of the causes of defeat in verifier. A lost game goes
    // back to the title with one of them broken, so that screen is left out.
    if (e.menu != tables.menuList[menuInitial]) {  // a game still going on
        attendu(e.orDispo >= 0, [&] {
            return "orDispo est négatif (" + std::to_string(e.orDispo) + ") en cours de partie";
        });
        attendu(e.bonheur >= 0, [&] {
            return "bonheur est négatif (" + std::to_string(e.bonheur) + ") en cours de partie";
        });
        attendu(e.workPT >= 1,
                [&] { return "workPT vaut " + std::to_string(e.workPT) + " en cours de partie"; });
    }
    // A value other than 0 is accepted only while the battle is the next screen, so the screen
    // that leaves the battle must put it back to 0.
    attendu(e.attack == 0 ||
                (e.menu == tables.menuList[menuCombat] && (e.attack == 1 || e.attack == 2)),
            [&] {
                return "attack vaut " + std::to_string(e.attack) + " sur l'écran « " + e.menu +
                       " »";
            });
}

// Takes the state from before the turn. It also runs when the turn ended in a defeat, so the last
// turn of a lost game must add up like the others.
void Banc::verifierFinDeTour(const etatPartie& a) {
    const etatPartie& e = etat;
    egal(e.tour, std::int64_t{a.tour} + 1, "tour");
    // The gold per turn shown is what the turn brought, and the work per turn is its parts.
    egal(e.orDispo, std::int64_t{a.orDispo} + e.orPT, "orDispo");
    // One unit is the base: carriere 2, mine 1 and bonheur -2 give 2. With the first two at 0, the
    // same bonheur gives -1, which verifier counts as a defeat.
    egal(e.workPT, 1 + std::int64_t{e.workPT_carriere} + e.workPT_mine + e.workPT_bonheur,
         "workPT");
    attendu(e.workPT_bonheur >= -2 && e.workPT_bonheur <= 5,
            [&] { return "workPT_bonheur vaut " + std::to_string(e.workPT_bonheur); });
    // A turn only adds to the population, the stocks and the science.
    struct evolution {
        std::string_view nom;
        std::int32_t avant;
        std::int32_t apres;
    };
    for (const evolution& v :
         std::initializer_list<evolution>{{"pop", a.pop, e.pop},
                                          {"bois", a.bois, e.bois},
                                          {"pierre", a.pierre, e.pierre},
                                          {"charbon", a.charbon, e.charbon},
                                          {"ptsScience", a.ptsScience, e.ptsScience}}) {
        attendu(v.apres >= v.avant, [&] {
            return std::string(v.nom) + " baisse en fin de tour (" + std::to_string(v.avant) +
                   " -> " + std::to_string(v.apres) + ")";
        });
    }

    // At most one level more, that of the building under construction, and the slot freed.
    std::int64_t gagnes = 0;
    for (const auto& ligne : niveaux) {
        std::int32_t etatPartie::*const niveau = ligne.first;
        const std::string_view nom = ligne.second;
        const std::int64_t d = std::int64_t{e.*niveau} - a.*niveau;
        gagnes += d;
        // The name and the slot come from the state before the turn, since finishing the building
        // frees the slot in the new one.
        attendu(d == 0 || (d == 1 && nom == a.bConstruction && a.qConstruction == enConstruction),
                [&] {
                    return "le niveau de " + std::string(nom) + " passe de " +
                           std::to_string(a.*niveau) + " à " + std::to_string(e.*niveau);
                });
    }
    // A sum other than 0 or 1 has already been reported by the loop.
    if (gagnes == 1) {
        ++bilan.constructions;
        attendu(e.qConstruction == libre && e.work == 0,
                [&] { return "la construction finie n'a pas libéré sa place"; });
    }
    // The research counts its turns down; on the last one its level rises and the slot is free.
    const bool cherchait = a.qRecherche != sansRecherche;
    for (const auto& ligne : recherches) {
        std::int32_t etatPartie::*const niveau = ligne.first;
        const std::string_view nom = ligne.second;
        // With one turn left, the research named before the turn must gain a level and the others
        // must not move; with two left, no level may move.
        const bool finie = cherchait && a.tourAvantFinRecherche == 1 && nom == a.qRecherche;
        const std::int64_t voulu = std::int64_t{a.*niveau} + (finie ? 1 : 0);
        attendu(e.*niveau == voulu, [&] {
            return "le niveau de la recherche " + std::string(nom) + " vaut " +
                   std::to_string(e.*niveau) + " au lieu de " + std::to_string(voulu);
        });
        if (finie) {
            ++bilan.recherches;
        }
    }
    if (cherchait) {
        egal(e.tourAvantFinRecherche, std::int64_t{a.tourAvantFinRecherche} - 1,
             "tourAvantFinRecherche");
        // Both sides must agree: the slot is freed if one turn was left and still taken if there
        // were more.
        attendu((e.qRecherche == sansRecherche) == (a.tourAvantFinRecherche == 1),
                [&] { return "la recherche ne finit pas à son dernier tour"; });
    }
}

// Checks what a choice of one character did. Where an order can be refused, it deduces from the
// two states whether the order went through, then requires the matching payment, or none at all
// for a refusal.
void Banc::verifierOrdre(const etatPartie& a) {
    const etatPartie& e = etat;
    const std::string& c = choix;
    if (c.size() != 1) {
        return;
    }
    // "1" gives 0. A character below it, such as "0", gives a negative difference that becomes a
    // huge unsigned value, so the upper bound tested in each case also turns it away.
    const auto option = static_cast<std::size_t>(c[0] - '1');
    switch (ecranEnCours) {
        case menuGestionCapitale: {
            if (option >= niveaux.size()) return;
            const bool lancee = a.qConstruction == libre && e.qConstruction == enConstruction;
            // Ten of each material for each level aimed at: going from level 1 to 2 takes 20 bois,
            // 20 pierre and 20 charbon. A refused order costs 0, so the stocks must not move.
            const std::int64_t cout =
                lancee ? 10 * (std::int64_t{a.*(niveaux[option].first)} + 1) : 0;
            egal(e.bois, a.bois - cout, "bois");
            egal(e.pierre, a.pierre - cout, "pierre");
            egal(e.charbon, a.charbon - cout, "charbon");
            attendu(!lancee || e.bConstruction == niveaux[option].second,
                    [&] { return "la construction lancée est « " + e.bConstruction + " »"; });
            // Works both ways: the message without a started building fails, and so does a started
            // building without the message.
            attendu(!ecran || lancee == vue(reponseConstructionLancee), [&] {
                return "« Construction lancée ! » ne répond pas à une construction lancée";
            });
            attendu(lancee || e.qConstruction == a.qConstruction,
                    [&] { return "une construction refusée a changé la place"; });
            break;
        }
        case menuGestionMilitaire: {
            // The attacks, options 4 and 5, recruit nothing; verifier has checked where they lead.
            if (option > 2) return;
            struct sorte {
                std::int32_t etatPartie::*nombre;
                std::int32_t etatPartie::*prix;
                std::int64_t points;
            };
            constexpr std::array<sorte, 3> sortes = {
                {{&etatPartie::nbSoldats, &etatPartie::prixSoldat, 1},
                 {&etatPartie::nbCanons, &etatPartie::prixCanon, 2},
                 {&etatPartie::nbCavalerie, &etatPartie::prixCavalerie, 3}}};
            const sorte& s = sortes[option];
            // The number of units gained multiplies each cost below, so 0 means that nothing was
            // spent. One cavalry unit at a price of 80 takes 3 points, 12 food, 1 from troupesPT
            // and 80 gold.
            const std::int64_t r = std::int64_t{e.*(s.nombre)} - a.*(s.nombre);
            attendu(r == 0 || r == 1,
                    [&] { return "le recrutement ajoute " + std::to_string(r) + " unités"; });
            egal(e.ptsRecrut, a.ptsRecrut - r * s.points, "ptsRecrut");
            egal(e.food, a.food - r * 4 * s.points, "food");
            egal(e.troupesPT, a.troupesPT - r, "troupesPT");
            egal(e.orDispo, a.orDispo - r * (a.*(s.prix)), "orDispo");
            bilan.recrues += static_cast<std::uint64_t>(r == 1);
            break;
        }
        case menuCombat:
            if (c == "1") {
                ++bilan.combats;
                // The outcome is not known here, so either is accepted: a gain of 50 to 199 gold,
                // or the loss of a tenth, rounded down. From 125, a loss leaves 113.
                const bool gagne = e.orDispo >= std::int64_t{a.orDispo} + 50 &&
                                   e.orDispo <= std::int64_t{a.orDispo} + 199;
                attendu(gagne || e.orDispo == a.orDispo - a.orDispo / 10, [&] {
                    return "le combat change l'or de " + std::to_string(a.orDispo) + " en " +
                           std::to_string(e.orDispo);
                });
            } else if (c == "2") {
                ++bilan.fuites;
                // A twentieth, rounded down: 125 becomes 119, and below 20 gold nothing is lost.
                egal(e.orDispo, a.orDispo - a.orDispo / 20, "orDispo après la fuite");
            }
            break;
        case menuRecherches: {
            if (option >= recherches.size()) return;
            const bool lancee = a.qRecherche == sansRecherche && e.qRecherche != sansRecherche;
            // The price equals the level aimed at and also sets the length: from level 2, it takes
            // 3 science points and 30 turns.
            const std::int64_t prix = std::int64_t{a.*(recherches[option].first)} + 1;
            egal(e.ptsScience, a.ptsScience - (lancee ? prix : 0), "ptsScience");
            attendu(!lancee || (e.qRecherche == recherches[option].second &&
                                e.tourAvantFinRecherche == 10 * prix),
                    [&] {
                        return "la recherche lancée est « " + e.qRecherche + " » pour " +
                               std::to_string(e.tourAvantFinRecherche) + " tours";
                    });
            attendu(!ecran || lancee == vue(reponseRechercheLancee),
                    [&] { return "« Recherche lancée ! » ne répond pas à une recherche lancée"; });
            break;
        }
        case menuFinances:
            // option counts from 0, so adding 1 gives back the digit typed: "3" must set taxeHab
            // to 3.
            if (option < 7) egal(e.taxeHab, static_cast<std::int64_t>(option) + 1, "taxeHab");
            break;
        case menuSelection: {
            // The pairs follow the order of options 1 to 5: "2" must give Toyger for civil and
            // Toygerin for ville.
            constexpr std::array<std::pair<std::string_view, std::string_view>, 5> races = {
                {{"Donskoi", "Donskoier"},
                 {"Toyger", "Toygerin"},
                 {"Main Coon", "MainCooner"},
                 {"Munchkin", "Munchkinois"},
                 {"Bengal", "Bengalois"}}};
            if (option < races.size()) {
                attendu(e.civil == races[option].first && e.ville == races[option].second, [&] {
                    return "la race choisie donne « " + e.civil + " » et « " + e.ville + " »";
                });
            }
            break;
        }
        // The title and the main screen have no order to pay for; verifier and verifierFinDeTour
        // check their effects.
        default: break;
    }
}

}  // namespace jeuAleatoire
