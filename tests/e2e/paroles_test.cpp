// What a speech engine makes of the screen-reader lines: a whole game told in lines, every
// line said by espeak-ng (`-v fr -q -x`, its phonemes), no sign of a figure lost and each
// spoken form heard as its words. Then the screens a player comes back to: only what moved.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "console/plateforme.h"
#include "etatTest.h"
#include "fichiers.h"
#include "game/principal.h"
#include "session.h"

namespace {

// The keys of a whole game: each help asked (Enter turns its pages; one too many is an empty
// line, which tells the screen again), the story, a barracks built, a recruit, an attack with
// a new enemy army raised by an unknown line, a fight, the finances and a new tax, a library,
// a research, and back to the title.
std::vector<std::string> touchesDUnePartie() {
    std::vector<std::string> t;
    const auto ligne = [&t](const std::string& l) { t.push_back(l + "\r"); };
    const auto aide = [&t](int pages) {
        t.emplace_back("?");
        for (int k = 0; k < pages; ++k) {
            t.emplace_back("\r");
        }
    };
    aide(4);
    ligne("1");
    aide(3);
    ligne("1");
    ligne("");
    aide(6);
    ligne("9");
    ligne("1");
    aide(4);
    for (const char* l : {"4", "", "0", "9", "9", "9", "9", "2"}) {
        ligne(l);
    }
    aide(3);
    for (const char* l : {"1", "", "4", ""}) {
        ligne(l);
    }
    aide(3);
    for (const char* l : {"x", "1", "", "0", "4"}) {
        ligne(l);
    }
    aide(3);
    for (const char* l :
         {"2", "", "0", "9", "9", "1", "8", "", "0", "9", "9", "9", "9", "9", "3"}) {
        ligne(l);
    }
    aide(2);
    for (const char* l : {"1", "", "0", "0", "2"}) {
        ligne(l);
    }
    return t;
}

// The lines told, the player's own (the prompt and the echo) left out.
std::vector<std::string> lignesDites(const std::string& sortie) {
    std::vector<std::string> lignes;
    std::size_t debut = 0;
    for (std::size_t fin = sortie.find('\n'); fin != std::string::npos;
         debut = fin + 1, fin = sortie.find('\n', debut)) {
        const std::string l = sortie.substr(debut, fin - debut);
        if (!l.empty() && !l.starts_with(">")) {
            lignes.push_back(l);
        }
    }
    return lignes;
}

// espeak-ng's phonemes of a text, its pauses and stresses left out: what is heard.
class Espeak {
public:
    Espeak()
        : dossier_(std::filesystem::temp_directory_path() /
                   ("orvo-paroles-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dossier_);
    }
    ~Espeak() { std::filesystem::remove_all(dossier_); }
    Espeak(const Espeak&) = delete;
    Espeak& operator=(const Espeak&) = delete;

    static bool present() { return std::system("espeak-ng --version >/dev/null 2>&1") == 0; }

    const std::string& phonemes(const std::string& texte) {
        const auto deja = cache_.find(texte);
        if (deja != cache_.end()) {
            return deja->second;
        }
        const std::filesystem::path in = dossier_ / "texte";
        const std::filesystem::path out = dossier_ / "phonemes";
        std::ofstream(in) << texte << '\n';
        const std::string commande =
            "espeak-ng -v fr -q -x -f '" + in.string() + "' > '" + out.string() + "' 2>/dev/null";
        EXPECT_EQ(std::system(commande.c_str()), 0) << texte;
        std::string entendu;
        for (const char c : lireFichier(out)) {
            if (c == '\'' || c == ',' || c == '_' || c == ':' || c == '!') {
                continue;
            }
            const bool blanc = c == ' ' || c == '\n';
            if (blanc && (entendu.empty() || entendu.back() == ' ')) {
                continue;
            }
            entendu += blanc ? ' ' : c;
        }
        while (!entendu.empty() && entendu.back() == ' ') {
            entendu.pop_back();
        }
        return cache_.emplace(texte, entendu).first->second;
    }

private:
    std::filesystem::path dossier_;
    std::map<std::string, std::string> cache_;
};

// A sign that carries a figure, as a screen writes it: the sign's place is the first group.
const std::vector<std::pair<const char*, std::regex>> signesEcrits = {
    {"moins", std::regex("(?:^|[ (=])(-)[0-9]")},  {"barre", std::regex("[0-9](/)[0-9]")},
    {"flèche", std::regex("[0-9] (->) [0-9]")},    {"équivalence", std::regex("(<=>)")},
    {"touche de l'aide", std::regex("« (\\?) »")},
};

// The short units a speech engine spells letter by letter.
const std::regex unitesEpelees("[0-9](pts?|food)\\b|[0-9] trs\\b");

// The words the spoken forms chose, as they stand in a told line.
const std::vector<std::pair<const char*, std::regex>> motsChoisis = {
    {"moins", std::regex("moins [0-9]+")},
    {"sur", std::regex("[0-9]+ sur [0-9]+")},
    {"de à", std::regex("de [0-9]+ à [0-9]+")},
    {"point d'interrogation", std::regex("point d'interrogation")},
    {"point", std::regex("[0-9]+ points?")},
    {"nourriture", std::regex("[0-9]+ nourriture")},
    {"tours", std::regex("[0-9]+ tours")},
    {"paires", std::regex("pour [0-9]+ : [0-9]+")},
};

std::vector<std::string> mots(const std::string& phonemes) {
    std::vector<std::string> m;
    std::size_t debut = 0;
    while (debut < phonemes.size()) {
        const std::size_t fin = std::min(phonemes.find(' ', debut), phonemes.size());
        if (fin > debut) {
            m.push_back(phonemes.substr(debut, fin - debut));
        }
        debut = fin + 1;
    }
    return m;
}

// Two words heard alike, but for what the next word does to a word's end in French: a
// liaison (espeak writes its consonant then "2": "pwE~z2"), or a figure's last consonant
// silent before a consonant ("dix" heard "di") or voiced before a vowel ("six" heard "siz").
bool pareils(std::string a, std::string b) {
    for (std::string* m : {&a, &b}) {
        if (m->size() > 2 && m->back() == '2') {
            m->resize(m->size() - 2);
        }
    }
    const auto sansFin = [](const std::string& m) { return m.substr(0, m.size() - 1); };
    return a == b || (!a.empty() && sansFin(a) == b) || (!b.empty() && sansFin(b) == a) ||
           (a.size() == b.size() && a.size() > 1 && sansFin(a) == sansFin(b));
}

// Whether the words of `seuls` are heard one after the other in `ligne`.
bool entenduDans(const std::string& seuls, const std::string& ligne) {
    const std::vector<std::string> cherches = mots(seuls);
    const std::vector<std::string> entendus = mots(ligne);
    for (std::size_t i = 0; i + cherches.size() <= entendus.size(); ++i) {
        std::size_t k = 0;
        while (k < cherches.size() && pareils(cherches[k], entendus[i + k])) {
            ++k;
        }
        if (k == cherches.size() && !cherches.empty()) {
            return true;
        }
    }
    return false;
}

TEST(Paroles, UnePartieEntiereNePerdAucunSigneEtSeDitAvecLesMotsChoisis) {
    ASSERT_TRUE(Espeak::present()) << "espeak-ng manque (scripts/test.sh l'installe)";
    Session s({}, sortieConsole::lignes);
    for (const std::string& t : touchesDUnePartie()) {
        s.ajouterOctets(t);
    }
    EXPECT_EQ(jouerJusquaLaFin([] { init_orvo(); }), "");
    EXPECT_EQ(s.lignesRestantes(), 0U);
    const std::vector<std::string> lignes = lignesDites(s.sortie);
    const std::set<std::string> distinctes(lignes.begin(), lignes.end());
    Espeak espeak;
    std::map<std::string, int> entendus;
    for (const std::string& l : distinctes) {
        SCOPED_TRACE(l);
        EXPECT_FALSE(std::regex_search(l, unitesEpelees));
        // A sign left in the line is lost when the line is heard the same without it.
        for (const auto& [nom, signe] : signesEcrits) {
            for (auto m = std::sregex_iterator(l.begin(), l.end(), signe);
                 m != std::sregex_iterator(); ++m) {
                std::string sans = l;
                sans.replace(static_cast<std::size_t>(m->position(1)),
                             static_cast<std::size_t>(m->length(1)),
                             std::string(static_cast<std::size_t>(m->length(1)), ' '));
                EXPECT_NE(espeak.phonemes(sans), espeak.phonemes(l)) << nom << " perdu";
            }
        }
        // Each spoken form is heard in its line as its words are heard alone.
        const std::string ligneEntendue = espeak.phonemes(l);
        for (const auto& [nom, mots] : motsChoisis) {
            for (auto m = std::sregex_iterator(l.begin(), l.end(), mots);
                 m != std::sregex_iterator(); ++m) {
                ++entendus[nom];
                const std::string seuls = espeak.phonemes(m->str());
                EXPECT_TRUE(entenduDans(seuls, ligneEntendue))
                    << nom << " : « " << m->str() << " » se dit « " << seuls << " », la ligne « "
                    << ligneEntendue << " »";
            }
        }
    }
    for (const auto& [nom, mots] : motsChoisis) {
        EXPECT_GT(entendus[nom], 0) << "la partie ne dit jamais « " << nom << " »";
    }
}

// ---- The screens a player comes back to -------------------------------------------------

// What was told at each read, from its screen to its prompt, the player's line before it left
// out: the bytes the game wrote between two waits for keys.
struct Lectures {
    explicit Lectures(Session& s) : session(s) {
        s.avantChaqueMorceau = [this] { fins.push_back(session.sortie.size()); };
    }
    std::string dite(std::size_t k) const {
        const std::size_t debut = k == 0 ? 0 : fins[k - 1];
        std::string t = session.sortie.substr(debut, fins[k] - debut);
        // The line typed before, and its end.
        return k == 0 ? t : t.substr(t.find('\n') + 1);
    }
    Session& session;
    std::vector<std::size_t> fins;
};

TEST(Paroles, UnEcranOuLOnRevientNeDitQueCeQuiABouge) {
    // The finances and back; a new tax and back; the military screen, an attack and its fight,
    // back to it and to the menu.
    Session s({"4", "0", "4", "3", "", "0", "2", "4", "", "1", "", "0"}, sortieConsole::lignes);
    Lectures l(s);
    const tablesJeu t = construireTables();
    etatPartie e = partieDonskoi(s, t, menuPrincipal);
    e.nbSoldats = 1;
    jouerJusquaLaFin([&e, &t] { play(e, t); });
    ASSERT_EQ(l.fins.size(), 13U);
    const std::string invite = "Choix :\n> ";
    EXPECT_NE(l.dite(1).find("Les Finances\n"), std::string::npos) << "told whole the first time";
    EXPECT_EQ(l.dite(2), invite) << "nothing moved on the menu";
    EXPECT_EQ(l.dite(3), invite) << "nor on the finances";
    EXPECT_EQ(l.dite(4), "Choix 3 Validé !\n(Entrée pour continuer) ");
    EXPECT_EQ(l.dite(5),
              "Les taxes que vous prélevez à vos habitants s'élèvent à 3 or par tour\n" + invite);
    EXPECT_EQ(l.dite(6), invite) << "the menu shows no tax";
    EXPECT_NE(l.dite(7).find("Ecran de gestion militaire\n"), std::string::npos);
    EXPECT_NE(l.dite(9).find("Listes des troupes adverses :\n"), std::string::npos);
    // After the fight's message, the military screen tells what the fight moved: its gold, and
    // the troops if it took some.
    const std::string quantite = "Quantité d'or disponible : ";
    const std::string apres = l.dite(11);
    ASSERT_TRUE(apres.ends_with("\n" + invite)) << apres;
    std::string orDispo;
    std::size_t debut = 0;
    for (std::size_t fin = apres.find('\n'); debut < apres.size() - invite.size();
         debut = fin + 1, fin = apres.find('\n', debut)) {
        const std::string ligne = apres.substr(debut, fin - debut);
        if (ligne.starts_with(quantite)) {
            orDispo = ligne.substr(quantite.size());
        } else {
            EXPECT_TRUE(ligne.starts_with("- ")) << apres;
        }
    }
    ASSERT_FALSE(orDispo.empty()) << apres;
    EXPECT_NE(orDispo, "100") << "the fight moved the gold";
    EXPECT_EQ(l.dite(12), "Or : " + orDispo + "\n" + invite);
}

}  // namespace
