// The browser's history as the windows' own: a window over the main window
// (a form, the About box) adds one entry while it is open, so that the
// browser's Back closes it; closed another way, it takes its entry back.
export class PageHistory {
  // onBack(owner, url): Back left the entry of `owner`, at `url`;
  // onArrive(): the browser came to an entry that is none of ours (Forward,
  // or a new fragment typed into the address).
  constructor(onBack, onArrive) {
    this.owners = []; // whose entries are ours, oldest first
    this.urls = []; // and their addresses
    this.ignored = 0; // our own steps back, whose popstate is no Back
    this.waiting = []; // changes made once those steps are done
    addEventListener('popstate', () => {
      if (this.ignored > 0) {
        this.ignored -= 1;
        if (this.ignored === 0) for (const change of this.waiting.splice(0)) change();
        return;
      }
      const owner = this.owners.pop();
      const url = this.urls.pop();
      if (owner) onBack(owner, url);
      else onArrive();
    });
  }

  // An entry for `owner`, at `url` (the page's own address, without a
  // fragment, if none).
  push(owner, url = location.pathname + location.search) {
    this.owners.push(owner);
    this.urls.push(url);
    const depth = this.owners.length;
    this.change(() => history.pushState({ kalvex: depth }, '', url));
  }

  // The address of the entry of `owner`, where it is the current one.
  replace(owner, url) {
    if (this.owners.at(-1) !== owner) return;
    this.urls[this.urls.length - 1] = url;
    this.change(() => history.replaceState(history.state, '', url));
  }

  // The address of the entry of `owner`; undefined for none.
  urlOf(owner) {
    return this.urls[this.owners.indexOf(owner)];
  }

  // A step back is asynchronous: what comes after it waits for it.
  change(step) {
    if (this.ignored > 0) this.waiting.push(step);
    else step();
  }

  // `owner` has closed: its entry, and any above it, go.
  remove(owner) {
    const index = this.owners.indexOf(owner);
    if (index < 0) return;
    const count = this.owners.length - index;
    this.owners.length = index;
    this.urls.length = index;
    this.ignored += 1;
    history.go(-count);
  }
}
