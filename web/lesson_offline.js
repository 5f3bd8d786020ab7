// The served page keeps its files in the browser for use offline (service-worker.js); the
// single file, opened from a folder, has none beside it to keep and no manifest link. Once a
// new build has taken over from the one this page was loaded from, a new start loads the
// page again rather than mix the old build's files with the new one's.
'use strict';

class LessonOffline {
  constructor(view) {
    this.view = view;
    this.replaced = false;
  }

  // Registers the worker, which fetches every file: after the page's own start.
  keepFiles() {
    try {
      const workers = this.view.navigator.serviceWorker;
      const served = ['http:', 'https:'].includes(this.view.location.protocol) &&
        this.view.document.querySelector('link[rel="manifest"]') !== null;
      if (!workers || !served) return;
      const loadedFromWorker = workers.controller !== null;
      workers.addEventListener('controllerchange', () => { this.replaced = loadedFromWorker; });
      workers.register('service-worker.js', { updateViaCache: 'none' }).catch(() => {});
    } catch {
      // a frame of no origin may not have a worker: the page works online as before
    }
  }
}
