// Loads the web build in Debian's headless chromium as a phone (touch, 1080x2340 pixels at
// device scale 2.75) and as a tablet, waits for the first frame of the card table, saves a
// screenshot, taps Options and saves another.
// Prints the page's load figures; fails when the page reports an error or the table never
// shows. Run through scripts/web-check.sh, which builds the page and installs playwright-core.
//   node first_frame.mjs PAGE_DIR SHOT_DIR
import { chromium } from "playwright-core";
import http from "node:http";
import fs from "node:fs";
import path from "node:path";

const [pageDir, shotDir] = process.argv.slice(2);
if (!pageDir || !shotDir) {
    console.error("usage: node first_frame.mjs PAGE_DIR SHOT_DIR");
    process.exit(2);
}
const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
                ".data": "application/octet-stream", ".png": "image/png", ".json": "application/json" };

// a static server on a free loopback port, serving the page's folder and nothing above it
const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, "http://x").pathname);
    const file = path.join(pageDir, name === "/" ? "index.html" : name);
    if (!file.startsWith(path.resolve(pageDir)) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
        res.writeHead(404).end();
        return;
    }
    res.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
    fs.createReadStream(file).pipe(res);
});
await new Promise((done) => server.listen(0, "127.0.0.1", done));
const url = `http://127.0.0.1:${server.address().port}/`;

const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    // no GPU here: WebGL2 through the software rasteriser
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist"],
});
let failed = false;
const devices = [
    { name: "phone", width: 1080, height: 2340, scale: 2.75 },
    { name: "tablet", width: 1536, height: 2048, scale: 2 },
];
try {
    fs.mkdirSync(shotDir, { recursive: true });
    for (const d of devices) {
        const context = await browser.newContext({
            viewport: { width: Math.round(d.width / d.scale), height: Math.round(d.height / d.scale) },
            deviceScaleFactor: d.scale, isMobile: true, hasTouch: true,
        });
        const page = await context.newPage();
        const problems = [];
        page.on("pageerror", (e) => problems.push(`page error: ${e.message}`));
        page.on("console", (m) => {
            if (m.type() === "error" || /\[error\]/i.test(m.text()))
                problems.push(`console: ${m.text()}`);
        });
        const started = Date.now();
        await page.goto(url);
        await page.waitForFunction(() => document.body.dataset.table === "shown", null, { timeout: 60000 });
        const shownMs = await page.evaluate(() => window.solitaireTableShownMs);
        const readyMs = await page.evaluate(() => window.solitaireRuntimeReadyMs);
        await page.waitForTimeout(4000); // the deal flies in
        const size = await page.evaluate(() => {
            const c = document.getElementById("canvas");
            return `${c.width}x${c.height}`;
        });
        const shot = path.join(shotDir, `${d.name}-table.png`);
        await page.screenshot({ path: shot });
        console.log(`${d.name}: canvas ${size}, game loaded and started ${Math.round(readyMs)} ms, ` +
                    `table first shown ${Math.round(shownMs)} ms after ` +
                    `the page began (${Date.now() - started} ms with the deal), screenshot ${shot}`);
        // a tap on the HUD's Options button (the fifth of seven) opens its window
        const vw = page.viewportSize().width, vh = page.viewportSize().height;
        await page.touchscreen.tap(vw * 9 / 14, vh * 0.955);
        await page.waitForTimeout(2500);
        const optionsShot = path.join(shotDir, `${d.name}-options.png`);
        await page.screenshot({ path: optionsShot });
        console.log(`${d.name}: tapped Options, screenshot ${optionsShot}`);
        for (const p of problems)
            console.log(`${d.name}: ${p}`);
        if (problems.length)
            failed = true;
        await context.close();
    }
} catch (e) {
    console.error(`browser check failed: ${e.message}`);
    failed = true;
} finally {
    await browser.close();
    server.close();
}
process.exit(failed ? 1 : 0);
