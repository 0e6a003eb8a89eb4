// Index
//   1. shaders and set-up
//   2. frames: size, clear, flush
//   3. textures: pictures, made ones, targets
//   4. texts
//   5. drawing: quads, fills
//   6. clips and targets
#include "platform/web/WebGlRenderer.h"

#include "platform/Log.h"

#include <GLES3/gl3.h>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>

namespace platform {

// ---- 1. shaders and set-up ------------------------------------------------------------------

namespace {

// Positions come in pixels; uFlip is 1 for the screen (y down) and -1 for a target, whose
// rows are stored upwards so that it samples the same way round as an uploaded picture.
constexpr const char* kVertexShader = R"(#version 300 es
in vec2 aPos;
in vec2 aUv;
in vec4 aTint;
uniform vec2 uScreen;
uniform float uFlip;
out vec2 vUv;
out vec4 vTint;
void main() {
    vec2 ndc = aPos / uScreen * 2.0 - 1.0;
    gl_Position = vec4(ndc.x, -ndc.y * uFlip, 0.0, 1.0);
    vUv = aUv;
    vTint = aTint;
})";

// Texel and tint both arrive with their colour already multiplied by alpha, so the plain product
// is premultiplied too, as the blend function set in the constructor expects.
constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vTint;
uniform sampler2D uTexture;
out vec4 outColor;
void main() {
    outColor = texture(uTexture, vUv) * vTint;
})";

// A failed compile is only logged; the shader's name is returned all the same, and the constructor
// attaches and later deletes it like a good one.
GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        LogError("render", "shader does not compile: {}", log);
    }
    return shader;
}

// Multiplies two bytes as fractions of 255, adding 127 so that the division rounds to the nearest:
// 200 and 128 give 25727 / 255 = 100. A factor of 255 leaves the other value unchanged.
std::uint8_t Mul(std::uint8_t a, std::uint8_t b) {
    return std::uint8_t((unsigned(a) * b + 127) / 255);
}

} // namespace

// Needs a current WebGL2 context, since it makes GL objects at once. The text cache gets
// DestroyTexture as its way to release textures, so a cached text's texture also leaves textures_.
WebGlRenderer::WebGlRenderer(const AssetStore& assets)
    : assets_(assets), text_(assets),
      texts_(kTextCacheBytes, [this](TextureHandle t) { DestroyTexture(t); }) {
    program_ = glCreateProgram();
    const GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    // Locations take effect only at linking, so they are bound before it; 0, 1 and 2 must match
    // the attribute pointers set up below.
    glBindAttribLocation(program_, 0, "aPos");
    glBindAttribLocation(program_, 1, "aUv");
    glBindAttribLocation(program_, 2, "aTint");
    glLinkProgram(program_);
    // The shaders are still attached, so GL only marks them here and frees them together with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    // glUniform calls act on the program in use, so this comes before the sampler is set. The
    // program stays in use, which BindSurface relies on for uScreen and uFlip.
    glUseProgram(program_);
    uScreen_ = glGetUniformLocation(program_, "uScreen");
    uFlip_ = glGetUniformLocation(program_, "uFlip");
    glUniform1i(glGetUniformLocation(program_, "uTexture"), 0);

    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    // Each attribute pointer records the buffer bound at that moment, so the buffer is bound
    // first. A vertex is eight floats, 32 bytes: position at byte 0, texture coordinates at 8,
    // tint at 16.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(4 * sizeof(float)));
    glEnable(GL_BLEND);
    // The source colour already carries its alpha, so it is added whole: half-transparent white,
    // stored as about 0.5, over black gives 0.5. A source factor of alpha would darken it to 0.25.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);

    const std::uint8_t white[4] = {255, 255, 255, 255};
    white_ = CreateTexture(1, 1, white).id;
}

WebGlRenderer::~WebGlRenderer() {
    // texts_ is declared before textures_ and so would be destroyed after it. Emptying the cache
    // here lets its callback into DestroyTexture run while the map still exists.
    texts_.Clear();
    for (auto& [id, t] : textures_) {
        glDeleteTextures(1, &t.gl);
        if (t.framebuffer)
            glDeleteFramebuffers(1, &t.framebuffer);
    }
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteProgram(program_);
}

// ---- 2. frames ------------------------------------------------------------------------------

void WebGlRenderer::SetOutputSize(int width, int height) {
    // The size is only stored here; the viewport and uScreen follow at the next BindSurface, which
    // Clear calls at the start of a frame.
    width_ = width;
    height_ = height;
}

void WebGlRenderer::Clear(Color color) {
    // Quads not yet flushed and any targets or clips left open are dropped, so a frame starts on
    // the whole screen. The stacks are emptied before BindSurface because it reads both.
    batch_.clear();
    targets_.clear();
    clips_.clear();
    BindSurface();
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

// The batch holds quads of one texture, meant for the framebuffer, uniforms and scissor now set,
// so code that changes any of these flushes first. If the texture no longer exists the quads are
// discarded.
void WebGlRenderer::Flush() {
    if (batch_.empty())
        return;
    const Texture* t = Lookup(batchTexture_);
    if (t) {
        glBindTexture(GL_TEXTURE_2D, t->gl);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(batch_.size() * sizeof(Vertex)), batch_.data(),
                     GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(batch_.size()));
    }
    batch_.clear();
}

// ---- 3. textures ----------------------------------------------------------------------------

const WebGlRenderer::Texture* WebGlRenderer::Lookup(std::uint32_t id) const {
    // The pointer stays valid until that very texture is erased, since an unordered_map does not
    // move its elements when it grows.
    auto it = textures_.find(id);
    return it == textures_.end() ? nullptr : &it->second;
}

// Each name is decoded once. A picture that cannot be decoded is remembered as an empty handle, so
// it is logged once and not tried again; a missing one raises before anything is remembered.
TextureHandle WebGlRenderer::LoadTexture(const std::string& assetName) {
    if (auto it = byName_.find(assetName); it != byName_.end())
        return it->second;
    const std::filesystem::path file = assets_.PicturePath(assetName); // raises when missing
    int w = 0, h = 0, channels = 0;
    // The last argument asks for four channels whatever the file holds, which is the layout
    // CreateTexture reads.
    stbi_uc* pixels = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
    TextureHandle handle;
    if (!pixels) {
        LogError("render", "picture \"{}\" could not be read: {}", assetName,
                 stbi_failure_reason());
    } else {
        handle = CreateTexture(w, h, pixels);
        stbi_image_free(pixels);
    }
    byName_[assetName] = handle;
    return handle;
}

// Takes straight-alpha RGBA rows without padding, or null for a texture with no pixels supplied,
// as CreateTargetTexture does. A size of zero or less gives an empty handle.
TextureHandle WebGlRenderer::CreateTexture(int width, int height, const std::uint8_t* rgba) {
    if (width <= 0 || height <= 0)
        return {};
    std::vector<std::uint8_t> pm;
    if (rgba) {
        // Works on a copy, so the caller's pixels stay as they were. (200, 100, 0, 128) becomes
        // (100, 50, 0, 128). Multiplying before upload keeps linear filtering from bleeding the
        // colour of transparent pixels into edges.
        pm.assign(rgba, rgba + std::size_t(width) * height * 4);
        for (std::size_t i = 0; i < pm.size(); i += 4)
            for (int c = 0; c < 3; ++c)
                pm[i + c] = Mul(pm[i + c], pm[i + 3]);
    }
    Texture t;
    t.width = width;
    t.height = height;
    glGenTextures(1, &t.gl);
    glBindTexture(GL_TEXTURE_2D, t.gl);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pm.empty() ? nullptr : pm.data());
    // Numbers count up instead of being reused, so a handle kept after DestroyTexture finds
    // nothing rather than somebody else's texture.
    const std::uint32_t id = nextId_++;
    textures_[id] = t;
    return TextureHandle{id};
}

TextureHandle WebGlRenderer::CreateTargetTexture(int width, int height) {
    const TextureHandle handle = CreateTexture(width, height, nullptr);
    auto it = textures_.find(handle.id);
    if (it == textures_.end())
        return {};
    // The waiting quads belong to the surface bound until now and must be drawn before the new
    // framebuffer takes its place.
    Flush();
    glGenFramebuffers(1, &it->second.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, it->second.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, it->second.gl, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        LogError("render", "target {}x{} cannot be drawn into", width, height);
    // glClear obeys the scissor, so a clip in force would leave part of the target uncleared.
    // BindSurface then brings back the earlier surface together with its clip.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    BindSurface();
    return handle;
}

void WebGlRenderer::DestroyTexture(TextureHandle texture) {
    auto it = textures_.find(texture.id);
    if (it == textures_.end())
        return;
    // Waiting quads still need this texture: after the erase Flush would not find it and would
    // drop them.
    if (batchTexture_ == texture.id)
        Flush();
    glDeleteTextures(1, &it->second.gl);
    if (it->second.framebuffer)
        glDeleteFramebuffers(1, &it->second.framebuffer);
    textures_.erase(it);
}

void WebGlRenderer::TextureSize(TextureHandle texture, int& width, int& height) const {
    const Texture* t = Lookup(texture.id);
    width = t ? t->width : 0;
    height = t ? t->height : 0;
}

// ---- 4. texts -------------------------------------------------------------------------------

TextImage WebGlRenderer::RenderText(const TextRequest& request) {
    // Repeated texts come from the cache. Their textures are released through the cache's
    // callback, so the returned handle is not the caller's to destroy.
    if (const TextImage* cached = texts_.Find(request))
        return *cached;
    TextImage image;
    const TextPixels pixels = text_.Render(request);
    if (pixels.rgba.empty()) {
        // an empty text (or one whose font is missing) still takes its line
        text_.Measure(request, image.width, image.height);
        image.width = 0;
    } else {
        image.texture = CreateTexture(pixels.width, pixels.height, pixels.rgba.data());
        image.width = pixels.width;
        image.height = pixels.height;
    }
    // Texts without pixels are cached as well, with width 0, their line height and no texture.
    texts_.Insert(request, image);
    return image;
}

void WebGlRenderer::MeasureText(const TextRequest& request, int& width, int& height) {
    text_.Measure(request, width, height);
}

// ---- 5. drawing -----------------------------------------------------------------------------

void WebGlRenderer::DrawTexture(TextureHandle texture, const RectI& src, const RectF& dst,
                                float angleDegrees, float pivotX, float pivotY, Color tint) {
    Quad(texture.id, src, dst, angleDegrees, pivotX, pivotY, tint, false);
}

// Mirrored here means top to bottom: Quad swaps the v coordinates before turning, so the first row
// of src lands on the lower edge. With a turn of 180 degrees it becomes a left-to-right mirror.
void WebGlRenderer::DrawTextureMirrored(TextureHandle texture, const RectI& src, const RectF& dst,
                                        float angleDegrees, float pivotX, float pivotY,
                                        Color tint) {
    Quad(texture.id, src, dst, angleDegrees, pivotX, pivotY, tint, true);
}

// A fill is the white texture tinted, so it shares the batching, clipping and blending of
// pictures; the empty src selects the whole texture.
void WebGlRenderer::FillRect(const RectF& rect, Color color) {
    Quad(white_, {}, rect, 0, 0, 0, color, false);
}

void WebGlRenderer::Quad(std::uint32_t texture, const RectI& src, const RectF& dst,
                         float angleDegrees, float pivotX, float pivotY, Color tint,
                         bool mirrored) {
    const Texture* t = Lookup(texture);
    if (!t || tint.a == 0 || dst.w == 0 || dst.h == 0)
        return;
    // A batch has a single texture, so a change sends the old quads first, which also keeps the
    // drawing order. Textures A, A, B, A take three draw calls.
    if (texture != batchTexture_) {
        Flush();
        batchTexture_ = texture;
    }
    RectI s = src;
    if (s.w <= 0 || s.h <= 0)
        s = {0, 0, t->width, t->height};
    // Pixels become fractions of the texture: in one 200 wide, x 50 and width 100 give 0.25 to
    // 0.75.
    float u0 = float(s.x) / t->width, u1 = float(s.x + s.w) / t->width;
    float v0 = float(s.y) / t->height, v1 = float(s.y + s.h) / t->height;
    if (mirrored)
        std::swap(v0, v1);
    // Unturned quads land on whole pixels, each edge rounded once, so pieces that share an
    // edge (a 9-slice, a fan of cards) meet without a hairline.
    float x0 = dst.x, y0 = dst.y, x1 = dst.x + dst.w, y1 = dst.y + dst.h;
    float px[4], py[4];
    if (angleDegrees == 0.0f) {
        // With x 10.4 and width 20.3 the edges become 10 and 31, and a neighbour starting at 30.7
        // also starts at 31. Rounding the width by itself would end at 30 and leave a gap.
        x0 = std::round(x0), y0 = std::round(y0), x1 = std::round(x1), y1 = std::round(y1);
        px[0] = x0, py[0] = y0, px[1] = x1, py[1] = y0;
        px[2] = x1, py[2] = y1, px[3] = x0, py[3] = y1;
    } else {
        // clockwise on the screen about the pivot
        const float a = angleDegrees * 3.14159265358979f / 180.0f;
        const float c = std::cos(a), sn = std::sin(a);
        // The pivot is measured from the corner of dst, not from the screen's origin.
        const float cx = dst.x + pivotX, cy = dst.y + pivotY;
        const float xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
        for (int i = 0; i < 4; ++i) {
            const float dx = xs[i] - cx, dy = ys[i] - cy;
            // With y growing downwards this turn is clockwise: at 90 degrees a corner 10 to the
            // right of the pivot moves to 10 below it.
            px[i] = cx + dx * c - dy * sn;
            py[i] = cy + dx * sn + dy * c;
        }
    }
    // The tint is premultiplied like the texels, so a lower alpha fades the colour as well.
    const float ta = tint.a / 255.0f;
    const float r = tint.r / 255.0f * ta, g = tint.g / 255.0f * ta, b = tint.b / 255.0f * ta;
    const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
    // Two triangles share the diagonal from corner 0 to corner 2; corners run from top left by top
    // right and bottom right to bottom left, the same order in positions and texture coordinates.
    for (int i : {0, 1, 2, 0, 2, 3})
        batch_.push_back({px[i], py[i], us[i], vs[i], r, g, b, ta});
}

// ---- 6. clips and targets -------------------------------------------------------------------

void WebGlRenderer::BindSurface() {
    // Points GL at the innermost target, or at the screen when there is none or its texture is
    // gone. Callers flush or empty the batch first, as waiting quads would otherwise land on the
    // new surface.
    const Texture* target = targets_.empty() ? nullptr : Lookup(targets_.back().first);
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->framebuffer : 0);
    const int w = target ? target->width : width_, h = target ? target->height : height_;
    glViewport(0, 0, w, h);
    // The vertex shader divides by this size, so it is kept at 1 or more even before an output
    // size is set.
    glUniform2f(uScreen_, float(std::max(w, 1)), float(std::max(h, 1)));
    glUniform1f(uFlip_, target ? -1.0f : 1.0f);
    ApplyClip();
}

void WebGlRenderer::ApplyClip() {
    if (clips_.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Texture* target = targets_.empty() ? nullptr : Lookup(targets_.back().first);
    const int h = target ? target->height : height_;
    const RectI& c = clips_.back();
    glEnable(GL_SCISSOR_TEST);
    // GL counts scissor rows from the bottom; a target's rows are stored upwards already
    const int y = target ? c.y : h - (c.y + c.h);
    // GL rejects a negative size and would keep the previous box; zero hides everything instead.
    glScissor(c.x, y, std::max(c.w, 0), std::max(c.h, 0));
}

void WebGlRenderer::PushClip(const RectI& rect) {
    Flush();
    // Each entry is already cut by the one below it, so a nested clip cannot widen the outer one
    // and ApplyClip needs only the top.
    clips_.push_back(clips_.empty() ? rect : Intersect(rect, clips_.back()));
    ApplyClip();
}

void WebGlRenderer::PopClip() {
    Flush();
    if (!clips_.empty())
        clips_.pop_back();
    ApplyClip();
}

void WebGlRenderer::BeginTarget(TextureHandle target) {
    Flush();
    if (!Lookup(target.id) || !Lookup(target.id)->framebuffer)
        LogWarning("render", "drawing into an unknown target goes to the screen");
    // The target gets its own clip stack; the outer one comes back at EndTarget.
    targets_.emplace_back(target.id, std::move(clips_));
    // A moved-from vector has no guaranteed contents, so it is emptied before BindSurface reads
    // it.
    clips_.clear();
    BindSurface();
}

void WebGlRenderer::EndTarget() {
    if (targets_.empty())
        return;
    // The last quads must go out while the target is still bound. The outer clips are then taken
    // back before their entry is popped, and BindSurface comes last because it reads both stacks.
    Flush();
    clips_ = std::move(targets_.back().second);
    targets_.pop_back();
    BindSurface();
}

} // namespace platform
