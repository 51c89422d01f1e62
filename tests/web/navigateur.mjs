// The page in Debian's Chromium, driven by playwright-core: open it, type into its terminal
// as a player does, read the screen back from xterm.js's buffer.
import { createRequire } from 'node:module';
import { existsSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

export const racine = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const cheminPage = join(racine, 'build', 'web', 'orvo.html');
export const urlPage = pathToFileURL(cheminPage).href;

// playwright-core is installed beside the page's package.json, in web/.
const { chromium } = createRequire(join(racine, 'web', 'package.json'))('playwright-core');

// The system's Chromium: ORVO_CHROMIUM when set, else the first chromium on PATH.
function cheminChromium() {
  if (process.env.ORVO_CHROMIUM) {
    return process.env.ORVO_CHROMIUM;
  }
  for (const dossier of (process.env.PATH ?? '').split(':').filter(Boolean)) {
    for (const nom of ['chromium', 'chromium-browser']) {
      if (existsSync(join(dossier, nom))) {
        return join(dossier, nom);
      }
    }
  }
  return '/usr/bin/chromium';
}

// Never a browser of playwright's own: the system's, without its sandbox only as root. Without
// a GPU, WebGL comes from SwiftShader; `autres` adds flags (--disable-webgl, say).
export function lancerChromium(autres = []) {
  return chromium.launch({
    executablePath: cheminChromium(),
    headless: true,
    chromiumSandbox: process.getuid() !== 0,
    args: ['--disable-gpu', '--enable-unsafe-swiftshader', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      ...autres],
  });
}

// A fresh page of the game in a context of its own. `graine` is the test seam of the page:
// the seed every Randomize of the game then takes. `appareil`: more of the context's options
// (a touch screen, say). `adresse`: what follows the page's address (#graine=N); `attendre`:
// whether to wait for the game's first wait for keys.
export async function ouvrir(navigateur, {
  graine, largeur = 1600, hauteur = 900, avant, appareil = {}, adresse = '', attendre = true,
} = {}) {
  const contexte = await navigateur.newContext({
    viewport: { width: largeur, height: hauteur }, ...appareil,
  });
  await contexte.addInitScript(installerLecture);
  if (graine !== undefined) {
    await contexte.addInitScript((g) => {
      globalThis.orvoGraineDeTest = g;
    }, graine);
  }
  const page = await contexte.newPage();
  const erreurs = [];
  page.on('pageerror', (e) => erreurs.push(e.message));
  if (avant) {
    await avant(page, contexte);
  }
  await page.goto(urlPage + adresse);
  if (attendre) {
    await attendreInvite(page, -1);
  }
  return { page, contexte, erreurs };
}

// The text view's log, line by line.
export const lireJournal = (page) => page.getByRole('log').locator('p').allTextContents();

// How many times the game started to wait for keys, so far.
export const attentes = (page) => page.evaluate(() => globalThis.orvo.attentes);

// Waits until the game waits for keys again, with every key read, after `avant` waits.
export async function attendreInvite(page, avant, delai = 90_000) {
  await page.waitForFunction((n) => globalThis.orvo?.attend && globalThis.orvo.attentes > n,
    avant, { timeout: delai, polling: 20 });
}

// Types `touches` through xterm.js's input, as one burst of keys, and waits for the screen
// the game shows next.
export async function jouer(page, touches) {
  const avant = await attentes(page);
  await page.evaluate((t) => globalThis.orvo.terminal.input(t), touches);
  await attendreInvite(page, avant);
}

// The screen: the 31 rows, trailing blanks cut; the cursor; and every cell as its glyph with
// its colours, each `p<index>` for the palette, `d` for the terminal's default, or `#rrggbb`.
export function lireEcran(page) {
  return page.evaluate(() => {
    const b = globalThis.orvo.terminal.buffer.active;
    return globalThis.orvoLireTampon(b, b.viewportY);
  });
}

// The same reading inside the page, for the terminal of the page and for any other buffer;
// added to every page before its own scripts.
function installerLecture() {
  const couleur = (cellule, fond) => {
    if (fond ? cellule.isBgDefault() : cellule.isFgDefault()) {
      return 'd';
    }
    const valeur = fond ? cellule.getBgColor() : cellule.getFgColor();
    if (fond ? cellule.isBgPalette() : cellule.isFgPalette()) {
      return `p${valeur}`;
    }
    return `#${valeur.toString(16).padStart(6, '0')}`;
  };
  globalThis.orvoLireTampon = (b, debut) => {
    const lignes = [];
    const cellules = [];
    for (let y = 0; y < 31; ++y) {
      const ligne = b.getLine(debut + y);
      lignes.push(ligne.translateToString(false).replace(/ +$/, ''));
      const rangee = [];
      for (let x = 0; x < 120; ++x) {
        const c = ligne.getCell(x);
        rangee.push({ g: c.getChars() || ' ', t: couleur(c, false), f: couleur(c, true) });
      }
      cellules.push(rangee);
    }
    return { lignes, cellules, curseur: { x: b.cursorX, y: b.cursorY + b.baseY - debut } };
  };
}

// A golden screen of the Linux build: its 31 rows.
export function lireGolden(nom) {
  const texte = readFileSync(join(racine, 'tests', 'golden', `${nom}.txt`), 'utf8');
  const lignes = texte.split('\n');
  if (lignes.at(-1) === '') {
    lignes.pop();
  }
  return lignes;
}

// The first cell where two screens differ, or null: its glyph, its background, and the text
// colour of a glyph that shows (a blank's text colour is never seen). tmux gives a row it
// holds only erased cells without their colours: there a blank on the default background
// matches one on Black, which the page shows the same.
export function premiereDifference(a, b) {
  const fond = (c) => (c.g === ' ' && c.f === 'p0' ? 'd' : c.f);
  for (let y = 0; y < 31; ++y) {
    for (let x = 0; x < 120; ++x) {
      const ca = a.cellules[y][x];
      const cb = b.cellules[y][x];
      if (ca.g !== cb.g || fond(ca) !== fond(cb) || (ca.g !== ' ' && ca.t !== cb.t)) {
        return `cellule (${x}, ${y}) : ${JSON.stringify(ca)} contre ${JSON.stringify(cb)}`;
      }
    }
  }
  return null;
}
