#include "tools/art/Canvas.h"

#include <stdexcept>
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

void Canvas::WritePng(const std::filesystem::path& file) const {
    try {
        if (file.has_parent_path()) {
            std::filesystem::create_directories(file.parent_path());
        }
    } catch (const std::filesystem::filesystem_error& e) {
        throw std::runtime_error("art: cannot write " + file.string() + ": " + e.code().message());
    }
    cairo_surface_flush(surface_);
    const cairo_status_t status = cairo_surface_write_to_png(surface_, file.string().c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("art: cannot write " + file.string() + ": " +
                                 cairo_status_to_string(status));
    }
}

} // namespace art
