// The page's own script and styles without their comments and indentation, which are for
// whoever reads the sources and weigh a quarter of the page's own part once gzipped.
// The script is read by acorn (Debian's, found through NODE_PATH), so that nothing inside a
// string, a template or a regular expression is touched: only the gaps between its tokens
// shrink, and a gap that held a line break keeps one, so that no statement joins another.
import { createRequire } from 'node:module';

const { parse } = createRequire(import.meta.url)('acorn');

export function scriptSansCommentaires(code) {
  const jetons = [];
  parse(code, { ecmaVersion: 'latest', sourceType: 'module', onToken: jetons });
  let sortie = '';
  let fin = 0;
  for (const jeton of jetons) {
    if (jeton.start > fin) {
      sortie += /[\n\r\u2028\u2029]/.test(code.slice(fin, jeton.start)) ? '\n' : ' ';
    }
    sortie += code.slice(jeton.start, jeton.end);
    fin = jeton.end;
  }
  return `${sortie}\n`;
}

// Styles hold no comment marker inside their strings; a comment that carries a copyright
// stays, with its licence.
export function styleSansCommentaires(css) {
  if (/["'][^"'\n]*\/\*/.test(css)) {
    throw new Error('une chaîne des styles contient « /* »');
  }
  return css
    .replace(/\/\*[\s\S]*?\*\//g, (commentaire) => (/copyright/i.test(commentaire) ? commentaire : ''))
    .replace(/^[ \t]+/gm, '')
    .replace(/\n{2,}/g, '\n');
}
