// The Linux build of the same game, for the page to be held against: the test program
// orvo_graine_fixe (the system's platform, one fixed seed, no pauses) in tmux at 120 x 31.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { existsSync } from 'node:fs';

// The seed that orvo_graine_fixe gives every Randomize (tests/windows/partieGraineFixe.cpp).
export const graineFixe = 20261222;

export function programmeLinux() {
  const chemin = process.env.ORVO_GRAINE_FIXE_LINUX;
  if (!chemin || !existsSync(chemin)) {
    throw new Error('ORVO_GRAINE_FIXE_LINUX doit nommer orvo_graine_fixe, construit pour Linux '
      + '(scripts/web.sh le construit)');
  }
  return chemin;
}

let compteur = 0;

export class PartieLinux {
  // `options`: the program's own (--lecteur-ecran).
  constructor(programme, options = []) {
    compteur += 1;
    this.socket = `orvo-web-${process.pid}-${compteur}`;
    this.tmux('-f', '/dev/null', 'new-session', '-d', '-s', 'jeu', '-x', '120', '-y', '31',
      programme, ...options);
  }

  tmux(...arguments_) {
    return execFileSync('tmux', ['-L', this.socket, ...arguments_], { encoding: 'utf8' });
  }

  // The keys as a terminal sends them: Enter as a carriage return.
  taper(touches) {
    for (const morceau of touches.split(/(\r)/)) {
      if (morceau === '\r') {
        this.tmux('send-keys', '-t', 'jeu', 'Enter');
      } else if (morceau !== '') {
        this.tmux('send-keys', '-t', 'jeu', '-l', morceau);
      }
    }
  }

  // The pane's rows with their colours, every cell to the last column, as escape sequences
  // for a terminal of the same size to replay.
  capture() {
    const rangees = this.tmux('capture-pane', '-p', '-e', '-N', '-t', 'jeu').split('\n');
    const curseur = this.tmux('display-message', '-p', '-t', 'jeu', '#{cursor_x} #{cursor_y}')
      .trim().split(' ').map(Number);
    return { rangees: rangees.slice(0, 31), curseur: { x: curseur[0], y: curseur[1] } };
  }

  // Every line the pane holds, its history too, wrapped lines joined, trailing blanks cut.
  transcription() {
    const lignes = this.tmux('capture-pane', '-p', '-J', '-S', '-', '-t', 'jeu').split('\n')
      .map((l) => l.trimEnd());
    while (lignes.length > 0 && lignes.at(-1) === '') {
      lignes.pop();
    }
    return lignes;
  }

  fermer() {
    try {
      this.tmux('kill-server');
    } catch {
      // Already gone with its program.
    }
  }
}

// Reads a capture in the page, through a terminal of xterm.js of the same size that is never
// shown: the same reading as the page's own screen.
export async function lireCapture(page, capture) {
  const ecran = await page.evaluate(async (rangees) => {
    const terminal = new globalThis.orvoXterm.Terminal({ cols: 120, rows: 31, scrollback: 0 });
    const texte = rangees.map((r, y) => `\x1b[${y + 1};1H${r}`).join('');
    await new Promise((fini) => terminal.write(texte, fini));
    const lu = globalThis.orvoLireTampon(terminal.buffer.active, 0);
    terminal.dispose();
    return lu;
  }, capture.rangees);
  ecran.curseur = capture.curseur;
  return ecran;
}

// The screen once the Linux build shows the same rows, or its last one after the delay.
export async function attendreLinux(page, linux, lignes) {
  const fin = Date.now() + 20_000;
  for (;;) {
    const ecran = await lireCapture(page, linux.capture());
    if (Date.now() > fin || JSON.stringify(ecran.lignes) === JSON.stringify(lignes)) {
      return ecran;
    }
    await new Promise((fini) => setTimeout(fini, 50));
  }
}

// What the Linux build with the same seed tells in lines (its screen-reader mode) fed
// `lignes` through a pipe: each read's lines up to its prompt. A run fed n lines tells what
// the run fed n - 1 told, then the line end after the line read, then the next read; a run
// that ends at the end of its input ends the prompt's line, which is no part of the read.
export function lecturesLinux(lignes) {
  const lectures = [];
  let avant = null;
  for (let n = 0; n <= lignes.length; ++n) {
    const r = spawnSync(programmeLinux(), ['--lecteur-ecran'], {
      input: lignes.slice(0, n).map((l) => `${l}\n`).join(''),
      encoding: 'utf8',
    });
    const finDeLEntree = r.status === 1;
    assert.ok(!finDeLEntree || r.stdout.endsWith('\n'), `fin ${n} : ${r.stdout.slice(-200)}`);
    const sortie = finDeLEntree ? r.stdout.slice(0, -1) : r.stdout;
    const debut = avant === null ? '' : `${avant}\n`;
    assert.ok(sortie.startsWith(debut), `lecture ${n} : ${sortie.slice(-200)}`);
    lectures.push(sortie.slice(debut.length));
    avant = sortie;
  }
  return lectures;
}

// The text view's log from read `depuis` on: each read's lines, the line typed in the field
// after its prompt (a pipe echoes none).
export function journalAttendu(lectures, lignes, depuis) {
  return lectures.slice(depuis).map((l, i) => l + (lignes[depuis + i] ?? '')).join('\n')
    .split('\n');
}

