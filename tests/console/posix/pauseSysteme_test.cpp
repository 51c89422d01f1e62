// The program's own platform in this process: a signal wakes its waits at once, and a pause
// it cuts still lasts its whole time.
#include <gtest/gtest.h>
#include <pthread.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "console/GestionEcran.h"
#include "console/ouverture.h"
#include "console/plateforme.h"
#include "session.h"

namespace {

using namespace std::chrono_literals;
using horloge = std::chrono::steady_clock;

// Sends SIGWINCH to the thread that waits, after the delay.
class SignalPlusTard {
public:
    explicit SignalPlusTard(std::chrono::milliseconds delai)
        : cible_(::pthread_self()), fil_([this, delai] {
              std::this_thread::sleep_for(delai);
              ::pthread_kill(cible_, SIGWINCH);
          }) {}
    ~SignalPlusTard() { fil_.join(); }
    SignalPlusTard(const SignalPlusTard&) = delete;
    SignalPlusTard& operator=(const SignalPlusTard&) = delete;

private:
    pthread_t cible_;
    std::thread fil_;
};

class PauseSysteme : public ::testing::Test {
protected:
    void SetUp() override { ouvrirConsole(); }
    // The player's terminal given back, then a platform that touches nothing.
    void TearDown() override {
        plateforme().fermer();
        installerPlateforme(plateformeMuette());
    }
};

TEST_F(PauseSysteme, UnSignalReveilleLAttenteEtSeNote) {
    SignalPlusTard signal(100ms);
    // Without the wake-up this wait would run its ten seconds and say so.
    EXPECT_EQ(plateforme().guetter(false, 10000), attente::evenement);
    EXPECT_EQ(plateforme().evenements(), evenementTaille);
}

TEST_F(PauseSysteme, UnePauseCoupeeParUnSignalDureAuMoinsSonTemps) {
    const auto debut = horloge::now();
    {
        SignalPlusTard signal(150ms);
        attendre(400);
    }
    EXPECT_GE(horloge::now() - debut, 400ms);
    EXPECT_EQ(plateforme().evenements(), 0U) << "the pause left the event untaken";
}

}  // namespace
