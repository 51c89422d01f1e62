// The best games' table for the command line, as the classic console games print their scores.
#include "game/recordsHorsJeu.h"

#include <cstddef>
#include <string>
#include <vector>

#include "console/GestionEcran.h"
#include "console/stockage.h"
#include "game/records.h"

// Gathers everything into one string before printing, so one write decides the exit status. The
// read fills the bytes, the folder's state and the place named in messages; the checks then run
// from folder to file to contents.
int ecrireRecordsHorsJeu() {
    std::string octets;
    std::string ou;
    etatStockage dossier = etatStockage::sans;
    const lectureStockage lu = lireEntreeHorsJeu(nomRecords, octets, tailleMaxRecords, dossier, ou);
    // Tested before `lu`, so bytes from a refused folder are never parsed.
    if (dossier == etatStockage::pasAVous || dossier == etatStockage::ouvertAAutrui) {
        ecrireHorsJeu("orvo : les meilleures parties ne sont pas lues, car le dossier " + ou +
                          (dossier == etatStockage::pasAVous
                               ? " est à un autre utilisateur.\n"
                               : " peut être écrit par d'autres utilisateurs.\n"),
                      true);
        return 1;
    }
    std::vector<partieRecord> liste;
    // Parsing runs only after `lue`; a result that is neither `lue` nor `illisible` leaves `liste`
    // empty and ends in the "Aucune partie" text with status 0.
    if (lu == lectureStockage::illisible ||
        (lu == lectureStockage::lue && !lireTexteRecords(octets, liste))) {
        ecrireHorsJeu("orvo : le fichier des meilleures parties est illisible : " + ou +
                          " ; la prochaine partie le mettra de côté.\n",
                      true);
        return 1;
    }
    std::string texte;
    if (liste.empty()) {
        texte = "Aucune partie enregistrée : chaque partie finie y prend sa place.\n";
    } else {
        texte = "Les meilleures parties d'Orvonia 0 (" + ou + ")\n\n" + enteteDuTableau() + "\n";
        for (std::size_t k = 0; k < liste.size(); ++k) {
            // Ranks start at 1: `liste[0]` is printed as 1.
            texte += ligneDuTableau(k + 1, liste[k]) + "\n";
        }
    }
    if (!ecrireHorsJeu(texte, false)) {
        ecrireHorsJeu("orvo : impossible d'écrire sur la sortie standard.\n", true);
        return 1;
    }
    return 0;
}
