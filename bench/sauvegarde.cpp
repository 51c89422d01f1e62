// The kept game's cost: the bytes of one save, and the time of one save on this disk through
// the POSIX storage (the whole text to a new file, fsync, the renames, fsync of the folder), in
// a folder of the build's own. Timed by Google Benchmark, in real time: most of it waits on the
// disk.
#include "game/sauvegarde.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "console/dossier.h"
#include "console/plateforme.h"
#include "console/stockage.h"
#include "game/principal.h"

namespace {

// A game well under way: every figure several digits long.
etatPartie partieEnCours() {
    const tablesJeu t = construireTables();
    etatPartie e;
    e.menu = t.menuList[menuPrincipal];
    e.civil = "Main Coon";
    e.ville = "MainCooner";
    e.tour = 275;
    e.pop = 1480;
    e.niv = 14;
    e.orDispo = 23017;
    e.orPT = 512;
    e.food = 1999;
    e.foodMax = 2000;
    e.foodPT = 1495;
    e.croissance = 550;
    e.croissanceOK = 13;
    e.nivConstructions = 13;
    e.qConstruction = "Construction : ";
    e.bConstruction = "Bibliothèque";
    e.work = 377;
    e.workMax = 600;
    e.workPT = 12;
    e.workPT_carriere = 3;
    e.workPT_mine = 2;
    e.workPT_bonheur = 5;
    e.nbSoldats = 120;
    e.nbCanons = 31;
    e.nbCavalerie = 17;
    e.prixSoldat = 7;
    e.prixCanon = 35;
    e.prixCavalerie = 70;
    e.ptsRecrut = 499;
    e.troupesPT = 6;
    e.ptsScience = 1085;
    e.ferme = 2;
    e.mine = 2;
    e.carriere = 2;
    e.caserne = 2;
    e.etable = 1;
    e.marche = 2;
    e.parc = 1;
    e.bibliotheque = 1;
    e.bonheur = 94;
    e.solde = 3;
    e.ressourcesBonus = 4;
    e.qRecherche = "Des ressources en +";
    e.bonheurBonus = 2;
    e.bonheurSupp = 2;
    e.tourAvantFinRecherche = 30;
    e.charbon = 4410;
    e.bois = 3822;
    e.pierre = 4127;
    e.taxeHab = 3;
    e.taxePT = 130;
    e.bonheurTaxe = 1;
    return e;
}

void texteDUneSauvegarde(benchmark::State& etat) {
    const etatPartie e = partieEnCours();
    std::string texte;
    for (auto _ : etat) {
        texte = texteSauvegarde(e);
        benchmark::DoNotOptimize(texte);
    }
    etat.counters["octets"] = static_cast<double>(texte.size());
}
BENCHMARK(texteDUneSauvegarde);

// Each iteration a different turn, so that every save is a new one.
void sauvegardeSurLeDisque(benchmark::State& etat) {
    const std::filesystem::path dossier = std::filesystem::current_path() / "sauvegarde-mesuree";
    std::filesystem::remove_all(dossier);
    ::setenv("XDG_DATA_HOME", dossier.c_str(), 1);
    // Only the storage of the platform is used: the system's folder under the portable code.
    plateforme().dossier = dossierSysteme();
    if (ouvrirStockage(true) != etatStockage::pret) {
        etat.SkipWithError("pas de dossier pour la sauvegarde");
        return;
    }
    etatPartie e = partieEnCours();
    std::string texte;
    for (auto _ : etat) {
        etat.PauseTiming();
        ++e.tour;
        texte = texteSauvegarde(e);
        etat.ResumeTiming();
        if (!ecrireStockage(texte)) {
            etat.SkipWithError("écriture refusée");
            break;
        }
    }
    etat.counters["octets"] = static_cast<double>(texte.size());
    std::filesystem::remove_all(dossier);
}
BENCHMARK(sauvegardeSurLeDisque)->UseRealTime()->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
