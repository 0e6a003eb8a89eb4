#pragma once
// A cairo image surface with its drawing context, owned together, that can be
// written as a PNG file. Every picture of the art maker is drawn on one.

#include <cairo.h>

#include <filesystem>
#include <string>

namespace art {

/// An ARGB32 drawing surface and its context; moves, does not copy.
class Canvas {
public:
    /// A transparent canvas of the given size in pixels.
    Canvas(int width, int height);
    /// Frees the context and the surface.
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    /// Takes over another canvas, which is left empty.
    Canvas(Canvas&& other) noexcept;
    /// Swaps with another canvas.
    Canvas& operator=(Canvas&& other) noexcept;

    /// The drawing context.
    cairo_t* Context() const { return cr_; }
    /// The surface drawn on.
    cairo_surface_t* Surface() const { return surface_; }
    /// Size in pixels.
    int Width() const { return width_; }
    int Height() const { return height_; }

    /// Writes the canvas as a PNG file, creating its folder; raises std::runtime_error on failure.
    void WritePng(const std::filesystem::path& file) const;

private:
    int width_ = 0;
    int height_ = 0;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
};

} // namespace art
