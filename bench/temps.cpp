// Times, with Google Benchmark, what a turn costs in the process: the end of turn's rules
// alone, the main menu drawn, and a whole "9" on the main menu (the screen drawn, the line
// read, the turn ended). The console writes to a terminal that takes every byte at once;
// the line typed is always the same.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "console/GestionEcran.h"
#include "console/dossier.h"
#include "console/ouverture.h"
#include "console/plateforme.h"
#include "game/principal.h"

namespace {

// The console on a terminal of 120x31 that swallows what it is sent, where the player types
// the same line each time the game waits for one; no pause sleeps.
struct consoleMuette {
    explicit consoleMuette(const std::string& ligne) : tape(ligne + "\r") {
        plateformeConsole p;
        p.sortie = sortieConsole::sequences;
        p.clavier = true;
        p.envoyer = [this](const envoiConsole& envoi) {
            octets += envoi.octets.size();
            return true;
        };
        p.guetter = [](bool entree, std::int32_t) {
            return entree ? attente::entreePrete : attente::delaiEcoule;
        };
        p.lire = [this](std::string& saisie) {
            saisie += tape;
            return lecture::octets;
        };
        p.taille = [] { return tailleConsole{largeurEcran, hauteurEcran}; };
        p.evenements = [] { return 0U; };
        p.suspendre = [] {};
        p.graine = [] { return 1U; };
        p.fermer = [] {};
        p.terminer = [](std::string_view m) {
            std::fprintf(stderr, "%.*s\n", static_cast<int>(m.size()), m.data());
            std::abort();
        };
        // No game kept: a measure never touches the player's files.
        p.dossier = dossierAbsent();
        installerPlateforme(std::move(p));
        couleurTexte(White);
    }

    std::string tape;
    std::uint64_t octets = 0;
};

// The bytes sent per iteration, beside the time.
void compterOctets(benchmark::State& etat, const consoleMuette& c) {
    etat.counters["octets"] =
        benchmark::Counter(static_cast<double>(c.octets), benchmark::Counter::kAvgIterations);
}

// A new game on the main menu.
etatPartie partie(const tablesJeu& t) {
    etatPartie e;
    nouvellePartie(e, t);
    e.civil = "Donskoi";
    e.ville = "Donskoier";
    e.menu = t.menuList[menuPrincipal];
    e.jouer = true;
    return e;
}

void finDeTourSeule(benchmark::State& etat) {
    const tablesJeu t = construireTables();
    consoleMuette c("");
    const etatPartie depart = partie(t);
    for (auto _ : etat) {
        etatPartie e = depart;
        finDeTour(e, t, [](const std::string&) {});
        benchmark::DoNotOptimize(e.orDispo);
    }
    // It draws nothing, but Google Benchmark's CSV report needs every counter in every run.
    compterOctets(etat, c);
}
BENCHMARK(finDeTourSeule);

// The screen drawn again on an unknown choice, as after any line it does not take.
void dessinMenuPrincipal(benchmark::State& etat) {
    const tablesJeu t = construireTables();
    consoleMuette c("x");
    etatPartie e = partie(t);
    for (auto _ : etat) {
        executerEcran(e, t);
    }
    compterOctets(etat, c);
}
BENCHMARK(dessinMenuPrincipal);

// "9" on the main menu: what the player waits for at each end of turn. The game starts
// again when it is lost, or when its numbers have grown far beyond a played game.
void tour(benchmark::State& etat) {
    const tablesJeu t = construireTables();
    consoleMuette c("9");
    const etatPartie depart = partie(t);
    etatPartie e = depart;
    for (auto _ : etat) {
        executerEcran(e, t);
        if (e.menu != t.menuList[menuPrincipal] || e.tour > 2000) {
            e = depart;
        }
    }
    compterOctets(etat, c);
}
BENCHMARK(tour);

}  // namespace

BENCHMARK_MAIN();
