// The combat's rules and draws.
#include "game/combat.h"

#include <algorithm>
#include <cmath>

#include "console/GestionEcran.h"
#include "game/arithmetique.h"
#include "game/recrutement.h"

namespace {

// One arm of the enemy, from the player's count n of that arm: a share of n at a small camp,
// up to the arm's multiplier times n at a large one.
std::int32_t leverArme(std::int32_t cbt, std::int32_t nombre, const bareme& b) {
    if (nombre <= 0) {
        return 0;
    }
    // The share is worked out in floating point, since dividing by an integer 100 would turn every
    // share below 100% into zero.
    double effectif = 0;
    if (cbt == petitCamp) {
        effectif = (Random(100) + 1) / 100.0 * nombre;
    } else if (cbt == grandCamp) {
        const std::int32_t fois = Random(b.multiplicateur) + 1;
        effectif = fois * (Random(100) + 1) / 100.0 * nombre;
    }
    // Fractions are dropped, so a small arm can come out at zero: 40% of 2 gives 0.8, then 0.
    return borne(static_cast<std::int64_t>(std::trunc(effectif)));
}

}  // namespace

armee leverArmee(std::int32_t cbt, const armee& joueur) {
    armee ennemi;
    ennemi.soldats = leverArme(cbt, joueur.soldats, baremeChats);
    ennemi.canons = leverArme(cbt, joueur.canons, baremeCanons);
    ennemi.cavaliers = leverArme(cbt, joueur.cavaliers, baremeCavaliers);
    // An arm left at zero, because the player has none or the share was cut to nothing, gets a
    // small draw of its own instead.
    for (std::int32_t* arme : {&ennemi.soldats, &ennemi.canons, &ennemi.cavaliers}) {
        if (*arme == 0) {
            *arme = Random(renfortMaximum) + 1;
        }
    }
    return ennemi;
}

std::int32_t score(std::int64_t joueur, std::int64_t ennemi, const bareme& b) {
    // The cases run from best to worst and both bounds are strict: against 100, 201 lands here but
    // 200 falls to the next case.
    if (joueur > 2 * ennemi) {
        // Drawn in its own statement because C++ doesn't fix the order in which the operands of +
        // are evaluated.
        const std::int32_t premier = Random(b.a1);
        return b.base1 + premier + Random(b.b1);
    }
    if (joueur > ennemi) {
        const std::int32_t premier = Random(b.a2);
        return b.base2 + premier + Random(b.b2);
    }
    if (joueur == ennemi) {
        return Random(b.egalite);
    }
    // Against 100, 49 is crushed while 50 is only dominated.
    if (2 * joueur < ennemi) {
        return -Random(b.ecrase);
    }
    return -Random(b.domine);
}

issueCombat combattre(etatPartie& e, const armee& ennemi) {
    const std::int32_t varCbt1 = score(e.nbSoldats, ennemi.soldats, baremeChats);
    const std::int32_t varCbt2 = score(e.nbCanons, ennemi.canons, baremeCanons);
    const std::int32_t varCbt3 = score(e.nbCavalerie, ennemi.cavaliers, baremeCavaliers);
    issueCombat issue;
    // Doubling before dividing keeps precision: a sum of 50 gives 33, not 32. A negative sum is
    // held at 0.
    issue.chance = std::clamp((2 * (varCbt1 + varCbt2 + varCbt3)) / 3, 0, 100);
    const std::int32_t tirage = Random(100) + 1;
    issue.victoire = tirage <= issue.chance;
    if (issue.victoire) {
        issue.orGagneOuPerdu = Random(orVictoireTirage) + orVictoireMinimum;
        e.orDispo = borne(std::int64_t{e.orDispo} + issue.orGagneOuPerdu);
    } else {
        // The loss is stored as a positive amount, so victoire tells which way the gold went.
        issue.orGagneOuPerdu = e.orDispo / partPrisePourUneDefaite;
        e.orDispo -= issue.orGagneOuPerdu;
    }
    return issue;
}

std::int32_t fuir(etatPartie& e) {
    // Integer division rounds down, so a purse smaller than the divisor loses nothing.
    const std::int32_t perte = e.orDispo / partPrisePourUneFuite;
    e.orDispo -= perte;
    return perte;
}
