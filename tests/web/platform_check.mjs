// Checks the page's platform as a touch phone in Debian's headless chromium: the sound
// context runs after the first tap; the browser's history back reaches the game as its back key and
// never leaves the page; a turned phone gives the game the turned canvas; a table with
// nothing changing draws (almost) no frames; the nickname is typed through the phone's
// keyboard; and, given our score server's program, the page may read the board from the
// server's port and the game's own client fetches it for the TOP list. Prints the idle figures (frames, frames
// drawn, main-thread busy time) and saves screenshots. Run through scripts/web-check.sh.
//   node platform_check.mjs PAGE_DIR SHOT_DIR [SCORESERVER]
import { launchChromium, servePage } from "./page_server.mjs";
import { spawn } from "node:child_process";
import path from "node:path";
import fs from "node:fs";
import os from "node:os";

const [pageDir, shotDir, scoreServer] = process.argv.slice(2);
if (!pageDir || !shotDir) {
    console.error("usage: node platform_check.mjs PAGE_DIR SHOT_DIR");
    process.exit(2);
}

// Counts animation frames and those that drew anything with WebGL.
const countFrames = () => {
    window.solitaireFrames = 0;
    window.solitaireDrawnFrames = 0;
    let draws = 0;
    for (const name of ["drawArrays", "drawElements"]) {
        const original = WebGL2RenderingContext.prototype[name];
        WebGL2RenderingContext.prototype[name] = function (...args) {
            ++draws;
            return original.apply(this, args);
        };
    }
    const request = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => request((t) => {
        const before = draws;
        callback(t);
        ++window.solitaireFrames;
        if (draws > before) ++window.solitaireDrawnFrames;
    });
};

// Our score server on the loopback port the game's settings name, over a board of its own.
function startBoard(program) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), "board-"));
    const child = spawn(program, ["--port", "8642", "--sqlite", path.join(folder, "scores.db")],
                        { stdio: ["ignore", "ignore", "pipe"] });
    // its log has a line a request: "scoreserver: get 200 id=... from=..."
    const board = { fetches: 0 };
    child.stderr.on("data", (d) => { board.fetches += (String(d).match(/: get 200 /g) || []).length; });
    board.stop = () => { child.kill(); fs.rmSync(folder, { recursive: true, force: true }); };
    return board;
}

const served = await servePage(pageDir);
const browser = await launchChromium();
const problems = [];
const expect = (ok, what) => { if (!ok) problems.push(what); };
try {
    fs.mkdirSync(shotDir, { recursive: true });
    const width = 1080, height = 2340, scale = 2.75;
    const vw = Math.round(width / scale), vh = Math.round(height / scale);
    const context = await browser.newContext({ viewport: { width: vw, height: vh },
                                               deviceScaleFactor: scale, isMobile: true, hasTouch: true });
    await context.addInitScript(countFrames);
    const page = await context.newPage();
    page.on("pageerror", (e) => problems.push(`page error: ${e.message}`));
    const failedGets = [];
    page.on("console", (m) => {
        if (m.type() === "error" || /\[error\]/i.test(m.text()))
            problems.push(`console: ${m.text()}`);
        if (/a GET (failed|timed out)/.test(m.text()))
            failedGets.push(m.text());
    });
    await page.goto(served.url);
    await page.waitForFunction(() => document.body.dataset.table === "shown", null, { timeout: 60000 });
    await page.waitForTimeout(4000); // the deal flies in

    // sound: a phone's browser keeps the context suspended until the first touch (headless
    // chromium lets it run from the start, whatever its autoplay switch says)
    const before = await page.evaluate(() => Module.solitaireAudio && Module.solitaireAudio.context.state);
    await page.touchscreen.tap(vw * 0.5, vh * 0.8); // the empty table below the piles
    await page.waitForTimeout(500);
    const after = await page.evaluate(() => Module.solitaireAudio && Module.solitaireAudio.context.state);
    console.log(`sound context: ${before} before the first tap, ${after} after it`);
    expect(after === "running", `the sound context is ${after} after a tap`);

    // history back: the Options window closes, the page stays
    await page.touchscreen.tap(vw * 9 / 14, vh * 0.955);
    await page.waitForTimeout(2000);
    await page.screenshot({ path: path.join(shotDir, "platform-options.png") });
    // the button's click was decoded by the browser and sounded
    const clips = await page.evaluate(() => {
        const a = Module.solitaireAudio;
        return [...a.buffers.values()].filter((b) => b).length;
    });
    console.log(`sound: ${clips} clip(s) decoded after a tap on a button`);
    expect(clips >= 1, "no clip was decoded after a tap on a button");
    await page.evaluate(() => { window.solitaireSamePage = true; });
    const entries = await page.evaluate(() => history.length);
    await page.goBack({ timeout: 2000 }).catch(() => null); // same document: no navigation to wait for
    await page.waitForTimeout(2000);
    const stayed = await page.evaluate(() => window.solitaireSamePage === true).catch(() => false);
    expect(stayed, "history back left the page");
    await page.screenshot({ path: path.join(shotDir, "platform-after-back.png") });
    console.log(`history back: ${entries} entries before, page ${stayed ? "stayed" : "left"}; ` +
                `screenshots platform-options.png and platform-after-back.png`);

    // a table with nothing changing: frames come, almost none draws
    await page.waitForTimeout(2000);
    const cdp = await context.newCDPSession(page);
    await cdp.send("Performance.enable");
    const busy = async () => (await cdp.send("Performance.getMetrics")).metrics
        .find((m) => m.name === "TaskDuration").value;
    await page.evaluate(() => { window.solitaireFrames = 0; window.solitaireDrawnFrames = 0; });
    const busyBefore = await busy();
    const idleSeconds = 5;
    await page.waitForTimeout(idleSeconds * 1000);
    const busyAfter = await busy();
    const idle = await page.evaluate(() => [window.solitaireFrames, window.solitaireDrawnFrames]);
    console.log(`idle ${idleSeconds} s: ${idle[0]} animation frames, ${idle[1]} drew; main thread ` +
                `busy ${(100 * (busyAfter - busyBefore) / idleSeconds).toFixed(1)} %`);
    expect(idle[0] > 0, "no animation frames came");
    // the game clock may redraw its seconds; a frame drawn every time is the fault
    expect(idle[1] <= idleSeconds * 2, `${idle[1]} of ${idle[0]} idle frames drew`);

    // The nickname through the phone's keyboard (the hidden text box), and the score board on
    // the game's own loopback port: the page reads it from another origin, and the game's
    // client fetches the TOP list.
    const board = scoreServer && fs.existsSync(scoreServer) ? startBoard(scoreServer) : null;
    try {
        const base = "http://127.0.0.1:8642/score/score.php?";
        if (board) {
            await page.waitForTimeout(1500);
            const reply = await page.evaluate(async (base) => {
                try {
                    const set = await fetch(base + "action=set&app_id=check&name=Bob&score=7");
                    const get = await fetch(base + "action=get&app_id=check");
                    return `${set.status} ${get.status} ${await get.text()}`;
                } catch (e) {
                    return `refused: ${e.message}`;
                }
            }, base);
            console.log(`score board read by the page: ${reply}`);
            expect(/^200 200 \[.*"Bob".*\]$/.test(reply), `the page could not read the board: ${reply}`);
        } else {
            console.log("score board: no server program given, not checked");
        }
        const tap = async (x, y, wait = 1500) => {
            await page.touchscreen.tap(x, y);
            await page.waitForTimeout(wait);
        };
        await tap(vw / 14, vh * 0.955);       // New
        await tap(vw * 0.367, vh * 0.734);    // its Daily Challenge
        await tap(vw * 0.816, vh * 0.638);    // the ranking's EDIT
        await tap(vw * 0.5, vh * 0.508);      // the nickname's field
        const focused = await page.evaluate(() => document.activeElement === Module.solitairePage.box);
        expect(focused, "the phone's keyboard was not given to the nickname field");
        for (let i = 0; i < 24; ++i)
            await page.keyboard.press("Backspace");
        await page.keyboard.type("Ann7");
        await page.waitForTimeout(500);
        await page.screenshot({ path: path.join(shotDir, "platform-nickname.png") });
        await tap(vw * 0.637, vh * 0.615, 2500); // Save
        const left = await page.evaluate(() => document.activeElement === Module.solitairePage.box);
        expect(!left, "the keyboard stayed after the nickname was saved");
        console.log(`nickname: typed through the hidden box (${focused ? "focused" : "not focused"}), ` +
                    `screenshot platform-nickname.png`);
        if (board) {
            const before = board.fetches;
            await tap(vw * 0.812, vh * 0.86, 3000); // TOP: the game's client fetches the board
            await page.screenshot({ path: path.join(shotDir, "platform-top.png") });
            console.log(`score board: the game fetched it ${board.fetches - before} time(s) for TOP; ` +
                        `screenshot platform-top.png (its list)`);
            expect(board.fetches > before, "the game's TOP never reached the board");
            expect(!failedGets.length, `the game's GETs failed: ${failedGets.join("; ")}`);
        }
    } finally {
        if (board)
            board.stop();
    }

    // the phone turned: the game gets the lying canvas
    await page.setViewportSize({ width: vh, height: vw });
    await page.waitForTimeout(3000);
    const size = await page.evaluate(() => [document.getElementById("canvas").width,
                                            document.getElementById("canvas").height]);
    await page.screenshot({ path: path.join(shotDir, "platform-turned.png") });
    console.log(`turned: canvas ${size[0]}x${size[1]}, screenshot platform-turned.png`);
    // the page is a whole number of CSS pixels, so the canvas may be a pixel off the phone's
    const lying = [Math.round(vh * scale), Math.round(vw * scale)];
    expect(size[0] === lying[0] && size[1] === lying[1],
           `the turned canvas is ${size[0]}x${size[1]}, not ${lying[0]}x${lying[1]}`);
    await context.close();
} catch (e) {
    problems.push(`browser check failed: ${e.message}`);
} finally {
    await browser.close();
    served.close();
}
for (const p of problems)
    console.log(`platform check: ${p}`);
process.exit(problems.length ? 1 : 0);
