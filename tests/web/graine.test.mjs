// The seed in the page's address: #graine=N plays the game of the Linux build with the same
// seed, its combat's reseed included, screen by screen; a seed the game refuses ends the page
// with a French sentence.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';

import {
  jouer, lancerChromium, lireEcran, ouvrir, premiereDifference,
} from './navigateur.mjs';
import { PartieLinux, attendreLinux, programmeLinux } from './linux.mjs';

let navigateur;
before(async () => {
  navigateur = await lancerChromium();
});
after(async () => {
  await navigateur?.close();
});

const ouvrirA = (adresse, attendre = true) => ouvrir(navigateur, { adresse, attendre });

describe('la graine dans l’adresse', { concurrency: true, timeout: 300_000 }, () => {
  test('#graine=31337 montre les écrans de la partie Linux de même graine, combat compris', async () => {
    const linux = new PartieLinux(programmeLinux(), ['--graine', '31337']);
    const { page, contexte, erreurs } = await ouvrirA('#graine=31337');
    try {
      const etapes = [['le titre', ''], ["l'histoire", '1\r'], ['le message de la race', '2\r'],
        ['le menu principal', '\r'], ['les bâtiments', '1\r'], ['la caserne', '4\r'],
        ['les bâtiments encore', '\r'], ['le menu', '0\r']];
      for (let tour = 2; tour <= 9; ++tour) {
        etapes.push([`le tour ${tour}`, '9\r']);
      }
      etapes.push(['le militaire', '2\r'], ['un chat recruté', '1\r'], ['le militaire encore', '\r'],
        ["l'attaque", '4\r'], ['le combat', '\r'], ['la bataille', '1\r']);
      for (const [nom, touches] of etapes) {
        if (touches) {
          linux.taper(touches);
          await jouer(page, touches);
        }
        const web = await lireEcran(page);
        const reference = await attendreLinux(page, linux, web.lignes);
        assert.deepEqual(web.lignes, reference.lignes, nom);
        assert.equal(premiereDifference(web, reference), null, nom);
      }
      const bataille = (await lireEcran(page)).lignes.join('\n');
      assert.match(bataille, /Chance de victoire : \d+%/);
      assert.deepEqual(erreurs, []);
    } finally {
      linux.fermer();
      await contexte.close();
    }
  });

  test('une graine refusée finit la page sur une phrase en français', async () => {
    const { page, contexte, erreurs } = await ouvrirA('#graine=4294967296', false);
    await page.waitForFunction(() => globalThis.orvo?.etat === 'fin', null, { timeout: 90_000 });
    assert.equal(await page.evaluate(() => globalThis.orvo.etat), 'fin');
    assert.equal(await page.locator('#fin-texte').textContent(),
      'La graine de l\'adresse est refusée.');
    assert.equal(await page.locator('#fin-detail').textContent(),
      'orvo : graine invalide « 4294967296 » : il faut un nombre de 0 à 4294967295 ; '
      + 'essayez « orvo --help ».');
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });

  test('#graine-du-jour joue la graine de la date en temps universel', async () => {
    const jour = new Date().toISOString().slice(0, 10).replaceAll('-', '');
    const duJour = await ouvrirA('#graine-du-jour');
    const datee = await ouvrirA(`#graine=${jour}`);
    try {
      for (const p of [duJour, datee]) {
        await jouer(p.page, '1\r');
        await jouer(p.page, '1\r');
        await jouer(p.page, '\r');
      }
      assert.deepEqual((await lireEcran(duJour.page)).lignes, (await lireEcran(datee.page)).lignes);
      assert.match((await lireEcran(datee.page)).lignes.join('\n'), /Bois : \d+/);
    } finally {
      await duJour.contexte.close();
      await datee.contexte.close();
    }
  });
});
