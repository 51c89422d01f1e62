// The data folder as a system keeps it: the few file operations that the game's storage is
// made of (stockage.cpp), over names of one folder, never paths. Each system gives them
// (its folder's dossier.cpp: console/posix, console/windows, console/web), the tests a folder
// in memory. Nothing here follows a link or opens what is not a regular file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "console/stockage.h"

// What is at a name of the folder.
enum class sorteEntree : std::uint8_t {
    aucune,
    fichier,  // a regular file
    autre,    // a link, a folder, a FIFO, a device: never opened
};

// What a new file in a subfolder came to.
enum class depot : std::uint8_t {
    fait,
    pris,   // something is at that name already: left as it is, nothing written
    echec,  // the subfolder or the file could not be had
};

struct operationsDossier {
    // Once, before any other: the folder made or checked, and the lock taken on the regular
    // file `verrou` of it, held for the whole run.
    std::function<etatStockage(std::string_view verrou)> ouvrir;
    std::function<sorteEntree(std::string_view nom)> sorte;
    // At most `maximum` bytes of the regular file, in place of `octets`; false when there is
    // none, it is no regular file, or it cannot be read. Never waits on what is there.
    std::function<bool(std::string_view nom, std::string& octets, std::size_t maximum)> lire;
    // A new regular file with these bytes, all of them on the disk when it says true; whatever
    // was at the name is removed first, never followed.
    std::function<bool(std::string_view nom, std::string_view octets)> creer;
    // A regular file renamed in one step over `vers` (nothing there, or a regular file):
    // whenever the program dies, one name or the other holds it whole. `durable`: this move
    // and those before it made to last before it says true; else they may wait for the next.
    std::function<bool(std::string_view de, std::string_view vers, bool durable)> deplacer;
    // Whatever is at `de` (a file, a link, a folder...) renamed to `vers`, where the storage
    // found nothing, made to last.
    std::function<bool(std::string_view de, std::string_view vers)> mettreDeCote;
    // The regular file removed; anything else is left.
    std::function<void(std::string_view nom)> effacer;
    // A new regular file `nom` of the subfolder `sousDossier`, which is made private to the
    // player when missing and never used when it is a link or not the player's alone: all its
    // bytes on the disk before it takes its name, never over anything at that name.
    std::function<depot(std::string_view sousDossier, std::string_view nom,
                        std::string_view octets)>
        deposer;
    // Where the player finds the entry (a path, a key of the page's storage); with no name,
    // the folder itself.
    std::function<std::string(std::string_view nom)> ou;
};

// The system's data folder (one file of each system defines it).
operationsDossier dossierSysteme();
// A folder that cannot be had: every run plays without saving.
operationsDossier dossierAbsent();
