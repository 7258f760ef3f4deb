// The program's core, compiled to WebAssembly (kalvex.js and kalvex.wasm,
// built from web/module): what the page and the tests ask of it.
//
// Texts cross as UTF-8 with their lengths, both ways, so whatever is typed
// comes back exactly; every answer is the module's JSON. A request the
// module refuses (an unknown dialog, a control that is no edit) throws
// CoreError with the module's reason.

const encoder = new TextEncoder();
const decoder = new TextDecoder();

export class CoreError extends Error {}

export class Core {
  constructor(module) {
    this.module = module;
    // The class library's control ids and codes that the page sends and
    // reads, by name: {IDOK: 1, IDCANCEL: 2, MB_ICONINFORMATION: 64, ...}.
    this.constants = Object.freeze(this.answer(this.module._kalvex_constants()));
  }

  answer(pointer) {
    const size = this.module._kalvex_answer_size();
    const result = JSON.parse(decoder.decode(this.module.HEAPU8.subarray(pointer, pointer + size)));
    if (result && typeof result === 'object' && 'error' in result)
      throw new CoreError(result.error);
    return result;
  }

  // Calls `call(pointer, size)` with [controlId, text] pairs packed as the
  // module reads them: per text its id and byte length (32 bits each,
  // little-endian), then its UTF-8 bytes.
  withTexts(texts, call) {
    const encoded = texts.map(([id, text]) => [id, encoder.encode(String(text))]);
    const size = encoded.reduce((sum, [, bytes]) => sum + 8 + bytes.length, 0);
    const pointer = this.module._malloc(Math.max(size, 1));
    try {
      const view = new DataView(this.module.HEAPU8.buffer, pointer, size);
      let at = 0;
      for (const [id, bytes] of encoded) {
        view.setInt32(at, id, true);
        view.setUint32(at + 4, bytes.length, true);
        this.module.HEAPU8.set(bytes, pointer + at + 8);
        at += 8 + bytes.length;
      }
      return this.answer(call(pointer, size));
    } finally {
      this.module._free(pointer);
    }
  }

  // The topic catalogue in display order: {kind, label, form, level}.
  catalogue() {
    return this.answer(this.module._kalvex_catalogue());
  }
  // Every form: {form, caption, inputs: [{id, name}], outputs: [...]}.
  forms() {
    return this.answer(this.module._kalvex_forms());
  }
  // A dialog template, controls in template order.
  template(id) {
    return this.answer(this.module._kalvex_template(id));
  }

  // kalvex-calc's calculation: a fresh form, texts ([id, text] pairs)
  // typed, "Calculate" pressed. {outputs: [...], warnings: [...]}
  calculate(form, texts) {
    return this.withTexts(texts, (pointer, size) =>
      this.module._kalvex_calculate(form, pointer, size),
    );
  }

  // The dialogs the page shows; each call answers the dialog's state.
  open(templateId) {
    return this.answer(this.module._kalvex_open(templateId));
  }
  command(dialog, id, texts = []) {
    return this.withTexts(texts, (pointer, size) =>
      this.module._kalvex_command(dialog, id, pointer, size),
    );
  }
  // The context menu of control `control` (0: the dialog), after the texts
  // typed; `edit` tells of that control: its selection {start, end},
  // whether it can undo, whether the clipboard may hold a text.
  contextMenu(dialog, control, texts, { start = 0, end = 0, canUndo = false, clipboard = false }) {
    return this.withTexts(texts, (pointer, size) =>
      this.module._kalvex_context_menu(
        dialog,
        control,
        pointer,
        size,
        start,
        end,
        canUndo ? 1 : 0,
        clipboard ? 1 : 0,
      ),
    );
  }
  sysCommand(dialog, id) {
    return this.answer(this.module._kalvex_sys_command(dialog, id));
  }
  treeSelect(dialog, item) {
    return this.answer(this.module._kalvex_tree_select(dialog, item));
  }
  treeExpand(dialog, item, code) {
    return this.answer(this.module._kalvex_tree_expand(dialog, item, code));
  }
  treeDoubleClick(dialog) {
    return this.answer(this.module._kalvex_tree_double_click(dialog));
  }
  release(dialog) {
    return this.answer(this.module._kalvex_release(dialog));
  }
}

// `factory` is the module's createKalvexModule; `options` go to it (where
// to find kalvex.wasm, for one).
export async function loadCore(factory, options = {}) {
  return new Core(await factory(options));
}
