// The game kept as it is played: written after each screen of a game in progress, removed when
// that game ends, read back once at the first title. A file that cannot be read is set aside
// for the player to look at, and the one before it tried instead.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "console/stockage.h"
#include "display/supplements.h"
#include "game/principal.h"
#include "game/sauvegarde.h"

namespace {

struct memoire {
    bool cherchee = false;
    std::optional<etatPartie> gardee;
    bool enCours = false;       // the last screen was one of a game in progress
    std::string derniere;       // the last save written, not to be written again
    bool echecSignale = false;  // a failed write, told once until one succeeds
    std::string avis;
    std::string avisSuite;
};

memoire& m() {
    static memoire e;
    return e;
}

// A game is in progress from its first main menu to its defeat: on every screen but the title
// and the choice of breed.
bool enCours(const etatPartie& e, const tablesJeu& t) {
    const tabMenuList& l = t.menuList;
    return e.menu == l[menuPrincipal] || e.menu == l[menuGestionCapitale] ||
           e.menu == l[menuGestionMilitaire] || e.menu == l[menuCombat] ||
           e.menu == l[menuRecherches] || e.menu == l[menuFinances];
}

// The latest save, or when it cannot be read the one before it; each that cannot be read set
// aside. Nothing when none was set aside; else where the last one went (empty when it could
// not be moved).
std::optional<std::string> lireGardee(std::optional<etatPartie>& gardee) {
    std::optional<std::string> ou;
    for (const exemplaireSauvegarde quel :
         {exemplaireSauvegarde::dernier, exemplaireSauvegarde::precedent}) {
        std::string octets;
        if (!lireStockage(quel, octets, tailleMaxSauvegarde)) {
            continue;
        }
        etatPartie e;
        if (lireTexteSauvegarde(octets, e).refus == refusSauvegarde::aucun) {
            gardee = e;
            return {};
        }
        ou = mettreDeCoteStockage(quel);
    }
    return ou;
}

constexpr std::string_view ouverteAilleurs =
    "La partie sauvegardée est ouverte dans une autre fenêtre : celle-ci se joue sans "
    "sauvegarde.";

}  // namespace

void recommencerPartieGardee() { m() = memoire{}; }

const etatPartie* partieGardee() {
    memoire& s = m();
    if (!s.cherchee) {
        s.cherchee = true;
        const std::optional<std::string> ou = lireGardee(s.gardee);
        if (!s.gardee && ou) {
            s.avis = ou->empty()
                         ? "La partie sauvegardée n'a pas pu être lue : une nouvelle partie "
                           "vous attend."
                         : "La partie sauvegardée n'a pas pu être lue : elle est mise de côté "
                           "sous le nom";
            // The end of the path, where it says most, within the screen.
            constexpr std::size_t place = 108;
            s.avisSuite = ou->size() <= place ? *ou : "..." + ou->substr(ou->size() - place + 3);
        }
    }
    return s.gardee ? &*s.gardee : nullptr;
}

std::string_view avisDuTitre() {
    return stockage() == etatStockage::ailleurs ? ouverteAilleurs : std::string_view(m().avis);
}
std::string_view avisDuTitreSuite() { return m().avisSuite; }

void garderLaPartie(const etatPartie& etat, const tablesJeu& tables) {
    memoire& s = m();
    if (stockage() != etatStockage::pret) {
        return;
    }
    if (!enCours(etat, tables)) {
        // Back on the title from a game in progress: "0" on the main menu.
        if (s.enCours && etat.menu == tables.menuList[menuInitial]) {
            oublierLaPartie();
        }
        return;
    }
    s.enCours = true;
    std::string texte = texteSauvegarde(etat);
    if (texte == s.derniere) {
        return;
    }
    if (ecrireStockage(texte)) {
        s.derniere = std::move(texte);
        s.echecSignale = false;
    } else if (!s.echecSignale) {
        s.echecSignale = true;
        avisAuProchainChoix(
            "La partie ne peut plus être sauvegardée (disque plein, dossier disparu ?) : elle "
            "continue, mais ne sera pas gardée.");
    }
}

void oublierLaPartie() {
    memoire& s = m();
    s.enCours = false;
    s.derniere.clear();
    s.gardee.reset();
    s.avis.clear();
    s.avisSuite.clear();
    effacerStockage();
}

void reprendreLaPartie(etatPartie& etat, const tablesJeu& tables) {
    memoire& s = m();
    if (!s.gardee) {
        return;
    }
    const bool jouer = etat.jouer;
    etat = *s.gardee;
    etat.jouer = jouer;
    etat.menu = tables.menuList[menuPrincipal];
    s.derniere = texteSauvegarde(etat);
    s.enCours = true;
    s.gardee.reset();
}
