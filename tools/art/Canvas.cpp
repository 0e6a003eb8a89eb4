#include "tools/art/Canvas.h"

#include "tools/common/ToolOutput.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace art {

Canvas::Canvas(int width, int height)
    : width_(width), height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS ||
        cairo_status(cr_) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("art: cannot make a canvas of " + std::to_string(width) + "x" +
                                 std::to_string(height));
    }
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_BEST);
}

Canvas::~Canvas() {
    if (cr_ != nullptr) {
        cairo_destroy(cr_);
    }
    if (surface_ != nullptr) {
        cairo_surface_destroy(surface_);
    }
}

Canvas::Canvas(Canvas&& other) noexcept
    : width_(other.width_), height_(other.height_),
      surface_(std::exchange(other.surface_, nullptr)), cr_(std::exchange(other.cr_, nullptr)) {}

Canvas& Canvas::operator=(Canvas&& other) noexcept {
    if (this != &other) {
        std::swap(width_, other.width_);
        std::swap(height_, other.height_);
        std::swap(surface_, other.surface_);
        std::swap(cr_, other.cr_);
    }
    return *this;
}

namespace {

// Cairo hands the encoded picture over in pieces; they are gathered in memory.
cairo_status_t Gather(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

void Canvas::WritePng(const std::filesystem::path& file) const {
    // Encoded whole in memory, then written through a temporary renamed over the file: a
    // failed write (a full disk, a kill) leaves the old picture, never a truncated one.
    cairo_surface_flush(surface_);
    std::string png;
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface_, Gather, &png);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("art: cannot encode " + file.string() + ": " +
                                 cairo_status_to_string(status));
    }
    std::string error;
    if (!tools::WriteOutput(file, png, {}, error)) {
        throw std::runtime_error("art: " + error);
    }
}

} // namespace art
