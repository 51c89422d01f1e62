// The help on the screens: "?" at an empty prompt (or F1) shows the screen's pages inside its
// read and gives the screen back, cell for cell, with nothing in the game changed; paging; and
// where "?" is no key of the help (after a character, on a pipe, in a wait for Enter).
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "console/GestionEcran.h"
#include "etatTest.h"
#include "game/aide.h"
#include "game/principal.h"
#include "golden.h"
#include "session.h"

namespace {

// Every cell of the terminal with its colours (a blank's background only: its text colour shows
// nowhere), and the cursor.
struct instantane {
    std::string texte;
    std::vector<int> couleurs;
    int x = 0;
    int y = 0;
    bool visible = false;
    bool operator==(const instantane&) const = default;
};

instantane prendre(const EcranVirtuel& v) {
    instantane i{v.texte(), {}, v.curseurX(), v.curseurY(), v.curseurVisible()};
    for (int y = 0; y < EcranVirtuel::lignes; ++y) {
        for (int x = 0; x < EcranVirtuel::colonnes; ++x) {
            const int texte = v.caractere(x, y) == " " ? 0 : v.couleurTexte(x, y);
            i.couleurs.push_back(texte * 16 + v.couleurFond(x, y));
        }
    }
    return i;
}

struct ecranJeu {
    const char* nom;
    ecranAide aide;
    indiceMenu menu;
    std::function<void(etatPartie&, const tablesJeu&)> lancer;
};

void PrintTo(const ecranJeu& e, std::ostream* os) { *os << e.nom; }

const std::vector<ecranJeu> ecransJeu = {
    {"titre", ecranAide::titre, menuInitial, menu00},
    {"race", ecranAide::race, menuSelection, menu05},
    {"principal", ecranAide::principal, menuPrincipal, menu01},
    {"batiments", ecranAide::batiments, menuGestionCapitale, menu02},
    {"militaire", ecranAide::militaire, menuGestionMilitaire, menu03},
    {"combat", ecranAide::combat, menuCombat,
     [](etatPartie& e, const tablesJeu& t) { menu04(1, e, t); }},
    {"recherches", ecranAide::recherches, menuRecherches, menu06},
    {"finances", ecranAide::finances, menuFinances, menu07},
};

// A game of the screen's, with troops for the combat and a library for the research.
etatPartie partie(Session& s, const tablesJeu& t, const ecranJeu& ecran) {
    etatPartie e = partieDonskoi(s, t, ecran.menu);
    e.nbSoldats = 3;
    e.nbCanons = 2;
    e.bibliotheque = 1;
    return e;
}

// One run of the screen on the keys given, its state and what the terminal showed before
// each piece of them.
struct issue {
    etatPartie etat;
    std::vector<instantane> vus;
    std::vector<std::int32_t> pauses;
    std::string sortie;
};

// An empty piece: a silence, longer than a key's bytes may take to come.
issue jouer(const ecranJeu& ecran, const std::vector<std::string>& morceaux,
            sortieConsole facon = sortieConsole::sequences) {
    const tablesJeu t = construireTables();
    Session s({}, facon);
    etatPartie e = partie(s, t, ecran);
    issue r;
    s.avantChaqueMorceau = [&] { r.vus.push_back(prendre(s.ecran)); };
    for (const std::string& m : morceaux) {
        if (m.empty()) {
            s.ajouterSilence(1000);
        } else {
            s.ajouterOctets(m);
        }
    }
    couleurTexte(White);
    jouerExactement(s, [&] { ecran.lancer(e, t); });
    r.etat = e;
    r.pauses = s.pauses;
    r.sortie = s.sortie;
    return r;
}

// A line that changes nothing on any of the eight screens.
const std::string ligneInconnue = "x\n";

class AideDesEcrans : public ::testing::TestWithParam<ecranJeu> {};

TEST_P(AideDesEcrans, PointDInterrogationPuisZeroRendLEcranTelQuIlEtait) {
    const ecranJeu& ecran = GetParam();
    const issue sans = jouer(ecran, {ligneInconnue});
    const issue avec = jouer(ecran, {"?", "0", ligneInconnue});
    ASSERT_EQ(avec.vus.size(), 3U);
    EXPECT_NE(avec.vus[1].texte.find("Aide : "), std::string::npos) << avec.vus[1].texte;
    EXPECT_EQ(avec.vus[2], avec.vus[0]) << avec.vus[2].texte;
    EXPECT_EQ(avec.vus[0], sans.vus[0]);
    // Nothing in the game changed, and nothing of the screen was done again: the same draws,
    // the same army, the same story and its pauses.
    EXPECT_EQ(differences(avec.etat, sans.etat), "");
    EXPECT_EQ(avec.pauses, sans.pauses);
}

// Each page of each screen's help, page after page with Enter, then the screen back.
TEST_P(AideDesEcrans, ChaquePageEtLEcranApresLaDerniere) {
    const ecranJeu& ecran = GetParam();
    const std::vector<pageAide> pages = pagesAide(ecran.aide, construireTables());
    std::vector<std::string> morceaux = {"?"};
    morceaux.insert(morceaux.end(), pages.size(), "\r");
    morceaux.push_back(ligneInconnue);
    const issue r = jouer(ecran, morceaux);
    ASSERT_EQ(r.vus.size(), pages.size() + 2);
    for (std::size_t k = 0; k < pages.size(); ++k) {
        const std::string& vu = r.vus[k + 1].texte;
        EXPECT_NE(vu.find(pages[k].titre), std::string::npos) << vu;
        EXPECT_NE(vu.find("Page " + std::to_string(k + 1) + "/" + std::to_string(pages.size())),
                  std::string::npos);
        verifierGolden(std::string("aide_") + ecran.nom + "_" + std::to_string(k + 1), vu);
    }
    EXPECT_EQ(r.vus.back(), r.vus.front());
}

INSTANTIATE_TEST_SUITE_P(Aide, AideDesEcrans, ::testing::ValuesIn(ecransJeu));

const ecranJeu& finances() { return ecransJeu[7]; }

TEST(AideDesEcrans, F1OuvreLAideCommePointDInterrogation) {
    for (const std::string f1 : {"\x1bOP", "\x1b[11~", "\x1b[1;2P", "\x1b[[A"}) {
        const issue r = jouer(finances(), {f1, "0", ligneInconnue});
        ASSERT_EQ(r.vus.size(), 3U);
        EXPECT_NE(r.vus[1].texte.find("Aide : les finances"), std::string::npos);
        EXPECT_EQ(r.vus[2], r.vus[0]);
    }
}

// Escape alone, nothing after it within the time a key's bytes take, goes back at once.
TEST(AideDesEcrans, EchapSeulRamenePagesSautees) {
    const issue r = jouer(ecransJeu[2], {"?", "\x1b", "", ligneInconnue});
    ASSERT_EQ(r.vus.size(), 3U);
    EXPECT_NE(r.vus[1].texte.find("Page 1/5"), std::string::npos);
    EXPECT_EQ(r.vus[2], r.vus[0]);
}

// A page turns once for each key as the line editor reads keys: a sequence, a mouse report, a
// CR LF and a character of several bytes are one key each.
TEST(AideDesEcrans, ChaqueToucheTourneUnePage) {
    for (const std::string touche : {"\x1b[A", "\x1b[M !!", "\x1b]", "\r\n", "é", "\x1bOQ"}) {
        const issue r = jouer(ecransJeu[2], {"?", touche, "0", ligneInconnue});
        ASSERT_EQ(r.vus.size(), 4U) << touche;
        EXPECT_NE(r.vus[2].texte.find("Page 2/5"), std::string::npos) << touche;
        EXPECT_EQ(r.vus[3], r.vus[0]) << touche;
    }
}

// "1?" is a line of two characters: no help, an unknown line, the screen drawn again.
TEST(AideDesEcrans, UnPointDInterrogationApresUnCaractereEstDeLaLigne) {
    const issue sans = jouer(finances(), {ligneInconnue});
    const issue r = jouer(finances(), {"1", "?", "\r"});
    for (const instantane& vu : r.vus) {
        EXPECT_EQ(vu.texte.find("Aide : "), std::string::npos);
    }
    EXPECT_EQ(differences(r.etat, sans.etat), "");
}

// On a pipe there is no editor: "?" is a line as any other, unknown to the screen.
TEST(AideDesEcrans, SurUnTubeUnPointDInterrogationEstUneLigneInconnue) {
    const issue sans = jouer(finances(), {ligneInconnue}, sortieConsole::texte);
    const issue r = jouer(finances(), {"?\n"}, sortieConsole::texte);
    EXPECT_EQ(r.sortie.find("Aide : "), std::string::npos);
    EXPECT_EQ(differences(r.etat, sans.etat), "");
}

// The wait for Enter after a message takes "?" as a character: it ends with the Enter.
TEST(AideDesEcrans, DansLAttenteDEntreeUnPointDInterrogationEstUnCaractere) {
    const issue r = jouer(finances(), {"3\r", "?", "\r"});
    ASSERT_EQ(r.vus.size(), 3U);
    EXPECT_NE(r.vus[1].texte.find("Choix 3 Validé !"), std::string::npos);
    for (const instantane& vu : r.vus) {
        EXPECT_EQ(vu.texte.find("Aide : "), std::string::npos);
    }
    EXPECT_EQ(r.etat.taxeHab, 3);
}

// Told in lines, the help is lines of text with no frame glyph, then the screen is back as it
// was: nothing of it moved, so its prompt alone is told.
TEST(AideDesEcrans, EnLignesLAideEstDitSansCadre) {
    const issue r = jouer(finances(), {"?", "\r", "0", ligneInconnue}, sortieConsole::lignes);
    const std::size_t debut = r.sortie.find("Aide : les finances");
    ASSERT_NE(debut, std::string::npos) << r.sortie;
    const std::string retour = "Entrée, 0 ou Échap : retour au jeu\nChoix :\n> ";
    const std::size_t fin = r.sortie.find(retour, debut);
    ASSERT_NE(fin, std::string::npos) << r.sortie;
    EXPECT_EQ(r.sortie.find("Les Finances", debut), std::string::npos) << r.sortie;
    const std::string aide = r.sortie.substr(debut, fin - debut);
    EXPECT_NE(aide.find("\nChoix 1 à 7 : le taux des taxes"), std::string::npos) << aide;
    EXPECT_NE(aide.find("Aide : perdre la partie"), std::string::npos) << aide;
    EXPECT_EQ(aide.find('\x1b'), std::string::npos);
    for (const char* glyphe : {"─", "│", "┌", "└", "═", "║", "╒", "╙", "╖", "╛", "┐", "┘"}) {
        EXPECT_EQ(aide.find(glyphe), std::string::npos) << glyphe;
    }
}

}  // namespace
