// The best games: ranked, sampled, kept in the data folder, and the rows of their table.
#include "game/records.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/stockage.h"
#include "console/utf8.h"
#include "display/supplements.h"
#include "game/bilan.h"
#include "game/principal.h"
#include "game/sauvegarde.h"

namespace {

struct memoire {
    bool lus = false;
    std::vector<partieRecord> liste;
    // A file that could not be set aside is never written over: no record kept this run.
    bool ecrivable = true;
    std::vector<ligneAvis> avis;
};

memoire& m() {
    static memoire e;
    return e;
}

extremesSerie extremesDe(const std::vector<pointDuBilan>& points, std::size_t serie) {
    extremesSerie x;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::int32_t v = valeurDe(points[i], serie);
        if (i == 0 || v < x.bas) {
            x.bas = v;
            x.tourBas = points[i].tour;
        }
        if (i == 0 || v > x.haut) {
            x.haut = v;
            x.tourHaut = points[i].tour;
        }
    }
    return x;
}

// The text padded to `largeur` characters, on its right or on its left.
std::string aGauche(const std::string& t, std::size_t largeur, std::string_view blanc) {
    std::string r = t;
    for (std::size_t c = nombreCaracteres(t); c < largeur; ++c) {
        r += blanc;
    }
    return r;
}
std::string aDroite(const std::string& t, std::size_t largeur, std::string_view blanc) {
    std::string r;
    for (std::size_t c = nombreCaracteres(t); c < largeur; ++c) {
        r += blanc;
    }
    return r + t;
}

// The columns of the table: the widest value of each, the breeds' and capitals' names included.
constexpr std::size_t lRang = 4;
constexpr std::size_t lRace = 9;
constexpr std::size_t lVille = 11;
constexpr std::size_t lPop = 10;
constexpr std::size_t lTours = 6;
constexpr std::size_t lFin = 19;
constexpr std::size_t lDate = 16;
constexpr std::size_t lGraine = 10;

// The table's head, or one game's row, from its cells.
std::string rangee(const std::array<std::string, 8>& c, std::string_view blanc) {
    const std::string entre = std::string(blanc) + std::string(blanc);
    return aDroite(c[0], lRang, blanc) + entre + aGauche(c[1], lRace, blanc) + entre +
           aGauche(c[2], lVille, blanc) + entre + aDroite(c[3], lPop, blanc) + entre +
           aDroite(c[4], lTours, blanc) + entre + aGauche(c[5], lFin, blanc) + entre +
           aGauche(c[6], lDate, blanc) + entre + aDroite(c[7], lGraine, blanc);
}

}  // namespace

std::int32_t valeurDe(const pointDuBilan& point, std::size_t serie) {
    switch (serie) {
        case seriePop: return point.pop;
        case serieOr: return point.orDispo;
        default: return point.bonheur;
    }
}

bool classeAvant(const partieRecord& a, const partieRecord& b) {
    if (a.partie.popAtteinte != b.partie.popAtteinte) {
        return a.partie.popAtteinte > b.partie.popAtteinte;
    }
    if (a.partie.dernierTour != b.partie.dernierTour) {
        return a.partie.dernierTour < b.partie.dernierTour;
    }
    return a.partie.date < b.partie.date;
}

partieRecord recordDe(const bilanPartie& bilan) {
    partieRecord r;
    r.partie = bilan;
    for (std::size_t s = 0; s < nombreDeSeries; ++s) {
        r.extremes[s] = extremesDe(bilan.tours, s);
    }
    // Each column of a chart shows the last turn of its share of the game.
    const std::size_t n = bilan.tours.size();
    if (n > pointsParCourbe) {
        r.partie.tours.clear();
        for (std::size_t c = 0; c < pointsParCourbe; ++c) {
            r.partie.tours.push_back(bilan.tours[(c + 1) * n / pointsParCourbe - 1]);
        }
    }
    return r;
}

std::size_t classerRecord(std::vector<partieRecord>& liste, partieRecord partie) {
    const auto place = std::upper_bound(liste.begin(), liste.end(), partie, classeAvant);
    const auto rang = static_cast<std::size_t>(place - liste.begin()) + 1;
    if (rang > recordsGardes) {
        return 0;
    }
    liste.insert(place, std::move(partie));
    if (liste.size() > recordsGardes) {
        liste.resize(recordsGardes);
    }
    return rang;
}

void recommencerRecords() { m() = memoire{}; }

const std::vector<partieRecord>& lesRecords() {
    memoire& s = m();
    if (s.lus) {
        return s.liste;
    }
    s.lus = true;
    std::string octets;
    const lectureStockage lu = lireEntree(nomRecords, octets, tailleMaxRecords);
    if (lu == lectureStockage::aucune ||
        (lu == lectureStockage::lue && lireTexteRecords(octets, s.liste))) {
        return s.liste;
    }
    // Never trusted; set aside where the folder can be written, else left as it is.
    s.ecrivable = false;
    if (stockage() != etatStockage::pret) {
        return s.liste;
    }
    const miseDeCote mise = mettreDeCoteEntree(nomRecords);
    if (mise.faite) {
        s.ecrivable = true;
        s.avis = {{"Les meilleures parties, illisibles, sont mises de côté sous le nom", {}},
                  {{}, mise.ou}};
    } else {
        s.avis = {{"Les meilleures parties ne sont pas gardées : impossible de mettre de côté", {}},
                  {{}, mise.ou}};
    }
    return s.liste;
}

const std::vector<ligneAvis>& avisDesRecords() { return m().avis; }

namespace {

// The game as the records keep it, in its place in `liste`; false when it has none there, or
// is no game the file could give back.
bool classer(std::vector<partieRecord>& liste, const bilanPartie& bilan) {
    // An end the records do not know is no defeat they can name: the game counts as given up.
    partieRecord r = recordDe(bilan);
    if (r.partie.fin != causeDette && r.partie.fin != causeTravailleurs &&
        r.partie.fin != causeDepression) {
        r.partie.fin.clear();
    }
    return recordValable(r) && classerRecord(liste, std::move(r)) != 0;
}

}  // namespace

void enregistrerRecord(const bilanPartie& bilan) {
    static_cast<void>(lesRecords());
    memoire& s = m();
    if (stockage() != etatStockage::pret || !s.ecrivable) {
        return;
    }
    // A game with no place leaves the list as it was.
    if (!classer(s.liste, bilan)) {
        return;
    }
    if (ecrireEntree(nomRecords, texteRecords(s.liste))) {
        s.avis.clear();
    }
}

void retenirRecord(const bilanPartie& bilan) {
    memoire& s = m();
    s.lus = true;
    static_cast<void>(classer(s.liste, bilan));
}

std::string finEnMots(const std::string& fin) {
    if (fin == causeDette) {
        return "endettée";
    }
    if (fin == causeTravailleurs) {
        return "sans travailleurs";
    }
    if (fin == causeDepression) {
        return "morte de dépression";
    }
    return "abandonnée";
}

std::string enteteDuTableau(std::string_view blanc) {
    return rangee(
        {"Rang", "Race", "Capitale", "Population", "Tours", "Fin", "Date (UTC)", "Graine"}, blanc);
}

std::string ligneDuTableau(std::size_t rang, const partieRecord& p, std::string_view blanc) {
    const bilanPartie& b = p.partie;
    return rangee({std::to_string(rang), b.civil, b.ville, enChiffres(b.popAtteinte),
                   enChiffres(b.dernierTour), finEnMots(b.fin), b.date, std::to_string(b.graine)},
                  blanc);
}
