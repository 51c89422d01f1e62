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

#include "console/plateforme.h"
#include "session.h"

class TiragesScriptes {
public:
    explicit TiragesScriptes(std::vector<std::int32_t> valeurs)
        : valeurs_(valeurs.begin(), valeurs.end()) {
        plateformeConsole p;
        p.envoyer = [](std::string_view octets) {
            ADD_FAILURE() << "une règle a écrit : " << octets;
            return true;
        };
        p.dormir = [](std::int32_t ms) { ADD_FAILURE() << "une règle a attendu " << ms << " ms"; };
        p.graine = [] { return 1U; };
        p.tirage = [this](std::int32_t n) {
            demandes.push_back(n);
            if (valeurs_.empty()) {
                ADD_FAILURE() << "tirage de trop : Random(" << n << ")";
                return 0;
            }
            const std::int32_t v = valeurs_.front();
            valeurs_.pop_front();
            EXPECT_TRUE(v >= 0 && v < n) << v << " hors de Random(" << n << ")";
            return v;
        };
        p.terminer = [](std::string_view message) {
            throw std::runtime_error("fin du programme : " + std::string(message));
        };
        installerPlateforme(std::move(p));
    }
    ~TiragesScriptes() {
        // Nothing of what runs after the test reaches its output.
        installerPlateforme(plateformeMuette());
    }
    TiragesScriptes(const TiragesScriptes&) = delete;
    TiragesScriptes& operator=(const TiragesScriptes&) = delete;

    std::size_t restants() const { return valeurs_.size(); }

    std::vector<std::int32_t> demandes;  // n of each Random(n), in order

private:
    std::deque<std::int32_t> valeurs_;
};
