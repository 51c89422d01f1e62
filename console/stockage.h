// Where the kept game lives: bytes the console keeps for the game, on the player's disk (or
// the page's storage), read back at the next start. What the bytes mean is the game's affair.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// What the storage can do for this run, decided once at start.
enum class etatStockage : std::uint8_t {
    sans,           // no save: asked so, or no folder to be had
    pret,           // this program keeps the game, and holds it against the others
    ailleurs,       // another program holds the kept game: this one plays without saving
    lectureSeule,   // the folder cannot be written: its game is read, and never written
    pasAVous,       // the folder is another user's: neither read nor written
    ouvertAAutrui,  // others can write in the folder: neither read nor written
};

// The latest save, or the one before it, kept beside it.
enum class exemplaireSauvegarde : std::uint8_t { dernier, precedent };

// Once, at start: the folder made or checked and the lock taken, unless `voulu` is false.
etatStockage ouvrirStockage(bool voulu);
etatStockage stockage();

// What a read found.
enum class lectureStockage : std::uint8_t {
    aucune,     // nothing there
    lue,        // the bytes of a file
    illisible,  // something that is no file (a link, a folder...), or a file that fails to read
};
// At most `maximum` + 1 bytes of that save, so that a longer file is never read whole.
lectureStockage lireStockage(exemplaireSauvegarde quel, std::string& octets, std::size_t maximum);
// The bytes written whole in place of the latest save, which becomes the one before it; at
// any moment the storage holds the old save or the new one, never a part. False when it
// could not, the old one still there.
bool ecrireStockage(std::string_view octets);
// Both saves removed.
void effacerStockage();

// A save set aside under another name, never removed; when it could not be moved it stays
// where it is and nothing is written any more this run.
struct miseDeCote {
    bool faite = false;
    std::string ou;  // where the player finds it
};
miseDeCote mettreDeCoteStockage(exemplaireSauvegarde quel);
// The chronicles of the games, one file each, in this subfolder of the folder.
inline constexpr std::string_view dossierChroniques = "chroniques";
// A game's chronicle, a new file of `chroniques/`: `nom` and ".txt", or `nom-2.txt`, `nom-3.txt`
// ... when the name is taken, so that no chronicle is ever written over; all of it on the disk
// before it takes its name. Where the player finds it; empty when it could not be written or
// the storage is not this program's.
std::string deposerChronique(std::string_view nom, std::string_view octets);
// Where the folder is, for the player.
std::string ouEstLeStockage();

// The other files of the folder, by name (the records), kept as the save is: read as it is
// read, written whole beside and renamed over, set aside under `nom.illisible` (then .2,
// .3...) when damaged. Setting one aside that cannot be moved changes nothing of what the run
// may write: the caller never writes over it.
lectureStockage lireEntree(std::string_view nom, std::string& octets, std::size_t maximum);
bool ecrireEntree(std::string_view nom, std::string_view octets);
miseDeCote mettreDeCoteEntree(std::string_view nom);

// Before any console is opened (the command line's answers): a file of the system's data folder
// read, never written, whoever plays meanwhile. `dossier` says what the folder is for this run
// (a folder not to be trusted is not read), `ou` where the file is looked for.
lectureStockage lireEntreeHorsJeu(std::string_view nom, std::string& octets, std::size_t maximum,
                                  etatStockage& dossier, std::string& ou);
