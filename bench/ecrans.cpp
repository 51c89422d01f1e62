// What each screen costs the terminal, measured in the process: a scripted game played
// through the screens on the test session, whose platform counts each write, pause and line
// read, and whose libvterm screen tells what the terminal shows. Prints the writes and bytes
// per screen, the bytes of a main menu painted whole against its visible text, and the bytes
// of the main menu drawn again after an end of turn.
//
//   orvo_ecrans [--strict]     exit status 2 when a goal is missed
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "console/GestionEcran.h"
#include "ecranVirtuel.h"
#include "etatTest.h"
#include "game/principal.h"
#include "session.h"

namespace {

// The goals: a screen painted whole costs little more than its text, and a main menu drawn
// again after a turn only the cells that changed.
constexpr double ratioOctetsMax = 1.5;
constexpr std::size_t octetsRedessinMax = 400;
// A character typed at the prompt costs its echo and little more.
constexpr std::size_t octetsEchoMax = 8;

// What the game sent between two lines read: a screen, or a message over it.
struct troncon {
    std::string ecran;  // the screen being played, "(message)" after its first line
    std::string avant;  // the line read just before it
    std::size_t ecritures = 0;
    std::size_t octets = 0;
    std::size_t pauses = 0;
    // Writes followed by neither a pause, a read nor a typewriter character.
    std::size_t ecrituresSansSuite = 0;
};

// One character of UTF-8: what the typewriter sends on its own.
bool unCaractere(const std::string& octets) {
    return !octets.empty() && nombreCaracteres(octets) == 1;
}

// Cuts the session's journal, from its `debut`-th event on, at each line read: the events up
// to a read, without the read.
std::vector<troncon> decouper(const Session& s, std::size_t debut = 0) {
    std::vector<troncon> t(1);
    std::size_t ecriture = static_cast<std::size_t>(
        std::count(s.journal.begin(), s.journal.begin() + static_cast<std::ptrdiff_t>(debut),
                   Session::evenement::ecriture));
    for (std::size_t i = debut; i < s.journal.size(); ++i) {
        troncon& c = t.back();
        switch (s.journal[i]) {
            case Session::evenement::ecriture: {
                const std::string& o = s.ecritures[ecriture++];
                ++c.ecritures;
                c.octets += o.size();
                const bool suivi = i + 1 >= s.journal.size() ||
                                   s.journal[i + 1] != Session::evenement::ecriture ||
                                   unCaractere(s.ecritures[ecriture]);
                c.ecrituresSansSuite += suivi ? 0 : 1;
                break;
            }
            case Session::evenement::pause: ++c.pauses; break;
            case Session::evenement::lecture: t.emplace_back(); break;
        }
    }
    t.pop_back();  // what came after the last line read
    return t;
}

// A game of many turns with visits to the buildings, military, finances and research.
std::vector<std::string> scriptPartie() {
    std::vector<std::string> l = {"1", "1", ""};  // title, breed, Enter after its answer
    const auto tours = [&](int n) { l.insert(l.end(), static_cast<std::size_t>(n), "9"); };
    tours(5);
    l.insert(l.end(), {"1", "1", "", "0", "2", "0", "4", "2", "", "0", "3", ""});
    tours(20);
    l.insert(l.end(), {"1", "2", "", "0", "2", "1", "", "0", "4", "0"});
    tours(20);
    l.emplace_back("0");
    return l;
}

// Plays the lines screen by screen, and names the screen of each stretch of output.
std::vector<troncon> jouerPartie(Session& s, const std::vector<std::string>& lignes) {
    const tablesJeu t = construireTables();
    etatPartie e;
    e.menu = t.menuList[menuInitial];
    e.jouer = true;
    std::vector<std::string> noms;  // the screen at each line read
    std::vector<std::string> lues;  // the line read
    std::size_t lus = 0;
    couleurTexte(White);
    while (s.lignesRestantes() > 0) {
        const std::string nom = e.menu;
        const std::size_t avant = s.ecrans.size();
        jouerJusquaLaFin([&] { executerEcran(e, t); });
        for (std::size_t i = avant; i < s.ecrans.size(); ++i) {
            noms.push_back(nom + (i > avant ? " (message)" : ""));
            lues.push_back(lus < lignes.size() ? lignes[lus] : "");
            ++lus;
        }
    }
    std::vector<troncon> r = decouper(s);
    for (std::size_t i = 0; i < r.size() && i < noms.size(); ++i) {
        r[i].ecran = noms[i];
        r[i].avant = i > 0 ? lues[i - 1] : "";
    }
    return r;
}

// The cheapest drawing of a screen (its 31 rows as the player saw them): its non-blank text,
// the single blanks between words, and one cursor move (ESC [ row ; col H) per run of text,
// the runs cut at two blanks or more.
std::size_t octetsIdeaux(const std::string& texte) {
    std::size_t octets = 0;
    std::size_t y = 0;
    std::size_t debutLigne = 0;
    while (debutLigne < texte.size()) {
        const std::size_t finLigne = std::min(texte.find('\n', debutLigne), texte.size());
        std::vector<std::string_view> cellules;
        for (std::size_t i = debutLigne; i < finLigne;) {
            const std::size_t n = longueurCaractere(static_cast<unsigned char>(texte[i]));
            cellules.push_back(std::string_view(texte).substr(i, n));
            i += n;
        }
        std::size_t x = 0;
        while (x < cellules.size()) {
            if (cellules[x] == " ") {
                ++x;
                continue;
            }
            octets += 4 + std::to_string(y + 1).size() + std::to_string(x + 1).size();
            std::size_t fin = x;  // the run's last glyph
            for (std::size_t k = x + 1; k < cellules.size(); ++k) {
                if (cellules[k] != " ") {
                    fin = k;
                } else if (k - fin >= 2) {
                    break;
                }
            }
            for (std::size_t k = x; k <= fin; ++k) {
                octets += cellules[k].size();
            }
            x = fin + 1;
        }
        debutLigne = finLigne + 1;
        ++y;
    }
    return octets;
}

struct mesureRepeinte {
    std::size_t octets = 0;
    std::size_t ideal = 0;
    std::size_t redessin = 0;  // the same main menu after an end of turn
};

// A main menu painted on a terminal the console knows nothing of, then drawn again after "9".
mesureRepeinte mesurerMenuPrincipal() {
    Session s({"9", "x"});
    const tablesJeu t = construireTables();
    etatPartie e = partieDonskoi(s, t, menuPrincipal);
    const std::size_t debut = s.journal.size();
    couleurTexte(White);
    jouerJusquaLaFin([&] {
        executerEcran(e, t);
        executerEcran(e, t);
    });
    const std::vector<troncon> t2 = decouper(s, debut);
    mesureRepeinte m;
    if (t2.size() == 2 && !s.ecrans.empty()) {
        m.octets = t2[0].octets;
        m.ideal = octetsIdeaux(s.ecrans.front());
        m.redessin = t2[1].octets;
    }
    return m;
}

// The bytes sent for one character typed at the main menu's prompt, then for one accented
// letter: the console's own echo, sent on its own as the keys come.
struct mesureEcho {
    std::size_t ascii = 0;
    std::size_t accent = 0;
};

mesureEcho mesurerEcho() {
    Session s;
    s.ajouterOctets("9");
    s.ajouterOctets("\xC3\xA9");
    s.ajouterOctets("\x7f\x7f\r");
    const tablesJeu t = construireTables();
    etatPartie e = partieDonskoi(s, t, menuPrincipal);
    couleurTexte(White);
    const std::size_t avant = s.ecritures.size();
    jouerJusquaLaFin([&] { executerEcran(e, t); });
    mesureEcho m;
    if (s.ecritures.size() >= avant + 3) {
        m.ascii = s.ecritures[avant + 1].size();
        m.accent = s.ecritures[avant + 2].size();
    }
    return m;
}

}  // namespace

int main(int argc, char** argv) {
    const bool strict = argc > 1 && std::string_view(argv[1]) == "--strict";
    if (argc > 2 || (argc == 2 && !strict)) {
        std::fprintf(stderr, "usage: orvo_ecrans [--strict]\n");
        return 1;
    }
    const std::vector<std::string> lignes = scriptPartie();
    Session s(lignes);
    const std::vector<troncon> t = jouerPartie(s, lignes);

    struct total {
        std::size_t nombre = 0, ecritures = 0, octets = 0, pauses = 0, maxSimple = 0;
    };
    std::vector<std::string> ordre;
    std::map<std::string, total> parEcran;
    std::size_t maxSimple = 0;
    std::size_t sansSuite = 0;
    std::size_t redessins = 0;
    std::size_t octetsRedessins = 0;
    for (const troncon& c : t) {
        if (parEcran.find(c.ecran) == parEcran.end()) {
            ordre.push_back(c.ecran);
        }
        total& x = parEcran[c.ecran];
        ++x.nombre;
        x.ecritures += c.ecritures;
        x.octets += c.octets;
        x.pauses += c.pauses;
        if (c.pauses == 0) {
            x.maxSimple = std::max(x.maxSimple, c.ecritures);
            maxSimple = std::max(maxSimple, c.ecritures);
        }
        sansSuite += c.ecrituresSansSuite;
        if (c.ecran == "Principal" && c.avant == "9") {
            ++redessins;
            octetsRedessins += c.octets;
        }
    }
    std::printf("Screens of a scripted game (%zu lines), as the console sends them\n",
                lignes.size());
    std::printf("  %-30s %6s %8s %8s %8s %10s\n", "screen", "count", "writes", "most", "pauses",
                "bytes");
    for (const std::string& nom : ordre) {
        const total& x = parEcran[nom];
        const auto moyenne = [&](std::size_t v) {
            return static_cast<double>(v) / static_cast<double>(x.nombre);
        };
        // The names hold accents: padded by characters, not bytes.
        const std::string colonne =
            nom + std::string(30 - std::min<std::size_t>(30, nombreCaracteres(nom)), ' ');
        std::printf("  %s %6zu %8.1f %8s %8.1f %10.0f\n", colonne.c_str(), x.nombre,
                    moyenne(x.ecritures), x.pauses == 0 ? std::to_string(x.maxSimple).c_str() : "-",
                    moyenne(x.pauses), moyenne(x.octets));
    }
    std::printf("  most: the most writes on one such screen without a pause\n");

    const mesureRepeinte m = mesurerMenuPrincipal();
    const double ratio =
        m.ideal == 0 ? 0.0 : static_cast<double>(m.octets) / static_cast<double>(m.ideal);
    const double redessin =
        redessins == 0 ? 0.0
                       : static_cast<double>(octetsRedessins) / static_cast<double>(redessins);
    std::printf("\nSummary\n");
    std::printf("  %-58s %10s %10s\n", "measure", "figure", "goal");
    std::printf("  %-58s %10zu %10s\n", "writes on a screen without a pause, at most", maxSimple,
                "1");
    std::printf("  %-58s %10zu %10s\n", "writes followed by no pause, read or typewriter letter",
                sansSuite, "0");
    std::printf("  %-58s %10.2f %10s\n", "main menu painted whole: bytes / (text + 1 move a run)",
                ratio, "<= 1.5");
    std::printf("  %-58s %10zu\n", "  its bytes", m.octets);
    const std::string but = "<= " + std::to_string(octetsRedessinMax);
    std::printf("  %-58s %10.0f %10s\n", "main menu drawn again after an end of turn: bytes",
                redessin, but.c_str());
    std::printf("  %-58s %10zu\n", "  the same, after the first turn of a fresh console",
                m.redessin);

    const mesureEcho echo = mesurerEcho();
    const std::string butEcho = "<= " + std::to_string(octetsEchoMax);
    std::printf("  %-58s %10zu %10s\n", "one ASCII character typed at the prompt: bytes sent",
                echo.ascii, butEcho.c_str());
    std::printf("  %-58s %10zu\n", "  an accented letter (2 bytes of UTF-8)", echo.accent);

    const bool atteints = maxSimple <= 1 && sansSuite == 0 && m.ideal > 0 &&
                          ratio <= ratioOctetsMax && redessins > 0 &&
                          redessin <= static_cast<double>(octetsRedessinMax) && echo.ascii > 0 &&
                          echo.ascii <= octetsEchoMax;
    std::printf("  goals %s\n", atteints ? "met" : "not met");
    return strict && !atteints ? 2 : 0;
}
