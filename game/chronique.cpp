// The chronicle: the text of a game that ended, and its reader for watching it again.
#include "game/chronique.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/batiments.h"
#include "game/bilan.h"
#include "game/journal.h"
#include "game/principal.h"
#include "game/recherches.h"
#include "game/sauvegarde.h"
#include "game/texteControle.h"

namespace {

// Turns a finished game into the text kept of it and reads that text back into what a replay
// needs. The writer sets down a summary, the battles, three charts, then the seed and the lines
// played, and closes with a control line over all of it. The reader looks only at the version, the
// control line and that last section; the summary and charts are never parsed. Both sides share
// the constants below, so changing one makes the chronicles already written unreadable.
constexpr std::string_view entete = "Orvonia 0, chronique d'une partie, version du jeu ";
// The reader finds the played lines by looking for this heading as a whole line; the one after it
// marks a chronicle that can't be replayed from its start.
constexpr std::string_view enteteLignes =
    "Les lignes jouées, dans l'ordre, avec la graine (« > » un choix, « ↵ » une attente "
    "d'Entrée) :";
constexpr std::string_view enteteLignesReprise =
    "Les lignes jouées depuis la reprise d'une partie gardée sans elles, dans l'ordre :";
constexpr std::string_view nomGraine = "graine = ";
constexpr std::string_view marqueReprise =
    "~ partie arrêtée ici, puis reprise à son menu principal";

// The chart: this many columns of turns, each a cell of eighths this many rows high.
constexpr std::size_t largeurCourbe = 60;
constexpr std::int64_t hauteurCourbe = 8;
// The index is the number of eighths filled, from 0 to 8. Each block takes several bytes in UTF-8,
// so the size of a chart row in bytes is not its width on screen.
constexpr std::array<std::string_view, 9> huitiemes = {" ", "▁", "▂", "▃", "▄", "▅", "▆", "▇", "█"};

// Pads by bytes, which matches the width on screen only for plain ASCII such as the figures passed
// here. A text already wider than the column is kept whole.
std::string aDroite(const std::string& t, std::size_t largeur) {
    return std::string(largeur > t.size() ? largeur - t.size() : 0, ' ') + t;
}

// Zero comes out as "0" with no sign, and a negative number brings its own minus.
std::string signe(std::int64_t v) { return (v > 0 ? "+" : "") + std::to_string(v); }

// One figure over the turns: each column the figure at the last turn it covers, from the
// lowest (the bottom row) to the highest (the top row), in eighths of a row.
std::string courbe(const std::vector<pointDuBilan>& points, std::int32_t pointDuBilan::*champ,
                   std::string_view titre) {
    std::string t(titre);
    if (points.empty()) {
        return t + " : aucun tour achevé.\n";
    }
    const std::size_t colonnes = std::min(largeurCourbe, points.size());
    std::vector<std::int64_t> v(colonnes);
    for (std::size_t c = 0; c < colonnes; ++c) {
        // The last column always ends on the last turn. With 150 turns on 60 columns, column 0
        // takes index 150 / 60 - 1 = 1 and column 59 takes index 149; with 60 turns or fewer, each
        // column is one turn.
        v[c] = points[((c + 1) * points.size()) / colonnes - 1].*champ;
    }
    // Taken over all the turns, not just the sampled ones, so the title gives the true extremes
    // even when no column lands on them.
    const auto [bas, haut] = std::minmax_element(
        points.begin(), points.end(),
        [champ](const pointDuBilan& a, const pointDuBilan& b) { return a.*champ < b.*champ; });
    const std::int64_t min = (*bas).*champ;
    const std::int64_t max = (*haut).*champ;
    t += " (de " + std::to_string(min) + " à " + std::to_string(max) + ")\n";
    const std::size_t marge = std::max(std::to_string(min).size(), std::to_string(max).size());
    for (std::int64_t rangee = hauteurCourbe - 1; rangee >= 0; --rangee) {
        std::string etiquette;
        if (rangee == hauteurCourbe - 1) {
            etiquette = std::to_string(max);
        } else if (rangee == 0) {
            etiquette = std::to_string(min);
        }
        t += aDroite(etiquette, marge) + " │";
        for (const std::int64_t x : v) {
            // A flat figure stands at half height; else in eighths of the whole height.
            const std::int64_t h =
                max == min ? hauteurCourbe * 4
                           : ((x - min) * hauteurCourbe * 8 + (max - min) / 2) / (max - min);
            const std::int64_t cellule = std::clamp<std::int64_t>(h - rangee * 8, 0, 8);
            // A column at the minimum has a height of 0; the bottom row still draws one eighth, so
            // that the turn shows instead of leaving a hole.
            t += huitiemes[static_cast<std::size_t>(cellule == 0 && rangee == 0 ? 1 : cellule)];
        }
        t += "\n";
    }
    const std::string debut = "tour " + std::to_string(points.front().tour);
    const std::string fin = "tour " + std::to_string(points.back().tour);
    t += std::string(marge, ' ') + " └" + [&] {
        std::string trait;
        // Added one by one because the stroke is several bytes long, which the fill constructor of
        // std::string can't repeat.
        for (std::size_t c = 0; c < colonnes; ++c) {
            trait += "─";
        }
        return trait;
    }() + "\n";
    // The margin plus 2 skips the space and the corner of the axis, so the first label starts
    // under the first column. When the chart is too narrow for both labels, one space parts them
    // and the line runs past the axis.
    t += std::string(marge + 2, ' ') + debut +
         std::string(
             colonnes > debut.size() + fin.size() ? colonnes - debut.size() - fin.size() : 1, ' ') +
         fin + "\n";
    return t;
}

// The gold of a battle is kept as an amount, and gagnee alone tells whether it was won or lost;
// losses are therefore negated when written. Totals and negation are on 64 bits, so neither can
// overflow the 32-bit figures.
std::string lesBatailles(const journalPartie& j) {
    std::int64_t gagnees = 0;
    std::int64_t orGagne = 0;
    std::int64_t orPerdu = 0;
    for (const batailleJouee& b : j.batailles) {
        gagnees += b.gagnee ? 1 : 0;
        (b.gagnee ? orGagne : orPerdu) += b.orDeLIssue;
    }
    const std::int64_t perdues = static_cast<std::int64_t>(j.batailles.size()) - gagnees;
    std::string t = "Batailles : " + std::to_string(gagnees) + " gagnée" +
                    (gagnees > 1 ? "s" : "") + " (" + signe(orGagne) + " or), " +
                    std::to_string(perdues) + " perdue" + (perdues > 1 ? "s" : "") + " (" +
                    signe(-orPerdu) + " or)\n";
    for (const batailleJouee& b : j.batailles) {
        t += "  tour " + std::to_string(b.tour) + " : " + (b.gagnee ? "victoire, " : "défaite, ") +
             signe(b.gagnee ? b.orDeLIssue : -std::int64_t{b.orDeLIssue}) + " or\n";
    }
    return t;
}

}  // namespace

bilanPartie bilanDe(const etatPartie& e, const journalPartie& j, const std::string& fin,
                    const std::string& date) {
    bilanPartie b;
    b.civil = e.civil;
    b.ville = e.ville;
    b.graine = j.graine;
    b.premierTour = j.premierTour;
    b.dernierTour = e.tour;
    b.fin = fin;
    // The peak may be the starting population or the current one, and neither needs to be among
    // the recorded turns, so both are counted before the loop.
    b.popAtteinte = std::max(j.popDepart, e.pop);
    for (const pointDuBilan& p : j.tours) {
        b.popAtteinte = std::max(b.popAtteinte, p.pop);
    }
    // Sixteen characters keep "AAAA-MM-JJ HH:MM" and drop whatever follows.
    b.date = date.substr(0, 16);
    b.tours = j.tours;
    return b;
}

// From "AAAA-MM-JJ HH:MM" and a breed "X Y" comes "AAAA-MM-JJ_HH-MM_X-Y". The colons go because
// Windows refuses them in file names. The date must hold at least 11 characters, or substr throws.
std::string nomDeChronique(const bilanPartie& b, const std::string& date) {
    std::string nom = date.substr(0, 10) + "_" + date.substr(11);
    std::replace(nom.begin(), nom.end(), ':', '-');
    std::string race = b.civil.empty() ? "partie" : b.civil;
    std::replace(race.begin(), race.end(), ' ', '-');
    return nom + "_" + race;
}

std::string texteChronique(const bilanPartie& b, const etatPartie& e, const journalPartie& j,
                           std::string_view version) {
    std::string t = std::string(entete) + std::string(version) + "\n\n";
    t += "Civilisation : " + b.civil + "\n";
    t += "Capitale : " + b.ville + "\n";
    t += "Graine : " + std::to_string(b.graine) + "\n";
    t += "Tours : du tour " + std::to_string(b.premierTour) + " au tour " +
         std::to_string(b.dernierTour) + "\n";
    // An empty cause means the game was given up, as the summary defines it.
    t += "Fin : " + (b.fin.empty() ? std::string("partie abandonnée") : "défaite, " + b.fin) + "\n";
    t += "Date de la fin (UTC) : " + b.date + "\n\n";
    t += "Population atteinte : " + std::to_string(b.popAtteinte) + "\n";
    t += "Niveau : " + std::to_string(e.niv) + "\n";
    t += "Bâtiments :";
    for (std::size_t k = 0; k < batiments.size(); ++k) {
        t += std::string(k == 0 ? " " : ", ") + std::string(batiments[k].nom) + " " +
             std::to_string(e.*batiments[k].niveau);
    }
    t += "\nRecherches :";
    for (std::size_t k = 0; k < recherches.size(); ++k) {
        t += std::string(k == 0 ? " " : ", ") + std::string(recherches[k].nom) + " " +
             std::to_string(e.*recherches[k].niveau);
    }
    t += "\nOr : " + std::to_string(e.orDispo) + "\n";
    // Named before their count, as the buildings are: no plural to get wrong at 0 or 1.
    t += "Troupes : chats combattants " + std::to_string(e.nbSoldats) + ", lances croquettes " +
         std::to_string(e.nbCanons) + ", chavaliers " + std::to_string(e.nbCavalerie) + "\n";
    t += lesBatailles(j) + "\n";
    t += "Au fil des tours, à la fin de chacun :\n\n";
    t += courbe(j.tours, &pointDuBilan::pop, "Population") + "\n";
    t += courbe(j.tours, &pointDuBilan::orDispo, "Or") + "\n";
    t += courbe(j.tours, &pointDuBilan::bonheur, "Bonheur") + "\n";
    t += std::string(j.depuisLeDebut ? enteteLignes : enteteLignesReprise) + "\n";
    // The seed must stay the first line under the heading: the reader refuses anything else there.
    t += std::string(nomGraine) + std::to_string(j.graine) + "\n";
    std::size_t r = 0;
    // Each resume is kept as the number of lines played before it, and the list must be in
    // ascending order for this single pass to write them all. With 5 lines and resumes at 2, 2 and
    // 5, two marks come before the third line and one after the fifth, which is why k goes up to
    // the size itself.
    for (std::size_t k = 0; k <= j.lignes.size(); ++k) {
        for (; r < j.reprises.size() && j.reprises[r] == k; ++r) {
            t += std::string(marqueReprise) + "\n";
        }
        if (k < j.lignes.size()) {
            t += ligneEcrite(j.lignes[k]) + "\n";
        }
    }
    // The control line is computed over everything before it, so nothing may be added to the text
    // after this point.
    return t + ligneControle(t);
}

chroniqueRelue lireChronique(std::string_view texte, std::string_view version) {
    chroniqueRelue c;
    // The result returned keeps whatever was read before the refusal, so a caller must look at
    // refus before using the seed or the lines.
    const auto refus = [&c](std::string phrase) {
        c.refus = std::move(phrase);
        return c;
    };
    if (!texte.starts_with(entete)) {
        return refus("ce fichier n'est pas une chronique d'Orvonia 0");
    }
    const std::size_t finPremiere = texte.find('\n');
    const std::string_view sienne = texte.substr(entete.size(), finPremiere - entete.size());
    std::string_view corps;
    // Checked before the version is compared, so that a damaged first line is reported as a change
    // to the file and not as another version. The rest is read from corps, which this call fills.
    switch (verifierControle(texte, corps)) {
        case verificationControle::bonne: break;
        case verificationControle::coupe:
            return refus("la chronique est coupée avant sa dernière ligne");
        case verificationControle::controle:
            return refus(
                "la chronique a été modifiée depuis que le jeu l'a écrite (sa dernière ligne ne "
                "correspond plus au reste)");
    }
    if (sienne != version) {
        return refus("la chronique est celle d'une autre version du jeu (" + std::string(sienne) +
                     ") ; celle-ci est la " + std::string(version) +
                     ", dont les parties ne se rejouent pas pareil");
    }
    if (corps.find("\n" + std::string(enteteLignesReprise) + "\n") != std::string_view::npos) {
        return refus(
            "la chronique commence à la reprise d'une partie gardée par une version plus "
            "ancienne, sans ses premières lignes : elle ne peut être revue");
    }
    const std::string debutLignes = "\n" + std::string(enteteLignes) + "\n";
    const std::size_t ici = corps.find(debutLignes);
    if (ici == std::string_view::npos) {
        return refus("la chronique n'a pas ses lignes jouées");
    }
    std::size_t debut = ici + debutLignes.size();
    bool graineLue = false;
    while (debut < corps.size()) {
        const std::size_t fin = corps.find('\n', debut);
        const std::string_view ligne = corps.substr(debut, fin - debut);
        debut = fin + 1;
        if (!graineLue) {
            std::uint64_t graine = 0;
            // The bound is the largest 32-bit value, so the cast below loses nothing. A line
            // without the prefix never reaches naturelEcrit.
            graineLue = ligne.starts_with(nomGraine) &&
                        naturelEcrit(ligne.substr(nomGraine.size()), 0xFFFFFFFFU, graine);
            c.graine = static_cast<std::uint32_t>(graine);
            if (!graineLue) {
                return refus("la chronique n'a pas de graine lisible");
            }
        } else if (ligne == marqueReprise) {
            // The count of lines read so far is the same position the writer used, so resumes come
            // back as they were kept.
            c.reprises.push_back(c.lignes.size());
        } else if (const std::optional<ligneJouee> l = ligneRelue(ligne)) {
            c.lignes.push_back(*l);
        } else {
            return refus("la chronique a une ligne jouée illisible : « " + std::string(ligne) +
                         " »");
        }
    }
    // Testing for empty first keeps front() valid. It also catches a section with no seed at all,
    // since the loop then never ran and no line was read.
    if (c.lignes.empty() || c.lignes.front() != ligneJouee{typeLecture::choix, "1"}) {
        return refus("la chronique ne commence pas par le « 1 » de l'écran titre");
    }
    return c;
}
