// Links that share a calculation: the page's address with a fragment
//   #/179?fc=10000&fl=8000&Z=50
// opens form 179 with those texts in its fields and calculates it once;
// #/179 alone opens it empty. The names are kalvex-calc's input names. The
// part after "?" reads as URLSearchParams reads it ("+" is a space, "%2B"
// a plus, texts in UTF-8), and is written by URLSearchParams, so a link
// reads back as it was written. A link that is not sound in every part is
// refused whole, with the reason in plain words.

export const MAX_TEXT_BYTES = 1000;

const utf8Encoder = new TextEncoder();
const strictUtf8 = new TextDecoder('utf-8', { fatal: true });

// The fragment of a form with its inputs' texts ([[name, text]] in the
// form's order), or of the form alone.
export function writeLink(form, texts = null) {
  return texts === null ? `#/${form}` : `#/${form}?${new URLSearchParams(texts)}`;
}

// One part of a query, decoded as URLSearchParams decodes it, but refused
// where URLSearchParams would make do: a "%" without two hex digits after
// it, or bytes that are no UTF-8.
function decodePart(part) {
  const bytes = [];
  for (let i = 0; i < part.length; i++) {
    const c = part[i];
    if (c === '%') {
      const hex = part.slice(i + 1, i + 3);
      if (!/^[0-9A-Fa-f]{2}$/.test(hex)) throw new LinkError('it has a broken %-escape.');
      bytes.push(parseInt(hex, 16));
      i += 2;
    } else if (c === '+') {
      bytes.push(0x20);
    } else {
      const code = part.codePointAt(i);
      if (code > 0xffff) i++;
      bytes.push(...utf8Encoder.encode(String.fromCodePoint(code)));
    }
  }
  try {
    return strictUtf8.decode(new Uint8Array(bytes));
  } catch {
    throw new LinkError('it holds bytes that are no UTF-8 text.');
  }
}

class LinkError extends Error {}

// A name or text of a link as a notice quotes it: at most 40 characters.
const quoted = (text) =>
  JSON.stringify([...text].length > 40 ? `${[...text].slice(0, 39).join('')}…` : text);

// Reads the page's fragment against the forms ({form, inputs: [{id, name}],
// outputs: [...]} as the module gives them). Answers null for no link (the
// main window alone), {form, texts: [[id, text]] or null} for a sound one,
// and {error} for one that is not.
export function readLink(fragment, forms) {
  if (fragment === '' || fragment === '#' || fragment === '#/') return null;
  const match = /^#\/([^?]*)(?:\?(.*))?$/s.exec(fragment);
  if (!match) return { error: 'This link cannot be opened: it names no form.' };
  const [, number, query] = match;
  const form = /^[1-9][0-9]{0,5}$/.test(number)
    ? forms.find((entry) => entry.form === Number(number))
    : undefined;
  if (!form) {
    return { error: `This link cannot be opened: Kalvex has no form ${quoted(number)}.` };
  }
  if (query === undefined) return { form: form.form, texts: null };
  try {
    const texts = [];
    const seen = new Set();
    for (const part of query.split('&')) {
      if (part === '') continue;
      const equals = part.indexOf('=');
      const name = decodePart(equals < 0 ? part : part.slice(0, equals));
      const text = equals < 0 ? '' : decodePart(part.slice(equals + 1));
      const input = form.inputs.find((entry) => entry.name === name);
      if (!input) {
        const output = form.outputs.some((entry) => entry.name === name);
        throw new LinkError(
          output
            ? `${quoted(name)} is a result of form ${form.form}, not one of its inputs.`
            : `form ${form.form} has no input ${quoted(name)}.`,
        );
      }
      if (seen.has(name)) throw new LinkError(`it gives ${quoted(name)} twice.`);
      seen.add(name);
      if (utf8Encoder.encode(text).length > MAX_TEXT_BYTES) {
        throw new LinkError(`its text for ${quoted(name)} is over ${MAX_TEXT_BYTES} bytes.`);
      }
      texts.push([input.id, text]);
    }
    return { form: form.form, texts };
  } catch (error) {
    if (!(error instanceof LinkError)) throw error;
    return { error: `This link cannot be opened: ${error.message}` };
  }
}
