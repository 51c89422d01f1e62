// One case of a rule's refusals: the state it is given (a capital adjusted by `regler`), the
// option ordered, and the refusal expected; named by what it shows in the test's output.
#pragma once

#include <cstddef>
#include <functional>
#include <ostream>

#include "game/principal.h"

template <typename Refus>
struct casDeRefus {
    const char* nom;
    std::size_t option;
    std::function<void(etatPartie&)> regler;
    Refus attendu;
};

template <typename Refus>
void PrintTo(const casDeRefus<Refus>& c, std::ostream* os) {
    *os << c.nom;
}
