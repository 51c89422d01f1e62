// The kept game's rotation, the one portable code of every system, over two folders: one in
// memory (a map) and, on POSIX, a real temporary folder through the system's operations. Each
// write leaves the new save in place and the one before beside it, whole; what is set aside
// takes the first free name; a removal takes both saves and nothing else.
#include "console/stockage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "console/dossier.h"
#include "console/ouverture.h"
#include "console/plateforme.h"
#include "dossierEnMemoire.h"
#include "fichiers.h"
#include "session.h"

namespace {

// What a test sees of a name: nothing, something that is no file, or a file's bytes.
enum class vu : std::uint8_t { rien, autre, fichier };

// The code under test reaches the folder through operations(), while poser and voir go round it,
// so a test prepares and inspects the folder without relying on the rotation it checks.
struct dossierEssai {
    virtual ~dossierEssai() = default;
    virtual operationsDossier operations() = 0;
    // A file with these bytes at the name, or without bytes something that is no file.
    virtual void poser(const std::string& nom, const std::optional<std::string>& octets) = 0;
    // The default argument belongs to this declaration and the overrides do not repeat it: a call
    // through the base may leave out octets, a call on a derived type may not. The string is
    // filled only when a file is found.
    virtual vu voir(const std::string& nom, std::string* octets = nullptr) = 0;
};

// The map holds the three states: no entry is nothing, an entry without bytes is something that is
// no file, an entry with bytes is a file. An empty file is thus still a file.
struct enMemoire : dossierEssai {
    dossierEnMemoire d;
    operationsDossier operations() override { return operationsSur(d); }
    void poser(const std::string& nom, const std::optional<std::string>& octets) override {
        d.entrees[nom] = octets;
    }
    vu voir(const std::string& nom, std::string* octets) override {
        const auto e = d.entrees.find(nom);
        if (e == d.entrees.end()) {
            return vu::rien;
        }
        if (e->second && octets != nullptr) {
            *octets = *e->second;
        }
        return e->second ? vu::fichier : vu::autre;
    }
};

#ifndef _WIN32
// The system's own folder under XDG_DATA_HOME pointed at a temporary folder.
struct surLeDisque : dossierEssai {
    surLeDisque() {
        std::string modele =
            (std::filesystem::temp_directory_path() / "orvo-rotation-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's, so it needs a string it may change; the
        // path then keeps its own copy.
        racine = ::mkdtemp(modele.data());
        const char* avant = std::getenv("XDG_DATA_HOME");
        // The old value is copied at once, because setenv may invalidate what getenv returned. The
        // optional keeps a variable that was unset apart from one that was empty, and the
        // destructor restores either.
        ancien = avant != nullptr ? std::optional<std::string>(avant) : std::nullopt;
        ::setenv("XDG_DATA_HOME", racine.c_str(), 1);
    }
    ~surLeDisque() override {
        if (ancien) {
            ::setenv("XDG_DATA_HOME", ancien->c_str(), 1);
        } else {
            ::unsetenv("XDG_DATA_HOME");
        }
        std::filesystem::remove_all(racine);
    }
    operationsDossier operations() override { return dossierSysteme(); }
    void poser(const std::string& nom, const std::optional<std::string>& octets) override {
        const std::filesystem::path f = racine / "orvo" / nom;
        // A folder stands for what is no file. Its missing parents are made too, as for
        // chroniques/p-2.txt.
        if (!octets) {
            std::filesystem::create_directories(f);
            return;
        }
        std::FILE* e = std::fopen(f.c_str(), "wb");
        std::fwrite(octets->data(), 1, octets->size(), e);
        std::fclose(e);
    }
    vu voir(const std::string& nom, std::string* octets) override {
        const std::filesystem::path f = racine / "orvo" / nom;
        // The status is that of the name itself, not of a link's target: a link counts as
        // something that is no file, even when it points to one or to nothing.
        const std::filesystem::file_status s = std::filesystem::symlink_status(f);
        if (!std::filesystem::exists(s)) {
            return vu::rien;
        }
        if (octets != nullptr && std::filesystem::is_regular_file(s)) {
            *octets = lireFichier(f);
        }
        return std::filesystem::is_regular_file(s) ? vu::fichier : vu::autre;
    }
    std::filesystem::path racine;
    std::optional<std::string> ancien;
};
#endif

// The parameter chooses the folder: false for memory, true for the disk. The same tests run over
// both, so they may rely only on what the two share.
class Rotation : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
#ifdef _WIN32
        if (GetParam()) {
            // The skip leaves SetUp here, before any storage is opened, and the test's body does
            // not run.
            GTEST_SKIP()
                << "le dossier réel de Windows est celui du joueur : la mémoire tient lieu";
        }
#else
        if (GetParam()) {
            dossier = std::make_unique<surLeDisque>();
        }
#endif
        if (!dossier) {
            dossier = std::make_unique<enMemoire>();
        }
        // The base is the platform that touches nothing, and only its folder operations are
        // replaced. They must be installed before ouvrirStockage; if the opening fails, the fatal
        // check keeps the body from running.
        plateformeConsole p = plateformeMuette();
        p.dossier = dossier->operations();
        installerPlateforme(std::move(p));
        ASSERT_EQ(ouvrirStockage(true), etatStockage::pret);
    }
    // This runs before the fixture's members are destroyed, so the platform lets go of the
    // folder's operations while the folder still exists.
    void TearDown() override { installerPlateforme(plateformeMuette()); }

    // The check is not fatal: when the name holds no file, the failure is noted with that name, an
    // empty string comes back and the test goes on.
    std::string octetsDe(const std::string& nom) {
        std::string o;
        EXPECT_EQ(dossier->voir(nom, &o), vu::fichier) << nom;
        return o;
    }

    std::unique_ptr<dossierEssai> dossier;
};

// After A there is no earlier save. B moves A to partie.precedente, then C moves B there and A is
// gone: two saves are kept, never three. The working name partie.nouvelle must not outlive a
// write.
TEST_P(Rotation, ChaqueEcritureGardeLaPrecedenteEntiere) {
    EXPECT_TRUE(ecrireStockage("A"));
    EXPECT_EQ(octetsDe("partie"), "A");
    EXPECT_EQ(dossier->voir("partie.precedente"), vu::rien);
    EXPECT_TRUE(ecrireStockage("B"));
    EXPECT_TRUE(ecrireStockage("C"));
    EXPECT_EQ(octetsDe("partie"), "C");
    EXPECT_EQ(octetsDe("partie.precedente"), "B");
    EXPECT_EQ(dossier->voir("partie.nouvelle"), vu::rien);
    std::string lu;
    EXPECT_EQ(lireStockage(exemplaireSauvegarde::precedent, lu, 10), lectureStockage::lue);
    EXPECT_EQ(lu, "B");
}

// With a maximum of 4, five of the hundred bytes come back and the read still counts as done. The
// extra byte lets a caller tell a save that is too long from one that just fits.
TEST_P(Rotation, UneLectureNePrendQuUnOctetDePlusQueLeMaximum) {
    dossier->poser("partie", std::string(100, 'x'));
    std::string lu;
    EXPECT_EQ(lireStockage(exemplaireSauvegarde::dernier, lu, 4), lectureStockage::lue);
    EXPECT_EQ(lu, "xxxxx");
    EXPECT_EQ(lireStockage(exemplaireSauvegarde::precedent, lu, 4), lectureStockage::aucune);
}

TEST_P(Rotation, CeQuiEstMisDeCotePrendLePremierNomLibre) {
    dossier->poser("partie", "abîmée");
    dossier->poser("partie.precedente", std::nullopt);
    // The first takes partie.illisible; the second finds that name in use and takes the suffix 2.
    // Being a folder does not prevent the second from being moved, and it must arrive still as
    // one.
    const miseDeCote premiere = mettreDeCoteStockage(exemplaireSauvegarde::dernier);
    const miseDeCote seconde = mettreDeCoteStockage(exemplaireSauvegarde::precedent);
    EXPECT_TRUE(premiere.faite);
    EXPECT_TRUE(seconde.faite);
    EXPECT_EQ(premiere.ou, dossier->operations().ou("partie.illisible"));
    EXPECT_EQ(seconde.ou, dossier->operations().ou("partie.illisible.2"));
    EXPECT_EQ(octetsDe("partie.illisible"), "abîmée");
    EXPECT_EQ(dossier->voir("partie.illisible.2"), vu::autre);
    EXPECT_EQ(dossier->voir("partie"), vu::rien);
    EXPECT_EQ(dossier->voir("partie.precedente"), vu::rien);
    // Saved again, then removed: the saves go, what was set aside stays.
    EXPECT_TRUE(ecrireStockage("A"));
    EXPECT_TRUE(ecrireStockage("B"));
    effacerStockage();
    EXPECT_EQ(dossier->voir("partie"), vu::rien);
    EXPECT_EQ(dossier->voir("partie.precedente"), vu::rien);
    EXPECT_EQ(octetsDe("partie.illisible"), "abîmée");
}

// The refused write must leave no trace: what stands at partie is not moved to partie.precedente,
// and no new copy stays behind.
TEST_P(Rotation, CeQuiNEstPasUnFichierNEstNiLuNiRemplace) {
    dossier->poser("partie", std::nullopt);
    std::string lu;
    EXPECT_EQ(lireStockage(exemplaireSauvegarde::dernier, lu, 10), lectureStockage::illisible);
    EXPECT_FALSE(ecrireStockage("A"));
    EXPECT_EQ(dossier->voir("partie"), vu::autre);
    EXPECT_EQ(dossier->voir("partie.precedente"), vu::rien);
    EXPECT_EQ(dossier->voir("partie.nouvelle"), vu::rien);
}

// A leftover copy must neither block the next write nor be taken for a save: B replaces it and
// becomes partie, and A, the last complete save, becomes the previous one.
TEST_P(Rotation, UnResteALaNouvelleCopieEstRemplace) {
    dossier->poser("partie", "A");
    dossier->poser("partie.nouvelle", "reste d'une écriture coupée");
    EXPECT_TRUE(ecrireStockage("B"));
    EXPECT_EQ(octetsDe("partie"), "B");
    EXPECT_EQ(octetsDe("partie.precedente"), "A");
    EXPECT_EQ(dossier->voir("partie.nouvelle"), vu::rien);
}

// The bare name comes first, then suffixes from 2. A folder at p-2.txt uses up that name as a file
// would, so the second text goes to p-3.txt and the first keeps its bytes.
TEST_P(Rotation, UneChroniquePrendLePremierNomLibreSansRienRemplacer) {
    EXPECT_EQ(deposerChronique("p", "A"), dossier->operations().ou("chroniques/p.txt"));
    dossier->poser("chroniques/p-2.txt", std::nullopt);
    EXPECT_EQ(deposerChronique("p", "B"), dossier->operations().ou("chroniques/p-3.txt"));
    EXPECT_EQ(octetsDe("chroniques/p.txt"), "A");
    EXPECT_EQ(dossier->voir("chroniques/p-2.txt"), vu::autre);
    EXPECT_EQ(octetsDe("chroniques/p-3.txt"), "B");
}

#ifndef _WIN32
// The subfolder is trusted as the folder is: never through a link, never when others can
// write in it, never when it is no folder; nothing written then, there or elsewhere. Links and
// modes are a real folder's: on the disk only.
class RotationSurLeDisque : public Rotation {};

TEST_P(RotationSurLeDisque, UnSousDossierDeChroniquesDouteuxNEstPasPris) {
    namespace fs = std::filesystem;
    // This suite is instantiated with true alone, so the folder is the one on disk; with another
    // kind the reference cast would throw.
    const fs::path racine = dynamic_cast<surLeDisque&>(*dossier).racine;
    const fs::path sous = racine / "orvo" / "chroniques";
    const fs::path ailleurs = racine / "ailleurs";
    struct cas {
        const char* quoi;
        std::function<void()> poser;
    };
    const cas tous[] = {
        {"un lien vers un dossier",
         [&] {
             fs::create_directory(ailleurs);
             fs::create_directory_symlink(ailleurs, sous);
         }},
        {"un dossier que le groupe peut écrire",
         [&] {
             fs::create_directory(sous);
             // The mode is set after the creation because the umask could remove the write bit
             // from a mode given at creation.
             fs::permissions(sous, fs::perms::owner_all | fs::perms::group_write);
         }},
        {"un dossier que tous peuvent écrire",
         [&] {
             fs::create_directory(sous);
             fs::permissions(sous, fs::perms::owner_all | fs::perms::others_write);
         }},
        {"un fichier", [&] { dossier->poser("chroniques", "pas un dossier"); }},
    };
    for (const cas& c : tous) {
        SCOPED_TRACE(c.quoi);
        c.poser();
        EXPECT_EQ(deposerChronique("p", "A"), "");
        // When sous is a link, this path leads through it, so a file written in the link's target
        // is caught here as well.
        EXPECT_FALSE(fs::exists(fs::symlink_status(sous / "p.txt")));
        EXPECT_FALSE(fs::exists(fs::symlink_status(sous / ".nouvelle")));
        // The existence test must come first: only the link case makes ailleurs, and is_empty
        // throws on a missing path.
        EXPECT_FALSE(fs::exists(ailleurs) && !fs::is_empty(ailleurs));
        // Removing a link leaves its target, hence the second removal. Both names must be free
        // before the next case creates its own.
        fs::remove_all(sous);
        fs::remove_all(ailleurs);
    }
}

// Tests written for Rotation do not run again under the derived fixture; this runs only those
// declared for it.
INSTANTIATE_TEST_SUITE_P(Dossiers, RotationSurLeDisque, ::testing::Values(true),
                         [](const ::testing::TestParamInfo<bool>&) { return "SurLeDisque"; });
#endif

INSTANTIATE_TEST_SUITE_P(Dossiers, Rotation, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return i.param ? std::string("SurLeDisque") : std::string("EnMemoire");
                         });

}  // namespace
