#pragma once
// The largest rectangle of a picture whose pixels are all fully opaque: the body
// of a card inside its rounded corners and shadow. The software renderer copies
// that part of the picture and blends only the rest, and treats it as hiding what
// was drawn under it.

#include "platform/render/Renderer.h"

#include <cstdint>

namespace platform {

/// The largest all-opaque rectangle of straight-alpha RGBA rows (pitch bytes apart);
/// an empty rectangle when no pixel is opaque.
RectI OpaqueCore(int width, int height, const std::uint8_t* rgba, int pitch);

} // namespace platform
