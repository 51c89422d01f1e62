// The kept game in the page: a reload in the middle of a game finds the title's third choice,
// and "3" the main menu as it was; a second tab of the same page says the game is open in
// another window, and plays without touching the first one's game.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';

import { jouer, lancerChromium, lireEcran, ouvrir, urlPage, attendreInvite } from './navigateur.mjs';

let navigateur;
before(async () => {
  navigateur = await lancerChromium();
});
after(async () => {
  await navigateur?.close();
});

// From the title to the main menu of a new game of Donskois, the story in real time.
async function jusquAuMenu(page) {
  await jouer(page, '1\r');
  await jouer(page, '1\r');
  await jouer(page, '\r');
}

const partieGardee = (page) => page.evaluate(() => localStorage.getItem('orvo.partie'));

describe('la partie gardée dans la page', { concurrency: true, timeout: 300_000 }, () => {
  test('rechargée en pleine partie, la page offre la partie et « 3 » redonne son menu', async () => {
    const { page, contexte, erreurs } = await ouvrir(navigateur);
    await jusquAuMenu(page);
    await jouer(page, '9\r');
    const avant = await lireEcran(page);
    assert.match(avant.lignes[1], /Tour : 2/);
    assert.match(await partieGardee(page), /^Orvonia 0, partie sauvegardée, version 3\ncivil = "Donskoi"\n/);

    await page.reload();
    await attendreInvite(page, -1);
    const titre = await lireEcran(page);
    assert.match(titre.lignes[25], /3 - Reprendre la partie .*Donskoi, au tour 2/);
    assert.equal(titre.lignes[26], '        ╙═══════════════════════════════════╛');
    await jouer(page, '3\r');
    assert.deepEqual((await lireEcran(page)).lignes, avant.lignes);

    // "0" gives it up for good: no kept game, its chronicle in the page's storage, and the
    // title offers the records it now holds.
    await jouer(page, '0\r');
    assert.equal(await partieGardee(page), null);
    const cles = await page.evaluate(() => Object.keys(localStorage));
    assert.ok(cles.some((c) => c.startsWith('orvo.chroniques/')), JSON.stringify(cles));
    const apres = (await lireEcran(page)).lignes;
    assert.match(apres[25], /4 - Les meilleures parties/);
    assert.equal(apres[26], '        ╙═══════════════════════════════════╛');
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });

  test('un second onglet dit la partie ouverte ailleurs et ne la touche pas', async () => {
    const { page, contexte, erreurs } = await ouvrir(navigateur);
    await jusquAuMenu(page);
    const gardee = await partieGardee(page);
    assert.notEqual(gardee, null);

    const second = await contexte.newPage();
    await second.goto(urlPage);
    await attendreInvite(second, -1);
    const titre = await lireEcran(second);
    assert.equal(titre.lignes[26], '          La partie sauvegardée est ouverte dans une autre fenêtre : '
      + 'celle-ci se joue sans sauvegarde.');
    assert.doesNotMatch(titre.lignes.join('\n'), /Reprendre/);
    await jusquAuMenu(second);
    await jouer(second, '9\r');
    assert.equal(await partieGardee(second), gardee);

    // The first tab still keeps its own.
    await jouer(page, '9\r');
    assert.notEqual(await partieGardee(page), gardee);
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });
});
