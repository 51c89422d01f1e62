// The text of a save, and its strict reader: a file is never trusted, only read whole once
// every line, every name and every value is as the game writes it and the rules reach it.
#include "game/sauvegarde.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "display/nomsBatiments.h"
#include "display/supplements.h"
#include "game/etatAtteignable.h"
#include "game/finDeTour.h"
#include "game/principal.h"
#include "game/races.h"
#include "game/texteControle.h"

namespace {

constexpr std::int32_t plusGrand = std::numeric_limits<std::int32_t>::max();

constexpr std::array<std::string_view, 5> civils = {races[0].civil, races[1].civil, races[2].civil,
                                                    races[3].civil, races[4].civil};
constexpr std::array<std::string_view, 5> villes = {races[0].ville, races[1].ville, races[2].ville,
                                                    races[3].ville, races[4].ville};
constexpr std::array<std::string_view, 2> etatsConstruction = {pasDeConstruction,
                                                               constructionEnCours};
// Before the first construction of the first game, no building is named yet.
constexpr std::array<std::string_view, 9> batiments = {"",
                                                       nomsBatiments[0],
                                                       nomsBatiments[1],
                                                       nomsBatiments[2],
                                                       nomsBatiments[3],
                                                       nomsBatiments[4],
                                                       nomsBatiments[5],
                                                       nomsBatiments[6],
                                                       nomsBatiments[7]};
constexpr std::array<std::string_view, 4> etatsRecherche = {pasDeRecherche, "Soldes",
                                                            "Des ressources en +", "+ de bonheur"};
// A defeat ends the game before it is saved again: a game in progress has no cause.
constexpr std::array<std::string_view, 1> causes = {""};

// One field: its name, where it lives, and what the rules let it hold in a game in progress.
struct champSauve {
    std::string_view nom;
    // Exactly one of the three member pointers is set, and it decides the field's type. The reader
    // and the writer both test entier, then booleen, and take what remains as text.
    std::int32_t etatPartie::*entier = nullptr;
    std::string etatPartie::*texte = nullptr;
    bool etatPartie::*booleen = nullptr;
    // Both bounds are included, and they count for integers only.
    std::int32_t min = 0;
    std::int32_t max = 0;
    // A view that owns nothing: the list it points to must live as long as the table, as the
    // constant arrays above do.
    std::span<const std::string_view> textes;
};

constexpr champSauve entier(std::string_view nom, std::int32_t etatPartie::*c, std::int32_t min,
                            std::int32_t max) {
    return {nom, c, nullptr, nullptr, min, max, {}};
}
constexpr champSauve texte(std::string_view nom, std::string etatPartie::*c,
                           std::span<const std::string_view> permis) {
    return {nom, nullptr, c, nullptr, 0, 0, permis};
}

// Every field but `menu` and `jouer`, in the record's order. The bounds are those of a game
// in progress: a defeat ends the game, so gold, work and happiness stay on the side that
// plays on, and the population under what happiness bears; levels, prices, ladders, taxes,
// stocks, troops and science within what their rules give. Gold and the turn have no end.
const std::array<champSauve, 54> champs = {{
    texte("civil", &etatPartie::civil, civils),
    texte("ville", &etatPartie::ville, villes),
    entier("tour", &etatPartie::tour, 1, plusGrand),
    entier("pop", &etatPartie::pop, 1, popMaximum),
    entier("niv", &etatPartie::niv, 1, niveauCivilisationMaximum),
    entier("orDispo", &etatPartie::orDispo, 0, plusGrand),
    entier("orPT", &etatPartie::orPT, orParTourMinimum, orParTourMaximum),
    entier("food", &etatPartie::food, 0, 5000),
    entier("foodMax", &etatPartie::foodMax, 10, 5000),
    entier("foodPT", &etatPartie::foodPT, 2, popMaximum + vivresDeBase + 2 * niveauMaxBatiment),
    entier("croissance", &etatPartie::croissance, -2, 1300),
    entier("croissanceOK", &etatPartie::croissanceOK, 0, 24),
    entier("nivConstructions", &etatPartie::nivConstructions, 0, 24),
    texte("qConstruction", &etatPartie::qConstruction, etatsConstruction),
    texte("bConstruction", &etatPartie::bConstruction, batiments),
    entier("work", &etatPartie::work, 0, 9000),
    entier("workMax", &etatPartie::workMax, 20, 9000),
    entier("workPT", &etatPartie::workPT, 1, 15),
    entier("workPT_carriere", &etatPartie::workPT_carriere, 0, 6),
    entier("workPT_mine", &etatPartie::workPT_mine, 0, 3),
    entier("workPT_bonheur", &etatPartie::workPT_bonheur, -2, 5),
    entier("nbSoldats", &etatPartie::nbSoldats, 0, troupesMaximum),
    entier("nbCanons", &etatPartie::nbCanons, 0, troupesMaximum),
    entier("nbCavalerie", &etatPartie::nbCavalerie, 0, troupesMaximum),
    entier("prixSoldat", &etatPartie::prixSoldat, 5, 10),
    entier("prixCanon", &etatPartie::prixCanon, 25, 50),
    entier("prixCavalerie", &etatPartie::prixCavalerie, 50, 100),
    entier("ptsRecrut", &etatPartie::ptsRecrut, 0, 1250),
    entier("troupesPT", &etatPartie::troupesPT, 0, 8),
    entier("attack", &etatPartie::attack, 0, 2),
    entier("ptsScience", &etatPartie::ptsScience, 0, scienceMaximum),
    entier("ferme", &etatPartie::ferme, 0, 3),
    entier("mine", &etatPartie::mine, 0, 3),
    entier("carriere", &etatPartie::carriere, 0, 3),
    entier("caserne", &etatPartie::caserne, 0, 3),
    entier("etable", &etatPartie::etable, 0, 3),
    entier("marche", &etatPartie::marche, 0, 3),
    entier("parc", &etatPartie::parc, 0, 3),
    entier("bibliotheque", &etatPartie::bibliotheque, 0, 3),
    entier("bonheur", &etatPartie::bonheur, 0, 100),
    entier("solde", &etatPartie::solde, 0, 5),
    entier("ressourcesBonus", &etatPartie::ressourcesBonus, 0, 5),
    {"condFermeNiv3", nullptr, nullptr, &etatPartie::condFermeNiv3, 0, 0, {}},
    texte("qRecherche", &etatPartie::qRecherche, etatsRecherche),
    entier("bonheurBonus", &etatPartie::bonheurBonus, 0, 5),
    entier("bonheurSupp", &etatPartie::bonheurSupp, 0, 5),
    entier("tourAvantFinRecherche", &etatPartie::tourAvantFinRecherche, 0, dureeRechercheMaximum),
    texte("cause", &etatPartie::cause, causes),
    entier("charbon", &etatPartie::charbon, 0, stockMaximum),
    entier("bois", &etatPartie::bois, 0, stockMaximum),
    entier("pierre", &etatPartie::pierre, 0, stockMaximum),
    entier("taxeHab", &etatPartie::taxeHab, 1, 7),
    entier("taxePT", &etatPartie::taxePT, 0, 240),
    entier("bonheurTaxe", &etatPartie::bonheurTaxe, -3, 3),
}};

// Where the draws stand, after the fields: the seed, the reseeds since the title's, the words
// drawn since the last one. A screen draws a few dozen words; a million is beyond any game,
// and replaying them on resume stays quick.
constexpr std::string_view nomGraine = "graine";
constexpr std::string_view nomReseeds = "reensemencements";
constexpr std::string_view nomMots = "motsTires";
constexpr std::uint64_t motsMax = 1000000;

// The journal, after the draws: its byte count, then its own lines.
constexpr std::string_view nomJournal = "journal";

constexpr std::string_view vrai = "vrai";
constexpr std::string_view faux = "faux";
constexpr std::string_view egal = " = ";

// The three lines of the draws that end `corps`, into `tirages`; `champs` is what they leave.
lectureSauvegarde lireTirages(std::string_view corps, std::string_view& avant,
                              positionTirages& tirages) {
    struct ligneTirages {
        std::string_view nom;
        std::uint64_t max;
        std::uint64_t valeur = 0;
    };
    std::array<ligneTirages, 3> lignes = {
        {{nomGraine, 0xFFFFFFFFU}, {nomReseeds, 0xFFFFFFFFU}, {nomMots, motsMax}}};
    std::size_t fin = corps.size();
    for (std::size_t i = lignes.size(); i-- > 0;) {
        const std::size_t debut = fin < 2 ? std::string_view::npos : corps.rfind('\n', fin - 2);
        const std::string_view ligne = debut == std::string_view::npos
                                           ? std::string_view()
                                           : corps.substr(debut + 1, fin - debut - 2);
        const std::string prefixe = std::string(lignes[i].nom) + std::string(egal);
        if (debut == std::string_view::npos || !ligne.starts_with(prefixe)) {
            return {refusSauvegarde::nomManquant, std::string(lignes[i].nom)};
        }
        if (!naturelEcrit(ligne.substr(prefixe.size()), lignes[i].max, lignes[i].valeur)) {
            return {refusSauvegarde::valeur, std::string(lignes[i].nom)};
        }
        fin = debut + 1;
    }
    avant = corps.substr(0, fin);
    tirages = {static_cast<std::uint32_t>(lignes[0].valeur),
               static_cast<std::uint32_t>(lignes[1].valeur), lignes[2].valeur};
    return {refusSauvegarde::aucun, {}};
}

bool parmi(std::string_view v, std::span<const std::string_view> permis) {
    return std::find(permis.begin(), permis.end(), v) != permis.end();
}

// The pointer returned lies inside champs, and the reader depends on that to work out the field's
// index by subtraction.
const champSauve* champNomme(std::string_view nom) {
    for (const champSauve& c : champs) {
        if (c.nom == nom) {
            return &c;
        }
    }
    return nullptr;
}

// One value into the record, if it is one the field can hold.
refusSauvegarde lireValeur(const champSauve& c, std::string_view v, etatPartie& e) {
    if (c.entier != nullptr) {
        std::int64_t x = 0;
        if (!nombreEcrit(v, x)) {
            return refusSauvegarde::valeur;
        }
        if (x < c.min || x > c.max) {
            return refusSauvegarde::horsDesRegles;
        }
        e.*c.entier = static_cast<std::int32_t>(x);
    } else if (c.booleen != nullptr) {
        if (v != vrai && v != faux) {
            return refusSauvegarde::valeur;
        }
        e.*c.booleen = v == vrai;
    } else {
        if (v.size() < 2 || v.front() != '"' || v.back() != '"') {
            return refusSauvegarde::valeur;
        }
        const std::string_view t = v.substr(1, v.size() - 2);
        if (!parmi(t, c.textes)) {
            return refusSauvegarde::horsDesRegles;
        }
        e.*c.texte = t;
    }
    return refusSauvegarde::aucun;
}

}  // namespace

std::string texteSauvegarde(const etatPartie& e, const std::optional<positionTirages>& tirages,
                            const journalPartie* journal) {
    std::string suite;
    if (tirages && journal != nullptr) {
        suite = texteJournal(*journal);
        if (suite.size() > tailleMaxJournalGarde) {
            suite.clear();
            journal = nullptr;
        }
    }
    const std::int32_t version = !tirages             ? versionSansTirages
                                 : journal == nullptr ? versionSansJournal
                                                      : versionSauvegarde;
    std::string t = std::string(enteteSauvegarde) + std::to_string(version) + "\n";
    for (const champSauve& c : champs) {
        t += c.nom;
        t += egal;
        if (c.entier != nullptr) {
            t += std::to_string(e.*c.entier);
        } else if (c.booleen != nullptr) {
            t += e.*c.booleen ? vrai : faux;
        } else {
            t += '"';
            t += e.*c.texte;
            t += '"';
        }
        t += '\n';
    }
    if (tirages) {
        for (const auto& [nom, valeur] : {std::pair{nomGraine, std::uint64_t{tirages->graine}},
                                          std::pair{nomReseeds, std::uint64_t{tirages->reseeds}},
                                          std::pair{nomMots, tirages->mots}}) {
            t += std::string(nom) + std::string(egal) + std::to_string(valeur) + "\n";
        }
    }
    if (journal != nullptr) {
        t += std::string(nomJournal) + std::string(egal) + std::to_string(suite.size()) + "\n";
        t += suite;
    }
    t += ligneControle(t);
    return t;
}

lectureSauvegarde lireTexteSauvegarde(std::string_view texte, etatPartie& etat) {
    std::optional<positionTirages> tirages;
    return lireTexteSauvegarde(texte, etat, tirages);
}

lectureSauvegarde lireTexteSauvegarde(std::string_view texte, etatPartie& etat,
                                      std::optional<positionTirages>& tiragesLus) {
    std::optional<journalPartie> journal;
    return lireTexteSauvegarde(texte, etat, tiragesLus, journal);
}

lectureSauvegarde lireTexteSauvegarde(std::string_view texte, etatPartie& etat,
                                      std::optional<positionTirages>& tiragesLus,
                                      std::optional<journalPartie>& journalLu) {
    using enum refusSauvegarde;
    if (texte.empty()) {
        return {vide, {}};
    }
    if (texte.size() > tailleMaxSauvegarde) {
        return {tropGrand, {}};
    }
    // The last line checks all the others, before any of them is looked at.
    std::string_view corps;
    switch (verifierControle(texte, corps)) {
        case verificationControle::bonne: break;
        case verificationControle::coupe: return {coupe, {}};
        case verificationControle::controle: return {controle, {}};
    }
    // The first line: our game, a version we know.
    std::size_t fin = corps.find('\n');
    const std::string_view premiere = corps.substr(0, fin);
    if (!premiere.starts_with(enteteSauvegarde)) {
        return {entete, {}};
    }
    std::int64_t version = 0;
    if (!nombreEcrit(premiere.substr(enteteSauvegarde.size()), version) || version < 1) {
        return {entete, {}};
    }
    if (version > versionSauvegarde) {
        return {plusRecente, {}};
    }
    // From version 3 on, the journal closes the text: its first line is the first one of
    // that name, which no field has.
    std::optional<journalPartie> journal;
    if (version >= versionSauvegarde) {
        const std::string debutJournal = "\n" + std::string(nomJournal) + std::string(egal);
        const std::size_t ici = corps.find(debutJournal);
        if (ici == std::string_view::npos) {
            return {nomManquant, std::string(nomJournal)};
        }
        const std::size_t finEntete = corps.find('\n', ici + 1);
        std::uint64_t octets = 0;
        const std::string_view suite = corps.substr(finEntete + 1);
        if (!naturelEcrit(
                corps.substr(ici + debutJournal.size(), finEntete - ici - debutJournal.size()),
                tailleMaxSauvegarde, octets) ||
            octets != suite.size()) {
            return {valeur, std::string(nomJournal)};
        }
        journal = lireJournal(suite);
        if (!journal) {
            return {valeur, std::string(nomJournal)};
        }
        corps = corps.substr(0, ici + 1);
    }
    // From version 2 on, where the draws stand closes the fields.
    std::string_view lignesChamps = corps;
    positionTirages tirages{};
    if (version >= versionSansJournal) {
        lectureSauvegarde l = lireTirages(corps, lignesChamps, tirages);
        if (l.refus != aucun) {
            return l;
        }
    }
    // Then each field, in the record's order, each once.
    etatPartie lu = etat;
    std::size_t attendu = 0;
    std::array<bool, champs.size()> vus{};
    for (std::size_t debut = fin + 1; debut < lignesChamps.size(); debut = fin + 1) {
        fin = corps.find('\n', debut);
        const std::string_view ligne = corps.substr(debut, fin - debut);
        const std::size_t signe = ligne.find(egal);
        if (signe == std::string_view::npos) {
            return {refusSauvegarde::ligne, {}};
        }
        const std::string nom(ligne.substr(0, signe));
        const champSauve* c = champNomme(nom);
        if (c == nullptr) {
            return {nomInconnu, nom};
        }
        const auto indice = static_cast<std::size_t>(c - champs.data());
        if (vus[indice]) {
            return {nomRepete, nom};
        }
        if (indice != attendu) {
            return {nomManquant, std::string(champs[attendu].nom)};
        }
        const refusSauvegarde r = lireValeur(*c, ligne.substr(signe + egal.size()), lu);
        if (r != aucun) {
            return {r, nom};
        }
        vus[indice] = true;
        ++attendu;
    }
    if (attendu != champs.size()) {
        return {nomManquant, std::string(champs[attendu].nom)};
    }
    // The capital is the breed's own.
    for (const race& r : races) {
        if (lu.civil == r.civil && lu.ville != r.ville) {
            return {horsDesRegles, "ville"};
        }
    }
    // And every field agrees with the others, as the rules keep them.
    static const tablesJeu tables = construireTables();
    if (const std::string_view champ = champHorsDesRegles(lu, tables); !champ.empty()) {
        return {horsDesRegles, std::string(champ)};
    }
    // The journal is of this game: its seed, and its figures up to this turn.
    if (journal && (journal->graine != tirages.graine || journal->premierTour > lu.tour ||
                    (!journal->tours.empty() && journal->tours.back().tour > lu.tour))) {
        return {horsDesRegles, std::string(nomJournal)};
    }
    const std::string menu = etat.menu;
    const bool jouer = etat.jouer;
    etat = lu;
    etat.menu = menu;
    etat.jouer = jouer;
    tiragesLus.reset();
    if (version >= versionSansJournal) {
        tiragesLus = tirages;
    }
    journalLu = std::move(journal);
    return {aucun, {}};
}
