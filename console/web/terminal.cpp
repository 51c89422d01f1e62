// The program's platform in a web page (Emscripten, under Asyncify): xterm.js takes the escape
// sequences and gives the keys; pauses and waits for keys hand the page back to the browser;
// the window is always the game's size; the seed comes from the browser's random source. At
// each read the page also gets the screen in lines and then the line read, for its text view;
// while that view shows, no pause waits. The page's side of each call is in web/page.js.
#include <emscripten.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/plateforme.h"

// The page's functions, on the module of this run of the program.
EM_JS(int, pageEcrire, (const char* octets, std::size_t n),
      { return Module.orvoEcrire(HEAPU8.subarray(octets, octets + n)) ? 1 : 0; });
EM_JS(void, pageLignes, (const char* nouvelles, std::size_t n, const char* entier, std::size_t m), {
    const decodeur = new TextDecoder();
    Module.orvoLignes(decodeur.decode(HEAPU8.subarray(nouvelles, nouvelles + n)),
                      decodeur.decode(HEAPU8.subarray(entier, entier + m)));
});
EM_JS(void, pageLigneLue, (const char* ligne, std::size_t n),
      { Module.orvoLigneLue(new TextDecoder().decode(HEAPU8.subarray(ligne, ligne + n))); });
EM_JS(int, pageSansPause, (), { return Module.orvoSansPause() ? 1 : 0; });
// The waits: the page wakes the game itself (`reveil`), where it catches the game's errors.
EM_JS(void, pagePause, (std::int32_t ms),
      { Asyncify.handleSleep(function(reveil) { Module.orvoPause(ms, reveil); }); });
EM_JS(int, pageOctetsEnAttente, (), { return Module.orvoOctetsEnAttente(); });
EM_JS(int, pageAttendreOctets, (std::int32_t ms), {
    return Asyncify.handleSleep(function(reveil) { Module.orvoAttendreOctets(ms, reveil); });
});
EM_JS(int, pagePrendreOctets, (char* tampon, int max),
      { return Module.orvoPrendreOctets(HEAPU8, tampon, max); });
EM_JS(std::uint32_t, pageGraine, (), { return Module.orvoGraine(); });
EM_JS(int, pageSansEchap, (), { return Module.orvoSansEchap() ? 1 : 0; });
EM_JS(void, pageRendreConsole, (), { Module.orvoRendreConsole(); });
EM_JS(void, pageTerminer, (const char* message, std::size_t n),
      { Module.orvoTerminer(new TextDecoder().decode(HEAPU8.subarray(message, message + n))); });
EM_JS(void, pageHorsJeu, (const char* texte, std::size_t n, int surErreur), {
    const ligne = new TextDecoder().decode(HEAPU8.subarray(texte, texte + n));
    (surErreur ? console.error : console.log)(ligne);
});

namespace {

// A flush without a byte (a read's screen that changed nothing) writes nothing. A page has no
// shell to give a line to: the way out leaves the last screen whole in view, unscrolled.
bool envoyer(const envoiConsole& envoi) {
    std::string_view octets = envoi.octets;
    if (envoi.restauration && octets.ends_with(ligneSousLEcran)) {
        octets.remove_suffix(ligneSousLEcran.size());
    }
    const bool ecrit = octets.empty() || pageEcrire(octets.data(), octets.size()) != 0;
    // The text view's lines: the screen of a read as the screen-reader mode tells it, then
    // the line the game read at its prompt.
    if (envoi.lecture == momentLecture::debut) {
        pageLignes(envoi.lignesNouvelles.data(), envoi.lignesNouvelles.size(),
                   envoi.lignesEntieres.data(), envoi.lignesEntieres.size());
    } else if (envoi.lecture == momentLecture::fin) {
        pageLigneLue(envoi.ligneLue.data(), envoi.ligneLue.size());
    }
    return ecrit;
}

// Nothing in a page notes an event (the window never changes size, nothing stops the game):
// a pause is only its delay, and the keys typed meanwhile wait in the page, unshown. A reader
// of the text view follows no timed text: while it shows, a pause is over at once.
attente guetter(bool entree, std::int32_t ms) {
    if (!entree) {
        // A wait for events alone, which never come here, lasts for ever.
        if (ms < 0) {
            for (;;) {
                emscripten_sleep(60'000);
            }
        }
        if (pageSansPause() == 0) {
            pagePause(ms);
        }
        return attente::delaiEcoule;
    }
    if (pageOctetsEnAttente() != 0) {
        return attente::entreePrete;
    }
    if (ms == 0) {
        return attente::delaiEcoule;
    }
    return pageAttendreOctets(ms) != 0 ? attente::entreePrete : attente::delaiEcoule;
}

// The keys as the page got them from xterm.js, UTF-8; the page never closes them (Ctrl-D on
// an empty line is the editor's end of input).
lecture lire(std::string& octets) {
    std::array<char, 4096> tampon{};
    const auto place = static_cast<int>(tampon.size());
    for (;;) {
        const int n = pagePrendreOctets(tampon.data(), place);
        octets.append(tampon.data(), static_cast<std::size_t>(n));
        if (n < place) {
            return lecture::octets;
        }
    }
}

// The page shows the message with the end of the game; the forced exit unwinds the module,
// and the page takes its ExitStatus for an end, not a crash.
[[noreturn]] void terminer(std::string_view message) {
    pageTerminer(message.data(), message.size());
    emscripten_force_exit(1);
}

}  // namespace

bool ecrireHorsJeu(std::string_view texte, bool surErreur) {
    pageHorsJeu(texte.data(), texte.size(), surErreur ? 1 : 0);
    return true;
}

// A page is never stopped and notes no event; it is always the game's size.
plateformeConsole plateformeSysteme(bool enLignes) {
    plateformeConsole p;
    p.sortie = enLignes ? sortieConsole::lignes : sortieConsole::sequencesEtLignes;
    p.clavier = true;
    p.sansEchap = pageSansEchap() != 0;
    p.messageFinDeLEntree = "Vous avez mis fin à la saisie (Ctrl-D) : la partie s'arrête.";
    p.envoyer = envoyer;
    p.guetter = guetter;
    p.lire = lire;
    p.taille = [] { return tailleConsole{largeurEcran, hauteurEcran}; };
    p.evenements = [] { return std::uint32_t{0}; };
    p.suspendre = [] {};
    p.graine = [] { return pageGraine(); };
    p.fermer = [] { pageRendreConsole(); };
    p.terminer = terminer;
    p.dossier = dossierSysteme();
    return p;
}
