// The kept game on Windows, where its players look for saved games: the Saved Games known
// folder ("Orvonia 0\partie" in it), or under %LOCALAPPDATA% where that folder cannot be had.
// Written as on POSIX: the whole save to a new file beside it, flushed to the disk, the old
// save moved aside as the previous one and the new one moved in its place, each move written
// through; a lock (LockFileEx) on a file of the folder, held for the whole run, keeps a second
// program from writing over the first one's game.
#include <windows.h>
// After windows.h, which they need.
#include <knownfolders.h>
#include <shlobj.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "console/plateforme.h"

namespace {

std::wstring& dossier() {
    static std::wstring d;
    return d;
}

std::wstring chemin(std::wstring_view nom) { return dossier() + L"\\" + std::wstring(nom); }

std::wstring nomDe(exemplaireSauvegarde quel) {
    return chemin(quel == exemplaireSauvegarde::dernier ? L"partie" : L"partie.precedente");
}

std::string enUtf8(const std::wstring& w) {
    if (w.empty()) {
        return {};
    }
    const int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0,
                                      nullptr, nullptr);
    std::string s(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr,
                        nullptr);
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

bool existe(const std::wstring& c) {
    return GetFileAttributesW(c.c_str()) != INVALID_FILE_ATTRIBUTES;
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
    const HANDLE verrou = CreateFileW(
        chemin(L"partie.verrou").c_str(), GENERIC_READ | GENERIC_WRITE,
        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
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

bool lireSauvegardeSysteme(exemplaireSauvegarde quel, std::string& octets, std::size_t maximum) {
    const HANDLE f = CreateFileW(nomDe(quel).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) {
        return false;
    }
    std::string morceau(8192, '\0');
    bool ok = true;
    while (octets.size() <= maximum) {
        DWORD lus = 0;
        if (ReadFile(f, morceau.data(), static_cast<DWORD>(morceau.size()), &lus, nullptr) == 0) {
            ok = false;
            break;
        }
        if (lus == 0) {
            break;
        }
        octets.append(morceau.data(), lus);
    }
    CloseHandle(f);
    if (octets.size() > maximum + 1) {
        octets.resize(maximum + 1);
    }
    return ok;
}

constexpr DWORD deplacement = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;

bool ecrireSauvegardeSysteme(std::string_view octets) {
    const std::wstring nouvelle = chemin(L"partie.nouvelle");
    const HANDLE f = CreateFileW(nouvelle.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) {
        return false;
    }
    bool ok = true;
    while (ok && !octets.empty()) {
        DWORD ecrits = 0;
        ok =
            WriteFile(f, octets.data(), static_cast<DWORD>(octets.size()), &ecrits, nullptr) != 0 &&
            ecrits > 0;
        octets.remove_prefix(ok ? ecrits : octets.size());
    }
    ok = ok && FlushFileBuffers(f) != 0;
    ok = CloseHandle(f) != 0 && ok;
    const std::wstring derniere = nomDe(exemplaireSauvegarde::dernier);
    ok = ok && (!existe(derniere) ||
                MoveFileExW(derniere.c_str(), nomDe(exemplaireSauvegarde::precedent).c_str(),
                            deplacement) != 0);
    ok = ok && MoveFileExW(nouvelle.c_str(), derniere.c_str(), deplacement) != 0;
    if (!ok) {
        DeleteFileW(nouvelle.c_str());
    }
    return ok;
}

void effacerSauvegardeSysteme() {
    DeleteFileW(nomDe(exemplaireSauvegarde::dernier).c_str());
    DeleteFileW(nomDe(exemplaireSauvegarde::precedent).c_str());
}

// partie.illisible, or partie.illisible.2, .3, ... when one is there already: a move that
// never replaces.
std::string mettreDeCoteSauvegardeSysteme(exemplaireSauvegarde quel) {
    const std::wstring source = nomDe(quel);
    for (int k = 1; k < 1000; ++k) {
        std::wstring cible = chemin(L"partie.illisible");
        if (k > 1) {
            cible += L"." + std::to_wstring(k);
        }
        if (MoveFileExW(source.c_str(), cible.c_str(), MOVEFILE_WRITE_THROUGH) != 0) {
            return enUtf8(cible);
        }
        if (GetLastError() != ERROR_ALREADY_EXISTS && GetLastError() != ERROR_FILE_EXISTS) {
            return {};
        }
    }
    return {};
}
