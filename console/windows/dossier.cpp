// The kept game on Windows, where its players look for saved games: the Saved Games known
// folder ("Orvonia 0\partie" in it), or under %LOCALAPPDATA% where that folder cannot be had.
// No reparse point (a symbolic link, a junction) is followed, and only files of the disk are
// opened. Each file flushed to the disk as it is written, each move written through; a lock
// (LockFileEx) on a file of the folder, held for the whole run, keeps a second program from
// writing over the first one's game.
#include <windows.h>
// After windows.h, which they need.
#include <knownfolders.h>
#include <shlobj.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "console/dossier.h"
#include "console/windows/ecritureComplete.h"
#include "console/windows/utf16.h"

namespace {

std::wstring& dossier() {
    static std::wstring d;
    return d;
}

// The portable part's names are ASCII; a '/' parts a subfolder from its entry.
std::wstring chemin(std::string_view nom) {
    std::wstring n(nom.begin(), nom.end());
    std::replace(n.begin(), n.end(), L'/', L'\\');
    return dossier() + L"\\" + n;
}

// The Saved Games folder, or the local application data, as the system names them.
std::wstring dossierDuJoueur() {
    PWSTR p = nullptr;
    std::wstring d;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_SavedGames, KF_FLAG_CREATE, nullptr, &p)) &&
        p != nullptr) {
        d = p;
    }
    CoTaskMemFree(p);
    if (!d.empty()) {
        return d;
    }
    std::wstring local(32768, L'\0');
    const DWORD n =
        GetEnvironmentVariableW(L"LOCALAPPDATA", local.data(), static_cast<DWORD>(local.size()));
    if (n == 0 || n >= local.size()) {
        return {};
    }
    local.resize(n);
    return local;
}

// What is at the name, its attributes read without following anything: a reparse point (a
// symbolic link, a junction) or a folder is no file of ours.
sorteEntree sorte(std::string_view nom) {
    const DWORD a = GetFileAttributesW(chemin(nom).c_str());
    if (a == INVALID_FILE_ATTRIBUTES) {
        const DWORD e = GetLastError();
        return e == ERROR_FILE_NOT_FOUND || e == ERROR_PATH_NOT_FOUND ? sorteEntree::aucune
                                                                      : sorteEntree::autre;
    }
    return (a &
            (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0
               ? sorteEntree::fichier
               : sorteEntree::autre;
}

// The entry itself, never what a reparse point names; a handle only on a file of the disk.
HANDLE ouvrirFichier(std::string_view nom, DWORD acces, DWORD partage, DWORD creation) {
    const HANDLE f = CreateFileW(chemin(nom).c_str(), acces, partage, nullptr, creation,
                                 FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (f == INVALID_HANDLE_VALUE) {
        return f;
    }
    BY_HANDLE_FILE_INFORMATION i{};
    if (GetFileType(f) != FILE_TYPE_DISK || GetFileInformationByHandle(f, &i) == 0 ||
        (i.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) != 0) {
        CloseHandle(f);
        return INVALID_HANDLE_VALUE;
    }
    return f;
}

// Whatever is at the name taken away: a link itself, never what it names; a folder only
// when empty.
bool oter(std::string_view nom) {
    const DWORD a = GetFileAttributesW(chemin(nom).c_str());
    if (a == INVALID_FILE_ATTRIBUTES) {
        return true;
    }
    return ((a & FILE_ATTRIBUTE_DIRECTORY) != 0 ? RemoveDirectoryW(chemin(nom).c_str())
                                                : DeleteFileW(chemin(nom).c_str())) != 0;
}

etatStockage ouvrir(std::string_view nomVerrou) {
    const std::wstring base = dossierDuJoueur();
    if (base.empty()) {
        return etatStockage::sans;
    }
    // The folder's rights are those Windows gives a new folder in the player's own.
    dossier() = base + L"\\Orvonia 0";
    if (CreateDirectoryW(dossier().c_str(), nullptr) == 0 &&
        GetLastError() != ERROR_ALREADY_EXISTS) {
        return etatStockage::sans;
    }
    const DWORD a = GetFileAttributesW(dossier().c_str());
    if (a == INVALID_FILE_ATTRIBUTES || (a & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        return etatStockage::sans;
    }
    // The lock's file holds nothing: what is there instead of a file is taken away.
    if (sorte(nomVerrou) == sorteEntree::autre) {
        static_cast<void>(oter(nomVerrou));
    }
    // Held until the program ends, whatever way: the system lets it go with the process.
    const HANDLE verrou = ouvrirFichier(nomVerrou, GENERIC_READ | GENERIC_WRITE,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_ALWAYS);
    if (verrou == INVALID_HANDLE_VALUE) {
        return etatStockage::lectureSeule;
    }
    OVERLAPPED o{};
    if (LockFileEx(verrou, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &o) == 0) {
        const bool pris = GetLastError() == ERROR_LOCK_VIOLATION;
        CloseHandle(verrou);
        return pris ? etatStockage::ailleurs : etatStockage::lectureSeule;
    }
    return etatStockage::pret;
}

bool lire(std::string_view nom, std::string& octets, std::size_t taille) {
    const HANDLE f = ouvrirFichier(nom, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    if (f == INVALID_HANDLE_VALUE) {
        return false;
    }
    octets.assign(taille, '\0');
    std::size_t lus = 0;
    DWORD n = 1;
    bool ok = true;
    while (ok && n > 0 && lus < taille) {
        ok = ReadFile(f, octets.data() + lus, static_cast<DWORD>(taille - lus), &n, nullptr) != 0;
        lus += n;
    }
    CloseHandle(f);
    octets.resize(lus);
    return ok;
}

bool creer(std::string_view nom, std::string_view octets) {
    if (!oter(nom)) {
        return false;
    }
    const HANDLE f = ouvrirFichier(nom, GENERIC_WRITE, 0, CREATE_NEW);
    if (f == INVALID_HANDLE_VALUE) {
        return false;
    }
    const bool ok = ecrireTout(f, octets) && FlushFileBuffers(f) != 0;
    return CloseHandle(f) != 0 && ok;
}

// Every move is written through, durable or not. MoveFileExW moves a reparse point itself.
bool deplacer(std::string_view de, std::string_view vers, bool /*durable*/) {
    return sorte(de) == sorteEntree::fichier && sorte(vers) != sorteEntree::autre &&
           MoveFileExW(chemin(de).c_str(), chemin(vers).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool mettreDeCote(std::string_view de, std::string_view vers) {
    return sorte(vers) == sorteEntree::aucune &&
           MoveFileExW(chemin(de).c_str(), chemin(vers).c_str(), MOVEFILE_WRITE_THROUGH) != 0;
}

void effacer(std::string_view nom) {
    if (sorte(nom) == sorteEntree::fichier) {
        DeleteFileW(chemin(nom).c_str());
    }
}

// The subfolder made when missing, and used only when it is a folder of the disk and no
// reparse point; the file written under a name of its own, flushed, then moved to its name
// only if nothing has it (no MOVEFILE_REPLACE_EXISTING).
depot deposer(std::string_view sousDossier, std::string_view nom, std::string_view octets) {
    const std::string sous(sousDossier);
    if (CreateDirectoryW(chemin(sous).c_str(), nullptr) == 0 &&
        GetLastError() != ERROR_ALREADY_EXISTS) {
        return depot::echec;
    }
    const DWORD a = GetFileAttributesW(chemin(sous).c_str());
    if (a == INVALID_FILE_ATTRIBUTES || (a & FILE_ATTRIBUTE_DIRECTORY) == 0 ||
        (a & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        return depot::echec;
    }
    const std::string cible = sous + "/" + std::string(nom);
    if (GetFileAttributesW(chemin(cible).c_str()) != INVALID_FILE_ATTRIBUTES) {
        return depot::pris;
    }
    const std::string nouveau = sous + "/.nouvelle";
    if (creer(nouveau, octets) &&
        MoveFileExW(chemin(nouveau).c_str(), chemin(cible).c_str(), MOVEFILE_WRITE_THROUGH) != 0) {
        return depot::fait;
    }
    DeleteFileW(chemin(nouveau).c_str());
    return depot::echec;
}

std::string ou(std::string_view nom) { return versUtf8(nom.empty() ? dossier() : chemin(nom)); }

}  // namespace

operationsDossier dossierSysteme() {
    return {.ouvrir = ouvrir,
            .sorte = sorte,
            .lire = lire,
            .creer = creer,
            .deplacer = deplacer,
            .mettreDeCote = mettreDeCote,
            .effacer = effacer,
            .deposer = deposer,
            .ou = ou};
}
