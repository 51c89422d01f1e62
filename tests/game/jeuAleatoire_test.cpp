// Random play: whole games through the real screens, on lines drawn from the options of
// each screen, near misses, words, stray bytes and very long lines, with every rule of the
// game checked after every screen. Also the bench's own checks, and the seed games of the
// fuzzer, replayed.
#include "jeuAleatoire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <numeric>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/GestionEcran.h"
#include "console/ouverture.h"
#include "console/plateforme.h"
#include "fichiers.h"
#include "game/principal.h"
#include "jeuAleatoireJoueur.h"
#include "session.h"

namespace {

using jeuAleatoire::Banc;
using jeuAleatoire::Bilan;
using jeuAleatoire::Joueur;
using jeuAleatoire::reponses;

// A million lines in a release build; a hundred thousand under the sanitizers, and in a
// debug build, which is as slow.
#if defined(NDEBUG) && !defined(ORVO_SOUS_SANITISEURS)
constexpr std::uint64_t lignesParDefaut = 1'000'000;
#else
constexpr std::uint64_t lignesParDefaut = 100'000;
#endif
constexpr std::uint64_t graineParDefaut = 20261222;

// ORVO_JEU_ALEATOIRE_GRAINE and ORVO_JEU_ALEATOIRE_LIGNES play other games, or more.
std::uint64_t variable(const char* nom, std::uint64_t defaut) {
    const char* v = std::getenv(nom);
    return v != nullptr && *v != '\0' ? std::strtoull(v, nullptr, 10) : defaut;
}

std::string rapportEchec(const Banc& b, std::uint64_t graine) {
    std::ostringstream o;
    o << "Graine " << graine << " (ORVO_JEU_ALEATOIRE_GRAINE=" << graine
      << " rejoue la même suite), partie " << b.bilan.parties << ", tour " << b.etat.tour
      << ", écran " << b.bilan.ecrans << ", ligne " << b.bilan.lignes << "\n";
    for (std::size_t i = 0; i < b.violations.size() && i < 12; ++i) {
        o << "  - " << b.violations[i] << "\n";
    }
    o << "Dernières lignes (écran : ligne) :\n";
    for (const jeuAleatoire::Lecture& l : b.dernieres) {
        o << "  " << l.ecran << " : \"" << jeuAleatoire::lisible(l.ligne) << "\"\n";
    }
    return o.str();
}

void rapport(const Bilan& s, std::uint64_t graine, double secondes) {
    std::ostringstream o;
    o << "Jeu au hasard, graine " << graine << " : " << s.lignes << " lignes, " << s.ecrans
      << " écrans, " << s.parties << " parties, " << s.finsDeTour << " fins de tour, " << s.defaites
      << " défaites (dette " << s.causes[0] << ", travailleurs " << s.causes[1] << ", dépression "
      << s.causes[2] << "), " << s.abandons << " abandons, " << s.sorties << " fois « Quitter », "
      << s.constructions << " bâtiments finis, " << s.recherches << " recherches finies, "
      << s.recrues << " recrues, " << s.combats << " combats, " << s.fuites
      << " fuites ; tour le plus haut " << s.tourMax << ", niv " << s.nivMax << ", pop " << s.popMax
      << ", bâtiments " << s.nivConstructionsMax << ", recherches " << s.rechercheMax[0] << "/"
      << s.rechercheMax[1] << "/" << s.rechercheMax[2] << " ; " << s.octets << " octets en "
      << s.ecritures << " écritures ; " << secondes << " s ("
      << static_cast<std::uint64_t>(static_cast<double>(s.lignes) / secondes) << " lignes/s)\n";
    o << "Réponses du jeu vues :\n";
    for (std::size_t i = 0; i < reponses.size(); ++i) {
        o << "  " << (s.reponsesVues[i] > 0 ? "" : "JAMAIS ") << s.reponsesVues[i] << " × "
          << reponses[i].texte << "\n";
    }
    std::cout << o.str();
    ::testing::Test::RecordProperty("lignes", std::to_string(s.lignes));
    ::testing::Test::RecordProperty("ecrans", std::to_string(s.ecrans));
    ::testing::Test::RecordProperty("parties", std::to_string(s.parties));
    ::testing::Test::RecordProperty("finsDeTour", std::to_string(s.finsDeTour));
    ::testing::Test::RecordProperty("defaites", std::to_string(s.defaites));
    ::testing::Test::RecordProperty("secondes", std::to_string(secondes));
}

// Answers that need a long game or a rare turn of events: a research at its fifth level or
// a building at its third ordered again, the third farm without its research, a recruit
// without the gold, a debt. Each part of the play shows them only a few times, so the seed
// games of the corpus, recorded from this player, make sure of them (test below). Science
// comes in faster than research can spend it (ten points to start with, five times the
// level at each growth, one research at a time for ten turns or more): only a state set up
// by hand lacks the points, and play never shows that refusal.
const std::vector<std::size_t> profondes = [] {
    const std::vector<std::pair<std::string_view, std::int32_t>> textes = {
        {"Vous avez améliorer cette recherche au maximum", 40},
        {"Vous avez améliorer cette recherche au maximum", 35},
        {"Cette construction a déjà atteint le niveau maximum !", 40},
        {"Vous devez améliorer la recherche 'Plus de ressources ' pour améliorer la ferme au "
         "niveau 3",
         35},
        {"Vous n'avez pas assez d'or pour recruter !", 45},
        {"    Motif de la défaite : votre civilisation s'est endettée !", 35},
        {"Vous n'avez pas assez de points de science pour réaliser cette amélioration", 35},
    };
    std::vector<std::size_t> r;
    for (const auto& [texte, x] : textes) {
        for (std::size_t i = 0; i < reponses.size(); ++i) {
            if (reponses[i].texte == texte && reponses[i].x == x) r.push_back(i);
        }
    }
    return r;
}();

// Four runs of their own seeds share the lines, so that ctest plays them side by side.
constexpr std::uint64_t nombreDeParts = 4;

class JeuAleatoire : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(JeuAleatoire, DesPartiesEntieresAuHasardTiennentToutesLesReglesApresChaqueEcran) {
    const std::uint64_t graine =
        variable("ORVO_JEU_ALEATOIRE_GRAINE", graineParDefaut) + GetParam();
    const std::uint64_t lignes =
        variable("ORVO_JEU_ALEATOIRE_LIGNES", lignesParDefaut) / nombreDeParts;
    Joueur joueur(graine);
    Banc banc(
        [&](const Banc& b) -> std::optional<std::string> {
            if (b.bilan.lignes >= lignes) {
                return std::nullopt;
            }
            return joueur.ligne(b);
        },
        [graine](std::uint64_t k) {
            return static_cast<std::uint32_t>(
                jeuAleatoire::melange(graine ^ jeuAleatoire::melange(k)));
        });
    const auto debut = std::chrono::steady_clock::now();
    try {
        while (banc.jouerEcran() && banc.violations.empty()) {
            banc.etat.jouer = true;  // "Quitter" on the title: the play goes on
        }
    } catch (const std::exception& ex) {
        banc.violations.push_back(std::string("exception : ") + ex.what());
    }
    const double secondes =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    rapport(banc.bilan, graine, secondes);
    ASSERT_TRUE(banc.violations.empty()) << rapportEchec(banc, graine);

    const Bilan& s = banc.bilan;
    EXPECT_EQ(s.lignes, lignes);
    // The games went deep: many of them, long ones, every way of losing, every answer.
    EXPECT_GE(s.parties, lignes / 1000);
    EXPECT_GE(s.finsDeTour, lignes / 5);
    EXPECT_GE(s.tourMax, 200);
    EXPECT_GT(s.causes[1], 0U) << "aucun départ des travailleurs";
    EXPECT_GT(s.causes[2], 0U) << "aucune dépression";
    EXPECT_GT(s.abandons, 0U);
    for (std::size_t i = 0; i < reponses.size(); ++i) {
        if (std::find(profondes.begin(), profondes.end(), i) == profondes.end()) {
            EXPECT_GT(s.reponsesVues[i], 0U) << "jamais vu : " << reponses[i].texte;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Parts, JeuAleatoire, ::testing::Range(std::uint64_t{0}, nombreDeParts));

// The bench itself sees a broken rule: each case breaks one in the state and plays a screen.
TEST(BancDeJeu, VoitUneRegleEnfreinte) {
    struct cas {
        const char* regle;
        std::function<void(etatPartie&)> casser;
        const char* ligne;
        const char* attendu;
    };
    const std::vector<cas> lesCas = {
        {"l'étable dépasse la ferme", [](etatPartie& e) { e.etable = e.ferme + 1; }, "5\n",
         "étable"},
        {"un écran qui n'existe pas", [](etatPartie& e) { e.menu = "Nulle part"; }, "x\n",
         "aucun des huit"},
        {"un stock négatif", [](etatPartie& e) { e.bois = -1; }, "0\n", "bois est négatif"},
        {"la taxe sans son bonheur", [](etatPartie& e) { e.bonheurTaxe = 0; }, "0\n",
         "bonheurTaxe"},
    };
    for (const cas& c : lesCas) {
        for (const Banc::terminal t : {Banc::terminal::avec, Banc::terminal::sans}) {
            // The title, the breed and its wait; then the main menu reads the case's line.
            std::vector<std::string> lignes = {"1\n", "1\n", "\n", c.ligne};
            std::size_t i = 0;
            Banc banc(
                [&](const Banc&) -> std::optional<std::string> {
                    return i < lignes.size() ? std::optional<std::string>(lignes[i++])
                                             : std::nullopt;
                },
                [](std::uint64_t) { return 7U; }, t);
            ASSERT_TRUE(banc.jouerEcran() && banc.jouerEcran()) << c.regle;
            ASSERT_TRUE(banc.violations.empty()) << c.regle << " : " << banc.violations.front();
            c.casser(banc.etat);
            ASSERT_TRUE(banc.jouerEcran()) << c.regle;
            ASSERT_FALSE(banc.violations.empty()) << c.regle;
            EXPECT_NE(banc.violations.front().find(c.attendu), std::string::npos)
                << c.regle << " : " << banc.violations.front();
        }
    }
}

// The bench reads a line as the game does: each raw line through the console's own reading.
TEST(BancDeJeu, VoitChaqueLigneCommeLeJeuLaLit) {
    const Session nulle;  // gives the console back a platform that writes nowhere
    const std::vector<std::string> lignes = {
        "0\n",
        "0\r\n",
        "0\r",  // the last line, without its LF
        "0",
        "\r\n",
        "0\r\r\n",
        std::string(4095, 'a') + "\r\n",
        std::string(4096, 'a') + "\r\n",
        std::string(4096, 'a') + "\n",
        std::string(5000, 'b') + "\r",
    };
    for (const std::string& brut : lignes) {
        plateformeConsole p = plateformeMuette();
        p.lire = [brut, donne = false](std::string& octets) mutable {
            octets += donne ? "" : brut;
            return std::exchange(donne, true) ? lecture::fin : lecture::octets;
        };
        installerPlateforme(std::move(p));
        EXPECT_EQ(lireLigne(), jeuAleatoire::vueParLeJeu(brut)) << jeuAleatoire::lisible(brut);
    }
}

// The fuzzer's seed games are real games: each one holds every rule and reaches the
// answers it was made for. The first six were written by hand; the others were recorded
// from the random player on a fresh bench, each the shortest game found to its answer.
TEST(BancDeJeu, LesPartiesDuCorpusDuFuzzeurTiennentLesReglesEtVontOuEllesDoivent) {
    struct attendue {
        std::string_view texte;
        std::int32_t x = -1;  // where two answers share a text
    };
    const std::map<std::string, std::vector<attendue>> corpus = {
        {"batiments",
         {{"Construction lancée !"},
          {"Une construction est déjà en cours !"},
          {"Votre niveau est trop faible !"},
          {"Vous n'avez pas assez de ressources"}}},
        {"recherche",
         {{"Vous devez construire la bibliothèque pour accéder aux recherches !"},
          {"Recherche lancée !"},
          {"Une recherche est en cours !"}}},
        {"bataille",
         {{"Vous avez recruté un chat combattant contre 1pt de recrutement et "},
          {"Préparation de l'attaque d'un petit camps"},
          {"Chance de victoire : "},
          {"L'armée adverse vous a décimé !"},
          {"Préparation de l'attaque d'un grand camps"},
          {"Vous partez discrètement..."},
          {"Vous n'avez pas de Caserne au niveau 2 !"}}},
        {"defaite",
         {{"Choix 7 Validé !"}, {"    Motif de la défaite : tous vos travailleurs sont partis !"}}},
        {"finances",
         {{"Choix 1 Validé !"},
          {"Choix 2 Validé !"},
          {"Choix 3 Validé !"},
          {"Choix 4 Validé !"},
          {"Choix 5 Validé !"},
          {"Choix 6 Validé !"},
          {"Choix 7 Validé !"}}},
        {"lignes_limites",
         {{"La mémoire vous revient... vous êtes le dirigeant de la civilisation des Bangals"},
          {"Vous devez construire la bibliothèque pour accéder aux recherches !"},
          {"Choix 7 Validé !"}}},
        {"recherche_au_maximum", {{"Vous avez améliorer cette recherche au maximum", 40}}},
        {"recherche_ressources_au_maximum",
         {{"Vous avez améliorer cette recherche au maximum", 35}}},
        {"batiment_au_maximum", {{"Cette construction a déjà atteint le niveau maximum !"}}},
        {"ferme_niveau_3",
         {{"Vous devez améliorer la recherche 'Plus de ressources ' pour améliorer la ferme au "
           "niveau 3"}}},
        {"or_insuffisant", {{"Vous n'avez pas assez d'or pour recruter !"}}},
        {"dette", {{"    Motif de la défaite : votre civilisation s'est endettée !"}}},
        {"victoire", {{"Vous avez vaincus l'armée adverse !"}, {"Vous gagnez "}}},
    };
    const std::filesystem::path dossier = std::filesystem::path(ORVO_DOSSIER_TESTS) / "corpus";
    std::array<bool, reponses.size()> vues{};
    for (const auto& [nom, textes] : corpus) {
        const std::string octets = lireFichier(dossier / nom);
        ASSERT_FALSE(octets.empty()) << nom;
        std::vector<std::string> violations;
        const Bilan bilan = jeuAleatoire::jouerOctets(octets, &violations);
        EXPECT_TRUE(violations.empty())
            << nom << " : " << (violations.empty() ? "" : violations.front());
        EXPECT_GT(bilan.parties, 0U) << nom;
        for (const attendue& a : textes) {
            const auto r =
                std::find_if(reponses.begin(), reponses.end(), [&](const jeuAleatoire::reponse& x) {
                    return x.texte == a.texte && (a.x < 0 || x.x == a.x);
                });
            ASSERT_NE(r, reponses.end()) << a.texte;
            EXPECT_GT(bilan.reponsesVues[static_cast<std::size_t>(r - reponses.begin())], 0U)
                << nom << " ne montre jamais « " << a.texte << " »";
        }
        for (std::size_t i = 0; i < reponses.size(); ++i) {
            vues[i] = vues[i] || bilan.reponsesVues[i] > 0;
        }
    }
    // Between them, the seed games reach the answers the random play is not sure to.
    for (const std::size_t i : profondes) {
        if (reponses[i].texte !=
            "Vous n'avez pas assez de points de science pour réaliser cette amélioration") {
            EXPECT_TRUE(vues[i]) << reponses[i].texte;
        }
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier),
                            std::filesystem::directory_iterator()),
              static_cast<std::ptrdiff_t>(corpus.size()));
}

}  // namespace
