// The game in Debian's headless chromium, as a touch phone (1080x2340 pixels at device
// scale 2.75) and as a tablet, driven by touches on the canvas:
//   phone: the dealt table against the native software renderer's screenshot of the same
//          deal; every window opened and closed; part of the deal's winning line played;
//          the phone turned and back; the page reloaded and the game found as it was; the
//          rest of the line played to the win and its windows; then, with the network gone,
//          the page reloaded from the service worker's copy and the table shown again;
//   tablet: the dealt table against the native screenshot, and the settings window.
// Page errors and console errors fail it. Run through scripts/web-check.sh, which builds
// the page, the native screenshots and installs playwright-core.
//   node browser_check.mjs PAGE_DIR SHOT_DIR [NATIVE_SHOT_DIR]
import fs from "node:fs";
import path from "node:path";
import { launchChromium, startServer } from "./page_server.mjs";
import { TableDriver } from "./table_driver.mjs";
import { compareShots } from "./image_diff.mjs";

const [pageDir, shotDir, nativeDir] = process.argv.slice(2);
if (!pageDir || !shotDir) {
    console.error("usage: node browser_check.mjs PAGE_DIR SHOT_DIR [NATIVE_SHOT_DIR]");
    process.exit(2);
}
// The deal both runs see: the first deal drawn with this seed.
export const kSeed = 7;
// The dealt tables match when at most this share of 8x8 blocks differs by more than 24 of
// 255 in the mean of a channel. Glyphs shaped by another rasteriser and edges a pixel apart
// (the page's canvas is 1080.75 pixels wide) stay below it (about 1.3% on the phone); another
// deal twelve moves on differs in over 8%. One card of another face alone (under 1% of the
// blocks) would pass this measure.
const kTolerance = 0.025;
// How many steps of the line are played before the turn and the reload.
const kBeforeReload = 12;

const kWindows = "WindowSafeArea/PopUpWindow/Holder/";
const kSettings = `${kWindows}SettingsPref/Panel/`;
const kManual = `${kWindows}ManualPref/Panel/`;

const begun = Date.now();
// A line of the check's log, with the seconds since it began.
const say = (text) => console.log(`[${((Date.now() - begun) / 1000).toFixed(1).padStart(5)} s] ${text}`);

export const devices = [
    // the native phone keeps its notch (132 pixels) and gesture bar (48) out of the safe area
    { name: "phone", width: 1080, height: 2340, scale: 2.75, insets: [132, 48] },
    { name: "tablet", width: 1536, height: 2048, scale: 2, insets: [0, 0] },
];

export const launch = launchChromium;

// A fresh browser profile as the device; the page's safe area is the native profile's.
export async function openDevice(browser, d) {
    const context = await browser.newContext({
        viewport: { width: Math.round(d.width / d.scale), height: Math.round(d.height / d.scale) },
        deviceScaleFactor: d.scale, isMobile: true, hasTouch: true,
    });
    const [top, bottom] = d.insets.map((px) => px / d.scale);
    await context.addInitScript(`document.addEventListener("DOMContentLoaded", () => {
        const s = document.createElement("style");
        s.textContent = "#safe-area { padding: ${top}px 0 ${bottom}px 0 !important; }";
        document.head.appendChild(s);
    });`);
    const page = await context.newPage();
    const problems = [];
    page.on("pageerror", (e) => problems.push(`page error: ${e.message}`));
    page.on("console", (m) => {
        if (m.type() === "error" || /\[error\]/i.test(m.text()))
            problems.push(`console: ${m.text()}`);
    });
    const cdp = await context.newCDPSession(page);
    return { context, page, problems, driver: new TableDriver(page, cdp, d.name) };
}

// Loads (or reloads) the page and waits for the dealt table at rest; answers the load figures.
export async function loadTable(page, driver, url, reload = false) {
    const started = Date.now();
    if (reload)
        await page.reload();
    else
        await page.goto(url);
    await page.waitForFunction(() => document.body.dataset.table === "shown", null, { timeout: 60000 });
    const figures = await page.evaluate(() => ({ ready: window.solitaireRuntimeReadyMs,
                                                 shown: window.solitaireTableShownMs }));
    await driver.rest();
    return { ...figures, rested: Date.now() - started };
}

async function compareWithNative(browser, d, shot) {
    if (!nativeDir)
        return;
    const native = path.join(nativeDir, `${d.name}-dealt.png`);
    const r = await compareShots(browser, native, shot, path.join(shotDir, `${d.name}-dealt-difference.png`));
    const line = `${d.name}: dealt table against the native renderer: ${(r.differing * 100).toFixed(2)}% of blocks ` +
                 `differ (mean ${r.mean.toFixed(2)} of 255; native ${r.width}x${r.height}, page ${r.otherWidth}x${r.otherHeight})`;
    say(line);
    if (Math.abs(r.width - r.otherWidth) > 1 || Math.abs(r.height - r.otherHeight) > 1 || r.differing > kTolerance)
        throw new Error(`${line}: more than ${kTolerance * 100}% allowed`);
}

// Every window the table reaches: opened by taps, looked at, closed by its Back button or
// the back key.
async function everyWindow(page, t, name) {
    const shot = (what) => page.screenshot({ path: path.join(shotDir, `${name}-${what}.png`) });
    // each picker from a settings window of its own
    for (const [thumbnail, window] of [["Background", "PlayBackgroundPref"], ["CardBack", "CardBackPref"],
                                       ["CardFace", "CardFacePref"]]) {
        await t.open("HUD/BottomPanel/MainButtons/Options", ["SettingsPref"]);
        if (thumbnail === "Background")
            await shot("settings");
        const [x, y] = await t.scrollTo(`${kSettings}Viewport/Content/Appearance/${thumbnail}`);
        await t.tap(x, y);
        await t.untilWindows(["SettingsPref", window]);
        await shot(window);
        await t.open(`${kWindows}${window}/Panel/Back`, ["SettingsPref"]);
        await t.open(`${kSettings}Back`, []);
    }

    await t.open("HUD/BottomPanel/MainButtons/Manual", ["ManualPref"]);
    await shot("manual");
    for (const [row, window] of [["Rules", "RulePref"], ["Controls", "ControlPref"], ["Scoring", "ScoringPref"],
                                 ["DailyChallenge", "DailyPref"], ["Tips", "TipsPref"]]) {
        const [x, y] = await t.scrollTo(`${kManual}Viewport/Content/${row}/Button`);
        await t.tap(x, y);
        await t.untilWindows(["ManualPref", window]);
        await shot(window);
        await t.open(`${kWindows}${window}/Panel/Back`, ["ManualPref"]);
    }
    await t.open(`${kManual}Back`, []);

    // the choice panel of New: the statistics and the daily challenge's calendar
    for (const [entry, window] of [["Entry4", "StatsPref"], ["Entry0", "CalendarPref"]]) {
        await t.tapNode("HUD/BottomPanel/MainButtons/New");
        await t.frames(2);
        await t.open(`HUD/ChoicePanel/${entry}`, [window]);
        await shot(window);
        // the window's own Back button where it has one in its frame, else the back key
        if ((await t.probe(`node ${kWindows}${window}/Panel/Back`)).shown)
            await t.tapNode(`${kWindows}${window}/Panel/Back`);
        else
            await page.keyboard.press("Escape");
        await t.untilWindows([]);
    }
}

// Turns the phone a quarter (the page's width and height swap) and waits for the table.
async function turn(page, t) {
    const { width, height } = page.viewportSize();
    await page.setViewportSize({ width: height, height: width });
    await t.until("the table to follow the turn",
                  new Function("s", `return s.width > s.height === ${height > width} && !s.busy;`), 12);
    await t.rest();
}

async function phone(browser, server, d) {
    const { context, page, problems, driver: t } = await openDevice(browser, d);
    try {
        const load = await loadTable(page, t, `${server.url}?seed=${kSeed}`);
        say(`${d.name}: game started ${Math.round(load.ready)} ms, table first shown ` +
                    `${Math.round(load.shown)} ms after the page began, dealt and at rest after ${load.rested} ms`);
        const dealt = path.join(shotDir, `${d.name}-dealt.png`);
        await page.screenshot({ path: dealt });
        await compareWithNative(browser, d, dealt);
        await everyWindow(page, t, d.name);
        say(`${d.name}: opened and closed every window of the table`);
        await t.rest();
        const record = await t.probe("state"); // the windows' ways back may have dealt anew
        const steps = record.line.split("*").filter((s) => s.length);
        await t.playLine(0, kBeforeReload);
        await turn(page, t);
        await page.screenshot({ path: path.join(shotDir, `${d.name}-lying.png`) });
        await turn(page, t);

        // the game in progress comes back on a reload: the same deal, every card where it was
        const before = await t.layout();
        await loadTable(page, t, "", true);
        const after = await t.probe("state");
        if (after.deal !== record.deal)
            throw new Error(`${d.name}: a reload dealt another game`);
        const now = await t.layout();
        const moved = Object.keys(before).filter((id) => before[id] !== now[id]);
        if (moved.length)
            throw new Error(`${d.name}: after the reload cards ${moved.join(", ")} lie elsewhere`);
        await page.screenshot({ path: path.join(shotDir, `${d.name}-restored.png`) });
        say(`${d.name}: ${kBeforeReload} steps played, turned and back, reloaded: the game is as it was`);

        await t.playLine(kBeforeReload, steps.length);
        await t.untilWindows(["WinPref"]);
        await page.screenshot({ path: path.join(shotDir, `${d.name}-won.png`) });
        // the win window closes by itself, the celebration waits for a tap, then the result
        await t.untilWindows([]);
        await t.untilShown("HUD/TriggerFull/TapToContinue");
        await page.screenshot({ path: path.join(shotDir, `${d.name}-celebration.png`) });
        await t.open("HUD/TriggerFull/TapToContinue", ["ResultPref"]);
        await page.screenshot({ path: path.join(shotDir, `${d.name}-result.png`) });
        say(`${d.name}: played the deal's ${steps.length} steps to the win and its windows`);

        // offline: the service worker's copy of the page plays on
        const kept = await Promise.race([page.evaluate(() => navigator.serviceWorker.ready.then(() => true)),
                                         page.waitForTimeout(30000).then(() => false)]);
        if (!kept)
            throw new Error(`${d.name}: the page's service worker never became ready`);
        server.offline = true;
        await context.setOffline(true);
        await loadTable(page, t, "", true);
        await page.screenshot({ path: path.join(shotDir, `${d.name}-offline.png`) });
        say(`${d.name}: reloaded with no network, the table shows`);
        server.offline = false;
        return problems;
    } finally {
        await context.close();
    }
}

async function tablet(browser, server, d) {
    const { context, page, problems, driver: t } = await openDevice(browser, d);
    try {
        const load = await loadTable(page, t, `${server.url}?seed=${kSeed}`);
        say(`${d.name}: table first shown ${Math.round(load.shown)} ms after the page began`);
        const dealt = path.join(shotDir, `${d.name}-dealt.png`);
        await page.screenshot({ path: dealt });
        await compareWithNative(browser, d, dealt);
        await t.open("HUD/BottomPanel/MainButtons/Options", ["SettingsPref"]);
        await page.screenshot({ path: path.join(shotDir, `${d.name}-settings.png`) });
        return problems;
    } finally {
        await context.close();
    }
}

if (import.meta.url === `file://${process.argv[1]}`) {
    fs.mkdirSync(shotDir, { recursive: true });
    const server = await startServer(pageDir);
    const browser = await launch();
    let failed = false;
    try {
        for (const [d, run] of [[devices[0], phone], [devices[1], tablet]]) {
            const problems = await run(browser, server, d);
            for (const p of problems)
                say(`${d.name}: ${p}`);
            failed = failed || problems.length > 0;
        }
    } catch (e) {
        console.error(`browser check failed: ${e.message}`);
        failed = true;
    } finally {
        await browser.close();
        await server.close();
    }
    process.exit(failed ? 1 : 0);
}
