// Tests that sit through the breed story (about 18 s of real pauses) carry a name ending in
// "Lent"; they run in CI and are skipped while iterating when ORVO_SAUTER_LENTS is set.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#define ORVO_TEST_LENT()                                                            \
    do {                                                                            \
        if (std::getenv("ORVO_SAUTER_LENTS") != nullptr) {                          \
            GTEST_SKIP() << "test lent (l'histoire de la race), ORVO_SAUTER_LENTS"; \
        }                                                                           \
    } while (false)
