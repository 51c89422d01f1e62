// The rules of the combat without any screen: Random answers from a script, every draw asked
// for is recorded, and anything the game writes fails the test, since a rule draws nothing.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/ouverture.h"
#include "console/plateforme.h"
#include "des.h"
#include "session.h"

class TiragesScriptes {
public:
    explicit TiragesScriptes(std::vector<std::int32_t> valeurs)
        : valeurs_(valeurs.begin(), valeurs.end()), des_([this](std::int32_t n) {
              demandes.push_back(n);
              if (valeurs_.empty()) {
                  ADD_FAILURE() << "tirage de trop : Random(" << n << ")";
                  return 0;
              }
              const std::int32_t v = valeurs_.front();
              valeurs_.pop_front();
              EXPECT_TRUE(v >= 0 && v < n) << v << " hors de Random(" << n << ")";
              return v;
          }) {
        // No console is needed for the dice; this one only tells if a rule draws or waits.
        plateformeConsole p = plateformeMuette();
        p.sortie = sortieConsole::sequences;
        p.envoyer = [](const envoiConsole& envoi) {
            ADD_FAILURE() << "une règle a écrit : " << envoi.octets;
            return true;
        };
        p.guetter = [](bool, std::int32_t ms) {
            ADD_FAILURE() << "une règle a attendu " << ms << " ms";
            return attente::delaiEcoule;
        };
        p.terminer = [](std::string_view message) {
            throw std::runtime_error("fin du programme : " + std::string(message));
        };
        installerPlateforme(std::move(p));
    }
    ~TiragesScriptes() {
        // Nothing of what runs after the test reaches its output; the dice go with des_.
        installerPlateforme(plateformeMuette());
    }
    TiragesScriptes(const TiragesScriptes&) = delete;
    TiragesScriptes& operator=(const TiragesScriptes&) = delete;

    std::size_t restants() const { return valeurs_.size(); }

    std::vector<std::int32_t> demandes;  // n of each Random(n), in order

private:
    std::deque<std::int32_t> valeurs_;
    Des des_;
};
