// Index
//   1. the page's side: the context, its first-touch resume, decoding and the one source
//   2. the channel
#include "platform/web/WebAudio.h"

#include "platform/Log.h"

#include <emscripten/emscripten.h>

#include <fstream>
#include <iterator>

namespace platform {

// ---- 1. the page's side ---------------------------------------------------------------------

namespace {

constexpr const char* kLog = "audio";

// clang-format off
// The page's one audio context, resumed by the first gesture (browsers allow it no earlier),
// with the channel's workings: start (cutting off the clip sounding), play (a clip still
// decoding is kept as the one wanted, for a quarter of a second) and stop. Answers 0 when
// the browser has no Web Audio.
EM_JS(int, solitaire_audio_open, (), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    const a = { context: new Context(), buffers: new Map(), source: null, current: 0,
                wanted: 0, wantedAt: 0 };
    a.start = (id) => {
        if (a.source) {
            a.source.onended = null;
            try { a.source.stop(); } catch (e) {}
            a.source = null;
            a.current = 0;
        }
        const buffer = a.buffers.get(id);
        if (!buffer || a.context.state !== "running") return;
        const source = a.context.createBufferSource();
        source.buffer = buffer;
        source.connect(a.context.destination);
        source.onended = () => {
            if (a.source === source) { a.source = null; a.current = 0; }
        };
        source.start();
        a.source = source;
        a.current = id;
    };
    a.play = (id) => {
        a.wanted = 0;
        if (a.buffers.get(id) === null) { // still decoding
            a.start(0);
            a.wanted = id;
            a.wantedAt = performance.now();
            return;
        }
        a.start(id);
    };
    a.decoded = (id) => {
        if (a.wanted !== id) return;
        a.wanted = 0;
        if (performance.now() - a.wantedAt < 250) a.start(id);
    };
    Module.solitaireAudio = a;
    const gestures = ["touchend", "pointerup", "mousedown", "keydown"];
    const resume = () => {
        a.context.resume().then(() => {
            if (a.context.state === "running")
                for (const g of gestures) window.removeEventListener(g, resume, true);
        }, () => {});
    };
    for (const g of gestures) window.addEventListener(g, resume, true);
    return 1;
});

// Decodes a clip's file bytes in the background under its id.
EM_JS(void, solitaire_audio_decode, (int id, const char* bytes, int length, const char* name), {
    const a = Module.solitaireAudio;
    const label = UTF8ToString(name);
    a.buffers.set(id, null);
    a.context.decodeAudioData(HEAPU8.slice(bytes, bytes + length).buffer).then((buffer) => {
        a.buffers.set(id, buffer);
        a.decoded(id);
    }, () => {
        a.buffers.delete(id);
        if (a.wanted === id) a.wanted = 0;
        console.warn("[error] audio: the browser cannot decode the sound \"" + label + "\"");
    });
});

EM_JS(void, solitaire_audio_play, (int id), { Module.solitaireAudio.play(id); });

EM_JS(void, solitaire_audio_stop, (), {
    Module.solitaireAudio.wanted = 0;
    Module.solitaireAudio.start(0);
});

EM_JS(int, solitaire_audio_current, (), {
    const a = Module.solitaireAudio;
    return a && a.source ? a.current : 0;
});
// clang-format on

} // namespace

// ---- 2. the channel -------------------------------------------------------------------------

WebAudio::WebAudio(const AssetStore& assets) : clips_(assets) {
    open_ = solitaire_audio_open() != 0;
    if (!open_)
        LogWarning(kLog, "this browser has no Web Audio; the game stays silent");
}

AudioClip WebAudio::LoadClip(const std::string& assetName) {
    if (!open_)
        return clips_.Load(assetName, nullptr);
    return clips_.Load(assetName, [this, &assetName](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (!in.good() && !in.eof()) {
            LogError(kLog, "cannot read {}", path.string());
            return AudioClip{};
        }
        const AudioClip clip{next_++};
        // decoded in the background; a failure is logged by the page
        solitaire_audio_decode(int(clip.id), bytes.data(), int(bytes.size()), assetName.c_str());
        return clip;
    });
}

void WebAudio::Play(AudioClip clip) {
    if (open_ && clip)
        solitaire_audio_play(int(clip.id));
}

void WebAudio::Stop() {
    if (open_)
        solitaire_audio_stop();
}

bool WebAudio::IsPlaying() const {
    return open_ && solitaire_audio_current() != 0;
}

AudioClip WebAudio::Current() const {
    return open_ ? AudioClip{std::uint32_t(solitaire_audio_current())} : AudioClip{};
}

} // namespace platform
