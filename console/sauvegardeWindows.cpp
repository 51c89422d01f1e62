// The kept game on Windows, where its players look for saved games: the Saved Games known
// folder ("Orvonia 0\partie" in it), or under %LOCALAPPDATA% where that folder cannot be had.
// Each file flushed to the disk as it is written, each move written through; a lock
// (LockFileEx) on a file of the folder, held for the whole run, keeps a second program from
// writing over the first one's game.
#include <windows.h>
// After windows.h, which they need.
#include <knownfolders.h>
#include <shlobj.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "console/ecritureComplete.h"
#include "console/plateforme.h"

namespace {

std::wstring& dossier() {
    static std::wstring d;
    return d;
}

// The portable part's names are ASCII.
std::wstring chemin(std::string_view nom) {
    return dossier() + L"\\" + std::wstring(nom.begin(), nom.end());
}

// UTF-8 takes at most three bytes for a UTF-16 unit.
std::string enUtf8(const std::wstring& w) {
    std::string s(w.size() * 3, '\0');
    s.resize(static_cast<std::size_t>(
        WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(),
                            static_cast<int>(s.size()), nullptr, nullptr)));
    return s;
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

}  // namespace

etatStockage ouvrirSauvegardeSysteme() {
    const std::wstring base = dossierDuJoueur();
    if (base.empty()) {
        return etatStockage::sans;
    }
    dossier() = base + L"\\Orvonia 0";
    if (CreateDirectoryW(dossier().c_str(), nullptr) == 0 &&
        GetLastError() != ERROR_ALREADY_EXISTS) {
        return etatStockage::sans;
    }
    // Held until the program ends, whatever way: the system lets it go with the process.
    const HANDLE verrou = CreateFileW(chemin("partie.verrou").c_str(), GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (verrou == INVALID_HANDLE_VALUE) {
        return etatStockage::sans;
    }
    OVERLAPPED o{};
    if (LockFileEx(verrou, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &o) == 0) {
        const bool pris = GetLastError() == ERROR_LOCK_VIOLATION;
        CloseHandle(verrou);
        return pris ? etatStockage::ailleurs : etatStockage::sans;
    }
    return etatStockage::pret;
}

bool lireEntreeSysteme(std::string_view nom, std::string& octets, std::size_t taille) {
    const HANDLE f = CreateFileW(chemin(nom).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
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

bool ecrireEntreeSysteme(std::string_view nom, std::string_view octets) {
    const HANDLE f = CreateFileW(chemin(nom).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) {
        return false;
    }
    const bool ok = ecrireTout(f, octets) && FlushFileBuffers(f) != 0;
    return CloseHandle(f) != 0 && ok;
}

// Every move is written through, durable or not.
bool deplacerEntreeSysteme(std::string_view de, std::string_view vers, bool /*durable*/) {
    return MoveFileExW(chemin(de).c_str(), chemin(vers).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool existeEntreeSysteme(std::string_view nom) {
    return GetFileAttributesW(chemin(nom).c_str()) != INVALID_FILE_ATTRIBUTES;
}

void effacerEntreeSysteme(std::string_view nom) { DeleteFileW(chemin(nom).c_str()); }

std::string ouEstEntreeSysteme(std::string_view nom) { return enUtf8(chemin(nom)); }
