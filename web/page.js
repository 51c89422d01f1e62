// The page around the game: xterm.js shows what the game writes and gives it the keys; the
// game (console/web.cpp, compiled by Emscripten) calls the `orvo...` functions of its module.
// Its text view tells the same game in lines and takes the player's line in a field.
const { Terminal, WebglAddon } = globalThis.orvoXterm;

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

// Below this font size the page scrolls rather than shrink the text further.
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
  customGlyphs: true,
});

const zone = document.getElementById('terminal');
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

function vueGardee() {
  try {
    return localStorage.getItem(cleVue) === 'texte' ? 'texte' : 'ecran';
  } catch {
    // Storage refused (a private window, a policy): the terminal, as at a first visit.
    return 'ecran';
  }
}

// What tests and tools may read; `terminal` is the xterm.js Terminal itself.
const orvo = {
  terminal,
  rendu: 'dom',      // 'webgl' when xterm.js draws with WebGL (frames joined by its own glyphs)
  etat: 'chargement', // then 'jeu', 'fin' (quit or end of input) or 'erreur' (a crash)
  ecritures: 0,      // term.write calls, one per flush of the game
  attentes: 0,       // times the game started waiting for keys with none left
  attend: false,     // the game waits for keys, has read every one typed, and its screen is
                     // in the terminal
  premiereImage: null, // ms after navigation when the first screen was drawn
  vue: vueGardee(),  // 'ecran' (the terminal) or 'texte' (the text view)
};
globalThis.orvo = orvo;

// The largest font whose 120 x 31 cells fit in the window, no smaller than tailleLisible.
function ajusterTaille() {
  const ecran = terminal.element?.querySelector('.xterm-screen');
  // A hidden terminal has no size to fit: it is fitted when shown again.
  if (!ecran || zone.hidden) {
    return;
  }
  const reserve = document.getElementById('pied').offsetHeight;
  const largeur = document.documentElement.clientWidth - 8;
  const hauteur = window.innerHeight - reserve - 8;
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
  if (!evenement.target.closest('button, input, #journal')) {
    donnerClavier();
  }
});

// Tab leaves the terminal for the page's buttons, as in any page: the game takes no Tab.
terminal.attachCustomKeyEventHandler((evenement) => evenement.key !== 'Tab');

const encodeur = new TextEncoder();

// One run of the program: its module, its keys waiting to be read, its waiting game.
let partie = null;

function nouvelleSession() {
  return {
    octets: [],      // keys typed, as UTF-8 chunks, not yet read by the game
    debut: 0,        // bytes of the first chunk already read
    reveil: null,    // resolves the game's wait for keys
    finie: false,    // the console was given back: keys go nowhere now
    // Each read of the game takes one line, ended by the next line end typed: the n-th read
    // gets the line that the n-th line end ends.
    lectures: 0,     // the reads the game began
    fins: 0,         // the line ends typed (CR, LF, or CR LF as one)
    apresCR: false,  // the last key typed was a CR: a LF right after it is its pair
    tapees: new Map(), // the field's lines by the number of their line end, until shown
  };
}

// The keys of the terminal or of the field, to the game as one burst.
function taper(s, donnees) {
  if (s.finie) {
    return;
  }
  for (const c of donnees) {
    if (c === '\r' || (c === '\n' && !s.apresCR)) {
      s.fins += 1;
    }
    s.apresCR = c === '\r';
  }
  s.octets.push(encodeur.encode(donnees));
  if (s.reveil) {
    const reveil = s.reveil;
    s.reveil = null;
    orvo.attend = false;
    reveil(1);
  }
  texte.montrerLigne(s);
}

terminal.onData((donnees) => {
  if (partie) {
    taper(partie, donnees);
  }
});

function octetsEnAttente(s) {
  return s.octets.length > 0;
}

// The functions console/web.cpp calls, on the module of one run.
function fonctionsDuModule(s) {
  return {
    // The screen of a read in lines: what is new since the last read, and the whole of it.
    orvoLignes(nouvelles, entier) {
      s.lectures += 1;
      texte.lecture(s, nouvelles, entier);
    },
    // One flush of the game: its bytes, copied out of the module's memory.
    orvoEcrire(octets) {
      orvo.ecritures += 1;
      terminal.write(octets.slice());
      return true;
    },
    orvoOctetsEnAttente() {
      return octetsEnAttente(s) ? 1 : 0;
    },
    // Resolves with 1 as soon as keys are there, or 0 after `ms` milliseconds (never when < 0).
    orvoAttendreOctets(ms) {
      if (octetsEnAttente(s)) {
        return Promise.resolve(1);
      }
      return new Promise((resoudre) => {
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
      });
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
      s.finie = true;
      terminal.write('', () => finir('fin', 'La partie est terminée.', ''));
    },
    // A failure the game reports (the end of the keys, among others), then its end.
    orvoTerminer(message) {
      console.error(message);
      s.finie = true;
      finir('fin', 'La partie est terminée.', message);
    },
  };
}

function finir(etat, texte, detail) {
  if (orvo.etat !== 'jeu') {
    return;
  }
  orvo.etat = etat;
  orvo.attend = false;
  texteFin.textContent = texte;
  detailFin.textContent = detail;
  barreFin.hidden = false;
  boutonNouvelle.focus();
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

// The module ends the program by throwing its ExitStatus up to the page: an end, not a crash.
window.addEventListener('error', (evenement) => {
  if (estSortie(evenement.error)) {
    evenement.preventDefault();
  } else {
    plantage(evenement.error ?? evenement.message);
  }
});
window.addEventListener('unhandledrejection', (evenement) => {
  if (estSortie(evenement.reason)) {
    evenement.preventDefault();
  } else {
    plantage(evenement.reason);
  }
});

function lancer() {
  const s = nouvelleSession();
  partie = s;
  texte.nouvellePartie();
  orvo.etat = 'jeu';
  orvo.attend = false;
  const echec = (raison) => {
    if (partie === s && !estSortie(raison)) {
      plantage(raison);
    }
  };
  try {
    // Compiled at once, the module runs the game up to its first wait within this call.
    globalThis.creerOrvo({
      ...fonctionsDuModule(s),
      print: (texte) => console.log(texte),
      printErr: (texte) => console.error(texte),
      onAbort: echec,
    });
  } catch (raison) {
    echec(raison);
  }
}

boutonNouvelle.addEventListener('click', () => {
  barreFin.hidden = true;
  terminal.reset();
  lancer();
  donnerClavier();
});

// The first frame that shows what the game wrote.
const premierRendu = terminal.onRender(() => {
  if (orvo.ecritures > 0) {
    premierRendu.dispose();
    orvo.premiereImage = performance.now();
  }
});

// The longest the log grows, in lines.
const lignesGardees = 2000;

// The text view: the log of what the game told, and where the player's next line goes.
const texte = {
  ouverte: null,   // the log's last line, a prompt whose line is not typed yet: {p, numero}
  entier: '',      // the whole screen of the last read, told when the view is chosen
  numeroEntier: 0, // which read that is

  // Appends what a read tells (lines, the last one its prompt with no line end) as the read
  // numbered `numero`; its line shows after the prompt once typed.
  ajouter(s, lignes, numero) {
    this.fermer();
    const fragment = document.createDocumentFragment();
    let derniere = null;
    for (const ligne of lignes.split('\n')) {
      derniere = document.createElement('p');
      derniere.textContent = ligne;
      fragment.append(derniere);
    }
    journal.append(fragment);
    // The oldest lines go, so that a long game keeps the page light.
    while (journal.childElementCount > lignesGardees) {
      journal.firstElementChild.remove();
    }
    this.ouverte = { p: derniere, numero };
    this.montrerLigne(s);
    journal.scrollTop = journal.scrollHeight;
  },

  // The line of the open prompt, once typed: the field's own text, or nothing from the
  // terminal (whose echo the terminal showed).
  montrerLigne(s) {
    const o = this.ouverte;
    if (!o || s.fins < o.numero) {
      return;
    }
    o.p.textContent += s.tapees.get(o.numero) ?? '';
    this.fermer();
  },

  fermer() {
    this.ouverte = null;
  },

  // A new game: nothing of the last one waits for its line.
  nouvellePartie() {
    this.fermer();
    this.entier = '';
    this.numeroEntier = 0;
  },

  // A read of the game: told at once in the text view, kept whole for a switch to it.
  lecture(s, nouvelles, entier) {
    for (const numero of s.tapees.keys()) {
      if (numero < s.lectures) {
        s.tapees.delete(numero);
      }
    }
    this.entier = entier;
    this.numeroEntier = s.lectures;
    if (orvo.vue === 'texte') {
      this.ajouter(s, nouvelles, s.lectures);
    }
  },

  // The field's line, then a CR, as the terminal sends Enter.
  envoyer(s, ligne) {
    if (s.finie) {
      return;
    }
    s.tapees.set(s.fins + 1, ligne);
    taper(s, `${ligne}\r`);
  },
};

formulaire.addEventListener('submit', (evenement) => {
  evenement.preventDefault();
  const ligne = champ.value;
  champ.value = '';
  if (partie) {
    texte.envoyer(partie, ligne);
  }
  // Sent with the button, the next line is typed in the field all the same.
  champ.focus();
});

// Shows one view, the other hidden, and gives it the keyboard. `relire`: the text view tells
// the current screen whole, the terminal paints it again.
function montrerVue(vue, relire) {
  const enTexte = vue === 'texte';
  orvo.vue = vue;
  zone.hidden = enTexte;
  zoneTexte.hidden = !enTexte;
  boutonEcran.setAttribute('aria-pressed', String(!enTexte));
  boutonTexte.setAttribute('aria-pressed', String(enTexte));
  if (relire && enTexte && partie && texte.entier !== '') {
    texte.ajouter(partie, texte.entier, texte.numeroEntier);
  }
  if (relire && !enTexte) {
    ajusterTaille();
    terminal.refresh(0, terminal.rows - 1);
  }
  donnerClavier();
}

function choisirVue(vue) {
  try {
    localStorage.setItem(cleVue, vue);
  } catch {
    // Not kept for the next visit; this one goes on all the same.
  }
  montrerVue(vue, true);
}

boutonEcran.addEventListener('click', () => choisirVue('ecran'));
boutonTexte.addEventListener('click', () => choisirVue('texte'));

// The game first: its title is in the terminal's buffer when the terminal is first drawn.
lancer();
terminal.open(zone);
// The browser sends at most one resize a frame.
window.addEventListener('resize', ajusterTaille);
ajusterTaille();

// WebGL draws box frames as joined glyphs, at the size just chosen; without it the DOM
// renderer uses the font's.
try {
  const webgl = new WebglAddon();
  webgl.onContextLoss(() => {
    webgl.dispose();
    orvo.rendu = 'dom';
  });
  terminal.loadAddon(webgl);
  orvo.rendu = 'webgl';
} catch {
  orvo.rendu = 'dom';
}
// The view of the last visit; the text view has the first screen's lines already.
montrerVue(orvo.vue, false);
