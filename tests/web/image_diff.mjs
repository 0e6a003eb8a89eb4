// Compares two PNG screenshots in the browser itself (no image package needed) over the
// area both cover, from the top left, in square blocks of `block` pixels: a block counts as
// different when the mean of one of its channels differs by more than `channel` (of 255).
// Answers the share of such blocks and the mean difference of the blocks' channels, and
// writes a picture of where they differ (red) to diffFile when one is named.
import fs from "node:fs";

export async function compareShots(browser, fileA, fileB, diffFile = "", block = 8, channel = 24) {
    const page = await browser.newPage();
    try {
        const a = `data:image/png;base64,${fs.readFileSync(fileA).toString("base64")}`;
        const b = `data:image/png;base64,${fs.readFileSync(fileB).toString("base64")}`;
        const r = await page.evaluate(async ({ a, b, channel, block }) => {
            const load = (src) => new Promise((done, fail) => {
                const img = new Image();
                img.onload = () => done(img);
                img.onerror = () => fail(new Error("a screenshot cannot be read"));
                img.src = src;
            });
            const [ia, ib] = await Promise.all([load(a), load(b)]);
            const w = Math.min(ia.naturalWidth, ib.naturalWidth);
            const h = Math.min(ia.naturalHeight, ib.naturalHeight);
            const pixels = (img) => {
                const c = new OffscreenCanvas(w, h);
                const g = c.getContext("2d");
                g.drawImage(img, 0, 0);
                return g.getImageData(0, 0, w, h);
            };
            // the mean colour of each block of pixels, so that a glyph's or an edge's shading
            // moved by a pixel does not count, but a card that is not the same one does
            const pa = pixels(ia).data, diff = pixels(ib), pb = diff.data;
            const bw = Math.ceil(w / block), bh = Math.ceil(h / block);
            const means = (p) => {
                const m = new Float64Array(bw * bh * 4);
                for (let y = 0; y < h; ++y)
                    for (let x = 0; x < w; ++x) {
                        const i = (y * w + x) * 4, j = (Math.floor(y / block) * bw + Math.floor(x / block)) * 4;
                        m[j] += p[i]; m[j + 1] += p[i + 1]; m[j + 2] += p[i + 2]; m[j + 3] += 1;
                    }
                return m;
            };
            const ma = means(pa), mb = means(pb);
            const off = new Uint8Array(bw * bh);
            let differing = 0, sum = 0;
            for (let j = 0; j < bw * bh; ++j) {
                let most = 0;
                for (let k = 0; k < 3; ++k) {
                    const d = Math.abs(ma[j * 4 + k] - mb[j * 4 + k]) / ma[j * 4 + 3];
                    sum += d;
                    most = Math.max(most, d);
                }
                off[j] = most > channel;
                differing += off[j];
            }
            for (let y = 0; y < h; ++y)
                for (let x = 0; x < w; ++x) {
                    const i = (y * w + x) * 4;
                    const grey = (pb[i] + pb[i + 1] + pb[i + 2]) / 12;
                    pb.set(off[Math.floor(y / block) * bw + Math.floor(x / block)] ? [255, 0, 0] : [grey, grey, grey], i);
                }
            const c = new OffscreenCanvas(w, h);
            c.getContext("2d").putImageData(diff, 0, 0);
            const png = new Uint8Array(await (await c.convertToBlob({ type: "image/png" })).arrayBuffer());
            let text = "";
            for (let i = 0; i < png.length; i += 0x8000)
                text += String.fromCharCode(...png.subarray(i, i + 0x8000));
            return { width: ia.naturalWidth, height: ia.naturalHeight, otherWidth: ib.naturalWidth,
                     otherHeight: ib.naturalHeight, differing: differing / (bw * bh), mean: sum / (bw * bh * 3),
                     diff: btoa(text) };
        }, { a, b, channel, block });
        if (diffFile)
            fs.writeFileSync(diffFile, Buffer.from(r.diff, "base64"));
        delete r.diff;
        return r;
    } finally {
        await page.close();
    }
}
