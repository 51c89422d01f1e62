// Makes the one page of the game: the template with every style and script written into it
// (the game's module and its wasm, xterm.js, the page's own script), so that it plays from
// file:// and asks for nothing beyond itself.
//   node construirePage.mjs MODULE.js MODULE.wasm PAGE.html
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { scriptSansCommentaires, styleSansCommentaires } from './sansCommentaires.mjs';

const ici = dirname(fileURLToPath(import.meta.url));
const [moduleJeu, wasmJeu, sortie] = process.argv.slice(2);
if (!moduleJeu || !wasmJeu || !sortie) {
  console.error('usage : node construirePage.mjs MODULE.js MODULE.wasm PAGE.html');
  process.exit(2);
}

const lire = (chemin) => readFileSync(chemin, 'utf8');
const xterm = join(ici, 'node_modules', '@xterm');

// xterm.js's licence asks for its notice in every copy.
function avecLicence(code, licence) {
  return `/*!\n${lire(licence).replaceAll('*/', '* /')}*/\n${code}`;
}

// An ES module of xterm.js as an inline module: its one export statement becomes a property
// of globalThis.orvoXterm, where the page's script takes it.
function moduleEnLigne(chemin) {
  let code = lire(chemin).replace(/\n\/\/# sourceMappingURL=\S+\s*$/, '\n');
  const exports = [...code.matchAll(/export\s*\{([^}]*)\};?/g)];
  if (exports.length !== 1 || /(^|[;}\s])import\s*[{*\w]/.test(code)) {
    throw new Error(`${chemin} : un seul export et aucun import attendus`);
  }
  const noms = exports[0][1].split(',').map((paire) => {
    const [local, , exporte = local] = paire.trim().split(/\s+/);
    return `${exporte}:${local}`;
  });
  // A function as replacement: a minified name may hold a « $ ».
  return code.replace(exports[0][0], () => `Object.assign(globalThis.orvoXterm??={},{${noms.join(',')}});`);
}

// Text inside <script> or <style> must not close the element early.
function sansFermeture(code, balise) {
  const fermeture = new RegExp(`</(${balise})`, 'gi');
  code = code.replace(fermeture, '<\\/$1');
  if (balise === 'script' && code.includes('<!--')) {
    throw new Error('un script contient « <!-- », qui changerait la lecture de la page');
  }
  return code;
}

// The wasm compressed, then in base64: a third lighter in the page than the wasm's own base64,
// which the page's compression cannot shrink back. The browser's DecompressionStream opens it
// while xterm.js loads; the page gives the bytes to the module (globalThis.orvoWasm, a promise).
// GNU gzip's deflate finds a little more than the zlib built into Node (half a KB here).
function wasmCompresse(chemin) {
  return execFileSync('gzip', ['-9', '-n', '-c', chemin], { maxBuffer: 64 << 20 });
}

function wasmEnLigne(chemin) {
  const base64 = wasmCompresse(chemin).toString('base64');
  return `globalThis.orvoWasm = (() => {
  const texte = atob('${base64}');
  const octets = new Uint8Array(texte.length);
  for (let i = 0; i < texte.length; ++i) {
    octets[i] = texte.charCodeAt(i);
  }
  const flux = new Blob([octets]).stream().pipeThrough(new DecompressionStream('gzip'));
  return new Response(flux).arrayBuffer();
})();
`;
}

const style = (css) => `<style>\n${sansFermeture(css, 'style')}\n</style>`;
const script = (js, type) =>
  `<script${type ? ` type="${type}"` : ''}>\n${sansFermeture(js, 'script')}\n</script>`;

const morceaux = {
  'style xterm': () => style(avecLicence(
    styleSansCommentaires(lire(join(xterm, 'xterm', 'css', 'xterm.css'))),
    join(xterm, 'xterm', 'LICENSE'))),
  'style page': () => style(styleSansCommentaires(lire(join(ici, 'page.css')))),
  'script jeu': () => script(lire(moduleJeu)),
  'script wasm': () => script(wasmEnLigne(wasmJeu)),
  'module xterm': () => script(avecLicence(moduleEnLigne(join(xterm, 'xterm', 'lib', 'xterm.mjs')),
    join(xterm, 'xterm', 'LICENSE')), 'module'),
  'module page': () => script(scriptSansCommentaires(lire(join(ici, 'page.js'))), 'module'),
};

const vus = new Set();
const page = lire(join(ici, 'page.html')).replace(/<!-- ORVO:([a-z ]+) -->/g, (tout, nom) => {
  if (!morceaux[nom]) {
    throw new Error(`morceau inconnu dans page.html : ${nom}`);
  }
  vus.add(nom);
  return morceaux[nom]();
});
for (const nom of Object.keys(morceaux)) {
  if (!vus.has(nom)) {
    throw new Error(`page.html n'a pas de place pour : ${nom}`);
  }
}
writeFileSync(sortie, page);
