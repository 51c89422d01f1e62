// The page of the game in headless Chromium: its screens against the Linux build's, its
// keyboard through xterm.js, its end and its new game, its errors, its size, no request
// beyond the file itself, and its text view against the Linux build's lines.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';

import {
  attendreInvite, attentes, jouer, lancerChromium, lireEcran, lireGolden, lireJournal, ouvrir,
  premiereDifference, racine, urlPage,
} from './navigateur.mjs';
import {
  PartieLinux, attendreLinux, graineFixe, journalAttendu, lecturesLinux, programmeLinux,
} from './linux.mjs';

// A hang guard for the whole suite, whose tests run side by side; the story alone takes 18 s
// of pauses.
const delaiSuite = 300_000;

let navigateur;
before(async () => {
  navigateur = await lancerChromium();
});
after(async () => {
  await navigateur?.close();
});

// The title as the Linux build shows it, with the player's line behind its prompt.
function titreAvec(ligne) {
  const titre = lireGolden('titre');
  titre[29] = `> ${ligne}`.trimEnd();
  return titre;
}

async function rangee(page, y) {
  return (await lireEcran(page)).lignes[y];
}

const champAuClavier = (page) => page.evaluate(
  () => document.activeElement?.labels?.[0]?.textContent === 'Votre choix');
const terminalAuClavier = (page) => page.evaluate(
  () => globalThis.orvo.terminal.textarea === document.activeElement);

describe('la page du jeu', { concurrency: true, timeout: delaiSuite }, () => {
  test('le titre lu dans xterm.js est celui de Linux, rangée par rangée', async () => {
    const { page, contexte, erreurs } = await ouvrir(navigateur);
    // Drawn by xterm.js's DOM renderer, in rows of the page.
    assert.ok(await page.locator('.xterm-rows').isVisible());
    const e = await lireEcran(page);
    assert.deepEqual(e.lignes, lireGolden('titre'));
    assert.deepEqual(e.curseur, { x: 2, y: 29 });
    // The frame in White, as SGR 97 gives it: index 15 of the palette, on Black.
    for (const [x, y, glyphe] of [[1, 11, '┌'], [117, 20, '┘'], [8, 22, '╒'], [44, 25, '╛']]) {
      assert.deepEqual(e.cellules[y][x], { g: glyphe, t: 'p15', f: 'p0' }, `(${x}, ${y})`);
    }
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });

  test('une partie à graine fixe montre les écrans de la partie Linux de même graine', async () => {
    const linux = new PartieLinux(programmeLinux());
    const { page, contexte, erreurs } = await ouvrir(navigateur, { graine: graineFixe });
    try {
      const etapes = [
        ['le titre', ''],
        ["l'histoire", '1\r'],
        ['le message de la race', '1\r'],
        ['le menu principal', '\r'],
        ['le menu après une fin de tour', '9\r'],
        ['les finances', '4\r'],
      ];
      let finances = null;
      for (const [nom, touches] of etapes) {
        if (touches) {
          linux.taper(touches);
          await jouer(page, touches);
        }
        const web = await lireEcran(page);
        const reference = await attendreLinux(page, linux, web.lignes);
        assert.deepEqual(web.lignes, reference.lignes, nom);
        assert.deepEqual(web.curseur, reference.curseur, nom);
        assert.equal(premiereDifference(web, reference), null, nom);
        if (nom === 'le menu principal') {
          // For a person to look at; nothing compares it.
          await page.screenshot({ path: join(racine, 'build', 'web', 'menu-principal.png') });
        }
        finances = web;
      }
      // The effects on happiness: console Green is SGR 32 (index 2), console Red SGR 31
      // (index 1); the title of the screen in its White frame.
      assert.deepEqual(finances.cellules[10][63], { g: '+', t: 'p2', f: 'p0' });
      assert.deepEqual(finances.cellules[16][63], { g: '-', t: 'p1', f: 'p0' });
      assert.deepEqual(finances.cellules[3][46], { g: '╒', t: 'p15', f: 'p0' });
      assert.deepEqual(erreurs, []);
    } finally {
      linux.fermer();
      await contexte.close();
    }
  });

  // The player's keys through xterm.js at the title's prompt (row 29): the echo the line
  // editor draws there, then what Enter plays (2 quits; anything else shows the title again).
  const cas = [
    { nom: 'Retour arrière efface un caractère entier', frappes: [['texte', 'é'], ['touche', 'Backspace'], ['texte', '2']], echo: '> 2', issue: 'fin' },
    { nom: 'une flèche est ignorée, séquence entière', frappes: [['texte', '2'], ['touche', 'ArrowLeft']], echo: '> 2', issue: 'fin' },
    { nom: 'Ctrl-U efface la ligne', frappes: [['texte', '12'], ['touche', 'Control+U'], ['texte', '2']], echo: '> 2', issue: 'fin' },
    { nom: 'une ligne plus longue que la rangée reste sur la rangée de l’invite', frappes: [['texte', 'x'.repeat(200)]], echo: /^> x{100,118}$/, issue: 'titre' },
    { nom: 'un collage de deux lignes les joue l’une après l’autre', frappes: [['collage', '3\n2\n']], issue: 'fin' },
    { nom: 'Ctrl+V colle le presse-papiers, comme dans le champ', frappes: [['presse-papiers', '32'], ['touche', 'Control+V'], ['touche', 'Backspace']], echo: '> 3', issue: 'titre' },
  ];
  for (const c of cas) {
    test(`éditeur de ligne : ${c.nom}`, async () => {
      const { page, contexte, erreurs } = await ouvrir(navigateur, {
        avant: (p, ctx) => ctx.grantPermissions(['clipboard-read', 'clipboard-write']),
      });
      const titre = lireGolden('titre');
      for (const [sorte, quoi] of c.frappes) {
        if (sorte === 'texte') {
          await page.keyboard.type(quoi);
        } else if (sorte === 'touche') {
          await page.keyboard.press(quoi);
        } else if (sorte === 'presse-papiers') {
          await page.evaluate((t) => navigator.clipboard.writeText(t), quoi);
        } else {
          await page.evaluate((t) => globalThis.orvo.terminal.paste(t), quoi);
        }
      }
      if (c.echo) {
        const attendu = (r) => (typeof c.echo === 'string' ? r === c.echo : c.echo.test(r));
        await page.waitForFunction(() => globalThis.orvo.attend);
        for (let essai = 0; !attendu(await rangee(page, 29)) && essai < 100; ++essai) {
          await page.waitForTimeout(50);
        }
        const e = await lireEcran(page);
        assert.ok(attendu(e.lignes[29]), `invite : « ${e.lignes[29]} »`);
        assert.deepEqual(e.lignes.filter((_, y) => y !== 29), titre.filter((_, y) => y !== 29));
        assert.deepEqual(e.curseur, { x: e.lignes[29].length, y: 29 });
        const avant = await attentes(page);
        await page.keyboard.press('Enter');
        if (c.issue === 'titre') {
          await attendreInvite(page, avant);
        }
      }
      if (c.issue === 'fin') {
        await page.waitForFunction(() => globalThis.orvo.etat === 'fin');
        assert.deepEqual((await lireEcran(page)).lignes, titreAvec('2'));
      } else {
        const e = await lireEcran(page);
        assert.deepEqual(e.lignes, titre);
        assert.deepEqual(e.curseur, { x: 2, y: 29 });
      }
      assert.deepEqual(erreurs, []);
      await contexte.close();
    });
  }

  test('les touches tapées pendant l’histoire ne se montrent pas et sont lues ensuite', async () => {
    const { page, contexte, erreurs } = await ouvrir(navigateur);
    await page.keyboard.type('1');
    await page.keyboard.press('Enter');
    // Once the story types its first row, the Main Coon is chosen ahead.
    await page.waitForFunction(() => globalThis.orvo.terminal.buffer.active.getLine(3)
      .translateToString(true).includes('mémoire'));
    const avant = await attentes(page);
    await page.keyboard.type('3');
    await page.keyboard.press('Enter');
    // While the story is typed, every cell shows the story or nothing: no echo. Its last
    // phrase typed (row 13), the rest comes in the same write as the prompt, where the keys
    // are read.
    const histoire = lireGolden('race_histoire');
    let vus = 0;
    for (;;) {
      const e = await lireEcran(page);
      if (!e.lignes[3].startsWith(' Vous avez perdu') || e.lignes[13] === histoire[13]) {
        break;
      }
      e.lignes.forEach((ligne, y) => {
        [...ligne].forEach((glyphe, x) => {
          const attendu = [...histoire[y]][x] ?? ' ';
          assert.ok(glyphe === ' ' || glyphe === attendu,
            `(${x}, ${y}) montre « ${glyphe} » au lieu de « ${attendu} »`);
        });
      });
      vus += 1;
      await page.waitForTimeout(100);
    }
    assert.ok(vus >= 5, `écrans vus pendant l'histoire : ${vus}`);
    // Read at the breeds' prompt: the Main Coon's message, which waits for Enter.
    await attendreInvite(page, avant);
    assert.deepEqual((await lireEcran(page)).lignes, lireGolden('race_message_main_coon'));
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });

  // The two ends of a game: [name, the keys, the line left at the prompt, what the page adds].
  const fins = [
    ['« 2 - Quitter »', ['2', 'Enter'], '2', null],
    ['la fin des touches (Ctrl-D sur une ligne vide)', ['Control+D'], '', /Ctrl-D/],
  ];
  for (const [nom, touches, ligne, detail] of fins) {
    test(`${nom} laisse le dernier écran et le dit ; « Nouvelle partie » redonne le titre`, async () => {
      const { page, contexte, erreurs } = await ouvrir(navigateur);
      const fin = page.getByRole('status');
      assert.equal(await fin.isVisible(), false);
      for (const touche of touches) {
        await page.keyboard.press(touche);
      }
      await page.waitForFunction(() => globalThis.orvo.etat === 'fin');
      assert.match(await fin.innerText(), /La partie est terminée\./);
      if (detail) {
        assert.match(await fin.innerText(), detail);
      }
      // A page has no standard input to speak of.
      assert.doesNotMatch(await fin.innerText(), /entrée standard/i);
      assert.deepEqual((await lireEcran(page)).lignes, titreAvec(ligne));

      const avant = await attentes(page);
      await page.getByRole('button', { name: 'Nouvelle partie' }).click();
      await attendreInvite(page, avant);
      assert.deepEqual((await lireEcran(page)).lignes, lireGolden('titre'));
      assert.equal(await fin.isVisible(), false);
      assert.ok(await page.evaluate(() => globalThis.orvo.terminal.textarea === document.activeElement));
      assert.deepEqual(erreurs, []);
      await contexte.close();
    });
  }

  test('une erreur pendant la partie s’affiche en français, et une nouvelle partie repart', async () => {
    const { page, contexte } = await ouvrir(navigateur);
    // The terminal fails under the game's next write: the echo of a key.
    await page.evaluate(() => {
      globalThis.orvo.terminal.write = () => {
        throw new Error('écriture refusée');
      };
    });
    await page.keyboard.type('1');
    await page.waitForFunction(() => globalThis.orvo.etat === 'erreur');
    assert.match(await page.getByRole('status').innerText(),
      /Le jeu s'est arrêté sur une erreur inattendue\.[\s\S]*écriture refusée/);

    await page.evaluate(() => delete globalThis.orvo.terminal.write);
    const avant = await attentes(page);
    await page.getByRole('button', { name: 'Nouvelle partie' }).click();
    await attendreInvite(page, avant);
    assert.deepEqual((await lireEcran(page)).lignes, lireGolden('titre'));
    await contexte.close();
  });

  test('la page ouverte depuis le disque joue sans rien demander au réseau', async () => {
    const demandes = [];
    const { page, contexte, erreurs } = await ouvrir(navigateur, {
      avant: async (p, ctx) => {
        await ctx.route('**/*', (route) => {
          if (route.request().url() === urlPage) {
            return route.continue();
          }
          demandes.push(route.request().url());
          return route.abort();
        });
        p.on('request', (r) => {
          if (r.url() !== urlPage && !r.url().startsWith('data:')) {
            demandes.push(r.url());
          }
        });
      },
    });
    assert.ok(urlPage.startsWith('file://'));
    assert.deepEqual((await lireEcran(page)).lignes, lireGolden('titre'));
    await page.keyboard.type('1');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => globalThis.orvo.terminal.buffer.active.getLine(3)
      .translateToString(true).includes('Vous avez perdu'));
    assert.deepEqual([...new Set(demandes)], []);
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });

  test('sans WebGL, le terminal dessine le jeu de même', async () => {
    const sansWebgl = await lancerChromium(['--disable-webgl']);
    try {
      const { page, erreurs } = await ouvrir(sansWebgl);
      assert.deepEqual((await lireEcran(page)).lignes, lireGolden('titre'));
      await jouer(page, '3\r');
      assert.deepEqual((await lireEcran(page)).lignes, lireGolden('titre'));
      assert.ok(await page.locator('.xterm-rows').isVisible());
      assert.deepEqual(erreurs, []);
    } finally {
      await sansWebgl.close();
    }
  });

  test('le terminal tient dans la fenêtre à la plus grande taille lisible, et garde le clavier ; trop étroite, la fenêtre a la note à sa place', async () => {
    const { page, contexte, erreurs } = await ouvrir(navigateur);
    const focus = () => page.evaluate(() => globalThis.orvo.terminal.textarea === document.activeElement);
    assert.ok(await focus(), 'le terminal a le clavier au chargement');
    await page.evaluate(() => document.activeElement.blur());
    await page.click('#aide');
    assert.ok(await focus(), 'le terminal reprend le clavier après un clic');

    const mesurer = () => page.evaluate(() => {
      const r = globalThis.orvo.terminal.element.querySelector('.xterm-screen').getBoundingClientRect();
      const page = document.documentElement;
      return {
        largeur: r.width, hauteur: r.height, bas: r.bottom, gauche: r.left + scrollX,
        pied: document.getElementById('pied').offsetHeight,
        taille: globalThis.orvo.terminal.options.fontSize,
        defile: page.scrollWidth > page.clientWidth || page.scrollHeight > page.clientHeight,
        terminal: globalThis.orvo.terminal.element.checkVisibility({ visibilityProperty: true }),
        note: document.getElementById('note-etroite').checkVisibility(),
      };
    });
    // Each window: [width, height, the cells fit in it]. Too narrow, then wide enough again.
    const fenetres = [[1600, 900, true], [1100, 700, true], [640, 400, false], [1000, 700, true]];
    for (const [largeur, hauteur, tient] of fenetres) {
      await page.setViewportSize({ width: largeur, height: hauteur });
      // The browser sends its resize event with the next frame, before that frame's callbacks.
      await page.evaluate(() => new Promise((fini) => requestAnimationFrame(fini)));
      const m = await mesurer();
      const vue = `${largeur} x ${hauteur} : ${JSON.stringify(m)}`;
      // Every column within the page's reach, the first one too.
      assert.ok(m.gauche >= 0, vue);
      if (tient) {
        assert.ok(m.terminal && !m.note, vue);
        assert.ok(m.largeur <= largeur && m.bas <= hauteur && !m.defile, vue);
        // The largest font that fits above the buttons, the line of help and the gap (6 px) over
        // them: one size more would not.
        const plus = (m.taille + 1) / m.taille;
        assert.ok(m.largeur * plus > largeur - 8 || m.hauteur * plus > hauteur - m.pied - 8 - 6, vue);
        assert.ok(m.taille >= 12, vue);
      } else {
        // Below the readable size, the note with its way to the text view stands instead.
        assert.equal(m.taille, 12, vue);
        assert.ok(!m.terminal && m.note && !m.defile, vue);
        assert.ok(await page.getByRole('button', { name: 'Passer à la vue Texte' }).isVisible());
      }
    }
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });
  test('la vue Texte en pleine partie dit les lignes du lecteur d’écran, joue la ligne du champ, et « Écran » repeint le terminal', async () => {
    // Read by read: the title, the story and the breeds, the Donskoi's message, the main menu,
    // the refusal without a library, the main menu again, the menu after an end of turn.
    const lignes = ['1', '1', '', '3', '', '9'];
    const lectures = lecturesLinux(lignes);
    const linux = new PartieLinux(programmeLinux());
    const { page, contexte, erreurs } = await ouvrir(navigateur, { graine: graineFixe });
    try {
      // The terminal up to the breeds, then the text view: the screen whole, as the reader
      // heard it, all of it new since the title.
      await jouer(page, `${lignes[0]}\r`);
      linux.taper(`${lignes[0]}\r`);
      await page.getByRole('button', { name: 'Texte', exact: true }).click();
      assert.deepEqual(await lireJournal(page), lectures[1].split('\n'));
      assert.equal(await page.locator('#terminal').isVisible(), false);
      assert.ok(await champAuClavier(page));

      // The breed at its prompt; the message's Enter and the next choice typed ahead while its
      // typewriter runs, each shown after its own prompt once read.
      const champ = page.getByRole('textbox', { name: 'Votre choix' });
      let avant = await attentes(page);
      for (const ligne of lignes.slice(1, 4)) {
        await champ.fill(ligne);
        await champ.press('Enter');
      }
      await attendreInvite(page, avant);
      for (const ligne of lignes.slice(4)) {
        avant = await attentes(page);
        await champ.fill(ligne);
        await champ.press('Enter');
        await attendreInvite(page, avant);
      }
      assert.deepEqual(await lireJournal(page), journalAttendu(lectures, lignes, 1));
      assert.equal(await champ.inputValue(), '');
      assert.ok(await champAuClavier(page));
      for (const ligne of lignes.slice(1)) {
        linux.taper(`${ligne}\r`);
      }

      // Back to the terminal: all its rows painted again, the keyboard on it, its screen the
      // Linux build's.
      await page.evaluate(() => new Promise((fini) => {
        requestAnimationFrame(() => requestAnimationFrame(fini));
      }));
      await page.evaluate(() => {
        globalThis.orvoRepeint = false;
        const rendu = globalThis.orvo.terminal.onRender(({ start, end }) => {
          if (start === 0 && end === 30) {
            globalThis.orvoRepeint = true;
            rendu.dispose();
          }
        });
      });
      await page.getByRole('button', { name: 'Écran', exact: true }).click();
      await page.waitForFunction(() => globalThis.orvoRepeint, null, { timeout: 5_000 });
      assert.equal(await page.getByRole('log').isVisible(), false);
      assert.ok(await terminalAuClavier(page));
      const web = await lireEcran(page);
      const reference = await attendreLinux(page, linux, web.lignes);
      assert.deepEqual(web.lignes, reference.lignes);
      assert.deepEqual(web.curseur, reference.curseur);
      assert.equal(premiereDifference(web, reference), null);
      assert.deepEqual(erreurs, []);
    } finally {
      linux.fermer();
      await contexte.close();
    }
  });

  test('la vue se choisit au clavier seul et se retrouve à la visite suivante', async () => {
    const titre = lecturesLinux([])[0].split('\n');
    const { page, contexte, erreurs } = await ouvrir(navigateur);
    const focus = () => page.evaluate(() => document.activeElement.textContent);
    // A first visit: the terminal. Tab leads from it to the buttons, « Texte » the second.
    assert.equal(await page.evaluate(() => globalThis.orvo.vue), 'ecran');
    assert.ok(await terminalAuClavier(page));
    await jouer(page, '3\r');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    assert.equal(await focus(), 'Texte');
    await page.keyboard.press('Enter');
    assert.deepEqual(await lireJournal(page), titre);
    assert.ok(await champAuClavier(page));

    // The next visit opens on the text view, the first screen's lines in its log.
    await page.reload();
    await attendreInvite(page, -1);
    assert.deepEqual(await lireJournal(page), titre);
    assert.equal(await page.locator('#terminal').isVisible(), false);
    assert.ok(await champAuClavier(page));
    // From the field, past « Envoyer », to « Écran ».
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    assert.equal(await focus(), 'Écran');
    await page.keyboard.press('Space');
    assert.ok(await terminalAuClavier(page));
    assert.deepEqual((await lireEcran(page)).lignes, lireGolden('titre'));

    await page.reload();
    await attendreInvite(page, -1);
    assert.equal(await page.evaluate(() => globalThis.orvo.vue), 'ecran');
    assert.equal(await page.getByRole('log').isVisible(), false);
    assert.ok(await terminalAuClavier(page));
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });
  test('dans la vue Texte, l’histoire arrive au journal sans ses pauses, et « Texte » pressé encore ne change rien', async () => {
    const lignes = ['1'];
    const attendu = journalAttendu(lecturesLinux(lignes), lignes, 0);
    const { page, contexte, erreurs } = await ouvrir(navigateur, { graine: graineFixe });
    const texte = page.getByRole('button', { name: 'Texte', exact: true });
    await texte.click();
    const champ = page.getByRole('textbox', { name: 'Votre choix' });
    await champ.fill('1');
    await champ.press('Enter');
    // Its pauses add up to 18 s: told without them, the story is there long before.
    await page.waitForFunction((n) => document.querySelectorAll('#journal p').length >= n,
      attendu.length, { timeout: 3_000 });
    assert.deepEqual(await lireJournal(page), attendu);
    await texte.click();
    await texte.press('Enter');
    assert.deepEqual(await lireJournal(page), attendu);
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });

  test('« Texte » choisi pendant une pause de l’histoire la finit à l’instant, et « Écran » montre l’écran où il en est', async () => {
    const lignes = ['1'];
    const attendu = journalAttendu(lecturesLinux(lignes), lignes, 1);
    const { page, contexte, erreurs } = await ouvrir(navigateur, { graine: graineFixe });
    await page.keyboard.type('1');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => globalThis.orvo.terminal.buffer.active.getLine(3)
      .translateToString(true).includes('Vous avez perdu'));
    const avant = await attentes(page);
    await page.getByRole('button', { name: 'Texte', exact: true }).click();
    // The rest of the story is told at once: the breeds' prompt within far less than its pauses.
    await attendreInvite(page, avant, 3_000);
    assert.deepEqual(await lireJournal(page), attendu);
    await page.getByRole('button', { name: 'Écran', exact: true }).click();
    assert.deepEqual((await lireEcran(page)).lignes, lireGolden('race_histoire'));
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });

  test('« Aide » montre l’aide de l’écran, au journal aussi dans la vue Texte, et « 0 » rend l’écran', async () => {
    const { page, contexte, erreurs } = await ouvrir(navigateur);
    const aide = page.getByRole('button', { name: 'Aide', exact: true });
    let avant = await attentes(page);
    await aide.click();
    await attendreInvite(page, avant);
    assert.match(await rangee(page, 1), /Aide : /);
    // A keyboard has Escape.
    assert.match(await rangee(page, 29), /^Entrée.* 0 ou Échap : retour au jeu$/);
    await page.getByRole('button', { name: 'Texte', exact: true }).click();
    const champ = page.getByRole('textbox', { name: 'Votre choix' });
    avant = await attentes(page);
    await champ.fill('0');
    await champ.press('Enter');
    await attendreInvite(page, avant);
    const titre = await lireJournal(page);
    avant = await attentes(page);
    await aide.click();
    await attendreInvite(page, avant);
    const journal = await lireJournal(page);
    assert.match(journal[titre.length], /^Aide : /);
    assert.ok(await champAuClavier(page));
    avant = await attentes(page);
    await champ.fill('0');
    await champ.press('Enter');
    await attendreInvite(page, avant);
    await page.getByRole('button', { name: 'Écran', exact: true }).click();
    assert.deepEqual((await lireEcran(page)).lignes, lireGolden('titre'));
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });

  test('une chaîne de terminal tapée dans le terminal, puis une ligne du champ : le journal montre ce que le jeu a lu, invite par invite', async () => {
    // The Linux build told in lines on a terminal, given the same keys through the same line
    // editor: its transcript is what the game read after each prompt.
    const linux = new PartieLinux(programmeLinux(), ['--lecteur-ecran']);
    const { page, contexte, erreurs } = await ouvrir(navigateur, { graine: graineFixe });
    try {
      await page.getByRole('button', { name: 'Texte', exact: true }).click();
      await page.evaluate(() => globalThis.orvo.terminal.input('\x1b]1\r'));
      linux.taper('\x1b]1\r');
      const champ = page.getByRole('textbox', { name: 'Votre choix' });
      await champ.fill('1');
      await champ.press('Enter');
      linux.taper('1\r');
      await page.waitForFunction(() => globalThis.orvo.attend, null, { timeout: 10_000 });
      const fin = Date.now() + 10_000;
      let journal;
      let reference;
      do {
        await page.waitForTimeout(100);
        journal = (await lireJournal(page)).map((l) => l.trimEnd());
        reference = linux.transcription();
      } while (JSON.stringify(journal) !== JSON.stringify(reference) && Date.now() < fin);
      assert.deepEqual(journal, reference);
      assert.deepEqual(erreurs, []);
    } finally {
      linux.fermer();
      await contexte.close();
    }
  });

  test('après un plantage pendant l’histoire, « Nouvelle partie » donne le titre exact, où rien de l’ancienne partie ne vient', async () => {
    const { page, contexte } = await ouvrir(navigateur);
    await jouer(page, '3\r');
    await page.getByRole('button', { name: 'Texte', exact: true }).click();
    await page.getByRole('button', { name: 'Écran', exact: true }).click();
    await page.keyboard.type('1');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => globalThis.orvo.terminal.buffer.active.getLine(3)
      .translateToString(true).includes('Vous avez perdu'));
    // The terminal fails under the story's next character, written after a pause: the game's
    // own failure, caught where the page wakes it.
    await page.evaluate(() => {
      globalThis.orvo.terminal.write = () => {
        throw new Error('écriture refusée');
      };
    });
    await page.waitForFunction(() => globalThis.orvo.etat === 'erreur');
    await page.evaluate(() => delete globalThis.orvo.terminal.write);
    const avant = await attentes(page);
    await page.getByRole('button', { name: 'Nouvelle partie' }).click();
    await attendreInvite(page, avant);
    const ecritures = await page.evaluate(() => globalThis.orvo.ecritures);
    // Long enough for the old story to type a few characters, had its module gone on.
    await page.waitForTimeout(1_500);
    assert.equal(await page.evaluate(() => globalThis.orvo.ecritures), ecritures);
    assert.deepEqual((await lireEcran(page)).lignes, lireGolden('titre'));
    assert.equal(await page.evaluate(() => globalThis.orvo.etat), 'jeu');
    // In the text view, the old game's lines stop at its end, the new one's after a separator.
    await page.getByRole('button', { name: 'Texte', exact: true }).click();
    const apres = await page.locator('#journal hr ~ p').allTextContents();
    assert.deepEqual(apres, lecturesLinux([])[0].split('\n'));
    await contexte.close();
  });

  test('une boucle de ResizeObserver et une erreur étrangère pendant l’histoire laissent la partie se jouer', async () => {
    const { page, contexte } = await ouvrir(navigateur);
    await page.keyboard.type('1');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => globalThis.orvo.terminal.buffer.active.getLine(3)
      .translateToString(true).includes('Vous avez perdu'));
    const avant = await attentes(page);
    // Anyone's errors on the window, as an extension gives them: a box that grows each time it
    // is observed, and a throw from a timer.
    const vues = await page.evaluate(() => new Promise((fini) => {
      const messages = [];
      addEventListener('error', (evenement) => messages.push(evenement.message));
      const boite = document.createElement('div');
      document.body.append(boite);
      let n = 0;
      new ResizeObserver(() => {
        n += 1;
        boite.style.height = `${n}px`;
      }).observe(boite);
      setTimeout(() => {
        throw new Error('erreur d’une extension');
      });
      setTimeout(() => {
        boite.remove();
        fini(messages);
      }, 300);
    }));
    assert.ok(vues.some((m) => /ResizeObserver loop/.test(m)), JSON.stringify(vues));
    assert.ok(vues.some((m) => /erreur d’une extension/.test(m)), JSON.stringify(vues));
    // The story goes on to the breeds' prompt, the keyboard where it was, no end shown.
    await attendreInvite(page, avant);
    assert.deepEqual((await lireEcran(page)).lignes, lireGolden('race_histoire'));
    assert.equal(await page.evaluate(() => globalThis.orvo.etat), 'jeu');
    assert.equal(await page.getByRole('status').isVisible(), false);
    assert.ok(await terminalAuClavier(page));
    await jouer(page, '3\r');
    assert.deepEqual((await lireEcran(page)).lignes, lireGolden('race_message_main_coon'));
    await contexte.close();
  });

  test('la vue Texte dit la fin de la partie, son champ se ferme, et Entrée y relance une partie après un séparateur', async () => {
    const titre = lecturesLinux([])[0].split('\n');
    const { page, contexte, erreurs } = await ouvrir(navigateur);
    await page.getByRole('button', { name: 'Texte', exact: true }).click();
    // Keys typed on the log go to the field.
    await page.getByRole('log').focus();
    await page.keyboard.type('2');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => globalThis.orvo.etat === 'fin');
    const champ = page.getByRole('textbox', { name: 'Votre choix' });
    assert.deepEqual(await lireJournal(page),
      [...titre.slice(0, -1), `${titre.at(-1)}2`, 'La partie est terminée.']);
    assert.equal(await champ.getAttribute('aria-disabled'), 'true');
    await champ.press('3');
    assert.equal(await champ.inputValue(), '');

    const avant = await attentes(page);
    await champ.press('Enter');
    await attendreInvite(page, avant);
    assert.equal(await page.locator('#journal hr').count(), 1);
    assert.deepEqual(await page.locator('#journal hr ~ p').allTextContents(), titre);
    assert.equal(await champ.getAttribute('aria-disabled'), null);
    assert.equal(await page.getByRole('status').isVisible(), false);
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });
});
