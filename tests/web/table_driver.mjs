// Plays the game on the page as a finger would: touches sent to the canvas through the
// browser's own input (so they go through the page's touch handlers), placed by what the
// game's probe (window.solitaireProbe) reports of its layout. Every wait is on the page's
// own state, read once an animation frame, and ends in a named failure after a time-out.

const kLimitMs = 30000;

export class TableDriver {
    constructor(page, cdp, name) {
        this.page = page;
        this.cdp = cdp;
        this.name = name;
    }

    probe(request) {
        return this.page.evaluate((r) => window.solitaireProbe(r), request);
    }

    // Waits, an animation frame at a time, until test(the probe's answer to request) holds
    // for `frames` frames in a row.
    async until(what, test, frames = 1, request = "state") {
        const ok = await this.page.evaluate(({ source, frames, limit, request }) => new Promise((done) => {
            const test = new Function("s", `return (${source})(s);`);
            const start = performance.now();
            let held = 0;
            const tick = () => {
                held = test(window.solitaireProbe(request)) ? held + 1 : 0;
                if (held >= frames) done(true);
                else if (performance.now() - start > limit) done(false);
                else requestAnimationFrame(tick);
            };
            requestAnimationFrame(tick);
        }), { source: test.toString(), frames, limit: kLimitMs, request });
        if (!ok) {
            const state = await this.probe("state");
            throw new Error(`${this.name}: waited in vain for ${what} (windows ${JSON.stringify(state.windows)}, busy ${state.busy})`);
        }
    }

    // Nothing flies, turns or waits to be dealt for a few frames in a row (the table's waits
    // between steps of one move are shorter).
    rest() {
        return this.until("the cards to rest", (s) => s.stage && !s.busy, 3);
    }

    frames(n) {
        return this.page.evaluate((n) => new Promise((done) => {
            const tick = () => (--n <= 0 ? done() : requestAnimationFrame(tick));
            requestAnimationFrame(tick);
        }), n);
    }

    touch(type, x, y) {
        return this.cdp.send("Input.dispatchTouchEvent", {
            type, touchPoints: type === "touchEnd" ? [] : [{ x, y, id: 1, radiusX: 2, radiusY: 2 }],
        });
    }

    async tap(x, y) {
        await this.touch("touchStart", x, y);
        await this.frames(1);
        await this.touch("touchEnd", x, y);
        await this.frames(1);
    }

    // A finger from one point to another over `steps` frames, held still until the card has
    // caught up with it, then lifted.
    async drag(from, to, steps = 4) {
        await this.touch("touchStart", from[0], from[1]);
        await this.frames(1);
        for (let i = 1; i <= steps; ++i) {
            const k = i / steps;
            await this.touch("touchMove", from[0] + (to[0] - from[0]) * k, from[1] + (to[1] - from[1]) * k);
            await this.frames(1);
        }
        await this.until("the card to catch up with the finger", (s) => !s.busy, 2);
        await this.touch("touchEnd", to[0], to[1]);
        await this.frames(1);
    }

    async node(path) {
        const n = await this.probe(`node ${path}`);
        if (!n.shown)
            throw new Error(`${this.name}: "${path}" is not shown`);
        return n.at;
    }

    untilShown(path) {
        return this.until(`"${path}" to show`, (n) => n.shown, 1, `node ${path}`);
    }

    async tapNode(path) {
        const [x, y] = await this.node(path);
        await this.tap(x, y);
    }

    async windows() {
        return (await this.probe("state")).windows;
    }

    // Taps a node and waits until the window stack is `expected` (the top window last) and
    // its slide has ended.
    async open(path, expected) {
        await this.tapNode(path);
        await this.untilWindows(expected);
    }

    async untilWindows(expected) {
        const want = JSON.stringify(expected);
        await this.until(`the windows ${want}`,
                         new Function("s", `return JSON.stringify(s.windows) === ${JSON.stringify(want)} && !s.busy;`), 4);
    }

    // Drags a scrolling window's content up until the node's centre lies in the upper part
    // of the screen; answers its centre.
    async scrollTo(path) {
        const { width, height } = this.page.viewportSize();
        for (let tries = 0; tries < 8; ++tries) {
            const [x, y] = await this.node(path);
            if (y < height * 0.75)
                return [x, y];
            await this.drag([width / 2, height * 0.7], [width / 2, height * 0.35], 6);
            await this.frames(30);
        }
        throw new Error(`${this.name}: could not scroll "${path}" into view`);
    }

    // Where the engine has each card: id -> the id it lies on.
    async layout() {
        return (await this.probe("layout")).parents;
    }

    // Plays steps [first, end) of the dealt record's winning line: drags for moves, taps on
    // the stock for its turns; after every move the engine must have the card where the line
    // says.
    async playLine(first, end) {
        const state = await this.probe("state");
        const steps = state.line.split("*").filter((s) => s.length).map((s) => s.split(":").map(Number));
        for (let step = first; step < Math.min(end, steps.length); ++step) {
            const [action, from, to] = steps[step];
            if (action === 1) {
                const points = await this.probe(`drag ${from} ${to}`);
                if (points.error)
                    throw new Error(`${this.name}: step ${step}: ${points.error}`);
                await this.drag(points.from, points.to);
                await this.rest();
                const landed = (await this.probe(`parent ${from}`)).parent;
                if (landed !== to)
                    throw new Error(`${this.name}: step ${step}: card ${from} lies on ${landed}, not on ${to}`);
            } else if (action >= 3 && action <= 6) {
                await this.tapNode(`Card id: ${state.stock}`);
                await this.rest();
            } // 2 (a turn) and 0: the table turns uncovered cards by itself
        }
    }
}
