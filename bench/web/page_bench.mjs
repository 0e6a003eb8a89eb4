// Figures of the web page in Debian's headless chromium as the touch phone, on loopback:
//   download  the page's files as served (gzip twins where there are), raw and sent
//   load      page start to the runtime ready, the first frame and the first table frame
//             (median of RUNS fresh browser profiles; the splash screen's own waits are in
//             the last)
//   frames    the page's own work per frame (longest and mean), at start, at a new deal,
//             while a finger drags a card, during the win celebration; for the last two also
//             how far apart the frames came (the browser's drawing included)
//   idle      main-thread busy time per second with the table at rest and nothing touched
// Run through scripts/web-bench.sh; not a test (nothing here fails on a slow figure).
//   node page_bench.mjs PAGE_DIR [RUNS]
import fs from "node:fs";
import path from "node:path";
import { startServer } from "./page_server.mjs";
import { devices, launch, openDevice, loadTable } from "./browser_check.mjs";

const [pageDir, runsArg] = process.argv.slice(2);
const runs = Number(runsArg || 5);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const ms = (x) => `${x.toFixed(1)} ms`;

function download() {
    let raw = 0, sent = 0;
    const rows = [];
    for (const name of fs.readdirSync(pageDir).sort()) {
        if (name.endsWith(".gz"))
            continue;
        const file = path.join(pageDir, name);
        const size = fs.statSync(file).size;
        const twin = fs.existsSync(`${file}.gz`) ? fs.statSync(`${file}.gz`).size : size;
        raw += size;
        sent += twin;
        rows.push(`  ${name.padEnd(22)} ${(size / 1e6).toFixed(2).padStart(6)} MB raw, ${(twin / 1e6).toFixed(2).padStart(6)} MB sent`);
    }
    console.log(`download: ${(raw / 1e6).toFixed(2)} MB raw, ${(sent / 1e6).toFixed(2)} MB sent compressed\n${rows.join("\n")}`);
}

async function loads(browser, server) {
    const figures = [];
    for (let i = 0; i < runs; ++i) {
        const { context, page, driver } = await openDevice(browser, devices[0]);
        await loadTable(page, driver, server.url);
        figures.push(await page.evaluate(() => ({ ready: window.solitaireRuntimeReadyMs,
                                                  first: window.solitaireFirstFrameMs,
                                                  shown: window.solitaireTableShownMs })));
        await context.close();
    }
    console.log(`load (median of ${runs}): runtime ready ${ms(median(figures.map((f) => f.ready)))}, ` +
                `first frame ${ms(median(figures.map((f) => f.first)))}, ` +
                `first table frame ${ms(median(figures.map((f) => f.shown)))}`);
}

async function busyPerSecond(cdp, seconds, page) {
    const read = async () => Object.fromEntries((await cdp.send("Performance.getMetrics")).metrics
                                                    .map((m) => [m.name, m.value]));
    const before = await read();
    await page.waitForTimeout(seconds * 1000); // measuring a stretch of wall time is the point
    const after = await read();
    return (after.TaskDuration - before.TaskDuration) / seconds;
}

async function frames(browser, server) {
    const { context, page, driver: t } = await openDevice(browser, devices[0]);
    try {
        await loadTable(page, t, `${server.url}?seed=7`); // the page times its frames from its start
        const start = await t.probe("frames");
        console.log(`frames at start (page load to the dealt table): ${start.count} frames, longest ${ms(start.longest)}, mean ${ms(start.mean)}`);

        await t.tapNode("HUD/BottomPanel/MainButtons/New");
        await t.frames(2);
        await t.probe("frames");
        await t.tapNode("HUD/ChoicePanel/Entry1");
        await t.rest();
        const deal = await t.probe("frames");
        console.log(`frames at a new deal: ${deal.count} frames, longest ${ms(deal.longest)}, mean ${ms(deal.mean)}`);

        const cdp = t.cdp;
        await cdp.send("Performance.enable");
        const idle = await busyPerSecond(cdp, 5, page);
        console.log(`idle: the page's main thread busy ${(idle * 1000).toFixed(1)} ms a second with nothing changing`);

        // a finger holding the deck's top card and circling for two hundred frames
        const state = await t.probe("state");
        const grab = (await t.probe(`drag ${state.line.split("*").map((s) => s.split(":").map(Number))
                                         .find(([a]) => a === 1)[1]} ${state.stock}`)).from;
        await t.touch("touchStart", grab[0], grab[1]);
        await t.frames(2);
        await t.probe("frames");
        let began = performance.now();
        for (let i = 0; i < 200; ++i) {
            const a = i / 20;
            await t.touch("touchMove", grab[0] + 60 * Math.sin(a), grab[1] + 120 + 60 * Math.cos(a));
            await t.frames(1);
        }
        const dragging = await t.probe("frames");
        const dragWall = performance.now() - began;
        await t.touch("touchEnd", grab[0], grab[1]);
        await t.rest();
        console.log(`frames while dragging: ${dragging.count} frames in ${ms(dragWall)} (${ms(dragWall / dragging.count)} apart), ` +
                    `the page's work longest ${ms(dragging.longest)}, mean ${ms(dragging.mean)}`);

        // the same seed's deal again, played to the win; then the celebration
        await context.clearCookies();
        await page.evaluate(() => localStorage.clear());
        await loadTable(page, t, `${server.url}?seed=7`, true);
        await t.playLine(0, Infinity);
        await t.untilWindows(["WinPref"]);
        await t.untilWindows([]); // the win window closes by itself; the cards dance
        await t.untilShown("HUD/TriggerFull/TapToContinue");
        await t.probe("frames");
        began = performance.now();
        await t.frames(240);
        const celebration = await t.probe("frames");
        const danceWall = performance.now() - began;
        console.log(`frames during the celebration: ${celebration.count} frames in ${ms(danceWall)} (${ms(danceWall / celebration.count)} apart), ` +
                    `the page's work longest ${ms(celebration.longest)}, mean ${ms(celebration.mean)}`);
    } finally {
        await context.close();
    }
}

download();
const server = await startServer(pageDir);
const browser = await launch();
try {
    await loads(browser, server);
    await frames(browser, server);
} finally {
    await browser.close();
    await server.close();
}
