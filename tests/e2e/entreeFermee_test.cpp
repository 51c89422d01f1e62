// The input closes while the real program waits at one of its prompts: it must notice at
// once, say so on standard error and end with status 1, at every kind of prompt.
#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <future>
#include <string>
#include <vector>

#include "lent.h"
#include "processus.h"

namespace {

// What the program writes, on a pipe, when it is ready for each kind of line.
const std::string invite = "Choix :\n> ";
const std::string titre = "2 - Quitter\n" + invite;
const std::string choixDeLaRace = "-> Le Bengal\n" + invite;
const std::string taperEntrer = "Taper entrer pour continuer";
const std::string menuPrincipal = "0 - Quitter la partie\n" + invite;
const std::string batiments = "8 - Construire la bibliothèque\n0 - Retour au menu\n" + invite;
const std::string militaire = "0 - Retour au menu principal\n" + invite;
const std::string finances =
    "7 - Passer les taxes à sept pièces d'or par habitant par tour\n"
    "0 - Retour au menu\n" +
    invite;
const std::string recherches = "0 - Retour au menu\nChoix : \n> ";
const std::string combat = " 2 - Fuir\n" + invite;

std::vector<Replique> jusquAuMenu() {
    return {{titre, "1"}, {choixDeLaRace, "2"}, {taperEntrer, ""}};
}

std::vector<Replique> plus(std::vector<Replique> d, const std::vector<Replique>& suite) {
    d.insert(d.end(), suite.begin(), suite.end());
    return d;
}

std::vector<Replique> tours(int n) {
    return std::vector<Replique>(static_cast<std::size_t>(n), Replique{menuPrincipal, "9"});
}

struct Invite {
    const char* nom;
    std::vector<Replique> dialogue;
    std::string attendu;  // the prompt, written last before the read
};

void verifierFin(const Invite& i, const Resultat& r) {
    SCOPED_TRACE(i.nom);
    EXPECT_FALSE(r.tue) << r.rapport();
    EXPECT_TRUE(r.dialogueComplet) << r.rapport();
    EXPECT_EQ(r.statut, 1) << r.rapport();
    EXPECT_EQ(r.erreurs, phraseEntreeFermee);
    EXPECT_GE(r.secondesApresFermeture, 0) << r.rapport();
    ::testing::Test::RecordProperty("secondesApresFermeture",
                                    std::to_string(r.secondesApresFermeture));
    // On a pipe every screen is plain text, the finances' colours included.
    EXPECT_EQ(r.sortie.find('\x1b'), std::string::npos);
}

Resultat lancerJusquA(const Invite& i, std::chrono::seconds delai) {
    Lancement l;
    l.dialogue = i.dialogue;
    l.attenduAvantFermeture = i.attendu;
    l.delai = delai;
    return lancer(l);
}

TEST(EntreeFermee, AuTitreLeProgrammeSArreteAussitot) {
    const Invite i{"titre", {}, titre};
    verifierFin(i, lancerJusquA(i, std::chrono::seconds(10)));
}

TEST(EntreeFermee, AChaqueSorteDInviteLeProgrammeSArreteAussitotLent) {
    ORVO_TEST_LENT();
    // Each game sits through the breed story first; they all run at once.
    const std::vector<Invite> invites = {
        {"choix de la race", {{titre, "1"}}, choixDeLaRace},
        {"taper entrer", {{titre, "1"}, {choixDeLaRace, "2"}}, taperEntrer},
        {"menu principal", jusquAuMenu(), menuPrincipal},
        {"refus des recherches", plus(jusquAuMenu(), {{menuPrincipal, "3"}}),
         "Vous devez construire la bibliothèque pour accéder aux recherches !"},
        {"bâtiments", plus(jusquAuMenu(), {{menuPrincipal, "1"}}), batiments},
        {"message des bâtiments", plus(jusquAuMenu(), {{menuPrincipal, "1"}, {batiments, "1"}}),
         "Construction lancée !"},
        {"militaire", plus(jusquAuMenu(), {{menuPrincipal, "2"}}), militaire},
        {"finances", plus(jusquAuMenu(), {{menuPrincipal, "4"}}), finances},
        {"message des finances", plus(jusquAuMenu(), {{menuPrincipal, "4"}, {finances, "3"}}),
         "Choix 3 Validé !"},
        // A library, four turns to build it, then the research screen.
        {"recherches",
         plus(plus(plus(jusquAuMenu(), {{menuPrincipal, "1"},
                                        {batiments, "8"},
                                        {"Construction lancée !", ""},
                                        {batiments, "0"}}),
                   tours(4)),
              {{menuPrincipal, "3"}}),
         recherches},
        // A barracks, four turns, one fighting cat, then the attack on a small camp.
        {"combat",
         plus(plus(plus(jusquAuMenu(), {{menuPrincipal, "1"},
                                        {batiments, "4"},
                                        {"Construction lancée !", ""},
                                        {batiments, "0"}}),
                   tours(4)),
              {{menuPrincipal, "2"},
               {militaire, "1"},
               {"Vous avez recruté un chat combattant", ""},
               {militaire, "4"},
               {"Préparation de l'attaque d'un petit camps", ""}}),
         combat},
        // Taxes at 7: happiness falls by 3 a turn until the workers leave, at the 22nd end
        // of turn; the defeat screen then waits for Enter.
        {"défaite",
         plus(plus(jusquAuMenu(), {{menuPrincipal, "4"},
                                   {finances, "7"},
                                   {"Choix 7 Validé !", ""},
                                   {finances, "0"}}),
              tours(22)),
         "Motif de la défaite : tous vos travailleurs sont partis !"},
    };
    std::vector<std::future<Resultat>> resultats;
    resultats.reserve(invites.size());
    for (const Invite& i : invites) {
        resultats.push_back(std::async(
            std::launch::async, [&i] { return lancerJusquA(i, std::chrono::seconds(120)); }));
    }
    for (std::size_t k = 0; k < invites.size(); ++k) {
        verifierFin(invites[k], resultats[k].get());
    }
}

}  // namespace
