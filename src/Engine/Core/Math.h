#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace zorvan {

inline constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180;

constexpr float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}

/// The point at fraction `t` (clamped to 0..1) between two numbers, vectors or colours.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// How much of `duration` has passed, from 0 to 1. A duration of 0 has always passed.
constexpr float Fraction(float elapsed, float duration) {
    return duration > 0 ? Clamp01(elapsed / duration) : 1;
}

inline bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max({std::abs(a), std::abs(b), 1.0f});
}

/// The nearest 32-bit integer, towards zero; 0 for not-a-number.
constexpr int Saturate(double value) {
    using Limits = std::numeric_limits<int>;
    return value != value ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}
constexpr int SaturatingAdd(int a, int b) {
    return Saturate(static_cast<double>(a) + b);
}
constexpr int SaturatingSubtract(int a, int b) {
    return Saturate(static_cast<double>(a) - b);
}
constexpr int SaturatingMultiply(int a, int b) {
    return Saturate(static_cast<double>(a) * b);
}

/// A point, direction or size; y is up.
struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    /// Of length 1, or zero when it has no direction.
    Vec2 Normalized() const { return Length() > 1e-6f ? *this / Length() : Vec2{}; }
    /// Turned anticlockwise.
    Vec2 Rotated(float degrees) const {
        const float cos = std::cos(degrees * RadiansPerDegree), sin = std::sin(degrees * RadiansPerDegree);
        return {x * cos - y * sin, x * sin + y * cos};
    }

    void Fields(auto& field) {
        field("x", x);
        field("y", y);
    }
};

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

/// An upright rectangle.
struct Box {
    Vec2 min, max;

    constexpr Vec2 Size() const { return max - min; }
    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    /// The point at these fractions of the width and height.
    constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    constexpr Vec2 Center() const { return At({0.5f, 0.5f}); }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    constexpr bool Overlaps(const Box& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    /// The part that both cover. Where there is none, it contains no point.
    constexpr Box Within(const Box& o) const {
        return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)},
                {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
    }
    constexpr bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    bool operator==(const Box&) const = default;
};

/// A move, turn and stretch of the plane: where the two axes and the origin end up.
struct Affine {
    Vec2 right{1, 0}, up{0, 1}, origin;

    constexpr Vec2 Direction(Vec2 v) const { return right * v.x + up * v.y; }
    constexpr Vec2 operator()(Vec2 point) const { return origin + Direction(point); }
    /// First `inner`, then this.
    constexpr Affine operator*(const Affine& inner) const {
        return {Direction(inner.right), Direction(inner.up), (*this)(inner.origin)};
    }
    constexpr float Determinant() const { return right.x * up.y - right.y * up.x; }
    /// Maps everything to zero when this one flattens the plane.
    Affine Inverse() const;
    /// The smallest upright rectangle around the mapped `box`.
    Box Bounds(const Box& box) const;
};

}  // namespace zorvan
