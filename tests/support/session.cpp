/*
 * Stands in for the console's platform while a Session lives, by way of callbacks that work on its
 * members. Typed pieces, events and silences share one queue: the wait takes silences and events
 * off its front, then the read takes the bytes. What the game writes feeds the terminal emulator,
 * whose screen is copied at each piece read. Random draws come from a second queue, then from a
 * generator with a constant seed.
 */
#include "session.h"

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "console/GestionEcran.h"
#include "console/ouverture.h"
#include "console/tirages.h"

Session::Session(const std::vector<std::string>& lignes, bool terminal)
    : Session(lignes, terminal ? sortieConsole::sequences : sortieConsole::texte) {}

Session::Session(const std::vector<std::string>& lignes, sortieConsole facon) {
    ajouterLignes(lignes);
    // Closing and ending the program stay as the mute platform has them, so the end still throws
    // FinDeSession.
    plateformeConsole p = plateformeMuette();
    p.sortie = facon;
    p.clavier = facon != sortieConsole::texte;
    // A flush with no byte (the screen of a read that the terminal shows already) is no write.
    p.envoyer = [this](const envoiConsole& envoi) {
        if (envoi.octets.empty()) {
            return true;
        }
        sortie += envoi.octets;
        ecritures.emplace_back(envoi.octets);
        journal.push_back(evenement::ecriture);
        ecran.ecrire(envoi.octets);
        return true;
    };
    // A pause lasts no time; the scripted keys come when the game waits for them, each piece
    // on its own, and the next piece is there at once for a key cut short.
    p.guetter = [this](bool entree, std::int32_t ms) {
        std::int32_t silence = 0;
        // Silences in a row add up and are used up by the wait that meets them: after 30 and 40, a
        // wait of 50 times out and the next one finds the keys.
        while (entree && !lignes_.empty() && lignes_.front().silence > 0) {
            silence += lignes_.front().silence;
            lignes_.pop_front();
        }
        if (ms >= 0 && silence > ms) {
            return attente::delaiEcoule;
        }
        if (entree && !lignes_.empty() && lignes_.front().evenement != 0) {
            evenements_ |= lignes_.front().evenement;
            lignes_.pop_front();
        }
        // Events come before keys, and the wait reports them again until the game collects them
        // through `evenements`.
        if (evenements_ != 0) {
            return attente::evenement;
        }
        // An endless wait on an empty queue also says ready: the read that follows then gives the
        // end of input.
        if (entree && (ms < 0 || !lignes_.empty())) {
            return attente::entreePrete;
        }
        if (ms < 0) {
            throw std::logic_error("la console attend un événement qui ne viendra pas");
        }
        if (!entree) {
            pauses.push_back(ms);
            journal.push_back(evenement::pause);
        }
        return attente::delaiEcoule;
    };
    // The screen as the player sees it is taken each time a piece is typed.
    p.lire = [this](std::string& octets) {
        // Called before the queue is tested, so that lines it adds can still be read by this call.
        if (avantChaqueMorceau) {
            avantChaqueMorceau();
        }
        if (lignes_.empty()) {
            return lecture::fin;
        }
        ecrans.push_back(ecran.texte());
        journal.push_back(evenement::lecture);
        octets += lignes_.front().octets;
        lignes_.pop_front();
        return lecture::octets;
    };
    p.graine = [] { return 42U; };
    p.taille = [this] { return taille_; };
    p.evenements = [this] { return std::exchange(evenements_, 0U); };
    p.suspendre = [this] { ++suspensions; };
    p.dossier = operationsSur(disque);
    installerPlateforme(std::move(p));
    fixerGraine(std::nullopt);
    observerReseeds([this] { ++reseeds; });
    remplacerTirages([this](std::int32_t n) {
        tiragesDemandes.push_back(n);
        if (tirages_.empty()) {
            return std::uniform_int_distribution<std::int32_t>(0, n - 1)(generateur_);
        }
        // A scripted value must fit the draw it meets: for n = 6, 0 to 5 pass and 6 throws.
        const std::int32_t v = tirages_.front();
        tirages_.pop_front();
        if (v < 0 || v >= n) {
            throw std::logic_error("tirage scripté hors de 0.." + std::to_string(n - 1));
        }
        return v;
    });
}

plateformeConsole plateformeMuette() {
    plateformeConsole p;
    p.envoyer = [](const envoiConsole&) { return true; };
    p.guetter = [](bool entree, std::int32_t) {
        return entree ? attente::entreePrete : attente::delaiEcoule;
    };
    p.lire = [](std::string&) { return lecture::fin; };
    p.taille = [] { return tailleConsole{}; };
    p.evenements = [] { return 0U; };
    p.suspendre = [] {};
    p.graine = [] { return 1U; };
    p.fermer = [] {};
    // The message is copied, as the exception outlives the view it was given.
    p.terminer = [](std::string_view message) { throw FinDeSession{std::string(message)}; };
    p.dossier = dossierAbsent();
    return p;
}

// The callbacks hold `this`, so they are replaced before the members go.
Session::~Session() {
    remplacerTirages({});
    observerReseeds({});
    fixerGraine(std::nullopt);
    installerPlateforme(plateformeMuette());
}

void Session::ajouterLignes(const std::vector<std::string>& lignes) {
    for (const std::string& ligne : lignes) {
        lignes_.push_back({ligne + "\n"});
    }
}

void Session::ajouterOctets(const std::string& octets) { lignes_.push_back({octets}); }

void Session::ajouterEvenement(std::uint32_t quoi) { lignes_.push_back({{}, quoi}); }

// `ms` must be above 0: the wait skips only such pieces, and the read would take another as an
// empty one.
void Session::ajouterSilence(std::int32_t ms) { lignes_.push_back({{}, 0, ms}); }

void Session::ajouterTirages(const std::vector<std::int32_t>& valeurs) {
    tirages_.insert(tirages_.end(), valeurs.begin(), valeurs.end());
}
