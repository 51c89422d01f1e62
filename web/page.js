// The page around the game: xterm.js shows what the game writes and gives it the keys; the
// game (console/web.cpp, compiled by Emscripten) calls the `orvo...` functions of its module.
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
};
globalThis.orvo = orvo;

// The largest font whose 120 x 31 cells fit in the window, no smaller than tailleLisible.
function ajusterTaille() {
  const ecran = terminal.element?.querySelector('.xterm-screen');
  if (!ecran) {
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

// The keyboard belongs to the terminal: at load, and after any click in the page.
document.addEventListener('click', (evenement) => {
  if (evenement.target !== boutonNouvelle) {
    terminal.focus();
  }
});

const encodeur = new TextEncoder();

// One run of the program: its module, its keys waiting to be read, its waiting game.
let partie = null;

function nouvelleSession() {
  return {
    octets: [],      // keys typed, as UTF-8 chunks, not yet read by the game
    debut: 0,        // bytes of the first chunk already read
    reveil: null,    // resolves the game's wait for keys
    finie: false,    // the console was given back: keys go nowhere now
  };
}

terminal.onData((donnees) => {
  const s = partie;
  if (!s || s.finie) {
    return;
  }
  s.octets.push(encodeur.encode(donnees));
  if (s.reveil) {
    const reveil = s.reveil;
    s.reveil = null;
    orvo.attend = false;
    reveil(1);
  }
});

function octetsEnAttente(s) {
  return s.octets.length > 0;
}

// The functions console/web.cpp calls, on the module of one run.
function fonctionsDuModule(s) {
  return {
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
  terminal.focus();
});

// The first frame that shows what the game wrote.
const premierRendu = terminal.onRender(() => {
  if (orvo.ecritures > 0) {
    premierRendu.dispose();
    orvo.premiereImage = performance.now();
  }
});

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
terminal.focus();
