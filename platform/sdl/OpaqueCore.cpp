#include "platform/sdl/OpaqueCore.h"

#include <vector>

namespace platform {

// Row by row, each column's run of opaque pixels ending at that row is a bar of a
// histogram; the largest rectangle under the bars (found with a stack of rising bars)
// over all rows is the largest opaque rectangle.
RectI OpaqueCore(int width, int height, const std::uint8_t* rgba, int pitch) {
    RectI best{};
    if (width <= 0 || height <= 0 || !rgba)
        return best;
    std::vector<int> run(std::size_t(width) + 1, 0); // a zero bar past the end empties the stack
    std::vector<int> rising;
    rising.reserve(std::size_t(width) + 1);
    long long bestArea = 0;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rgba + std::ptrdiff_t(y) * pitch;
        for (int x = 0; x < width; ++x)
            run[std::size_t(x)] = row[std::size_t(x) * 4 + 3] == 255 ? run[std::size_t(x)] + 1 : 0;
        rising.clear();
        for (int x = 0; x <= width; ++x) {
            while (!rising.empty() && run[std::size_t(rising.back())] >= run[std::size_t(x)]) {
                const int h = run[std::size_t(rising.back())];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                const long long area = (long long)h * (x - left);
                if (area > bestArea) {
                    bestArea = area;
                    best = {left, y - h + 1, x - left, h};
                }
            }
            rising.push_back(x);
        }
    }
    return best;
}

} // namespace platform
