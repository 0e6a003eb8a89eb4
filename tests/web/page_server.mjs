// A static server on a free loopback port for the browser checks and their benchmarks, and
// Debian's headless chromium with WebGL2 on its software rasteriser. The server serves the
// page's folder and nothing above it, hands a browser that accepts it the file's
// precompressed twin (NAME.br or NAME.gz beside it) and counts the bytes that went out.
// While `offline` is set every request fails, as with no network. Run on its own it serves
// the page for playing (scripts/play.sh --web):
//   node page_server.mjs PAGE_DIR PORT
import http from "node:http";
import fs from "node:fs";
import path from "node:path";

const types = {
    ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
    ".data": "application/octet-stream", ".png": "image/png", ".json": "application/json",
    ".webmanifest": "application/manifest+json",
};

/// Serves pageDir on port (0: a free one); resolves to { url, offline, sent, close }.
export async function startServer(pageDir, port = 0) {
    const root = path.resolve(pageDir);
    const state = { offline: false, sent: 0, url: "" };
    const server = http.createServer((req, res) => {
        if (state.offline) {
            req.socket.destroy();
            return;
        }
        const name = decodeURIComponent(new URL(req.url, "http://x").pathname);
        const file = path.join(root, name === "/" ? "index.html" : name);
        if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
            res.writeHead(404).end();
            return;
        }
        const accepts = String(req.headers["accept-encoding"] || "");
        const headers = { "Content-Type": types[path.extname(file)] || "application/octet-stream",
                          "Cache-Control": "no-cache", "Vary": "Accept-Encoding" };
        let body = file;
        for (const [encoding, suffix] of [["br", ".br"], ["gzip", ".gz"]]) {
            if (accepts.includes(encoding) && fs.existsSync(file + suffix)) {
                headers["Content-Encoding"] = encoding;
                body = file + suffix;
                break;
            }
        }
        headers["Content-Length"] = fs.statSync(body).size;
        state.sent += headers["Content-Length"];
        res.writeHead(200, headers);
        fs.createReadStream(body).pipe(res);
    });
    await new Promise((done) => server.listen(port, "127.0.0.1", done));
    state.url = `http://127.0.0.1:${server.address().port}/`;
    state.close = () => new Promise((done) => { server.closeAllConnections?.(); server.close(done); });
    return state;
}

/// Serves pageDir on a free port; resolves to { url, close }.
export function servePage(pageDir) {
    return startServer(pageDir);
}

/// Debian's chromium, headless (CHROMIUM names another binary). playwright-core is imported
/// here only, so that serving the page for play needs none.
export async function launchChromium() {
    const { chromium } = await import("playwright-core");
    return chromium.launch({
        executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
        headless: true,
        // no GPU here: WebGL2 through the software rasteriser
        args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist"],
    });
}

if (import.meta.url === `file://${process.argv[1]}`) {
    const [pageDir, port] = process.argv.slice(2);
    const served = await startServer(pageDir, Number(port));
    console.log(`play: the game is at ${served.url} (Ctrl-C stops the server)`);
}
