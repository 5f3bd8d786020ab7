// A static file server for the built page on 127.0.0.1 at a free port, for one test file or
// one test: it can leave files out, add headers to every answer, and serve pages of its own.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import path from 'node:path';

const contentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json',
};

// The file under `base` that a request's path names, or null for one that leads outside it
// or cannot be read as a path.
function requestedFile(base, url) {
  try {
    const { pathname } = new URL(url, 'http://127.0.0.1');
    const file = path.resolve(base, '.' + decodeURIComponent(pathname === '/' ? '/index.html' : pathname));
    return file.startsWith(base + path.sep) ? file : null;
  } catch {
    return null;
  }
}

// Serves the files under `root` but those named in `without`; anything else is not found, and
// its path is kept in `missing`. `headers` go with every answer; `pages` maps a path
// ("/framed.html") to an HTML text.
export async function startPageServer(root, { without = [], headers = {}, pages = {} } = {}) {
  const base = path.resolve(root);
  const missing = [];
  const server = createServer(async (request, response) => {
    const { pathname } = new URL(request.url, 'http://127.0.0.1');
    if (pathname in pages) {
      response.writeHead(200, { 'Content-Type': contentTypes['.html'], ...headers }).end(pages[pathname]);
      return;
    }
    const file = requestedFile(base, request.url);
    if (!file || without.includes(path.basename(file))) {
      missing.push(request.url);
      response.writeHead(404).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, {
        'Content-Type': contentTypes[path.extname(file)] ?? 'application/octet-stream',
        ...headers,
      });
      response.end(body);
    } catch {
      missing.push(request.url);
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    missing,
    close: () => new Promise((resolve) => {
      server.close(resolve);
      server.closeAllConnections();  // a browser's kept-alive connections would hold it open
    }),
  };
}
