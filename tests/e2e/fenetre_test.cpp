// The real program in the terminal a player really has: keys typed during the story, a window
// too small, resized, and a stop and continue from an interactive shell.
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <string>
#include <thread>

#include "ecransAttendus.h"
#include "golden.h"
#include "lent.h"
#include "maquette.h"
#include "tmux.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* debutDuMessage = "Agrandissez le terminal";

// The message alone in the top-left corner, within 40 x 8, with the size of the window.
void verifierMessage(const EcranVirtuel& e, const std::string& taille) {
    EXPECT_EQ(
        messageDuCoin(e),
        "Agrandissez le terminal : il faut 120 colonnes et 31 lignes, il en a " + taille + ".");
}

TEST(Fenetre, TropPetiteElleMontreLeMessageSeulPuisLeTitreUneFoisAgrandie) {
    Tmux t(ORVO_BINAIRE, {80, 24, false, {}});
    std::unique_ptr<EcranVirtuel> e =
        t.attendreEcran([](const EcranVirtuel& s) { return ligneDe(s, debutDuMessage) == 0; });
    verifierMessage(*e, "80 × 24");
    EXPECT_EQ(ligneDe(*e, "Bienvenue"), -1);
    EXPECT_EQ(ligneDe(*e, "$$"), -1);
    EXPECT_EQ(ligneDe(*e, "─"), -1);
    EXPECT_FALSE(t.curseurVisible());

    t.redimensionner(120, 31);
    e = t.attendreEcran(titrePret);
    verifierGolden("titre", e->texte());
    for (const TexteEnPlace& texte : textesDuTitre) {
        EXPECT_EQ(e->couleurTexte(texte.x, texte.y), 15) << texte.texte;
        EXPECT_EQ(e->couleurFond(texte.x, texte.y), 0) << texte.texte;
    }
    EXPECT_EQ(t.curseurX(), 2);
    EXPECT_EQ(t.curseurY(), 29);
    EXPECT_TRUE(t.curseurVisible());

    // Any resize that leaves room paints it all again, as it was: the pane is erased first,
    // so that only the program's repaint can bring its cells back.
    const auto repeintComme = [&e](const EcranVirtuel& s) { return memesCellules(*e, s); };
    t.effacerDerriereLeProgramme();
    t.redimensionner(120, 40);
    EXPECT_TRUE(memesCellules(*e, *t.attendreEcran(repeintComme, 5s)));
    t.effacerDerriereLeProgramme();
    t.redimensionner(120, 31);
    EXPECT_TRUE(memesCellules(*e, *t.attendreEcran(repeintComme, 5s)));
    t.taper("2");
    EXPECT_EQ(t.attendreFin(), 0);
}

TEST(Fenetre, LesTouchesTapeesPendantLHistoireNeSeVoientNiNeDeplacentRienLent) {
    ORVO_TEST_LENT();
    Tmux t;
    t.attendreEcran(titrePret);
    t.taper("1");
    t.attendreEcran([](const EcranVirtuel& e) { return texteEn(e, 1, 3, "Vous avez perdu"); });
    std::this_thread::sleep_for(1500ms);
    t.taper("xyz");
    // The first sentence complete: its two rows as the story types them, nothing after.
    const TexteEnPlace suite = textesDuChoixDeLaRace()[1];
    std::unique_ptr<EcranVirtuel> e = t.attendreEcran(
        [&](const EcranVirtuel& s) { return texteEn(s, suite.x, suite.y, suite.texte); }, 20s);
    EXPECT_TRUE(textesEn(*e, {textesDuChoixDeLaRace()[0], suite}));
    EXPECT_EQ(e->ligne(5), "");
    EXPECT_EQ(ligneDe(*e, "xyz"), -1);
    // Then the whole story and the breeds, with the line typed still to be read.
    e = t.attendreEcran(inviteDeLaRace, 60s);
    EXPECT_TRUE(textesEn(*e, textesDuChoixDeLaRace()));
    EXPECT_EQ(ligneDe(*e, "xyz"), -1);
}

TEST(Fenetre, RetrecieAuMenuElleNeLitRienPuisJoueLaLigneTapeeUneFoisAgrandieLent) {
    ORVO_TEST_LENT();
    Tmux t;
    const std::unique_ptr<EcranVirtuel> tour1 = jusquAuMenu(t);
    ASSERT_TRUE(texteEn(*tour1, 108, 1, "Tour : 1"));

    t.redimensionner(100, 25);
    std::unique_ptr<EcranVirtuel> e =
        t.attendreEcran([](const EcranVirtuel& s) { return ligneDe(s, debutDuMessage) == 0; });
    verifierMessage(*e, "100 × 25");
    // Typed while the window is small: neither echoed nor answered.
    t.taper("9");
    std::this_thread::sleep_for(500ms);
    e = t.ecran();
    verifierMessage(*e, "100 × 25");

    t.redimensionner(120, 31);
    e = t.attendreEcran(
        [](const EcranVirtuel& s) { return menuPret(s) && texteEn(s, 108, 1, "Tour : 2"); });
    EXPECT_TRUE(textesEn(*e, {{1, 1, "Civilisation : Donskoi"},
                              {2, 15, "1 - Accéder à Donskoier"},
                              {2, 21, "9 - Fin de tour"},
                              {2, 22, "0 - Quitter la partie"}}));
    EXPECT_EQ(ligneDe(*e, debutDuMessage), -1);
    for (const int vide : {0, 4, 14, 19, 20, 23, 24, 25, 26, 27, 28}) {
        EXPECT_EQ(e->ligne(vide), "") << "ligne " << vide;
    }
    // The same cells as a repaint of the whole screen gives, over a pane erased behind it.
    t.effacerDerriereLeProgramme();
    ASSERT_EQ(::kill(t.pid(), SIGWINCH), 0);
    EXPECT_TRUE(memesCellules(
        *e, *t.attendreEcran([&e](const EcranVirtuel& s) { return memesCellules(*e, s); }, 5s)));
}

TEST(Fenetre, CtrlZRendLeTerminalAuShellEtFgRedessineLEcranLent) {
    ORVO_TEST_LENT();
    OptionsTmux options;
    options.shellInteractif = true;
    Tmux t(ORVO_BINAIRE, options);
    const std::unique_ptr<EcranVirtuel> avant = jusquAuMenu(t);

    t.touche("C-z");
    // The shell's prompt after the job's line, in its default colours, the cursor behind it.
    std::unique_ptr<EcranVirtuel> e = t.attendreEcran([](const EcranVirtuel& s) {
        return ligneDe(s, "Stopped") >= 0 && s.ligne(EcranVirtuel::lignes - 1) == "$";
    });
    const int invite = EcranVirtuel::lignes - 1;
    EXPECT_EQ(e->couleurTexte(0, invite), -1);
    EXPECT_EQ(e->couleurFond(0, invite), -1);
    const int stoppe = ligneDe(*e, "Stopped");
    EXPECT_EQ(e->couleurTexte(0, stoppe), -1);
    EXPECT_EQ(e->couleurFond(0, stoppe), -1);
    EXPECT_TRUE(t.curseurVisible());
    EXPECT_EQ(t.curseurY(), invite);
    EXPECT_EQ(t.curseurX(), 2);

    t.taper("fg");
    e = t.attendreEcran([&](const EcranVirtuel& s) { return memesCellules(*avant, s); }, 5s);
    EXPECT_TRUE(memesCellules(*avant, *e));
    EXPECT_TRUE(t.curseurVisible());
    EXPECT_EQ(t.curseurX(), 2);
    EXPECT_EQ(t.curseurY(), 30);

    t.taper("9");
    t.attendreEcran(
        [](const EcranVirtuel& s) { return menuPret(s) && texteEn(s, 108, 1, "Tour : 2"); });
    t.taper("0");
    t.attendreEcran(titrePret);
    t.taper("2");
    t.attendreEcran([](const EcranVirtuel& s) { return s.ligne(EcranVirtuel::lignes - 1) == "$"; });
    t.taper(R"(printf 'FIN %s\n' "$?")");
    EXPECT_EQ(t.attendreFin(), 0);
}

}  // namespace
