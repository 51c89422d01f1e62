// The data folder on a POSIX system: $XDG_DATA_HOME/orvo/ (by default ~/.local/share/orvo/),
// trusted as ssh trusts ~/.ssh: made 0700 when missing, and not used at all when it is another
// user's or others can write in it. Once checked, everything goes through its descriptor (the
// *at calls), so that no name can be swapped between the check and the use; no link is ever
// followed, and only regular files are opened. Each file synced as it is written, the folder
// synced after a rename. A write lock (fcntl, the lock POSIX has) on a file of the folder,
// held for the whole run, keeps a second program from writing over the first one's game.
// Only POSIX.1-2008 calls.
#include "console/dossier.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/posix/ecritureComplete.h"

namespace {

struct dossierOuvert {
    int fd = -1;
    int verrou = -1;
    std::string chemin;
};

dossierOuvert& ici() {
    static dossierOuvert d;
    return d;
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
    return true;
}

int ouvrirDans(int dans, std::string_view nom, int options, mode_t mode = 0) {
    const std::string n(nom);
    int fd = -1;
    do {
        fd = ::openat(dans, n.c_str(), options | O_CLOEXEC | O_NOFOLLOW, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// A regular file of the folder, or -1: what is at the name otherwise is closed again.
int ouvrirFichier(std::string_view nom, int options, mode_t mode = 0) {
    const int fd = ouvrirDans(ici().fd, nom, options, mode);
    struct stat s {};
    if (fd >= 0 && (::fstat(fd, &s) != 0 || !S_ISREG(s.st_mode))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool synchroniser(int fd) {
    int r = 0;
    do {
        r = ::fsync(fd);
    } while (r != 0 && errno == EINTR);
    return r == 0;
}

sorteEntree sorteDe(std::string_view nom) {
    const std::string n(nom);
    struct stat s {};
    if (::fstatat(ici().fd, n.c_str(), &s, AT_SYMLINK_NOFOLLOW) != 0) {
        return errno == ENOENT ? sorteEntree::aucune : sorteEntree::autre;
    }
    return S_ISREG(s.st_mode) ? sorteEntree::fichier : sorteEntree::autre;
}

// Whatever is at the name taken away, a link itself and never what it points to; a folder
// only when it is empty.
bool oter(std::string_view nom) {
    const std::string n(nom);
    struct stat s {};
    const bool vu = ::fstatat(ici().fd, n.c_str(), &s, AT_SYMLINK_NOFOLLOW) == 0;
    if (!vu && errno == ENOENT) {
        return true;
    }
    const int options = vu && S_ISDIR(s.st_mode) ? AT_REMOVEDIR : 0;
    return ::unlinkat(ici().fd, n.c_str(), options) == 0 || errno == ENOENT;
}

bool renommer(std::string_view de, std::string_view vers, bool durable) {
    const std::string d(de);
    const std::string v(vers);
    return ::renameat(ici().fd, d.c_str(), ici().fd, v.c_str()) == 0 &&
           (!durable || synchroniser(ici().fd));
}

// The lock's file holds nothing: what is there instead of a regular file is taken away.
etatStockage prendreVerrou(std::string_view nom) {
    if (sorteDe(nom) == sorteEntree::autre) {
        static_cast<void>(oter(nom));
    }
    // Held until the program ends, whatever way: the system lets it go with the process.
    const int verrou = ouvrirFichier(nom, O_RDWR | O_CREAT | O_NONBLOCK, 0600);
    if (verrou < 0) {
        return etatStockage::lectureSeule;
    }
    struct flock f {};
    f.l_type = F_WRLCK;
    f.l_whence = SEEK_SET;
    if (::fcntl(verrou, F_SETLK, &f) != 0) {
        const bool pris = errno == EACCES || errno == EAGAIN;
        ::close(verrou);
        return pris ? etatStockage::ailleurs : etatStockage::lectureSeule;
    }
    ici().verrou = verrou;
    return etatStockage::pret;
}

etatStockage ouvrir(std::string_view verrou) {
    // Opened again (a test's second run in one process): the first one let go.
    for (int* fd : {&ici().fd, &ici().verrou}) {
        if (*fd >= 0) {
            ::close(*fd);
            *fd = -1;
        }
    }
    const char* donnees = std::getenv("XDG_DATA_HOME");
    const char* maison = std::getenv("HOME");
    std::string& chemin = ici().chemin;
    // A relative XDG_DATA_HOME is to be ignored.
    if (donnees != nullptr && donnees[0] == '/') {
        chemin = std::string(donnees) + "/orvo";
    } else if (maison != nullptr && maison[0] == '/') {
        chemin = std::string(maison) + "/.local/share/orvo";
    } else {
        return etatStockage::sans;
    }
    if (!faireDossier(chemin)) {
        return etatStockage::sans;
    }
    // The folder checked is the one used: its descriptor, whatever happens to its path.
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat s {};
    if (fd < 0 || ::fstat(fd, &s) != 0 || !S_ISDIR(s.st_mode)) {
        if (fd >= 0) {
            ::close(fd);
        }
        return etatStockage::sans;
    }
    if (s.st_uid != ::geteuid() || (s.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        ::close(fd);
        return s.st_uid != ::geteuid() ? etatStockage::pasAVous : etatStockage::ouvertAAutrui;
    }
    ici().fd = fd;
    // The player's own choice, even for a user whom the system lets write anywhere.
    if ((s.st_mode & S_IWUSR) == 0) {
        return etatStockage::lectureSeule;
    }
    return prendreVerrou(verrou);
}

bool lire(std::string_view nom, std::string& octets, std::size_t taille) {
    // Never waits on a FIFO or a device: opened without waiting, then read only if a file.
    const int fd = ouvrirFichier(nom, O_RDONLY | O_NONBLOCK);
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

// A new file of the folder `dans`, where nothing is: all its bytes on the disk when true.
bool ecrireNouveau(int dans, std::string_view nom, std::string_view octets) {
    const int fd = ouvrirDans(dans, nom, O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) {
        return false;
    }
    const bool ecrit = ecrireTout(fd, octets) && synchroniser(fd);
    return ::close(fd) == 0 && ecrit;
}

bool creer(std::string_view nom, std::string_view octets) {
    return oter(nom) && ecrireNouveau(ici().fd, nom, octets);
}

bool deplacer(std::string_view de, std::string_view vers, bool durable) {
    const sorteEntree cible = sorteDe(vers);
    return sorteDe(de) == sorteEntree::fichier && cible != sorteEntree::autre &&
           renommer(de, vers, durable);
}

// The storage found nothing at `vers`: no need to look again.
bool mettreDeCote(std::string_view de, std::string_view vers) { return renommer(de, vers, true); }

void effacer(std::string_view nom) {
    const std::string n(nom);
    if (sorteDe(nom) == sorteEntree::fichier && ::unlinkat(ici().fd, n.c_str(), 0) == 0) {
        static_cast<void>(synchroniser(ici().fd));
    }
}

// The subfolder, made 0700 when missing, opened without following a link and kept only when
// it is the player's alone, as the folder itself; -1 when it cannot be had.
int ouvrirSousDossier(const std::string& nom) {
    int sous = ouvrirDans(ici().fd, nom, O_RDONLY | O_DIRECTORY);
    bool cree = false;
    if (sous < 0 && errno == ENOENT) {
        cree = ::mkdirat(ici().fd, nom.c_str(), 0700) == 0;
        sous = ouvrirDans(ici().fd, nom, O_RDONLY | O_DIRECTORY);
    }
    if (sous < 0) {
        return -1;
    }
    struct stat s {};
    // A new subfolder lasts once the folder that names it is synced.
    if (::fstat(sous, &s) != 0 || !S_ISDIR(s.st_mode) || s.st_uid != ::geteuid() ||
        (s.st_mode & (S_IWGRP | S_IWOTH)) != 0 || (cree && !synchroniser(ici().fd))) {
        ::close(sous);
        return -1;
    }
    return sous;
}

// Written under a name of its own in the subfolder, synced, then given its name if nothing
// has it: the lock of the folder keeps any other program of ours from taking it meanwhile.
depot deposer(std::string_view sousDossier, std::string_view nom, std::string_view octets) {
    const int sous = ouvrirSousDossier(std::string(sousDossier));
    if (sous < 0) {
        return depot::echec;
    }
    constexpr const char* nouveau = ".nouvelle";
    const std::string n(nom);
    struct stat s {};
    depot fait = depot::pris;
    if (::fstatat(sous, n.c_str(), &s, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT) {
        const bool ecrit = (::unlinkat(sous, nouveau, 0) == 0 || errno == ENOENT) &&
                           ecrireNouveau(sous, nouveau, octets) &&
                           ::renameat(sous, nouveau, sous, n.c_str()) == 0 && synchroniser(sous);
        if (!ecrit) {
            static_cast<void>(::unlinkat(sous, nouveau, 0));
        }
        fait = ecrit ? depot::fait : depot::echec;
    }
    ::close(sous);
    return fait;
}

std::string ou(std::string_view nom) {
    return nom.empty() ? ici().chemin : ici().chemin + "/" + std::string(nom);
}

}  // namespace

operationsDossier dossierSysteme() {
    return {.ouvrir = ouvrir,
            .sorte = sorteDe,
            .lire = lire,
            .creer = creer,
            .deplacer = deplacer,
            .mettreDeCote = mettreDeCote,
            .effacer = effacer,
            .deposer = deposer,
            .ou = ou};
}
