// The key decoder alone, fed the raw bytes a terminal sends in the pieces a link cuts them
// into, and told when a wait for a key's rest ran out, as the line input waits.
#include "console/decodeurTouches.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "console/session.h"
#include "morceaux.h"

namespace {

// A key as the cases write it: a character as itself, a control as ^ and its letter.
std::string nom(const touche& t) {
    switch (t.genre) {
        case genreTouche::caractere: return std::string(t.texte());
        case genreTouche::controle: return {'^', static_cast<char>(t.octets[0] ^ 0x40)};
        case genreTouche::entree: return "Entrée";
        case genreTouche::echap: return "Échap";
        case genreTouche::f1: return "F1";
        case genreTouche::autre: return "autre";
    }
    return "?";
}

// What the decoder gives after the pieces: every key, and what it awaits at the end. A silence
// as long as the wait a line input gives a sequence's rest ends the sequence begun; a shorter
// one changes nothing.
struct Decode {
    std::vector<std::string> touches;
    decodage fin = decodage::aSuivre;
};

Decode decoder(const std::vector<Morceau>& morceaux) {
    etatTouches etat;
    std::string saisie;
    Decode d;
    for (const Morceau& m : morceaux) {
        if (m.silence >= delaiSuiteDeTouche && d.fin == decodage::sequence) {
            d.touches.push_back(nom(finirTouche(etat)));
            d.fin = decodage::aSuivre;
        }
        saisie += m.octets;
        touche lue;
        while ((d.fin = decoderTouche(etat, saisie, lue)) == decodage::touche) {
            d.touches.push_back(nom(lue));
        }
        EXPECT_EQ(saisie, "") << "the bytes taken are kept";
    }
    return d;
}

struct CasDeTouches {
    const char* nom;
    std::vector<Morceau> morceaux;
    std::vector<std::string> touches;
    decodage fin = decodage::aSuivre;
};

void PrintTo(const CasDeTouches& c, std::ostream* os) { *os << c.nom; }

class Decodeur : public ::testing::TestWithParam<CasDeTouches> {};

TEST_P(Decodeur, LesOctetsDonnentCesTouches) {
    const Decode d = decoder(GetParam().morceaux);
    EXPECT_EQ(d.touches, GetParam().touches);
    EXPECT_EQ(d.fin, GetParam().fin);
}

const std::vector<std::string> entree = {"Entrée"};
const std::vector<std::string> uneAutre = {"autre"};

INSTANTIATE_TEST_SUITE_P(
    Touches, Decodeur,
    ::testing::Values(
        // CR, LF and CR LF are each one Enter, however far apart the pair's bytes come.
        CasDeTouches{"RetourChariot", {"\r"}, entree}, CasDeTouches{"SautDeLigne", {"\n"}, entree},
        CasDeTouches{"RetourChariotSautDeLigne", {"\r\n"}, entree},
        CasDeTouches{
            "RetourChariotPuisSautDeLigneApresUneAttente", {"\r", silence(60000), "\n"}, entree},
        CasDeTouches{"DeuxRetoursChariot", {"\r\r"}, {"Entrée", "Entrée"}},
        CasDeTouches{"DeuxSautsDeLigne", {"\n\n"}, {"Entrée", "Entrée"}},
        CasDeTouches{"SautDeLigneRetourChariot", {"\n\r"}, {"Entrée", "Entrée"}},
        CasDeTouches{"RetourChariotDeuxSautsDeLigne", {"\r\n\n"}, {"Entrée", "Entrée"}},
        CasDeTouches{"RetourChariotPuisUneLettre", {"\r", "\n9\r\n"}, {"Entrée", "9", "Entrée"}},
        // Characters, as typed.
        CasDeTouches{"Lettres", {"a9 ?"}, {"a", "9", " ", "?"}},
        CasDeTouches{"Accent", {"\xC3\xA9"}, {"\xC3\xA9"}},
        // A character a terminal may draw in two cells or in none is a key as any other: the
        // echo shows it as it can.
        CasDeTouches{"Ideogramme", {"\xE4\xB8\xAD"}, {"\xE4\xB8\xAD"}},
        CasDeTouches{"Chat", {"\xF0\x9F\x90\xB1"}, {"\xF0\x9F\x90\xB1"}},
        CasDeTouches{"MarqueCombinante", {"e\xCC\x81"}, {"e", "\xCC\x81"}},
        CasDeTouches{"EspaceSansLargeur", {"\xE2\x80\x8B"}, {"\xE2\x80\x8B"}},
        // Controls, each a key of its own.
        CasDeTouches{"Controles",
                     {"\x7f\b\x15\x17\x04\t\x13\x11\x01\x1f"},
                     {"^?", "^H", "^U", "^W", "^D", "^I", "^S", "^Q", "^A", "^_"}},
        // Bytes that make no character: each one a key that does nothing.
        CasDeTouches{"OctetsHorsUtf8", {"\xff\x80"}, {"autre", "autre"}},
        CasDeTouches{"FormeTropLongue", {"\xC0\xAF"}, {"autre", "autre"}},
        CasDeTouches{"DemiPaireUtf16", {"\xED\xA0\x80"}, uneAutre},
        CasDeTouches{"ControleC1", {"\xC2\x85"}, uneAutre},
        CasDeTouches{"LettreCoupeeParUnOctetQuiNEnEstPas", {"\xC3", "A"}, {"A"}},
        // Sequences, each one key.
        CasDeTouches{"Fleche", {"\x1b[A"}, uneAutre},
        CasDeTouches{"FlecheAvecCtrl", {"\x1b[1;5A"}, uneAutre},
        CasDeTouches{"PaveNumerique", {"\x1bOM"}, uneAutre},
        CasDeTouches{"F5", {"\x1b[15~"}, uneAutre},
        CasDeTouches{"F2DeLaConsoleLinux", {"\x1b[[B"}, uneAutre},
        CasDeTouches{"MarqueursDeCollage", {"\x1b[200~12\x1b[201~"}, {"autre", "1", "2", "autre"}},
        CasDeTouches{"LongueSequence", {"\x1b[" + std::string(40, '1') + "~"}, uneAutre},
        // F1 in the encodings terminals send it in; its neighbours are other keys.
        CasDeTouches{"F1EnSs3", {"\x1bOP"}, {"F1"}}, CasDeTouches{"F1EnCsi", {"\x1b[P"}, {"F1"}},
        CasDeTouches{"F1AvecUnModificateur", {"\x1b[1;2P"}, {"F1"}},
        CasDeTouches{"F1DeRxvt", {"\x1b[11~"}, {"F1"}},
        CasDeTouches{"F1DeRxvtAvecUnModificateur", {"\x1b[11;5~"}, {"F1"}},
        CasDeTouches{"F1DeLaConsoleLinux", {"\x1b[[A"}, {"F1"}},
        CasDeTouches{"F1EnMorceaux", {"\x1bO", silence(300), "P"}, {"F1"}},
        CasDeTouches{"SuppressionDePageNEstPasF1", {"\x1b[2P"}, uneAutre},
        CasDeTouches{"CentOnzeNEstPasF1", {"\x1b[111~"}, uneAutre},
        CasDeTouches{"F2EnSs3", {"\x1bOQ"}, uneAutre},
        // Alt with a key is one key; the string openers are such keys, and what follows them
        // is typed.
        CasDeTouches{"AltEtUneTouche", {"\x1bx"}, uneAutre},
        CasDeTouches{"EchapCrochetFermant", {"\x1b]", "9"}, {"autre", "9"}},
        CasDeTouches{"EchapP", {"\x1bP9"}, {"autre", "9"}},
        // Before a control or a byte past ASCII, ESC is dropped: that byte is the key.
        CasDeTouches{"EchapPuisEchapCrochet", {"\x1b\x1b[A"}, uneAutre},
        CasDeTouches{"EchapPuisRetourChariot", {"\x1b\r"}, entree},
        CasDeTouches{"EchapPuisEffacement", {"\x1b\x7f"}, {"^?"}},
        CasDeTouches{"EchapPuisUneLettreAccentuee", {"\x1b\xC3\xA9"}, {"\xC3\xA9"}},
        CasDeTouches{"SequenceCoupeeParUnControle", {"\x1b[1\x15"}, {"^U"}},
        // A mouse report: three bytes of any value after ESC [ M, none of them a key.
        CasDeTouches{"RapportDeSouris", {"\x1b[M !!9"}, {"autre", "9"}},
        CasDeTouches{"RapportDeSourisDOctetsQuelconques", {"\x1b[M\x1b\r\x7f"}, uneAutre},
        CasDeTouches{"RapportDeSourisEnMorceaux", {"\x1b[M", " !", "!9"}, {"autre", "9"}},
        CasDeTouches{"RapportDeSourisSgr", {"\x1b[<0;10;5M"}, uneAutre},
        // A slow link cuts a key: its parts, each within the wait, still make one.
        CasDeTouches{"FlecheCoupeeParTroisCentsMs", {"\x1b[", silence(300), "A"}, uneAutre},
        CasDeTouches{"FlecheCoupeeEnTroisParties",
                     {"\x1b", silence(300), "[1;", silence(300), "5A"},
                     uneAutre},
        CasDeTouches{
            "LaFinDUneFlecheApresLAttenteEstTapee", {"\x1b[", silence(600), "A"}, {"autre", "A"}},
        CasDeTouches{"EchapSeulApresLAttente", {"\x1b", silence(600), "9"}, {"Échap", "9"}},
        CasDeTouches{"EchapSeulAttendSaSuite", {"9\x1b"}, {"9"}, decodage::sequence},
        CasDeTouches{"SequenceAttendSaSuite", {"\x1b[1;"}, {}, decodage::sequence},
        // A character begun waits for its end however long it takes.
        CasDeTouches{"LettreCoupeeParTroisCentsMs", {"\xC3", silence(300), "\xA9"}, {"\xC3\xA9"}},
        CasDeTouches{"LettreCoupeeAttendSaFinSansLimite",
                     {"\xE4\xB8", silence(60000), "\xAD"},
                     {"\xE4\xB8\xAD"}},
        CasDeTouches{"LettreCoupeeAttendSaFin", {"\xF0\x9F"}, {}, decodage::aSuivre}),
    [](const ::testing::TestParamInfo<CasDeTouches>& cas) { return std::string(cas.param.nom); });

// A key begun that nothing more will follow: a lone ESC is Escape, a sequence or a character
// cut short a key that does nothing; after it the decoder is between two keys.
TEST(Decodeur, UneToucheEntameeFinitTelleQuelle) {
    for (const auto& [octets, attendue] : std::vector<std::pair<std::string, std::string>>{
             {"\x1b", "Échap"}, {"\x1b[", "autre"}, {"\x1b[M!", "autre"}, {"\xC3", "autre"}}) {
        etatTouches etat;
        std::string saisie = octets;
        touche lue;
        EXPECT_NE(decoderTouche(etat, saisie, lue), decodage::touche) << nom(lue);
        EXPECT_EQ(nom(finirTouche(etat)), attendue);
        saisie = "9";
        ASSERT_EQ(decoderTouche(etat, saisie, lue), decodage::touche);
        EXPECT_EQ(nom(lue), "9");
    }
}

// One key at a time: the bytes after it wait in the input, untouched, for the next call.
TEST(Decodeur, UneToucheParAppel) {
    etatTouches etat;
    std::string saisie = "\x1b[A\xC3\xA9\r";
    touche lue;
    ASSERT_EQ(decoderTouche(etat, saisie, lue), decodage::touche);
    EXPECT_EQ(nom(lue), "autre");
    EXPECT_EQ(saisie.substr(etat.pris), "\xC3\xA9\r");
    ASSERT_EQ(decoderTouche(etat, saisie, lue), decodage::touche);
    EXPECT_EQ(nom(lue), "\xC3\xA9");
    ASSERT_EQ(decoderTouche(etat, saisie, lue), decodage::touche);
    EXPECT_EQ(nom(lue), "Entrée");
    EXPECT_EQ(saisie, "");
    EXPECT_EQ(decoderTouche(etat, saisie, lue), decodage::aSuivre);
}

}  // namespace
