// The text of a save: random games in progress written and read back the same, a fixed one
// against its reference file, and every kind of damaged or foreign file refused.
#include "game/sauvegarde.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "etatTest.h"
#include "game/etatAtteignable.h"
#include "game/principal.h"
#include "golden.h"
#include "jeuAleatoire.h"
#include "jeuAleatoireJoueur.h"

namespace {

// Built once and shared by the whole file: the menu names in its menuList are what the tests
// compare against and put into a state.
const tablesJeu t = construireTables();

// A menu other than the initial and selection ones counts as a game in progress. The random games
// use this to skip screens where there is no game to save yet.
bool enCours(const etatPartie& e) {
    return e.menu != t.menuList[menuInitial] && e.menu != t.menuList[menuSelection];
}

// A game in progress, as the rules can reach it, where almost no field holds its starting
// value.
etatPartie partieFixe() { return partieEnCours(t, menuPrincipal); }

// The text with its last line made anew for what is before it: a file as a program that
// writes the format would write it, whatever its lines say.
std::string scelle(const std::string& corps) {
    // The size counts the bytes before the last line, not its characters, so an accented letter in
    // UTF-8 counts for more than one.
    std::string fin = std::to_string(corps.size());
    // Eight hexadecimal digits and the closing null. The %08x format keeps leading zeros, so the
    // checksum has a fixed width.
    char crc[9];
    std::snprintf(crc, sizeof crc, "%08x", crc32(corps));
    return corps + "contrôle = " + fin + " octets, CRC-32 " + crc + "\n";
}

// Everything before the last line, with its own final newline. The search starts at size - 2 to
// step over the newline that ends the text: for "a\nb\n" it starts at index 2, finds the newline
// at 1 and keeps "a\n". The result can go straight back into scelle.
std::string corpsDe(const std::string& texte) {
    return texte.substr(0, texte.rfind('\n', texte.size() - 2) + 1);
}

// The save of the fixed game with the line of `nom` replaced (or removed when `ligne` is
// empty), sealed again.
std::string avecLigne(const std::string& nom, const std::optional<std::string>& ligne) {
    // The position of the draws is not passed, so this is the text of version 1, without the three
    // lines of the draws.
    std::string corps = corpsDe(texteSauvegarde(partieFixe()));
    // The newline in front ties the search to the start of a line, so a name that ends another
    // name is not taken for it. The name must be in the text: if it were not found, npos + 1 would
    // give 0 and the header would be replaced instead.
    const std::size_t debut = corps.find("\n" + nom + " = ") + 1;
    const std::size_t fin = corps.find('\n', debut) + 1;
    // The range covers the line and its newline, which is why a replacement brings its own newline
    // and a removal leaves no blank line behind.
    corps.replace(debut, fin - debut, ligne ? *ligne + "\n" : "");
    return scelle(corps);
}

// Reads the text over a copy of the fixed game and returns the reason, for the caller to compare.
// A refusal must also leave that copy as it was, which is checked here for each test that goes
// through this function. The check is an EXPECT because an ASSERT cannot be used in a function
// that returns a value.
refusSauvegarde refusDe(std::string_view texte) {
    etatPartie e = partieFixe();
    const etatPartie avant = e;
    const lectureSauvegarde r = lireTexteSauvegarde(texte, e);
    if (r.refus != refusSauvegarde::aucun) {
        EXPECT_EQ(differences(e, avant), "") << "un fichier refusé a changé la partie";
    }
    return r.refus;
}

// The text "123456789" is the usual check value of this CRC. The last line shows that the second
// argument carries on from the checksum of an earlier part: "12345" and then "6789" give the same
// as the whole at once.
TEST(Sauvegarde, LeCrc32EstCeluiDeZipEtDePng) {
    EXPECT_EQ(crc32("123456789"), 0xCBF43926U);
    EXPECT_EQ(crc32(""), 0U);
    EXPECT_EQ(crc32("6789", crc32("12345")), 0xCBF43926U);
}

// One text to read, whole, and the reason expected for refusing it. The name only serves to tell
// the cases apart when one fails.
struct casRefus {
    std::string nom;
    std::string texte;
    refusSauvegarde refus;
};

// Where the fixed game's draws stand: its seed, four reseeds, nine words since the last.
constexpr positionTirages tiragesFixes{20261222, 4, 9};

TEST(Sauvegarde, UnePartieFixeDonneSonFichierDeReference) {
    // Giving the position of the draws makes this the text of version 2. A change in the format or
    // in the fixed game shows up here as a difference from the reference file.
    verifierGolden("sauvegarde_partie", texteSauvegarde(partieFixe(), tiragesFixes));
}

// The file of version 2, and the one the game wrote before the draws were kept (version 1):
// both give the same game, and only the first where its draws stood.
TEST(Sauvegarde, LeFichierDeReferenceSeRelitEnLaMemePartie) {
    // The optional is spelled out in both pairs so that they have the same type, which the braced
    // list needs. The second one is empty: version 1 says nothing of the draws.
    for (const auto& [golden, tirages] :
         {std::pair{"sauvegarde_partie", std::optional<positionTirages>(tiragesFixes)},
          std::pair{"sauvegarde_partie_version1", std::optional<positionTirages>()}}) {
        SCOPED_TRACE(golden);
        etatPartie e;
        e.menu = t.menuList[menuInitial];
        e.jouer = true;
        // A position that neither file holds. Reading version 1 must empty it, and reading version
        // 2 must replace it; if the reader left it alone, the comparison with `tirages` below
        // would fail.
        std::optional<positionTirages> lus = positionTirages{1, 2, 3};
        ASSERT_EQ(lireTexteSauvegarde(lireGolden(golden), e, lus).refus, refusSauvegarde::aucun);
        etatPartie attendu = partieFixe();
        attendu.menu = t.menuList[menuInitial];  // menu and jouer are never in the file
        EXPECT_EQ(differences(e, attendu), "");
        EXPECT_EQ(lus, tirages);
        // Written again, the same bytes.
        EXPECT_EQ(texteSauvegarde(e, lus), lireGolden(golden));
    }
}

// The three lines of the draws, each damaged in turn: the file is refused, the game untouched.
TEST(Sauvegarde, LesLignesDesTiragesAbimeesSontRefusees) {
    using enum refusSauvegarde;
    const std::string bon = texteSauvegarde(partieFixe(), tiragesFixes);
    const std::string corps = corpsDe(bon);
    // Changes the first place where `de` is found and seals the text again, so that the size and
    // the checksum agree and the refusal can only come from the line itself. A `de` missing from
    // the text makes replace throw, which stops the test instead of letting it pass on an
    // unchanged file.
    const auto remplace = [&](const std::string& de, const std::string& par) {
        std::string c = corps;
        c.replace(c.find(de), de.size(), par);
        return scelle(c);
    };
    const std::string sansTirages = corpsDe(texteSauvegarde(partieFixe()));
    // The draws come after all the fields, so the text from the seed to the end of the body is
    // exactly their three lines.
    const std::string tirages = corps.substr(corps.find("graine = "));
    // The header decides whether the draws are expected: version 2 without them lacks a name,
    // version 1 with them has an unknown one. The last case puts the three lines between the
    // header and the fields, and is refused for the first field not found in its place.
    const std::vector<casRefus> cas = {
        {"version 2 sans ses tirages",
         scelle("Orvonia 0, partie sauvegardée, version 2\n" +
                sansTirages.substr(sansTirages.find('\n') + 1)),
         nomManquant},
        {"version 1 avec des tirages", scelle(sansTirages + tirages), nomInconnu},
        {"graine manquante", remplace("graine = 20261222\n", ""), nomManquant},
        {"mots manquants", remplace("motsTires = 9\n", ""), nomManquant},
        {"hors d'ordre",
         remplace("graine = 20261222\nreensemencements = 4\n",
                  "reensemencements = 4\ngraine = 20261222\n"),
         nomManquant},
        {"graine au-delà de 32 bits", remplace("graine = 20261222", "graine = 4294967296"), valeur},
        {"graine négative", remplace("graine = 20261222", "graine = -1"), valeur},
        {"graine à zéro en tête", remplace("graine = 20261222", "graine = 020261222"), valeur},
        {"graine vide", remplace("graine = 20261222", "graine = "), valeur},
        {"reensemencements au-delà de 32 bits",
         remplace("reensemencements = 4", "reensemencements = 4294967296"), valeur},
        {"plus d'un million de mots", remplace("motsTires = 9", "motsTires = 1000001"), valeur},
        {"tirages avant les champs",
         scelle(corps.substr(0, corps.find('\n') + 1) + tirages +
                corps.substr(corps.find('\n') + 1, corps.find("graine = ") - corps.find('\n') - 1)),
         nomManquant},
    };
    for (const casRefus& c : cas) {
        EXPECT_EQ(refusDe(c.texte), c.refus) << c.nom;
    }
    // The bounds themselves are read.
    for (const auto& [de, par] : std::vector<std::pair<std::string, std::string>>{
             {"graine = 20261222", "graine = 4294967295"},
             {"graine = 20261222", "graine = 0"},
             {"reensemencements = 4", "reensemencements = 4294967295"},
             {"motsTires = 9", "motsTires = 1000000"}}) {
        // 4294967295 is the largest number in 32 bits; one more is refused above. In the same way
        // a million words is read, and a million and one is not.
        EXPECT_EQ(refusDe(remplace(de, par)), aucun) << par;
    }
}

// Random games through the real screens: after each screen of a game in progress, its save
// read back gives the same state, and written again the same bytes.
TEST(Sauvegarde, DesPartiesAuHasardEnCoursSeRelisentALIdentique) {
    constexpr std::uint64_t lignes = 60'000;
    jeuAleatoire::Joueur joueur(20261225);
    // The first function gives the next line to type, or nothing once 60,000 have been played,
    // which brings the loop below to its end. The player and the draws start from fixed numbers,
    // so a failure can be played again.
    jeuAleatoire::Banc banc(
        [&](const jeuAleatoire::Banc& b) -> std::optional<std::string> {
            if (b.bilan.lignes >= lignes) {
                return std::nullopt;
            }
            return joueur.ligne(b);
        },
        [](std::uint64_t k) { return static_cast<std::uint32_t>(jeuAleatoire::melange(k)); },
        jeuAleatoire::Banc::terminal::sans);
    // These four tell how far the games went. They are checked after the loop, since a run that
    // stayed in the menus would satisfy every comparison without having compared anything: more
    // than 60,000 / 4 = 15,000 saves must have been read back.
    std::uint64_t relues = 0;
    std::int32_t tourMax = 0;
    bool construction = false;
    bool recherche = false;
    while (banc.jouerEcran()) {
        // Set again after each screen, whatever the screen left in it.
        banc.etat.jouer = true;
        if (!enCours(banc.etat)) {
            continue;
        }
        const std::string texte = texteSauvegarde(banc.etat);
        etatPartie lu;
        // The menu and `jouer` are not in the file, so they are copied by hand; otherwise the
        // comparison below would name them as differences.
        lu.menu = banc.etat.menu;
        lu.jouer = banc.etat.jouer;
        const lectureSauvegarde r = lireTexteSauvegarde(texte, lu);
        // An ASSERT, to stop at the first state that fails: the message holds the turn, the field
        // and the whole text, which is enough to study it alone.
        ASSERT_EQ(r.refus, refusSauvegarde::aucun)
            << "champ " << r.champ << " refusé au tour " << banc.etat.tour << " :\n"
            << texte;
        ASSERT_EQ(differences(lu, banc.etat), "") << texte;
        ASSERT_EQ(texteSauvegarde(lu), texte);
        ++relues;
        tourMax = std::max(tourMax, banc.etat.tour);
        // Once true it stays true: a single saved state with a building under way is enough, and
        // likewise for a research on the next line.
        construction = construction || banc.etat.qConstruction == "Construction : ";
        recherche = recherche || banc.etat.qRecherche != "Pas de recherche en cours";
    }
    // The message is only built when the check fails, so front() is not called on an empty list.
    ASSERT_TRUE(banc.violations.empty()) << banc.violations.front();
    // The games went deep enough to say something.
    EXPECT_GT(relues, lignes / 4);
    EXPECT_GE(tourMax, 100);
    EXPECT_TRUE(construction);
    EXPECT_TRUE(recherche);
}

// Builds the refused files from one good text. Those passed through scelle or avecLigne carry a
// correct last line, so they get past the size and the checksum and test what comes after; the
// others are left with a last line that is absent, cut or false.
std::vector<casRefus> fichiersRefuses() {
    using enum refusSauvegarde;
    const std::string bon = texteSauvegarde(partieFixe());
    std::string crlf;
    for (const char c : bon) {
        // Each newline becomes two bytes while the last line still gives the size and the checksum
        // of the text without them, hence a refusal for the check and not for a cut file.
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    const std::string corps = corpsDe(bon);
    // Just past the newline of the header: what follows can be put under another header.
    const std::size_t finEntete = corps.find('\n') + 1;
    std::string doublon = corps;
    // Goes in right before the line of `pop`, so right after the real line of `tour`, which then
    // appears twice in a row.
    doublon.insert(corps.find("\npop = ") + 1, "tour = 58\n");
    std::string horsOrdre = corps;
    // 19 is the length of the text searched for: 10 bytes for the line of `tour` and 9 for that of
    // `pop`, newlines included. The turn 58 and the population 10 are those of the fixed game; if
    // they change, this line and the one for the repeated name must follow.
    horsOrdre.replace(horsOrdre.find("tour = 58\npop = 10\n"), 19, "pop = 10\ntour = 58\n");
    // Two reasons are easily confused. `valeur` is for a text that is not a value of the field's
    // type in its one accepted form: 09, +9 and -0 are refused although they can be read as
    // numbers, which keeps a save identical when written again. `horsDesRegles` is for a value
    // that reads well but that the game does not allow, such as an unknown breed between quotes.
    std::vector<casRefus> c = {
        {"vide", "", vide},
        {"trop grand", std::string(tailleMaxSauvegarde + 1, 'a'), tropGrand},
        {"fins de ligne CR LF", crlf, controle},
        {"sans fin de ligne", bon.substr(0, bon.size() - 1), coupe},
        {"controle faux", corps + "contrôle = 12 octets, CRC-32 00000000\n", controle},
        {"version plus récente",
         scelle("Orvonia 0, partie sauvegardée, version " + std::to_string(versionSauvegarde + 1) +
                "\n" + corps.substr(finEntete)),
         plusRecente},
        {"version 0",
         scelle("Orvonia 0, partie sauvegardée, version 0\n" + corps.substr(finEntete)), entete},
        {"autre jeu", scelle("Un autre jeu, version 1\n" + corps.substr(finEntete)), entete},
        {"en-tête seul", scelle(corps.substr(0, finEntete)), nomManquant},
        {"nom inconnu", avecLigne("pop", "population = 9"), nomInconnu},
        {"nom manquant", avecLigne("pop", std::nullopt), nomManquant},
        {"nom répété", scelle(doublon), nomRepete},
        {"hors d'ordre", scelle(horsOrdre), nomManquant},
        {"ligne sans égal", avecLigne("pop", "pop: 9"), ligne},
        {"au-delà de 32 bits", avecLigne("tour", "tour = 2147483648"), valeur},
        {"en deçà de 32 bits", avecLigne("orPT", "orPT = -2147483649"), valeur},
        {"zéro en tête", avecLigne("pop", "pop = 09"), valeur},
        {"moins zéro", avecLigne("orPT", "orPT = -0"), valeur},
        {"plus", avecLigne("pop", "pop = +9"), valeur},
        {"blanc après", avecLigne("pop", "pop = 9 "), valeur},
        {"pas un nombre", avecLigne("pop", "pop = neuf"), valeur},
        {"booléen inconnu", avecLigne("condFermeNiv3", "condFermeNiv3 = oui"), valeur},
        {"texte sans guillemets", avecLigne("civil", "civil = Main Coon"), valeur},
        {"race inconnue", avecLigne("civil", "civil = \"Siamois\""), horsDesRegles},
        {"capitale d'une autre race", avecLigne("ville", "ville = \"Toygerin\""), horsDesRegles},
        {"nom plus large que l'écran",
         avecLigne("civil", "civil = \"" + std::string(200, 'M') + "\""), horsDesRegles},
        {"chantier inconnu", avecLigne("qConstruction", "qConstruction = \"Construction :\""),
         horsDesRegles},
        {"bâtiment inconnu", avecLigne("bConstruction", "bConstruction = \"Château\""),
         horsDesRegles},
        {"recherche inconnue", avecLigne("qRecherche", "qRecherche = \"Soldes \""), horsDesRegles},
        {"cause inconnue", avecLigne("cause", "cause = \"rien\""), horsDesRegles},
        {"cause d'une défaite", avecLigne("cause", "cause = \"" + std::string(causeDette) + "\""),
         horsDesRegles},
    };
    // Each bounded field just past each of its ends.
    const std::vector<std::pair<std::string, std::vector<std::string>>> bornes = {
        {"tour", {"0"}},
        {"pop", {"0", std::to_string(popMaximum + 1)}},
        {"niv", {"0", "26"}},
        {"orDispo", {"-1"}},
        {"food", {"-1", "5001"}},
        {"foodMax", {"9", "5001"}},
        {"orPT", {std::to_string(orParTourMinimum - 1), std::to_string(orParTourMaximum + 1)}},
        {"foodPT", {"1", std::to_string(popMaximum + 8)}},
        {"croissance", {"-3", "1301"}},
        {"croissanceOK", {"-1", "25"}},
        {"nivConstructions", {"-1", "25"}},
        {"work", {"-1", "9001"}},
        {"workMax", {"19", "9001"}},
        {"workPT", {"0", "16"}},
        {"workPT_carriere", {"-1", "7"}},
        {"workPT_mine", {"-1", "4"}},
        {"workPT_bonheur", {"-3", "6"}},
        {"nbSoldats", {"-1", std::to_string(troupesMaximum + 1)}},
        {"nbCanons", {"-1", std::to_string(troupesMaximum + 1)}},
        {"nbCavalerie", {"-1", std::to_string(troupesMaximum + 1)}},
        {"prixSoldat", {"4", "11"}},
        {"prixCanon", {"24", "51"}},
        {"prixCavalerie", {"49", "101"}},
        {"ptsRecrut", {"-1", "1251"}},
        {"troupesPT", {"-1", "9"}},
        {"attack", {"-1", "3"}},
        {"ptsScience", {"-1", std::to_string(scienceMaximum + 1)}},
        {"ferme", {"-1", "4"}},
        {"mine", {"-1", "4"}},
        {"carriere", {"-1", "4"}},
        {"caserne", {"-1", "4"}},
        {"etable", {"-1", "4"}},
        {"marche", {"-1", "4"}},
        {"parc", {"-1", "4"}},
        {"bibliotheque", {"-1", "4"}},
        {"bonheur", {"-1", "101"}},
        {"solde", {"-1", "6"}},
        {"ressourcesBonus", {"-1", "6"}},
        {"bonheurBonus", {"-1", "6"}},
        {"bonheurSupp", {"-1", "6"}},
        {"tourAvantFinRecherche", {"-1", std::to_string(dureeRechercheMaximum + 1)}},
        {"charbon", {"-1", std::to_string(stockMaximum + 1)}},
        {"bois", {"-1", std::to_string(stockMaximum + 1)}},
        {"pierre", {"-1", std::to_string(stockMaximum + 1)}},
        {"taxeHab", {"0", "8"}},
        {"taxePT", {"-1", "241"}},
        {"bonheurTaxe", {"-4", "4"}},
    };
    // Each value fits in 32 bits, so it is read as a number and must then be refused by the rules.
    // For `niv`, 0 and 26 are refused, which puts the bounds at 1 and 25. `tour` and `orDispo`
    // have no upper value here, as they may go up to the largest 32-bit number.
    for (const auto& [nom, valeurs] : bornes) {
        for (const std::string& v : valeurs) {
            // Within this loop the name hides the reason `ligne` brought in by using enum. The
            // string is both the line put in the file and the name of the case.
            std::string ligne = nom;
            ligne += " = ";
            ligne += v;
            c.push_back({ligne, avecLigne(nom, ligne), horsDesRegles});
        }
    }
    return c;
}

TEST(Sauvegarde, ChaqueFichierAbimeOuEtrangerEstRefuseSansToucherALaPartie) {
    // An EXPECT in the loop lets the remaining cases run after a failure.
    for (const casRefus& c : fichiersRefuses()) {
        EXPECT_EQ(refusDe(c.texte), c.refus) << c.nom;
    }
}

// A change to the fixed game, and the field the reader names when it refuses it.
struct casEtat {
    // `changer` is applied to a fresh fixed game, and `champ` must be the first field the reader
    // complains of. A change that upsets several fields therefore depends on the order of the
    // reader's checks.
    std::string nom;
    std::function<void(etatPartie&)> changer;
    std::string champ;
};

// Writes the state and reads it over a copy that is then dropped: only the verdict and the field
// named matter here.
lectureSauvegarde lectureDe(const etatPartie& e) {
    etatPartie lu = partieFixe();
    return lireTexteSauvegarde(texteSauvegarde(e), lu);
}

// The fixed game with its levels as `changer` leaves them, then one end of turn by the rules
// themselves: every field the turn reckons agrees with them.
etatPartie apresUnTour(const std::function<void(etatPartie&)>& changer) {
    etatPartie e = partieFixe();
    // A large stock, so that a turn whose upkeep exceeds the taxes does not take the gold under 0,
    // which the reader refuses.
    e.orDispo = 100'000;
    // The change comes before the end of turn so that the turn reckons its results from it. A
    // change made afterwards would leave the amounts per turn those of the old levels.
    changer(e);
    finDeTour(e, t, sansDefaite);
    return e;
}

// Every building at its last level, and the last growth come.
void toutConstruit(etatPartie& e) {
    // Eight buildings at level 3 make the 24 levels at which growth comes to its end.
    for (std::int32_t etatPartie::*niveau :
         {&etatPartie::ferme, &etatPartie::mine, &etatPartie::carriere, &etatPartie::caserne,
          &etatPartie::etable, &etatPartie::marche, &etatPartie::parc, &etatPartie::bibliotheque}) {
        e.*niveau = 3;
    }
    // Nothing can be under way with every building at its last level, and the work must go back to
    // 0 with it: work without a construction is refused.
    e.qConstruction = "Pas de construction en cours";
    e.work = 0;
    e.bonheur = 100;
    e.niv = 24;
    // The value left when the last growth is over. It is only accepted with all 24 levels built,
    // as a case of the next test shows.
    e.croissance = -2;
    e.croissanceOK = 23;
}

TEST(Sauvegarde, LesBornesMemesSontLuesDansUnEtatQueLesReglesAtteignent) {
    // The other side of the table of bounds: values at the very ends must be read when the rest of
    // the state agrees with them. Most of these states go through a real end of turn, and the last
    // two are set by hand.
    const std::vector<std::pair<std::string, etatPartie>> etats = {
        {"tout construit, travail 15", apresUnTour(toutConstruit)},
        {"niveau 25, la bibliothèque en chantier", apresUnTour([](etatPartie& e) {
             toutConstruit(e);
             // One level less than everything built, so 23, with the library still to finish: this
             // is how a game can stand at level 25, the highest accepted.
             e.bibliotheque = 2;
             // The space at the end is part of the text: without it the reader refuses the field.
             e.qConstruction = "Construction : ";
             e.bConstruction = "Bibliothèque";
             e.niv = 25;
             e.croissance = -1;
         })},
        {"la plus haute taxe", apresUnTour([](etatPartie& e) {
             e.taxeHab = 7;
             // Goes with the rate set above; the reader refuses an effect on happiness that
             // belongs to another rate.
             e.bonheurTaxe = -3;
         })},
        {"aucun chantier ni bâtiment nommé", apresUnTour([](etatPartie& e) {
             e.qConstruction = "Pas de construction en cours";
             // An empty name is accepted only because nothing is under way. With a construction
             // running it is refused.
             e.bConstruction = "";
             e.work = 0;
         })},
        {"tour et or au plus haut",
         [] {
             etatPartie e = partieFixe();
             // No end of turn for this state: one more turn would go past what 32 bits hold.
             e.tour = std::numeric_limits<std::int32_t>::max();
             e.orDispo = std::numeric_limits<std::int32_t>::max();
             return e;
         }()},
        {"population au plus haut",
         [] {
             etatPartie e = partieFixe();
             // A late turn, because the population takes time to grow: the same check refuses the
             // fixed game's 10 inhabitants at turn 2.
             e.tour = 1000;
             e.pop = popMaximum;
             e.foodPT = popMaximum + 3;
             // Six gold per inhabitant less the upkeep of the fixed game's seven levels, 10 each.
             // With its 10 inhabitants the same sum gives 60 - 70 = -10.
             e.orPT = 6 * popMaximum - 70;
             return e;
         }()},
    };
    for (const auto& [nom, e] : etats) {
        const lectureSauvegarde r = lectureDe(e);
        EXPECT_EQ(r.refus, refusSauvegarde::aucun) << nom << " : " << r.champ;
    }
}

// States whose every value is within its bounds, that no game reaches: each is refused, and
// the field at fault named.
TEST(Sauvegarde, UnEtatBorneQueLesReglesNAtteignentPasEstRefuse) {
    // Where a change touches a building, the totals that depend on it are set along with it, so
    // that the field named is the one the case is about and not a stale sum.
    const std::vector<casEtat> cas = {
        {"une recherche qui ne finit jamais",
         [](etatPartie& e) {
             e.qRecherche = "Soldes";
             e.tourAvantFinRecherche = 0;
         },
         "tourAvantFinRecherche"},
        {"une recherche plus longue que son niveau",
         [](etatPartie& e) { e.tourAvantFinRecherche = 31; }, "tourAvantFinRecherche"},
        {"une recherche au-delà du niveau 5",
         [](etatPartie& e) {
             e.qRecherche = "Des ressources en +";
             e.tourAvantFinRecherche = 10;
         },
         "qRecherche"},
        {"une recherche sans bibliothèque",
         [](etatPartie& e) {
             e.bibliotheque = 0;
             // Without the library six levels remain out of seven: the upkeep falls to 60, and the
             // balance becomes 10 x 6 - 60 = 0. What is left at fault is a research with no
             // library to run it.
             e.nivConstructions = 6;
             e.workMax = 150;
             e.taxePT = 60;
             e.orPT = 0;
         },
         "bibliotheque"},
        {"un chantier sans bâtiment", [](etatPartie& e) { e.bConstruction = ""; }, "bConstruction"},
        {"un chantier au-delà du niveau 3",
         [](etatPartie& e) {
             e.bConstruction = "Ferme";
             // The farm goes from 2 to 3, so the total goes from 7 to 8, the upkeep to 80 and the
             // food per turn from 13 to 14. The construction named would then be a fourth level.
             e.ferme = 3;
             e.nivConstructions = 8;
             e.workMax = 200;
             e.taxePT = 80;
             e.foodPT = 14;
             e.foodMax = 5000;
         },
         "bConstruction"},
        {"une étable en chantier au niveau de la ferme",
         [](etatPartie& e) {
             e.bConstruction = "Etable";
             // The farm is at 2 in the fixed game, so a stable already at 2 would be building a
             // third level above it. Two levels more make 9 in all and an upkeep of 90.
             e.etable = 2;
             e.nivConstructions = 9;
             e.workMax = 250;
             e.taxePT = 90;
             e.foodPT = 15;
         },
         "bConstruction"},
        {"du travail sans chantier",
         [](etatPartie& e) { e.qConstruction = "Pas de construction en cours"; }, "work"},
        {"un chantier dont le travail est fait", [](etatPartie& e) { e.work = 180; }, "work"},
        {"un chantier au niveau de la civilisation", [](etatPartie& e) { e.niv = 7; }, "niv"},
        {"le total des niveaux faux", [](etatPartie& e) { e.nivConstructions = 6; },
         "nivConstructions"},
        {"le travail d'un autre total", [](etatPartie& e) { e.workMax = 200; }, "workMax"},
        {"l'entretien d'un autre total", [](etatPartie& e) { e.taxePT = 60; }, "taxePT"},
        {"le travail par tour qui n'est pas ses parts", [](etatPartie& e) { e.workPT = 14; },
         "workPT"},
        {"la carrière qui ne donne pas son travail", [](etatPartie& e) { e.workPT_carriere = 3; },
         "workPT_carriere"},
        {"la nourriture par tour d'une autre population", [](etatPartie& e) { e.foodPT = 12; },
         "foodPT"},
        {"le plafond d'une autre ferme", [](etatPartie& e) { e.foodMax = 500; }, "foodMax"},
        {"les points d'un autre stock", [](etatPartie& e) { e.ptsRecrut = 78; }, "ptsRecrut"},
        {"l'or d'aucune taxe", [](etatPartie& e) { e.orPT = -11; }, "orPT"},
        {"le bonheur d'une autre taxe", [](etatPartie& e) { e.bonheurTaxe = -1; }, "bonheurTaxe"},
        {"les prix d'autres soldes", [](etatPartie& e) { e.prixCanon = 45; }, "prixSoldat"},
        {"un bonheur de recherche sans elle", [](etatPartie& e) { e.bonheurSupp = 3; },
         "bonheurSupp"},
        {"la ferme 3 débloquée sans sa recherche", [](etatPartie& e) { e.ressourcesBonus = 4; },
         "condFermeNiv3"},
        {"une croissance due hors de la fin du tour", [](etatPartie& e) { e.croissance = 0; },
         "croissance"},
        {"une croissance plus longue que sa cible",
         [](etatPartie& e) {
             e.croissance = 501;
             e.niv = 7;
             // The construction is taken away because level 7 with one under way is refused for
             // `niv`, as in a case above, and the count would not be the field named.
             e.qConstruction = "Pas de construction en cours";
             e.work = 0;
         },
         "croissance"},
        {"une croissance finie avant les 24 niveaux", [](etatPartie& e) { e.croissance = -2; },
         "croissance"},
        {"une croissance armée plus loin que les bâtiments",
         [](etatPartie& e) { e.croissanceOK = 8; }, "croissanceOK"},
        {"un niveau sans la croissance", [](etatPartie& e) { e.niv = 9; }, "niv"},
        {"plus de science que la croissance n'en donne", [](etatPartie& e) { e.ptsScience = 211; },
         "ptsScience"},
        {"plus de recrues que la caserne", [](etatPartie& e) { e.troupesPT = 7; }, "troupesPT"},
        {"des chavaliers sans caserne de niveau 2",
         [](etatPartie& e) {
             // One level moves from the barracks to the park: the total stays at 7, so the sums
             // still agree and only the cavaliers lack their barracks of level 2.
             e.caserne = 1;
             e.parc = 1;
         },
         "nbCavalerie"},
        {"une attaque sans troupes",
         [](etatPartie& e) {
             // The fixed game has an attack ordered, which cannot stand once the three arms are
             // empty.
             e.nbSoldats = 0;
             e.nbCanons = 0;
             e.nbCavalerie = 0;
         },
         "attack"},
        {"une population sans bâtiment pour la faire grandir", [](etatPartie& e) { e.tour = 2; },
         "pop"},
        {"un premier tour au travail d'un autre", [](etatPartie& e) { e.tour = 1; }, "foodMax"},
    };
    // The unchanged game must be accepted first; otherwise the refusals below would prove nothing
    // about the changes.
    ASSERT_EQ(lectureDe(partieFixe()).refus, refusSauvegarde::aucun);
    for (const casEtat& c : cas) {
        etatPartie e = partieFixe();
        c.changer(e);
        etatPartie lu = partieFixe();
        // A turn that none of the files holds: if the reader wrote even this field before
        // refusing, the last check of the loop would see it.
        lu.tour = 1234;
        const lectureSauvegarde r = lireTexteSauvegarde(texteSauvegarde(e), lu);
        EXPECT_EQ(r.refus, refusSauvegarde::horsDesRegles) << c.nom;
        EXPECT_EQ(r.champ, c.champ) << c.nom;
        EXPECT_EQ(lu.tour, 1234) << c.nom << " : un état refusé a changé la partie";
    }
}

TEST(Sauvegarde, UnFichierCoupeAChaqueOctetOuUnOctetChangeEstRefuse) {
    const std::string bon = texteSauvegarde(partieFixe());
    ASSERT_EQ(refusDe(bon), refusSauvegarde::aucun);
    // Each shorter beginning of the file, from the empty text to the one that lacks only its final
    // newline.
    for (std::size_t n = 0; n < bon.size(); ++n) {
        EXPECT_NE(refusDe(bon.substr(0, n)), refusSauvegarde::aucun) << "coupé à " << n;
    }
    for (std::size_t i = 0; i < bon.size(); ++i) {
        // Three single bits for each byte: the lowest, the one that separates capitals from small
        // letters in ASCII, and the highest, which takes a byte out of ASCII or back into it. The
        // last line is changed like the others, so the reason varies with the place and only the
        // refusal is checked.
        for (const unsigned masque : {0x01U, 0x20U, 0x80U}) {
            std::string abime = bon;
            // Goes through unsigned char so that a byte above 127, as in the accented letters, is
            // not extended with its sign before the bit is flipped.
            abime[i] = static_cast<char>(
                static_cast<unsigned>(static_cast<unsigned char>(abime[i])) ^ masque);
            EXPECT_NE(refusDe(abime), refusSauvegarde::aucun) << "octet " << i << " changé";
        }
    }
}

TEST(Sauvegarde, UnFichierDeCentMegaOctetsEstRefuseSansEtreLu) {
    // The product is reckoned in size_t, 104,857,600 bytes. Filled with newlines, the text would
    // also be wrong in its content, so the reason expected shows that the size is judged first.
    const std::string enorme(std::size_t{100} * 1024 * 1024, '\n');
    EXPECT_EQ(refusDe(enorme), refusSauvegarde::tropGrand);
}

}  // namespace
