// The measures of the page (build/web/orvo.html) in Debian's headless Chromium:
//  - its size, whole and by part, gzipped;
//  - the title's first frame after navigation from file://, median of five fresh launches,
//    and with --avant the same for another page (an earlier build), launch for launch in turn;
//  - term.write calls for each screen of a scripted game, and the story's pauses: how long
//    they took against how long the game asked;
//  - in the text view, the first line of the story in the log after « 1 » on the title,
//    median of five fresh pages.
//   node bench/web.mjs [--strict] [--avant PAGE.html]
// --strict makes the exit status 2 when a goal is missed.
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';

import {
  cheminPage, jouer, lancerChromium, ouvrir, racine, urlPage,
} from '../tests/web/navigateur.mjs';
import { scriptSansCommentaires, styleSansCommentaires } from '../web/sansCommentaires.mjs';

const strict = process.argv.includes('--strict');
const indiceAvant = process.argv.indexOf('--avant');
const pageAvant = indiceAvant > 0 ? process.argv[indiceAvant + 1] : null;
const objectifs = {
  pageGzip: 200 * 1024, premiereImage: 300, ecrituresParEcran: 1, premiereLigne: 100,
};
const manques = [];
const ko = (n) => `${(n / 1024).toFixed(0)} Ko`;
const gzip = (octets) => gzipSync(octets, { level: 9 }).length;

// The size: the page, and what it holds.
const page = readFileSync(cheminPage);
const xterm = join(racine, 'web', 'node_modules', '@xterm');
const lireWeb = (f) => readFileSync(join(racine, 'web', f));
const wasm = readFileSync(join(racine, 'build', 'web', 'orvo.wasm'));
const parties = [
  ['le module du jeu (orvo.js)', readFileSync(join(racine, 'build', 'web', 'orvo.js'))],
  [`son wasm (${ko(wasm.length)}), compressé puis en base64 comme la page le tient`,
    Buffer.from(execFileSync('gzip', ['-9', '-n', '-c', join(racine, 'build', 'web', 'orvo.wasm')])
      .toString('base64'))],
  ['xterm.js (xterm.mjs)', readFileSync(join(xterm, 'xterm', 'lib', 'xterm.mjs'))],
  // The page's own as the page holds it: without comments nor indentation.
  ['la page (page.js, page.css, page.html, xterm.css)', Buffer.from(
    scriptSansCommentaires(lireWeb('page.js').toString()) +
    styleSansCommentaires(lireWeb('page.css').toString()) + lireWeb('page.html').toString() +
    styleSansCommentaires(readFileSync(join(xterm, 'xterm', 'css', 'xterm.css'), 'utf8')))],
];
console.log('Taille de la page');
console.log(`  orvo.html : ${ko(page.length)}, ${ko(gzip(page))} gzip (objectif : au plus ${ko(objectifs.pageGzip)})`);
for (const [nom, octets] of parties) {
  console.log(`    ${nom} : ${ko(octets.length)}, ${ko(gzip(octets))} gzip à part`);
}
if (pageAvant) {
  const avant = readFileSync(pageAvant);
  console.log(`  ${pageAvant} : ${ko(avant.length)}, ${ko(gzip(avant))} gzip`);
}
if (gzip(page) > objectifs.pageGzip) {
  manques.push('taille de la page');
}

// The first frame: a fresh browser each time, a fresh profile, the page from disk; the earlier
// page, if any, launched in turn with this one, so that both meet the same machine.
async function premiereImage(url) {
  const navigateur = await lancerChromium();
  const contexte = await navigateur.newContext({ viewport: { width: 1600, height: 900 } });
  const onglet = await contexte.newPage();
  await onglet.goto(url);
  await onglet.waitForFunction(() => globalThis.orvo?.premiereImage != null);
  const ms = await onglet.evaluate(() => globalThis.orvo.premiereImage);
  await navigateur.close();
  return ms;
}
const temps = [];
const tempsAvant = [];
for (let i = 0; i < 5; ++i) {
  temps.push(await premiereImage(urlPage));
  if (pageAvant) {
    tempsAvant.push(await premiereImage(pathToFileURL(resolve(pageAvant)).href));
  }
}
const dire = (liste) => {
  liste.sort((a, b) => a - b);
  return `médiane ${liste[2].toFixed(0)} ms (de ${liste[0].toFixed(0)} à ${liste[4].toFixed(0)} ms)`;
};
console.log('\nPremière image du titre après la navigation (file://, cinq lancements neufs)');
console.log(`  ${dire(temps)} ; objectif : au plus ${objectifs.premiereImage} ms`);
if (temps[2] > objectifs.premiereImage) {
  manques.push('première image');
}
if (pageAvant) {
  console.log(`  ${pageAvant} : ${dire(tempsAvant)}`);
  if (temps[2] > tempsAvant[2]) {
    manques.push('première image plus lente qu\'avant');
  }
}

// Writes per screen, in one game with the seed of the tests; the pauses the game asks of the
// browser are its timers of 50 ms or more.
const navigateur = await lancerChromium();
const { page: onglet } = await ouvrir(navigateur, {
  graine: 20261222,
  avant: (p) => p.addInitScript(() => {
    globalThis.orvoPausesDemandees = 0;
    const minuterie = globalThis.setTimeout;
    globalThis.setTimeout = (fonction, ms, ...reste) => {
      if (ms >= 50) {
        globalThis.orvoPausesDemandees += ms;
      }
      return minuterie(fonction, ms, ...reste);
    };
  }),
});
const ecritures = () => onglet.evaluate(() => globalThis.orvo.ecritures);
console.log('\nterm.write par écran (une partie à graine fixe, chaque ligne tapée d\'un coup)');
console.log(`  le titre : ${await ecritures()}`);
if ((await ecritures()) !== objectifs.ecrituresParEcran) {
  manques.push('écritures du titre');
}
const etapes = [
  ["l'histoire (machine à écrire : une par caractère)", '1\r', false],
  ['le message de la race (machine à écrire)', '1\r', false],
  ['le menu principal', '\r', true],
  ['le menu après une fin de tour', '9\r', true],
  ['les finances', '4\r', true],
  ['le menu principal, de retour', '0\r', true],
];
for (const [nom, touches, parEcran] of etapes) {
  const avant = await ecritures();
  const pausesAvant = await onglet.evaluate(() => globalThis.orvoPausesDemandees);
  const debut = Date.now();
  await jouer(onglet, touches);
  const duree = Date.now() - debut;
  const n = (await ecritures()) - avant;
  const pauses = (await onglet.evaluate(() => globalThis.orvoPausesDemandees)) - pausesAvant;
  const pause = pauses > 0 ? ` ; pauses ${(duree / 1000).toFixed(2)} s pour ${(pauses / 1000).toFixed(2)} s demandées` : '';
  console.log(`  ${nom} : ${n}${pause}`);
  if (parEcran && n !== objectifs.ecrituresParEcran) {
    manques.push(`écritures : ${nom}`);
  }
}

// The text view: from the field's « 1 » sent to the first new line of the log.
const delais = [];
for (let i = 0; i < 5; ++i) {
  const { page: vue, contexte } = await ouvrir(navigateur, {
    avant: (p) => p.addInitScript(() => localStorage.setItem('orvo.vue', 'texte')),
  });
  delais.push(await vue.evaluate(() => new Promise((fini) => {
    const journal = document.getElementById('journal');
    const avant = journal.childElementCount;
    let debut = 0;
    new MutationObserver((changements, observateur) => {
      if (journal.childElementCount > avant) {
        observateur.disconnect();
        fini(performance.now() - debut);
      }
    }).observe(journal, { childList: true });
    document.getElementById('choix').value = '1';
    debut = performance.now();
    document.getElementById('saisie').requestSubmit();
  })));
  await contexte.close();
}
delais.sort((a, b) => a - b);
console.log('\nVue Texte : la première ligne de l\'histoire au journal après « 1 » (cinq pages neuves)');
console.log(`  médiane ${delais[2].toFixed(0)} ms (de ${delais[0].toFixed(0)} à ${delais[4].toFixed(0)} ms ; objectif : au plus ${objectifs.premiereLigne} ms)`);
if (delais[2] > objectifs.premiereLigne) {
  manques.push('première ligne de la vue Texte');
}
await navigateur.close();

if (manques.length > 0) {
  console.log(`\nObjectifs manqués : ${manques.join(', ')}`);
  if (strict) {
    process.exit(2);
  }
}
