// The page for every player, in headless Chromium: a phone and its keyboard, a screen reader
// and the accessibility tree (with axe-core), and windows of a laptop's size.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { join } from 'node:path';

import {
  attendreInvite, attentes, jouer, lancerChromium, lireEcran, lireJournal, ouvrir, racine,
} from './navigateur.mjs';
import { graineFixe, journalAttendu, lecturesLinux } from './linux.mjs';

const axe = createRequire(join(racine, 'web', 'package.json')).resolve('axe-core/axe.min.js');

let navigateur;
before(async () => {
  navigateur = await lancerChromium();
});
after(async () => {
  await navigateur?.close();
});

// A phone held upright, touch only. Its device scale factor stays the real one: an emulated
// one distorts the WebGL canvas in headless Chromium.
const telephone = { largeur: 390, hauteur: 844, appareil: { hasTouch: true } };

const images = () => new Promise((fini) => {
  requestAnimationFrame(() => requestAnimationFrame(fini));
});

// Whether the element is wholly inside the window, and inside its scrolled parent `dans`.
function enVue(page, selecteur, dans) {
  return page.evaluate(([s, d]) => {
    const r = document.querySelector(s).getBoundingClientRect();
    const boite = d ? document.querySelector(d).getBoundingClientRect()
      : { top: 0, bottom: innerHeight, left: 0, right: innerWidth };
    return r.height > 0 && r.top >= boite.top - 1 && r.bottom <= boite.bottom + 1
      && r.bottom <= innerHeight + 1;
  }, [selecteur, dans]);
}

// What the live regions tell, as a screen reader hears them, from the page's start: each
// element added to a region and each text added to it where its aria-relevant takes text
// (the default does), while the region is shown.
function compterAnnonces() {
  globalThis.orvoAnnonces = [];
  const region = (noeud) => (noeud.nodeType === 1 ? noeud : noeud.parentElement)
    ?.closest('[aria-live]:not([aria-live="off"])');
  new MutationObserver((changements) => {
    for (const c of changements) {
      const r = region(c.target);
      if (!r || r.closest('[hidden]')) {
        continue;
      }
      const pertinent = (r.getAttribute('aria-relevant') ?? 'additions text').split(/\s+/);
      const ajouts = c.type === 'characterData' ? [c.target] : [...c.addedNodes];
      for (const n of ajouts) {
        const compte = n.nodeType === 1 ? pertinent.includes('additions') : pertinent.includes('text');
        if (compte && n.textContent.trim() !== '') {
          globalThis.orvoAnnonces.push(n.textContent);
        }
      }
    }
  }).observe(document, { subtree: true, childList: true, characterData: true });
}

const annonces = (page) => page.evaluate(() => globalThis.orvoAnnonces);

// The accessibility tree as a screen reader gets it: each node's role, name and description.
async function arbre(page) {
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  return nodes.filter((n) => !n.ignored).map((n) => ({
    role: n.role?.value ?? '',
    nom: n.name?.value ?? '',
    description: n.description?.value ?? '',
  }));
}

// What axe-core finds against the page as it stands.
async function violations(page) {
  if (!(await page.evaluate(() => 'axe' in globalThis))) {
    await page.addScriptTag({ path: axe });
  }
  const resultat = await page.evaluate(() => globalThis.axe.run(document));
  return resultat.violations.map((v) => `${v.id} : ${v.nodes.map((n) => n.target).join(' ; ')}`);
}

describe('la page pour chaque joueur', { concurrency: true, timeout: 300_000 }, () => {
  test('un téléphone ouvre la vue Texte, joue une partie au clavier du téléphone, et garde en vue la dernière ligne', async () => {
    // A whole game: the title, the story and the breeds, the breed's message, the main menu,
    // an end of turn, back to the title, and « 2 - Quitter ».
    const lignes = ['1', '1', '', '9', '0', '2'];
    // After « 2 » the Linux build tells nothing more, and the page its end.
    const attendu = [...journalAttendu(lecturesLinux(lignes), lignes, 0).slice(0, -1),
      'La partie est terminée.'];
    // The Linux build plays without a folder; the page keeps the game that ended, and its
    // title after it offers the records.
    attendu.splice(attendu.lastIndexOf('2 - Quitter') + 1, 0, '4 - Les meilleures parties');
    const { page, contexte, erreurs } = await ouvrir(navigateur, { ...telephone, graine: graineFixe });
    assert.equal(await page.evaluate(() => globalThis.orvo.vue), 'texte');
    assert.match(await page.locator('#note-etroite').innerText(), /plus large.*tourné/);
    const aide = await page.locator('#aide').innerText();
    assert.match(aide, /Touchez/);
    assert.doesNotMatch(aide, /Tab/);
    for (const bouton of await page.getByRole('button').all()) {
      if (await bouton.isVisible()) {
        const { height } = await bouton.boundingBox();
        assert.ok(height >= 44, `${await bouton.innerText()} : ${height} px`);
      }
    }

    // The keyboard's letters come as inserted text, its Enter as a line break to insert: as
    // an input event of its own, or as a line end in the text.
    const champ = page.getByRole('textbox', { name: 'Votre choix' });
    await champ.tap();
    for (const [i, ligne] of lignes.entries()) {
      const avant = await attentes(page);
      if (ligne !== '') {
        await page.keyboard.insertText(ligne);
      }
      if (i % 2 === 0) {
        await champ.evaluate((c) => c.dispatchEvent(new InputEvent('beforeinput', {
          inputType: 'insertLineBreak', bubbles: true, cancelable: true,
        })));
      } else {
        await page.keyboard.insertText('\n');
      }
      if (i < lignes.length - 1) {
        await attendreInvite(page, avant);
      }
    }
    await page.waitForFunction(() => globalThis.orvo.etat === 'fin');
    assert.deepEqual(await lireJournal(page), attendu);
    assert.ok(await enVue(page, '#journal p:last-child', '#journal'));

    // The keyboard takes the bottom of the screen: the field and the log's last line stay.
    await page.setViewportSize({ width: 390, height: 480 });
    await page.evaluate(images);
    assert.ok(await enVue(page, '#journal p:last-child', '#journal'), 'la dernière ligne');
    assert.ok(await enVue(page, '#choix'), 'le champ');
    await page.setViewportSize({ width: 390, height: 844 });
    await page.evaluate(images);
    await page.screenshot({ path: join(racine, 'build', 'web', 'telephone-texte.png') });
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });

  test('le choix gardé l’emporte sur la largeur de la fenêtre : la note y tient la place du terminal et mène à la vue Texte', async () => {
    const { page, contexte } = await ouvrir(navigateur, {
      ...telephone,
      avant: (p) => p.addInitScript(() => localStorage.setItem('orvo.vue', 'ecran')),
    });
    assert.equal(await page.evaluate(() => globalThis.orvo.vue), 'ecran');
    assert.equal(await page.locator('.xterm-screen').isVisible(), false);
    assert.match(await page.locator('#note-etroite').innerText(), /plus large.*tourné/);
    await page.getByRole('button', { name: 'Passer à la vue Texte' }).tap();
    assert.equal(await page.evaluate(() => globalThis.orvo.vue), 'texte');
    assert.ok(await page.getByRole('log').isVisible());
    assert.equal(await page.getByRole('button', { name: 'Passer à la vue Texte' }).isVisible(), false);
    await contexte.close();
  });

  // Phones upright, and one turned sideways: [width, height].
  const fenetres = [[320, 568], [360, 640], [393, 852], [756, 360]];
  for (const [largeur, hauteur] of fenetres) {
    test(`à ${largeur} x ${hauteur}, sur un écran tactile, aucune vue ne défile de côté ; la note dit ce qui convient`, async () => {
      const { page, contexte, erreurs } = await ouvrir(navigateur, {
        largeur, hauteur, appareil: { hasTouch: true },
      });
      const couche = largeur < hauteur;
      for (const vue of ['Texte', 'Écran']) {
        await page.getByRole('button', { name: vue, exact: true }).tap();
        await page.evaluate(images);
        const m = await page.evaluate(() => ({
          largeur: document.documentElement.scrollWidth,
          hauteur: document.documentElement.scrollHeight,
          journal: document.getElementById('journal').getBoundingClientRect().height,
        }));
        const dit = `${vue} : ${JSON.stringify(m)}`;
        assert.ok(m.largeur <= largeur, dit);
        const note = await page.locator('#note-etroite').innerText();
        assert.ok(await page.locator('#note-etroite').isVisible(), dit);
        if (couche) {
          assert.match(note, /plus large, ou le téléphone tourné en largeur/, dit);
        } else {
          assert.match(note, /plus large\./, dit);
          assert.doesNotMatch(note, /tourné/, dit);
        }
        if (vue === 'Texte') {
          // The log takes the room the rest leaves: no scroll, and most of the window.
          assert.ok(m.hauteur <= hauteur, dit);
          assert.ok(m.journal >= hauteur / 2, dit);
        } else {
          assert.equal(await page.locator('.xterm-screen').isVisible(), false, dit);
        }
      }
      if (!couche) {
        // A touch screen has no Escape: the help's keys line names « 0 » alone.
        const avant = await attentes(page);
        await page.getByRole('button', { name: 'Aide', exact: true }).tap();
        await attendreInvite(page, avant);
        const touches = (await lireEcran(page)).lignes[29];
        assert.match(touches, /^Entrée.* 0 : retour au jeu$/);
        assert.doesNotMatch(touches, /Échap/);
      }
      await page.screenshot({ path: join(racine, 'build', 'web', `telephone-${largeur}.png`) });
      assert.deepEqual(erreurs, []);
      await contexte.close();
    });
  }

  test('chaque chose est dite une fois : la fin, l’attente d’Entrée ; la ligne du joueur n’est pas redite', async () => {
    // In the text view: the title, the story and the breeds, the breed's message and its wait,
    // the main menu, the research refused and its wait, an end of turn, back to the title,
    // and « 2 - Quitter ».
    const lignes = ['1', '1', '', '3', '', '9', '0', '2'];
    const texte = await ouvrir(navigateur, {
      graine: graineFixe,
      avant: (p) => p.addInitScript(() => localStorage.setItem('orvo.vue', 'texte')),
    });
    await texte.page.evaluate(compterAnnonces);
    const champ = texte.page.getByRole('textbox', { name: 'Votre choix' });
    for (const ligne of lignes) {
      const avant = await attentes(texte.page);
      await champ.fill(ligne);
      await champ.press('Enter');
      if (ligne !== '2') {
        await attendreInvite(texte.page, avant);
      }
    }
    await texte.page.waitForFunction(() => globalThis.orvo.etat === 'fin');
    await texte.page.evaluate(images);
    const dites = await annonces(texte.page);
    const journal = await lireJournal(texte.page);
    const fois = (liste, mot) => liste.filter((l) => l.includes(mot)).length;
    // A wait's cue: the console's own, or the message's where it asks for Enter itself.
    for (const attente of ['(Entrée pour continuer)', 'Taper entrer pour continuer']) {
      assert.ok(fois(journal, attente) >= 1, `${attente} : ${JSON.stringify(journal)}`);
      assert.equal(fois(dites, attente), fois(journal, attente), JSON.stringify(dites));
    }
    assert.equal(fois(dites, 'La partie est terminée.'), 1, JSON.stringify(dites));
    // The player's lines are in the log, after their prompts, and never told as news.
    assert.ok(journal.includes('> 9'), JSON.stringify(journal));
    for (const ligne of lignes.filter(Boolean)) {
      assert.ok(!dites.some((d) => d.trim() === ligne || d.trim() === `> ${ligne}`), `${ligne} : ${JSON.stringify(dites)}`);
    }
    await texte.contexte.close();

    // In the terminal's view, the end bar tells it once.
    const ecran = await ouvrir(navigateur);
    await ecran.page.evaluate(compterAnnonces);
    await ecran.page.keyboard.type('2');
    await ecran.page.keyboard.press('Enter');
    await ecran.page.waitForFunction(() => globalThis.orvo.etat === 'fin');
    await ecran.page.evaluate(images);
    assert.deepEqual(await annonces(ecran.page), ['La partie est terminée.']);
    await ecran.contexte.close();
  });

  test('un lecteur d’écran trouve d’abord la vue Texte ; aucun nom anglais ; axe-core ne trouve rien dans les deux vues', async () => {
    const { page, contexte, erreurs } = await ouvrir(navigateur);
    const resultats = {};
    resultats.ecran = await violations(page);

    // The first node a reader can act on, and the first in the keyboard's order.
    const noeuds = await arbre(page);
    const premier = noeuds.find((n) => ['button', 'link', 'textbox'].includes(n.role));
    assert.equal(premier.role, 'button');
    assert.match(premier.nom, /^Vue texte, pour lecteur d'écran/);
    const premierTab = await page.evaluate(() => [...document.querySelectorAll('*')]
      .find((e) => e.tabIndex >= 0 && !e.disabled && e.getClientRects().length > 0)?.id);
    assert.equal(premierTab, 'vers-texte');
    assert.equal(noeuds.filter((n) => n.role === 'heading').length, 1);
    for (const nom of ['Écran', 'Texte']) {
      const bouton = noeuds.find((n) => n.role === 'button' && n.nom === nom);
      assert.ok(bouton?.description.length > 10, `${nom} : ${JSON.stringify(bouton)}`);
    }
    assert.ok(noeuds.some((n) => n.role === 'textbox' && /^Saisie du jeu/.test(n.nom)));
    // No unnamed picture of the screen on the way.
    assert.deepEqual(noeuds.filter((n) => n.role.toLowerCase() === 'canvas'), []);

    // No English reaches the reader: the words a name of xterm.js or of a page would have.
    const anglais = /\b(input|the|of|and|to|screen|button|press|click|type|view|game|help|new|choice|output|terminal input|too much)\b/i;
    for (const n of noeuds) {
      for (const texte of [n.nom, n.description]) {
        assert.doesNotMatch(texte, anglais, JSON.stringify(n));
      }
    }

    // Focused, it shows; Enter leads to the text view, the field at hand.
    const versTexte = page.locator('#vers-texte');
    await versTexte.focus();
    const boite = await versTexte.boundingBox();
    assert.ok(boite.width > 100 && boite.height > 10, JSON.stringify(boite));
    await page.keyboard.press('Enter');
    assert.equal(await page.evaluate(() => globalThis.orvo.vue), 'texte');
    assert.ok(await page.getByRole('log').isVisible());
    assert.equal(await page.evaluate(() => document.activeElement.id), 'choix');
    resultats.texte = await violations(page);
    assert.deepEqual(resultats, { ecran: [], texte: [] });
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });

  test('à 1366 x 768 la taille du premier chargement est celle d’après un redimensionnement ; à 1280 x 720 la barre de fin tient sans défilement', async () => {
    const taille = (page) => page.evaluate(() => globalThis.orvo.terminal.options.fontSize);
    const portable = await ouvrir(navigateur, { largeur: 1366, hauteur: 768 });
    const auChargement = await taille(portable.page);
    await portable.page.setViewportSize({ width: 1000, height: 600 });
    await portable.page.evaluate(images);
    await portable.page.setViewportSize({ width: 1366, height: 768 });
    await portable.page.evaluate(images);
    assert.equal(auChargement, await taille(portable.page));
    await portable.contexte.close();

    const { page, contexte, erreurs } = await ouvrir(navigateur, { largeur: 1280, hauteur: 720 });
    await jouer(page, '3\r');
    await page.keyboard.type('2');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => globalThis.orvo.etat === 'fin');
    await page.evaluate(images);
    const m = await page.evaluate(() => {
      const ecran = globalThis.orvo.terminal.element.querySelector('.xterm-screen')
        .getBoundingClientRect();
      const d = document.documentElement;
      return {
        defile: d.scrollHeight > d.clientHeight || d.scrollWidth > d.clientWidth,
        ecart: document.getElementById('vues').getBoundingClientRect().top - ecran.bottom,
        basFin: document.getElementById('fin').getBoundingClientRect().bottom,
        taille: globalThis.orvo.terminal.options.fontSize,
      };
    });
    assert.equal(m.defile, false, JSON.stringify(m));
    assert.ok(m.basFin <= 720, JSON.stringify(m));
    assert.ok(m.ecart >= 4, JSON.stringify(m));
    assert.ok(m.taille >= 12, JSON.stringify(m));
    await page.screenshot({ path: join(racine, 'build', 'web', 'portable-fin.png') });
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });
});
