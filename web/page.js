// The page around the game: xterm.js shows what the game writes and gives it the keys; the
// game (console/web/terminal.cpp, compiled by Emscripten) calls the `orvo...` functions of its module.
// Its text view tells the same game in lines and takes the player's line in a field.
const { Terminal } = globalThis.orvoXterm;

// xterm.js's own words, in the page's language.
Terminal.strings.promptLabel = 'Saisie du jeu : votre choix, puis Entrée';
Terminal.strings.tooMuchOutput = 'Trop de texte à lire : parcourez les rangées une à une';

// The sixteen colours as the classic console shows them, in xterm.js's ANSI order (SGR 30-37,
// then 90-97): the console's Red is SGR 31, its Blue SGR 34, its Brown SGR 33.
const palette = {
  background: '#000000',
  foreground: '#c0c0c0',
  cursor: '#c0c0c0',
  cursorAccent: '#000000',
  selectionBackground: '#c0c0c080',
  black: '#000000',
  red: '#800000',
  green: '#008000',
  yellow: '#808000',
  blue: '#000080',
  magenta: '#800080',
  cyan: '#008080',
  white: '#c0c0c0',
  brightBlack: '#808080',
  brightRed: '#ff0000',
  brightGreen: '#00ff00',
  brightYellow: '#ffff00',
  brightBlue: '#0000ff',
  brightMagenta: '#ff00ff',
  brightCyan: '#00ffff',
  brightWhite: '#ffffff',
};

// Below this font size the terminal gives way to a note, rather than shrink the text further.
const tailleLisible = 12;
const tailleDeDepart = 16;

const terminal = new Terminal({
  cols: 120,
  rows: 31,
  theme: palette,
  fontFamily: '"DejaVu Sans Mono", "Cascadia Mono", Consolas, "Liberation Mono", "Courier New", monospace',
  fontSize: tailleDeDepart,
  // The game's colours exactly: no brightening of bold text, no contrast correction.
  drawBoldTextInBrightColors: false,
  minimumContrastRatio: 1,
  cursorStyle: 'underline',
  // The game never scrolls: its 31 rows are the whole terminal.
  scrollback: 0,
});

const zone = document.getElementById('terminal');
const pied = document.getElementById('pied');
const aide = document.getElementById('aide');
const boutonAide = document.getElementById('bouton-aide');
const versTexte = document.getElementById('vers-texte');
const noteEtroite = document.getElementById('note-etroite');
const texteNote = document.getElementById('note-etroite-texte');
const noteVersTexte = document.getElementById('note-vers-texte');
const barreFin = document.getElementById('fin');
const texteFin = document.getElementById('fin-texte');
const detailFin = document.getElementById('fin-detail');
const boutonNouvelle = document.getElementById('nouvelle');
const boutonEcran = document.getElementById('vue-ecran');
const boutonTexte = document.getElementById('vue-texte');
const zoneTexte = document.getElementById('texte');
const journal = document.getElementById('journal');
const formulaire = document.getElementById('saisie');
const champ = document.getElementById('choix');

// Where the page keeps the view the player chose, for the next visit.
const cleVue = 'orvo.vue';

// The game keeps its entries (its save, the one before it, those it could not read) under
// keys of their own, "orvo." and the entry's name; the lock keeps them for one tab at a time.
const clePersistance = 'orvo.persistance-demandee';
// The lock is named after the storage it guards: tabs that share the storage share the lock,
// and a browser whose locks reach further (other profiles, file:// pages) never mixes them.
const cleVerrou = 'orvo.partie.verrou';

// Once a page: 1 when this tab keeps the game (the lock held for as long as the page lives),
// 2 when another tab holds it, 0 without a storage. The browser is asked once, ever, to keep
// the storage when it would clear it.
let stockageDeLaPage = null;
function ouvrirSauvegarde() {
  stockageDeLaPage ??= (async () => {
    try {
      if (localStorage.getItem(clePersistance) === null) {
        localStorage.setItem(clePersistance, '1');
        navigator.storage?.persist?.().catch(() => {});
      }
      if (localStorage.getItem(cleVerrou) === null) {
        const tirage = crypto.getRandomValues(new Uint32Array(4));
        const nom = Array.from(tirage, (n) => n.toString(16)).join('');
        localStorage.setItem(cleVerrou, `orvo.partie.${nom}`);
      }
    } catch {
      return 0;
    }
    const verrouPartie = localStorage.getItem(cleVerrou);
    if (!navigator.locks) {
      return 1;
    }
    // Held from here for as long as the page lives.
    const garder = () => new Promise(() => {});
    const libre = await new Promise((resoudre) => {
      navigator.locks.request(verrouPartie, { ifAvailable: true }, (verrou) => {
        resoudre(verrou !== null);
        return verrou === null ? undefined : garder();
      }).catch(() => resoudre(true));
    });
    if (libre) {
      return 1;
    }
    // Held: perhaps by this very tab's former page, just reloaded, still letting it go. A
    // moment for it, then another tab has it.
    return new Promise((resoudre) => {
      const abandon = new AbortController();
      const delai = setTimeout(() => abandon.abort(), 1500);
      navigator.locks.request(verrouPartie, { signal: abandon.signal }, () => {
        clearTimeout(delai);
        resoudre(1);
        return garder();
      }).catch((raison) => resoudre(raison?.name === 'AbortError' ? 2 : 1));
    });
  })();
  return stockageDeLaPage;
}

// The key of the entry named by the game's bytes at `adresse`.
const cleEntree = (memoire, adresse, n) =>
  `orvo.${new TextDecoder().decode(memoire.subarray(adresse, adresse + n))}`;

// Each operation says false (or -1, or nothing) where the storage is refused.
function fonctionsDeSauvegarde() {
  const essayer = (operation, refus) => {
    try {
      return operation();
    } catch {
      return refus;
    }
  };
  return {
    // The entry's text as the game's bytes, at most `max` of them at `tampon`; -1 when none.
    orvoLireEntree: (memoire, nom, n, tampon, max) => essayer(() => {
      const texte = localStorage.getItem(cleEntree(memoire, nom, n));
      if (texte === null) {
        return -1;
      }
      const octets = new TextEncoder().encode(texte).subarray(0, max);
      memoire.set(octets, tampon);
      return octets.length;
    }, -1),
    orvoEcrireEntree: (memoire, nom, n, octets, m) => essayer(() => {
      const texte = new TextDecoder().decode(memoire.subarray(octets, octets + m));
      localStorage.setItem(cleEntree(memoire, nom, n), texte);
      return true;
    }, false),
    orvoDeplacerEntree: (memoire, de, n, vers, m) => essayer(() => {
      const source = cleEntree(memoire, de, n);
      const texte = localStorage.getItem(source);
      if (texte === null) {
        return false;
      }
      localStorage.setItem(cleEntree(memoire, vers, m), texte);
      localStorage.removeItem(source);
      return true;
    }, false),
    orvoExisteEntree: (memoire, nom, n) =>
      essayer(() => localStorage.getItem(cleEntree(memoire, nom, n)) !== null, false),
    orvoEffacerEntree: (memoire, nom, n) =>
      essayer(() => localStorage.removeItem(cleEntree(memoire, nom, n))),
  };
}

// The view the player chose at an earlier visit, or null.
function vueGardee() {
  try {
    const vue = localStorage.getItem(cleVue);
    return vue === 'texte' || vue === 'ecran' ? vue : null;
  } catch {
    // Storage refused (a private window, a policy): as at a first visit.
    return null;
  }
}

// A touch screen: its keyboard comes with a touch, and it has no Tab to speak of.
const tactile = navigator.maxTouchPoints > 0 || matchMedia('(pointer: coarse)').matches;
document.documentElement.classList.toggle('tactile', tactile);
if (tactile) {
  aide.textContent = 'Touchez le jeu ou « Votre choix », tapez le numéro de votre choix, puis '
    + 'Entrée. Aide montre l’aide de l’écran.';
}

// What tests and tools may read; `terminal` is the xterm.js Terminal itself.
const orvo = {
  terminal,
  etat: 'chargement', // then 'jeu', 'fin' (quit or end of input) or 'erreur' (a crash)
  ecritures: 0,      // term.write calls, one per flush of the game
  attentes: 0,       // times the game started waiting for keys with none left
  attend: false,     // the game waits for keys, has read every one typed, and its screen is
                     // in the terminal
  premiereImage: null, // ms after navigation when the first screen was drawn
  vue: 'ecran',       // 'ecran' (the terminal) or 'texte' (the text view)
};
globalThis.orvo = orvo;

// The room for the terminal's cells: the window less the page's margins, the gap above the
// buttons and everything below the terminal (the buttons, the help line, the end bar).
const margesPage = 8;
const ecartPied = 6;
function placeDuTerminal() {
  return {
    largeur: document.documentElement.clientWidth - margesPage,
    hauteur: window.innerHeight - pied.offsetHeight - margesPage - ecartPied,
  };
}

// The terminal's width for one pixel of font, as last drawn.
let largeurParPixel = 0;

// Whether the window cannot show the 120 columns even at the readable minimum.
function tropEtroit() {
  return largeurParPixel * tailleLisible > placeDuTerminal().largeur;
}

// The largest font whose 120 x 31 cells fit in the window, no smaller than tailleLisible;
// a window too narrow even then shows the note instead, never a terminal cut off or scrolled
// sideways. A window too short at that size scrolls, the terminal whole.
function ajusterTaille() {
  const ecran = terminal.element?.querySelector('.xterm-screen');
  // A hidden terminal has no size to fit: it is fitted when shown again.
  if (!ecran || zone.hidden) {
    noterLargeur();
    return;
  }
  const { largeur, hauteur } = placeDuTerminal();
  let taille = terminal.options.fontSize;
  // Cells grow with the font, but not exactly in proportion (rounding to whole pixels): a
  // first guess by proportion, then one step down at a time until it fits.
  const rapport = Math.min(largeur / ecran.offsetWidth, hauteur / ecran.offsetHeight);
  taille = Math.max(tailleLisible, Math.floor(taille * rapport));
  for (let essai = 0; essai < 20; ++essai) {
    if (terminal.options.fontSize !== taille) {
      terminal.options.fontSize = taille;
    }
    const tient = ecran.offsetWidth <= largeur && ecran.offsetHeight <= hauteur;
    if (tient || taille <= tailleLisible) {
      break;
    }
    taille -= 1;
  }
  largeurParPixel = ecran.offsetWidth / terminal.options.fontSize;
  noterLargeur();
}

// A window that cannot show the screen's 120 columns says so, in both views; in the terminal's,
// the terminal gives way to the note and its way to the text view. Still laid out, the
// terminal keeps its size known for when the window grows.
function noterLargeur() {
  const etroit = tropEtroit();
  const portrait = tactile && matchMedia('(orientation: portrait)').matches;
  texteNote.textContent = portrait
    ? 'L\'écran du jeu demande une fenêtre plus large, ou le téléphone tourné en largeur.'
    : 'L\'écran du jeu demande une fenêtre plus large.';
  noteEtroite.hidden = !etroit;
  noteVersTexte.hidden = orvo.vue !== 'ecran';
  zone.classList.toggle('cede', etroit);
}

// The keyboard belongs to the view shown: the terminal, or the text view's field.
function donnerClavier() {
  if (orvo.vue === 'texte') {
    champ.focus();
  } else {
    terminal.focus();
  }
}

// At load, and after a click anywhere but on a control or in the log, where the player may
// select text or scroll.
document.addEventListener('click', (evenement) => {
  if (!evenement.target.closest('button, input, label, #journal')) {
    donnerClavier();
  }
});

// Tab leaves the terminal for the page's buttons, as in any page: the game takes no Tab.
// Ctrl+V pastes, as in the field: left to the browser, whose paste xterm.js gives as keys.
terminal.attachCustomKeyEventHandler((evenement) => {
  const coller = evenement.ctrlKey && !evenement.shiftKey && !evenement.altKey
    && !evenement.metaKey && evenement.key.toLowerCase() === 'v';
  return evenement.key !== 'Tab' && !coller;
});

const encodeur = new TextEncoder();

// One run of the program: its module, its keys waiting to be read, its waiting game.
let partie = null;

function nouvelleSession() {
  return {
    octets: [],      // keys typed, as UTF-8 chunks, not yet read by the game
    debut: 0,        // bytes of the first chunk already read
    reveil: null,    // resolves the game's wait for keys
    finPause: null,  // ends the game's pause at once
    finie: false,    // the game ended or crashed: nothing of its module reaches the page now
  };
}

// Whether this run of the program still plays: once it ended, its module may still call the
// page (a crash leaves it anywhere), and gets nothing.
function enJeu(s) {
  return partie === s && !s.finie;
}

// The keys of the terminal or of the field, to the game as one burst.
function taper(s, donnees) {
  if (!enJeu(s)) {
    return;
  }
  s.octets.push(encodeur.encode(donnees));
  if (s.reveil) {
    const reveil = s.reveil;
    s.reveil = null;
    orvo.attend = false;
    reveil(1);
  }
}

terminal.onData((donnees) => {
  if (partie) {
    taper(partie, donnees);
  }
});

function octetsEnAttente(s) {
  return s.octets.length > 0;
}

// The game run by the page, from its start or from a wait it woke: an error of the game (or
// of the page's functions it calls) comes back here and ends it; its exit is only its end.
function appeler(s, jeu) {
  try {
    jeu();
  } catch (raison) {
    if (partie === s && !estSortie(raison)) {
      plantage(raison);
    }
  }
}

// Wakes the game from a wait once the promise is kept, unless its run ended meanwhile.
function reveillerApres(s, promesse, reveil) {
  promesse.then((valeur) => {
    if (enJeu(s)) {
      appeler(s, () => reveil(valeur));
    }
  });
}

// The functions console/web/terminal.cpp calls, on the module of one run. A wait is given the
// module's `reveil`, which runs the game on from where it waited.
function fonctionsDuModule(s) {
  return {
    orvoOuvrirSauvegarde(reveil) {
      reveillerApres(s, ouvrirSauvegarde(), reveil);
    },
    // A touch screen has no Escape: the help names only « 0 ».
    orvoSansEchap() {
      return tactile;
    },
    // The screen of a read in lines: what is new since the last read, and the whole of it;
    // then, once read, the line the game took.
    orvoLignes(nouvelles, entier) {
      if (enJeu(s)) {
        texte.lecture(nouvelles, entier);
      }
    },
    orvoLigneLue(ligne) {
      if (enJeu(s)) {
        texte.lue(ligne);
      }
    },
    // One flush of the game: its bytes, copied out of the module's memory.
    orvoEcrire(octets) {
      if (enJeu(s)) {
        orvo.ecritures += 1;
        terminal.write(octets.slice());
      }
      return true;
    },
    // While the text view shows, the game's pauses and its typewriter do not wait.
    orvoSansPause() {
      return enJeu(s) && orvo.vue === 'texte';
    },
    // Over after `ms` milliseconds, or at once when the text view is chosen meanwhile.
    orvoPause(ms, reveil) {
      if (!enJeu(s)) {
        return;
      }
      reveillerApres(s, new Promise((resoudre) => {
        const minuterie = setTimeout(() => {
          s.finPause = null;
          resoudre();
        }, ms);
        s.finPause = () => {
          clearTimeout(minuterie);
          s.finPause = null;
          resoudre();
        };
      }), reveil);
    },
    orvoOctetsEnAttente() {
      return octetsEnAttente(s) ? 1 : 0;
    },
    // Over with 1 as soon as keys are there, or 0 after `ms` milliseconds (never when < 0).
    orvoAttendreOctets(ms, reveil) {
      if (!enJeu(s)) {
        return;
      }
      if (octetsEnAttente(s)) {
        reveillerApres(s, Promise.resolve(1), reveil);
        return;
      }
      reveillerApres(s, new Promise((resoudre) => {
        let minuterie = null;
        const reveil = (valeur) => {
          if (minuterie !== null) {
            clearTimeout(minuterie);
          }
          resoudre(valeur);
        };
        s.reveil = reveil;
        if (ms >= 0) {
          minuterie = setTimeout(() => {
            s.reveil = null;
            orvo.attend = false;
            resoudre(0);
          }, ms);
        }
        // Told once xterm.js has taken in what the game wrote before: the screen is there.
        terminal.write('', () => {
          if (s.reveil === reveil) {
            orvo.attentes += 1;
            orvo.attend = true;
          }
        });
      }), reveil);
    },
    // Copies at most `max` waiting bytes to `adresse` in the module's memory; gives how many.
    orvoPrendreOctets(memoire, adresse, max) {
      let n = 0;
      while (n < max && s.octets.length > 0) {
        const morceau = s.octets[0];
        const pris = Math.min(max - n, morceau.length - s.debut);
        memoire.set(morceau.subarray(s.debut, s.debut + pris), adresse + n);
        n += pris;
        s.debut += pris;
        if (s.debut === morceau.length) {
          s.octets.shift();
          s.debut = 0;
        }
      }
      return n;
    },
    // The seed of the game's draws. Test seam: a test that sets globalThis.orvoGraineDeTest
    // before the page loads gets that seed, so that its game is the same as the Linux build's
    // with the same seed. No player can set it: the page reads no option.
    orvoGraine() {
      const graineDeTest = globalThis.orvoGraineDeTest;
      if (Number.isInteger(graineDeTest)) {
        return graineDeTest >>> 0;
      }
      const tirage = new Uint32Array(1);
      crypto.getRandomValues(tirage);
      return tirage[0];
    },
    // The game is over and has given its console back: its last screen stays as it is, and
    // the page says so once the terminal shows it.
    orvoRendreConsole() {
      if (!enJeu(s)) {
        return;
      }
      s.finie = true;
      terminal.write('', () => finir('fin', 'La partie est terminée.', ''));
    },
    // A failure the game reports (the end of the keys, among others), then its end.
    orvoTerminer(message) {
      if (!enJeu(s)) {
        return;
      }
      console.error(message);
      s.finie = true;
      finir('fin', 'La partie est terminée.', message);
    },
  };
}

function finir(etat, message, detail) {
  if (orvo.etat !== 'jeu') {
    return;
  }
  orvo.etat = etat;
  orvo.attend = false;
  barreFin.hidden = false;
  texte.finir([message, detail].filter(Boolean));
  direFin();
  champ.readOnly = true;
  champ.setAttribute('aria-disabled', 'true');
  // The text view keeps its field, where Enter now starts a new game.
  if (orvo.vue === 'texte') {
    champ.focus();
  } else {
    boutonNouvelle.focus();
  }
}

// The end in the bar, told once: in the text view the log tells it, and the bar only offers a
// new game.
function direFin() {
  const mots = orvo.vue === 'ecran' && texte.fin ? texte.fin : [];
  texteFin.textContent = mots[0] ?? '';
  detailFin.textContent = mots[1] ?? '';
}

// A crash or an abort: the page says so, and offers a new game.
function plantage(raison) {
  if (partie) {
    partie.finie = true;
  }
  const detail = raison instanceof Error ? raison.message : String(raison ?? '');
  finir('erreur', 'Le jeu s\'est arrêté sur une erreur inattendue.', detail);
}

function estSortie(raison) {
  return raison?.name === 'ExitStatus';
}

// The window's errors are anyone's (an extension, a ResizeObserver's notice): the browser
// logs them, and the game plays on. Only its module's hooks and the page's calls into it
// end a game.

// The seed the address asks for, given to the game as its command line: #graine=N, or
// #graine-du-jour for the day's.
function argumentsDeLAdresse() {
  const demande = decodeURIComponent(location.hash.slice(1));
  if (demande === 'graine-du-jour') {
    return ['--graine-du-jour'];
  }
  return demande.startsWith('graine=') ? [`--${demande}`] : [];
}

function lancer() {
  const s = nouvelleSession();
  partie = s;
  texte.nouvellePartie();
  champ.readOnly = false;
  champ.removeAttribute('aria-disabled');
  orvo.etat = 'jeu';
  orvo.attend = false;
  const echec = (raison) => {
    if (partie === s && !estSortie(raison)) {
      plantage(raison);
    }
  };
  // The seed of the address is the game's command line: refused, its sentence comes before
  // the game opens its console, within this call, and ends the page.
  let refus = null;
  const erreur = console.error;
  console.error = (texte, ...reste) => {
    if (refus === null && String(texte).startsWith('orvo : ')) {
      refus = String(texte).trim();
    }
    erreur(texte, ...reste);
  };
  try {
    // Compiled at once, the module runs the game up to its first wait within this call.
    appeler(s, () => globalThis.creerOrvo({
      ...fonctionsDuModule(s),
      ...fonctionsDeSauvegarde(),
      arguments: argumentsDeLAdresse(),
      wasmBinary: wasm,
      print: (texte) => console.log(texte),
      printErr: (texte) => console.error(texte),
      onAbort: echec,
      // The module's way out, for its exit and for an error it caught in a callback of its
      // own (its timers): the error ends the game; either goes on up as the module expects.
      quit: (statut, raison) => {
        echec(raison);
        throw raison;
      },
    }));
  } finally {
    console.error = erreur;
  }
  if (refus !== null && enJeu(s)) {
    s.finie = true;
    finir('fin', 'La graine de l\'adresse est refusée.', refus);
  }
}

// A new game from a clean module and terminal: what the old game wrote before its end is
// taken in first, then the terminal is reset.
let relance = false;
function rejouer() {
  if (orvo.etat === 'jeu' || relance) {
    return;
  }
  relance = true;
  terminal.write('', () => {
    relance = false;
    barreFin.hidden = true;
    terminal.reset();
    lancer();
    donnerClavier();
  });
}

boutonNouvelle.addEventListener('click', rejouer);

// The first frame that shows what the game wrote.
const premierRendu = terminal.onRender(() => {
  if (orvo.ecritures > 0) {
    premierRendu.dispose();
    orvo.premiereImage = performance.now();
  }
});

// The longest the log grows, in lines.
const lignesGardees = 2000;

// Whether the log shows its last line: it stays so when its lines come or the page gets
// shorter (a smaller window, a phone's keyboard), and stays where the player scrolled it else.
let journalAuBout = true;
const auBout = () => journal.scrollTop + journal.clientHeight >= journal.scrollHeight - 4;
journal.addEventListener('scroll', () => {
  journalAuBout = auBout();
});
new ResizeObserver(() => {
  if (journalAuBout) {
    journal.scrollTop = journal.scrollHeight;
  }
}).observe(journal);

// The text view: the log of what the game told, and where the player's next line goes. Its
// lines are the console's own: each read's screen, then the line the game read there.
const texte = {
  ouverte: null,   // the log's last line, a prompt whose line the game has not read yet
  entier: '',      // the whole screen of the last read, told when the view is chosen
  lueEntier: null, // the line read there, once read
  fin: null,       // the end's words, once the game ended
  redire: false,   // the view was chosen between two reads: the next one is told whole

  // Appends lines to the log; the oldest go, so that a long game keeps the page light.
  ajouterLignes(lignes, classe) {
    const fragment = document.createDocumentFragment();
    let derniere = null;
    for (const ligne of lignes) {
      derniere = document.createElement('p');
      derniere.textContent = ligne;
      if (classe) {
        derniere.className = classe;
      }
      fragment.append(derniere);
    }
    journal.append(fragment);
    while (journal.childElementCount > lignesGardees) {
      journal.firstElementChild.remove();
    }
    journal.scrollTop = journal.scrollHeight;
    journalAuBout = true;
    return derniere;
  },

  // What a read tells (lines, the last one its prompt with no line end), the line read to
  // come after its prompt.
  dire(lignes, lue) {
    this.ouverte = this.ajouterLignes(lignes.split('\n'));
    if (lue !== null) {
      this.lue(lue);
    }
  },

  // A read of the game: told at once in the text view, kept whole for a switch to it.
  lecture(nouvelles, entier) {
    this.entier = entier;
    this.lueEntier = null;
    this.ouverte = null;
    if (orvo.vue === 'texte') {
      this.dire(this.redire ? entier : nouvelles, null);
    }
    this.redire = false;
  },

  // The line the game read, after its prompt: text added to the prompt's line, which the log
  // (aria-relevant="additions") does not tell again, the player having typed it. An empty
  // line (the Enter of a wait) changes nothing.
  lue(ligne) {
    this.lueEntier = ligne;
    if (this.ouverte && ligne !== '') {
      this.ouverte.append(ligne);
    }
    this.ouverte = null;
  },

  // The view chosen: the current screen whole, and the end once the game ended. Between two
  // reads (the story under way) the screen is still changing: the next read tells it whole.
  direTout() {
    if (this.fin) {
      if (this.entier !== '') {
        this.dire(this.entier, this.lueEntier);
      }
      this.ajouterLignes(this.fin, 'fin');
    } else if (this.entier !== '' && this.lueEntier === null) {
      this.dire(this.entier, null);
    } else {
      this.redire = true;
    }
  },

  // The end of the game, its words in the log.
  finir(mots) {
    this.fin = mots;
    this.ouverte = null;
    if (orvo.vue === 'texte') {
      this.ajouterLignes(mots, 'fin');
    }
  },

  // A new game: after what the log holds of the last one, a separator.
  nouvellePartie() {
    this.ouverte = null;
    this.entier = '';
    this.lueEntier = null;
    this.fin = null;
    this.redire = false;
    if (journal.lastElementChild && journal.lastElementChild.tagName !== 'HR') {
      journal.append(document.createElement('hr'));
    }
  },

  // The field's line, then a CR, as the terminal sends Enter.
  envoyer(s, ligne) {
    taper(s, `${ligne}\r`);
  },
};

// The field's line played, or after the end a new game, as the button starts it.
function envoyerChamp() {
  if (orvo.etat !== 'jeu') {
    rejouer();
    return;
  }
  const ligne = champ.value;
  champ.value = '';
  if (partie) {
    texte.envoyer(partie, ligne);
  }
  // Sent with the button, the next line is typed in the field all the same.
  champ.focus();
}

formulaire.addEventListener('submit', (evenement) => {
  evenement.preventDefault();
  envoyerChamp();
});
// Some phone keyboards give Enter only as an input event that inserts a line break.
champ.addEventListener('beforeinput', (evenement) => {
  const saut = evenement.inputType === 'insertLineBreak' || evenement.inputType === 'insertParagraph'
    || (evenement.inputType === 'insertText' && /[\r\n]/.test(evenement.data ?? ''));
  if (saut) {
    evenement.preventDefault();
    if (evenement.inputType === 'insertText') {
      champ.setRangeText(evenement.data.split(/[\r\n]/)[0], champ.selectionStart,
        champ.selectionEnd, 'end');
    }
    envoyerChamp();
  }
});

// A key typed while the log has the focus goes to the field, as the player meant it.
journal.addEventListener('keydown', (evenement) => {
  const caractere = evenement.key.length === 1 && !evenement.ctrlKey && !evenement.metaKey
    && !evenement.altKey;
  if (caractere || evenement.key === 'Enter' || evenement.key === 'Backspace') {
    champ.focus();
  }
});

// « ? » at the prompt, for a player with no keyboard at hand: the screen's help.
boutonAide.addEventListener('click', () => {
  if (partie) {
    taper(partie, '?');
  }
  donnerClavier();
});

// Shows one view, the other hidden, and gives it the keyboard. `relire`: the text view tells
// the current screen whole, the terminal paints it again.
function montrerVue(vue) {
  const enTexte = vue === 'texte';
  orvo.vue = vue;
  zone.hidden = enTexte;
  zoneTexte.hidden = !enTexte;
  document.documentElement.classList.toggle('en-texte', enTexte);
  boutonEcran.setAttribute('aria-pressed', String(!enTexte));
  boutonTexte.setAttribute('aria-pressed', String(enTexte));
  noterLargeur();
  direFin();
  if (enTexte) {
    texte.direTout();
    // A pause under way ends now: the reader does not wait for the story.
    partie?.finPause?.();
  } else {
    ajusterTaille();
    terminal.refresh(0, terminal.rows - 1);
  }
  donnerClavier();
}

// The view the player chose, kept for the next visit; the one shown already stays as it is.
function choisirVue(vue) {
  try {
    localStorage.setItem(cleVue, vue);
  } catch {
    // Not kept for the next visit; this one goes on all the same.
  }
  if (vue === orvo.vue) {
    donnerClavier();
    return;
  }
  montrerVue(vue);
}

boutonEcran.addEventListener('click', () => choisirVue('ecran'));
boutonTexte.addEventListener('click', () => choisirVue('texte'));
// The page's first control, for a screen reader, and the note's: the text view at once.
versTexte.addEventListener('click', () => choisirVue('texte'));
noteVersTexte.addEventListener('click', () => choisirVue('texte'));

// The game's wasm, opened while xterm.js loaded; then the game first: its title is in the
// terminal's buffer when the terminal is first drawn.
const wasm = await globalThis.orvoWasm;
lancer();
terminal.open(zone);
terminal.textarea?.setAttribute('aria-label', Terminal.strings.promptLabel);

// The screen's picture (the renderer's canvases, or the DOM renderer's rows) says nothing to a
// screen reader that the text view does not say better; the terminal's input stays.
function cacherImage() {
  for (const image of zone.querySelectorAll('canvas, .xterm-rows')) {
    image.setAttribute('aria-hidden', 'true');
  }
}

// Drawn by xterm.js's DOM renderer, the font's own glyphs: it shows the first screen sooner
// than a WebGL context would, and the page is lighter without one.
cacherImage();
ajusterTaille();

// The browser sends at most one resize a frame; the end bar changes the room below.
window.addEventListener('resize', ajusterTaille);
new ResizeObserver(ajusterTaille).observe(pied);

// The view of the last visit; at a first one, the text view when the screen cannot fit.
montrerVue(vueGardee() ?? (tropEtroit() ? 'texte' : 'ecran'));
