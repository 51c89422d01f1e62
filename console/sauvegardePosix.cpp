// The kept game on a POSIX system: files of $XDG_DATA_HOME/orvo/ (by default
// ~/.local/share/orvo/), each synced as it is written, the folder synced after a rename. A
// write lock (fcntl, the lock POSIX has) on a file of the folder, held for the whole run, keeps
// a second program from writing over the first one's game. Only POSIX.1-2008 calls.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

bool lireEntreeSysteme(std::string_view nom, std::string& octets, std::size_t taille) {
    const int fd = ouvrir(chemin(nom), O_RDONLY);
    if (fd < 0) {
        return false;
    }
    octets.assign(taille, '\0');
    std::size_t lus = 0;
    ssize_t n = 1;
    while (lus < taille && (n > 0 || (n < 0 && errno == EINTR))) {
        n = ::read(fd, octets.data() + lus, taille - lus);
        lus += n > 0 ? static_cast<std::size_t>(n) : 0;
    }
    ::close(fd);
    octets.resize(lus);
    return n >= 0;
}

bool ecrireEntreeSysteme(std::string_view nom, std::string_view octets) {
    const int fd = ouvrir(chemin(nom), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) {
        return false;
    }
    const bool ecrit = ecrireTout(fd, octets) && synchroniser(fd);
    return ::close(fd) == 0 && ecrit;
}

bool deplacerEntreeSysteme(std::string_view de, std::string_view vers, bool durable) {
    return ::rename(chemin(de).c_str(), chemin(vers).c_str()) == 0 &&
           (!durable || synchroniserDossier());
}

bool existeEntreeSysteme(std::string_view nom) {
    struct stat s {};
    return ::stat(chemin(nom).c_str(), &s) == 0;
}

void effacerEntreeSysteme(std::string_view nom) {
    ::unlink(chemin(nom).c_str());
    static_cast<void>(synchroniserDossier());
}

std::string ouEstEntreeSysteme(std::string_view nom) { return chemin(nom); }
