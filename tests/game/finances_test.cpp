// The finances screen: its drawing and its colours (on the terminal and in the bytes sent),
// the seven rates with their effect on happiness, leaving, and the end of turn that turns the
// rate into gold and happiness.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "console/GestionEcran.h"
#include "etatTest.h"
#include "game/principal.h"
#include "game/taxes.h"
#include "golden.h"
#include "maquette.h"
#include "reglesDesEcrans.h"
#include "session.h"

namespace {

// The seven rates: the line of the rate, its effect and its colour, the option line.
struct taux {
    std::string ligneTaux;
    std::string effet;
    int couleur;
    std::string ligneOption;
};

const std::vector<taux> tauxAttendus = {
    {"1 or par habitant par tour  = ", "+3% de bonheur par tour", Green,
     "1 - Passer les taxes à une pièce d'or par habitant par tour"},
    {"2 or par habitant par tour  = ", "+2% de bonheur par tour", Green,
     "2 - Passer les taxes à deux pièces d'or par habitant par tour"},
    {"3 or par habitant par tour  = ", "+1% de bonheur par tour", Green,
     "3 - Passer les taxes à trois pièces d'or par habitant par tour"},
    {"4 or par habitant par tour  = ", "+0% de bonheur par tour", LightGray,
     "4 - Passer les taxes à quatre pièces d'or par habitant par tour"},
    {"5 or par habitant par tour  = ", "-1% de bonheur par tour", Red,
     "5 - Passer les taxes à cinq pièces d'or par habitant par tour"},
    {"6 or par habitant par tour  = ", "-2% de bonheur par tour", Red,
     "6 - Passer les taxes à six pièces d'or par habitant par tour"},
    {"7 or par habitant par tour  = ", "-3% de bonheur par tour", Red,
     "7 - Passer les taxes à sept pièces d'or par habitant par tour"},
};

// The finances screen as its layout describes it.
Maquette ecranFinances(const std::string& civil, int tour, int taxePT, int taxeHab) {
    Maquette m;
    m.cadre(46, 3, 75, 5, glyphesDoubles);
    m.cadre(0, 2, 119, 2, glyphesSimples);
    m.texte(1, 1, "Civilisation : " + civil);
    m.texte(110, 1, "Tour : " + std::to_string(tour));
    m.texte(55, 4, "Les Finances");
    m.texte(2, 7,
            "Vous devez payer " + std::to_string(taxePT) +
                " or d'entretient de votre civilization par tour");
    m.texte(2, 8,
            "Les taxes que vous prélevez à vos habitants s'élèvent à " + std::to_string(taxeHab) +
                " or par tour");
    for (std::size_t i = 0; i < tauxAttendus.size(); ++i) {
        m.texte(33, 10 + static_cast<int>(i), tauxAttendus[i].ligneTaux);
        m.texte(63, 10 + static_cast<int>(i), tauxAttendus[i].effet);
        m.texte(2, 18 + static_cast<int>(i), tauxAttendus[i].ligneOption);
    }
    m.texte(2, 26, "0 - Retour au menu");
    m.texte(0, 29, "Choix :");
    m.texte(0, 30, "> ");
    return m;
}

// A fresh game as the main menu hands it over.
etatPartie nouvelle(Session& s, const tablesJeu& t) { return partieDonskoi(s, t, menuFinances); }

// One run of the finances screen: every line given is read, and no more.
void lancerEcran(Session& s, etatPartie& e, const tablesJeu& t) {
    jouerExactement(s, [&] { menu07(e, t); });
}

TEST(Finances, EcranDUneNouvellePartie) {
    const tablesJeu t = construireTables();
    Session s({"8"});
    etatPartie e = nouvelle(s, t);
    couleurTexte(White);
    lancerEcran(s, e, t);
    ASSERT_EQ(s.ecrans.size(), 1U);
    verifierGolden("finances_nouvellePartie", s.ecrans[0]);
    EXPECT_TRUE(rangeesEgales(ecranFinances("Donskoi", 1, 0, 1).rendu(), s.ecrans[0]));
    EXPECT_EQ(s.ecran.curseurX(), 2);
    EXPECT_EQ(s.ecran.curseurY(), 30);
}

// From turn 1,000 the turn no longer fits at column 110: it ends on the last column, and every
// other text stays where it was.
TEST(Finances, AuTourMilleLeTourFinitALaDerniereColonne) {
    const tablesJeu t = construireTables();
    Session s({"8"});
    etatPartie e = nouvelle(s, t);
    e.tour = 1000;
    couleurTexte(White);
    lancerEcran(s, e, t);
    ASSERT_EQ(s.ecrans.size(), 1U);
    verifierGolden("finances_tour1000", s.ecrans[0]);
    EXPECT_TRUE(rangeesEgales(
        avecTourAuBord(rangees(ecranFinances("Donskoi", 1, 0, 1).rendu()), 110, "Tour : 1000"),
        rangees(s.ecrans[0])));
}

// Every cell in its colour: the effect texts in theirs, everything else White, all on Black.
// The screen starts from another text colour, as the game may leave one, and sets its own.
TEST(Finances, CouleursCelluleParCellule) {
    const tablesJeu t = construireTables();
    Session s({""});
    etatPartie e = nouvelle(s, t);
    couleurs(Yellow, Blue);
    lancerEcran(s, e, t);
    std::array<std::array<int, 120>, 31> attendue{};
    for (auto& rangee : attendue) {
        rangee.fill(White);
    }
    for (std::size_t i = 0; i < tauxAttendus.size(); ++i) {
        for (std::size_t x = 0; x < nombreCaracteres(tauxAttendus[i].effet); ++x) {
            attendue[10 + i][63 + x] = tauxAttendus[i].couleur;
        }
    }
    for (int y = 0; y < EcranVirtuel::lignes; ++y) {
        for (int x = 0; x < EcranVirtuel::colonnes; ++x) {
            EXPECT_EQ(s.ecran.couleurFond(x, y), int{Black}) << x << "," << y;
            if (s.ecran.caractere(x, y) != " ") {
                EXPECT_EQ(s.ecran.couleurTexte(x, y),
                          attendue[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)])
                    << x << "," << y;
            }
        }
    }
    for (std::size_t i = 0; i < tauxAttendus.size(); ++i) {
        const int y = 10 + static_cast<int>(i);
        EXPECT_EQ(s.ecran.extrait(33, y, 30), tauxAttendus[i].ligneTaux) << y;
        EXPECT_EQ(s.ecran.couleurTexte(33, y), White) << y;
        EXPECT_EQ(s.ecran.extrait(63, y, 23), tauxAttendus[i].effet) << y;
        EXPECT_EQ(s.ecran.couleurTexte(63, y), tauxAttendus[i].couleur) << y;
        EXPECT_EQ(s.ecran.couleurTexte(2, 18 + static_cast<int>(i)), White) << 18 + i;
    }
    // The screen leaves White on Black for what follows it.
    EXPECT_EQ(attributCourant(), (Black << 4) | White);
}

// What the bytes sent to the terminal say: the colour in force for each character, in the
// console's numbering, read from the SGR sequences as a terminal would.
struct segment {
    int texte, fond;
    std::string glyphes;           // the characters written in these colours, blanks left out
    std::vector<std::string> sgr;  // the SGR sequences that led to these colours
};

int depuisAnsi(int a) { return ((a & 1) << 2) | (a & 2) | ((a & 4) >> 2); }

std::vector<segment> segmentsColores(const std::string& octets) {
    std::vector<segment> segments;
    int texte = -1;
    int fond = -1;
    std::vector<std::string> sgr;
    for (std::size_t i = 0; i < octets.size();) {
        const auto c = static_cast<unsigned char>(octets[i]);
        if (c == 0x1b && i + 1 < octets.size() && octets[i + 1] == '[') {
            std::size_t j = i + 2;
            while (j < octets.size() && !(static_cast<unsigned char>(octets[j]) >= 0x40 &&
                                          static_cast<unsigned char>(octets[j]) <= 0x7e)) {
                ++j;
            }
            if (j < octets.size() && octets[j] == 'm') {
                const std::string params = octets.substr(i + 2, j - i - 2);
                sgr.push_back(params);
                std::istringstream flux(params.empty() ? "0" : params);
                for (std::string p; std::getline(flux, p, ';');) {
                    const int n = p.empty() ? 0 : std::stoi(p);
                    if (n == 0) {
                        texte = fond = -1;
                    } else if (n >= 30 && n <= 37) {
                        texte = depuisAnsi(n - 30);
                    } else if (n >= 90 && n <= 97) {
                        texte = 8 + depuisAnsi(n - 90);
                    } else if (n == 39) {
                        texte = -1;
                    } else if (n >= 40 && n <= 47) {
                        fond = depuisAnsi(n - 40);
                    } else if (n >= 100 && n <= 107) {
                        fond = 8 + depuisAnsi(n - 100);
                    } else if (n == 49) {
                        fond = -1;
                    } else {
                        ADD_FAILURE() << "SGR inattendu : " << p;
                    }
                }
            }
            i = j + 1;
            continue;
        }
        std::size_t n = longueurCaractere(c);
        if (c >= 0x20 && c != ' ') {
            if (segments.empty() || segments.back().texte != texte ||
                segments.back().fond != fond) {
                segments.push_back({texte, fond, "", sgr});
                sgr.clear();
            }
            segments.back().glyphes += octets.substr(i, n);
        }
        i += n;
    }
    return segments;
}

std::string sansBlancs(const std::string& t) {
    std::string s;
    for (const char c : t) {
        if (c != ' ') {
            s += c;
        }
    }
    return s;
}

// In the bytes: everything up to the first effect text goes out White on Black, each effect
// text in its own colour, and each rate line from the second on and the option lines White
// again, as the rate 255 of the colour calls gives White; no other background than Black.
TEST(Finances, CouleursDansLesOctetsEnvoyes) {
    const tablesJeu t = construireTables();
    Session s({""});
    etatPartie e = nouvelle(s, t);
    couleurTexte(White);
    lancerEcran(s, e, t);
    const std::vector<segment> segments = segmentsColores(s.sortie);
    ASSERT_EQ(segments.size(), 15U);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(segments[i].fond, int{Black});
        if (i % 2 == 1) {
            const taux& r = tauxAttendus[i / 2];
            EXPECT_EQ(segments[i].texte, r.couleur);
            EXPECT_EQ(segments[i].glyphes, sansBlancs(r.effet));
        } else {
            EXPECT_EQ(segments[i].texte, int{White});
        }
    }
    EXPECT_EQ(segments[0].glyphes.rfind(sansBlancs(tauxAttendus[0].ligneTaux)),
              segments[0].glyphes.size() - sansBlancs(tauxAttendus[0].ligneTaux).size());
    for (std::size_t i = 1; i < tauxAttendus.size(); ++i) {
        EXPECT_EQ(segments[2 * i].glyphes, sansBlancs(tauxAttendus[i].ligneTaux)) << i;
        // Only the text colour changes between an effect and the next rate line.
        EXPECT_EQ(segments[2 * i].sgr, std::vector<std::string>{"97"}) << i;
    }
    std::string options;
    for (const taux& r : tauxAttendus) {
        options += sansBlancs(r.ligneOption);
    }
    EXPECT_EQ(segments[14].glyphes, options + sansBlancs("0 - Retour au menu") + "Choix:>");
    EXPECT_EQ(segments[14].sgr, std::vector<std::string>{"97"});
}

TEST(Finances, ChaqueTauxEstValideEtLEcranRevientAvecLui) {
    const tablesJeu t = construireTables();
    for (std::int32_t n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        Session s;
        etatPartie e = nouvelle(s, t);
        e.taxeHab = 3;  // a rate chosen before, rate 3 chosen again among the cases
        e.bonheurTaxe = 1;
        e.taxePT = 40;
        e.tour = 12;
        etatPartie attendu = e;
        attendu.taxeHab = n;
        attendu.bonheurTaxe = 4 - n;

        const reponse& valide = lesTaux.at(static_cast<std::size_t>(n - 1)).valide;
        const std::string confirmation(valide.texte);
        s.ajouterLignes({std::to_string(n), "", "0"});
        EXPECT_EQ(jouerJusquaLaFin([&] {
                      executerEcran(e, t);
                      attendu.menu = e.menu;  // still the finances
                      EXPECT_EQ(differences(e, attendu), "");
                      executerEcran(e, t);
                  }),
                  "");
        EXPECT_EQ(s.lignesRestantes(), 0U);
        ASSERT_EQ(s.ecrans.size(), 3U);
        EXPECT_EQ(attendu.menu, "Finances");

        // The confirmation on row 27, with no line end, over the screen as it was drawn.
        EXPECT_TRUE(
            rangeesEgales(avecSaisie(avecMessage(s.ecrans[0], valide.colonne, 27, confirmation),
                                     std::to_string(n)),
                          rangees(s.ecrans[1])));
        // Then drawn again with the new rate, and nothing else changed.
        EXPECT_TRUE(rangeesEgales(ecranFinances("Donskoi", 12, 40, n).rendu(), s.ecrans[2]));
        EXPECT_EQ(e.menu, "Principal");
        EXPECT_EQ(e.taxeHab, n);
        EXPECT_EQ(e.bonheurTaxe, 4 - n);
    }
}

TEST(Finances, LaConfirmationAttendEntreeSansFinDeLigne) {
    const tablesJeu t = construireTables();
    Session s({"4", ""});
    etatPartie e = nouvelle(s, t);
    lancerEcran(s, e, t);
    ASSERT_EQ(s.ecrans.size(), 2U);
    EXPECT_EQ(s.ecran.extrait(55, 27, 16), "Choix 4 Validé !");
    EXPECT_EQ(s.ecran.curseurX(), 55 + 16);
    EXPECT_EQ(s.ecran.curseurY(), 27);
    EXPECT_EQ(e.bonheurTaxe, 0);
    EXPECT_EQ(e.menu, "Finances");
}

TEST(Finances, ZeroRameneAuMenuPrincipalSansAttendre) {
    const tablesJeu t = construireTables();
    Session tirages;
    verifierRetourAuMenuPrincipal(
        nouvelle(tirages, t), [&](etatPartie& e) { menu07(e, t); }, 27);
}

TEST(Finances, UneLigneQuiNEstPasUnChoixRedessineSansMessage) {
    const tablesJeu t = construireTables();
    Session tirages;
    verifierLignesSansEffet(
        nouvelle(tirages, t), [&](etatPartie& e) { menu07(e, t); },
        {"8", "", "1 ", " 1", "01", "a", "-1"}, 27);
}

// The rate chosen here takes effect at the next end of turn: rate 7 on one inhabitant brings
// 7 gold and takes 3 happiness where rate 1 added 3; the upkeep shown is that of the last end
// of turn.
TEST(Finances, LaFinDeTourAppliqueLeTauxChoisi) {
    const tablesJeu t = construireTables();
    Session s({"7", ""});
    etatPartie e = nouvelle(s, t);
    lancerEcran(s, e, t);
    e.ferme = 1;  // a farm built since: the upkeep on screen waits for the end of turn
    s.ajouterLignes({""});
    lancerEcran(s, e, t);
    EXPECT_EQ(s.ecran.ligne(7),
              "  Vous devez payer 0 or d'entretient de votre civilization par tour");
    e.ferme = 0;
    finDeTour(e, t, sansDefaite);
    EXPECT_EQ(e.orPT, 7);
    EXPECT_EQ(e.orDispo, 107);
    EXPECT_EQ(e.bonheur, 97);
}

}  // namespace
