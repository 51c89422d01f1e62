// The kept game on a POSIX system, as git replaces a file: the whole save written to a
// temporary file in the same folder, synced, the old save renamed aside as the previous one,
// the new one renamed in its place, then the folder synced. At any moment the folder holds the
// old save or the new one, whole. A write lock (fcntl, the lock POSIX has) on a file of the
// folder, held for the whole run, keeps a second program from writing over the first one's
// game. Only POSIX.1-2008 calls.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/ecritureComplete.h"
#include "console/plateforme.h"

namespace {

std::string& dossier() {
    static std::string d;
    return d;
}

std::string chemin(std::string_view nom) { return dossier() + "/" + std::string(nom); }

std::string nomDe(exemplaireSauvegarde quel) {
    return chemin(quel == exemplaireSauvegarde::dernier ? "partie" : "partie.precedente");
}

// Each missing folder of the path made, private to the player (0700, as the XDG folders).
bool faireDossier(const std::string& d) {
    for (std::size_t i = 1; i <= d.size(); ++i) {
        if (i == d.size() || d[i] == '/') {
            const std::string partiel = d.substr(0, i);
            if (::mkdir(partiel.c_str(), 0700) != 0 && errno != EEXIST) {
                return false;
            }
        }
    }
    struct stat s {};
    return ::stat(d.c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}

int ouvrir(const std::string& c, int options, mode_t mode = 0) {
    int fd = -1;
    do {
        fd = ::open(c.c_str(), options | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool synchroniser(int fd) {
    int r = 0;
    do {
        r = ::fsync(fd);
    } while (r != 0 && errno == EINTR);
    return r == 0;
}

// The folder's entries (the renames) made durable.
bool synchroniserDossier() {
    const int fd = ouvrir(dossier(), O_RDONLY);
    if (fd < 0) {
        return false;
    }
    const bool ok = synchroniser(fd);
    ::close(fd);
    return ok;
}

bool existe(const std::string& c) {
    struct stat s {};
    return ::stat(c.c_str(), &s) == 0;
}

}  // namespace

etatStockage ouvrirSauvegardeSysteme() {
    const char* donnees = std::getenv("XDG_DATA_HOME");
    const char* maison = std::getenv("HOME");
    // A relative XDG_DATA_HOME is to be ignored.
    if (donnees != nullptr && donnees[0] == '/') {
        dossier() = std::string(donnees) + "/orvo";
    } else if (maison != nullptr && maison[0] == '/') {
        dossier() = std::string(maison) + "/.local/share/orvo";
    } else {
        return etatStockage::sans;
    }
    if (!faireDossier(dossier())) {
        return etatStockage::sans;
    }
    // Held until the program ends, whatever way: the system lets it go with the process.
    const int verrou = ouvrir(chemin("partie.verrou"), O_RDWR | O_CREAT, 0600);
    if (verrou < 0) {
        return etatStockage::sans;
    }
    struct flock f {};
    f.l_type = F_WRLCK;
    f.l_whence = SEEK_SET;
    if (::fcntl(verrou, F_SETLK, &f) != 0) {
        const bool pris = errno == EACCES || errno == EAGAIN;
        ::close(verrou);
        return pris ? etatStockage::ailleurs : etatStockage::sans;
    }
    return etatStockage::pret;
}

bool lireSauvegardeSysteme(exemplaireSauvegarde quel, std::string& octets, std::size_t maximum) {
    const int fd = ouvrir(nomDe(quel), O_RDONLY);
    if (fd < 0) {
        return false;
    }
    std::array<char, 8192> morceau{};
    bool ok = true;
    while (octets.size() <= maximum) {
        const ssize_t n = ::read(fd, morceau.data(), morceau.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0) {
            break;
        }
        octets.append(morceau.data(), static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (octets.size() > maximum + 1) {
        octets.resize(maximum + 1);
    }
    return ok;
}

bool ecrireSauvegardeSysteme(std::string_view octets) {
    const std::string temporaire = chemin("partie.nouvelle");
    const int fd = ouvrir(temporaire, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) {
        return false;
    }
    const bool ecrit = ecrireTout(fd, octets) && synchroniser(fd);
    const bool ferme = ::close(fd) == 0;
    if (!ecrit || !ferme) {
        ::unlink(temporaire.c_str());
        return false;
    }
    const std::string derniere = nomDe(exemplaireSauvegarde::dernier);
    if (existe(derniere) &&
        ::rename(derniere.c_str(), nomDe(exemplaireSauvegarde::precedent).c_str()) != 0) {
        ::unlink(temporaire.c_str());
        return false;
    }
    if (::rename(temporaire.c_str(), derniere.c_str()) != 0) {
        ::unlink(temporaire.c_str());
        return false;
    }
    return synchroniserDossier();
}

void effacerSauvegardeSysteme() {
    ::unlink(nomDe(exemplaireSauvegarde::dernier).c_str());
    ::unlink(nomDe(exemplaireSauvegarde::precedent).c_str());
    static_cast<void>(synchroniserDossier());
}

// partie.illisible, or partie.illisible.2, .3, ... when one is there already.
std::string mettreDeCoteSauvegardeSysteme(exemplaireSauvegarde quel) {
    const std::string source = nomDe(quel);
    for (int k = 1; k < 1000; ++k) {
        std::string cible = chemin("partie.illisible");
        if (k > 1) {
            cible += "." + std::to_string(k);
        }
        if (existe(cible)) {
            continue;
        }
        if (::rename(source.c_str(), cible.c_str()) != 0) {
            return {};
        }
        static_cast<void>(synchroniserDossier());
        return cible;
    }
    return {};
}
