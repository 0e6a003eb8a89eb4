#pragma once
// Plain 2D vectors and affine transforms of the scene. Scene space has y up:
// a negative y offset moves a node down the screen.

#include <cmath>

namespace platform {

/// A 2D vector or point.
struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    /// Component-wise product.
    constexpr Vec2 Scaled(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr bool operator==(const Vec2&) const = default;
    /// Length of the vector.
    float Length() const { return std::sqrt(x * x + y * y); }
};

/// Distance between two points.
inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

/// Linear interpolation between two vectors, component-wise by t.
constexpr Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

/// A 2D affine transform: p' = (a c; b d) p + (tx, ty).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// The transform translate(t) * rotate(degrees, counter-clockwise) * scale(s).
    static Affine2 Trs(Vec2 t, float degrees, Vec2 s) {
        const float rad = degrees * 3.14159265358979f / 180.0f;
        const float cs = std::cos(rad), sn = std::sin(rad);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
    /// This transform followed by nothing else applied to a point.
    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// Applies only the linear part (for directions and offsets).
    constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    /// The composition this * o (o is applied first).
    constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    /// The inverse transform (identity when singular).
    Affine2 Inverse() const {
        const float det = a * d - b * c;
        if (std::fabs(det) < 1e-12f)
            return {};
        const float id = 1.0f / det;
        const float ia = d * id, ib = -b * id, ic = -c * id, idd = a * id;
        return {ia, ib, ic, idd, -(ia * tx + ic * ty), -(ib * tx + idd * ty)};
    }
    /// The translation part.
    constexpr Vec2 Translation() const { return {tx, ty}; }
    /// Rotation in degrees (counter-clockwise) of the first axis.
    float RotationDegrees() const { return std::atan2(b, a) * 180.0f / 3.14159265358979f; }
    /// Scale along each axis (x from the first column; y signed by the determinant).
    Vec2 ScaleXY() const {
        const float sx = std::sqrt(a * a + b * b);
        const float det = a * d - b * c;
        const float sy = sx > 0 ? det / sx : std::sqrt(c * c + d * d);
        return {sx, sy};
    }
};

} // namespace platform
