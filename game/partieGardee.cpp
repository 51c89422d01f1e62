// The game kept as it is played: written after each screen of a game in progress, removed when
// that game ends, read back once at the first title. A file that cannot be read is set aside
// for the player to look at, and the one before it tried instead.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/GestionEcran.h"
#include "console/stockage.h"
#include "display/supplements.h"
#include "game/chronique.h"
#include "game/journal.h"
#include "game/principal.h"
#include "game/records.h"
#include "game/sauvegarde.h"

namespace {

struct memoire {
    bool cherchee = false;
    std::optional<etatPartie> gardee;
    // Where its draws stood: none in a save of version 1.
    std::optional<positionTirages> tiragesGardes;
    // Its journal: none in a save before version 3.
    std::optional<journalPartie> journalGarde;
    bool enCours = false;       // the last screen was one of a game in progress
    std::string derniere;       // the last save written, not to be written again
    bool echecSignale = false;  // a failed write, told once until one succeeds
    std::vector<ligneAvis> avis;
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

// What could not be read, and where it went, or stayed.
struct illisibles {
    std::vector<std::string> misDeCote;
    bool dernierMisDeCote = false;
    std::vector<std::string> restes;  // could not be moved: the run plays without saving
};

// The latest save, or when it cannot be read the one before it. Each that cannot be read is
// set aside, and so is anything that is no file at the name of the one before a save read, so
// that the next save finds its place; a readable one before it is left as it is.
illisibles lireGardee(std::optional<etatPartie>& gardee, std::optional<positionTirages>& tirages,
                      std::optional<journalPartie>& journal) {
    illisibles r;
    const bool deplacable = stockage() == etatStockage::pret;
    for (const exemplaireSauvegarde quel :
         {exemplaireSauvegarde::dernier, exemplaireSauvegarde::precedent}) {
        std::string octets;
        const lectureStockage lu = lireStockage(quel, octets, tailleMaxSauvegarde);
        if (lu == lectureStockage::aucune || (lu == lectureStockage::lue && gardee)) {
            continue;
        }
        etatPartie e;
        if (lu == lectureStockage::lue &&
            lireTexteSauvegarde(octets, e, tirages, journal).refus == refusSauvegarde::aucun) {
            gardee = e;
            continue;
        }
        if (!deplacable) {
            continue;  // a folder that cannot be written: left as it is, and nothing written
        }
        const miseDeCote m = mettreDeCoteStockage(quel);
        if (m.faite) {
            r.misDeCote.push_back(m.ou);
            r.dernierMisDeCote = r.dernierMisDeCote || quel == exemplaireSauvegarde::dernier;
        } else {
            r.restes.push_back(m.ou);
        }
    }
    return r;
}

// What the title says of what could not be read, each file named.
std::vector<ligneAvis> avisDesIllisibles(const illisibles& r, const etatPartie* gardee) {
    std::vector<ligneAvis> a;
    const std::vector<std::string>& m = r.misDeCote;
    if (m.size() == 2) {
        a = {{"Les deux parties gardées, illisibles, sont mises de côté sous les noms", {}},
             {{}, m[0]},
             {"et ", m[1]}};
    } else if (m.size() == 1 && gardee != nullptr && r.dernierMisDeCote) {
        a = {{"La dernière partie gardée, illisible, est mise de côté sous le nom", {}},
             {{}, m[0]},
             {"Voici la précédente, au tour " + enChiffres(gardee->tour) + ".", {}}};
    } else if (m.size() == 1 && gardee != nullptr) {
        a = {{"La partie précédente, illisible, est mise de côté sous le nom", {}}, {{}, m[0]}};
    } else if (m.size() == 1) {
        a = {{"La partie gardée n'a pu être lue : elle est mise de côté sous le nom", {}},
             {{}, m[0]}};
    }
    for (const std::string& reste : r.restes) {
        a.push_back({"La partie se joue sans sauvegarde : impossible de mettre de côté", {}});
        a.push_back({{}, reste});
    }
    return a;
}

// What the title says of a folder it does not use, or cannot write.
std::vector<ligneAvis> avisDuDossier(etatStockage ouvert) {
    switch (ouvert) {
        case etatStockage::ailleurs:
            return {
                {"La partie sauvegardée est ouverte dans une autre fenêtre : celle-ci se joue "
                 "sans sauvegarde.",
                 {}}};
        case etatStockage::pasAVous:
            return {{"La partie se joue sans sauvegarde, car un autre utilisateur possède le "
                     "dossier",
                     {}},
                    {{}, ouEstLeStockage()}};
        case etatStockage::ouvertAAutrui:
            return {{"La partie se joue sans sauvegarde, car d'autres utilisateurs peuvent écrire "
                     "dans le dossier",
                     {}},
                    {{}, ouEstLeStockage()}};
        case etatStockage::lectureSeule:
            return {{"La partie se joue sans sauvegarde, car rien ne peut être écrit dans", {}},
                    {{}, ouEstLeStockage()}};
        case etatStockage::sans:
        case etatStockage::pret: break;
    }
    return {};
}

// The journal of a kept game with none (a save before version 3): its chronicle starts here.
// `tirages`: where its draws stood, if the save kept it; else they start afresh from this title.
journalPartie journalDepuisIci(const etatPartie& gardee,
                               const std::optional<positionTirages>& tirages) {
    journalPartie j;
    j.graine = tirages ? tirages->graine : graineDeLaPartie();
    j.depuisLeDebut = false;
    j.premierTour = gardee.tour;
    j.popDepart = gardee.pop;
    return j;
}

}  // namespace

// The start of a run: the records are read afresh with the kept game.
void recommencerPartieGardee() {
    m() = memoire{};
    recommencerRecords();
    static_cast<void>(finirJournal());
}

const etatPartie* partieGardee() {
    memoire& s = m();
    if (!s.cherchee) {
        s.cherchee = true;
        const etatStockage ouvert = stockage();
        const illisibles r = lireGardee(s.gardee, s.tiragesGardes, s.journalGarde);
        s.avis = avisDesIllisibles(r, s.gardee ? &*s.gardee : nullptr);
        for (ligneAvis& l : avisDuDossier(ouvert)) {
            s.avis.push_back(std::move(l));
        }
    }
    return s.gardee ? &*s.gardee : nullptr;
}

const std::vector<ligneAvis>& avisDuTitre() { return m().avis; }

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
    // Written when the game or its draws changed; its journal goes with it, as it then stands.
    std::string texte = texteSauvegarde(etat, positionDesTirages());
    if (texte == s.derniere) {
        return;
    }
    if (ecrireStockage(texteSauvegarde(etat, positionDesTirages(), journalEnCours()))) {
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
    s.tiragesGardes.reset();
    s.journalGarde.reset();
    s.avis.clear();
    effacerStockage();
}

void abandonnerLaPartie() {
    memoire& s = m();
    if (s.gardee) {
        ecrireChronique(
            *s.gardee,
            s.journalGarde ? *s.journalGarde : journalDepuisIci(*s.gardee, s.tiragesGardes), {});
    }
    oublierLaPartie();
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
    // Its draws go on where they stood; a save of version 1 has none, and the game draws on
    // from the seed of this title.
    reprendreJournal(s.journalGarde ? std::move(*s.journalGarde)
                                    : journalDepuisIci(etat, s.tiragesGardes));
    if (s.tiragesGardes) {
        reprendreTirages(*s.tiragesGardes);
    }
    s.derniere = texteSauvegarde(etat, positionDesTirages());
    s.enCours = true;
    s.gardee.reset();
    s.tiragesGardes.reset();
    s.journalGarde.reset();
}
