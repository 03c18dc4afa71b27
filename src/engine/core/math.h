#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string_view>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

// An upright rectangle. y points up everywhere in the engine.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    bool empty() const { return !(min.x < max.x && min.y < max.y); }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Rect Intersect(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool Overlaps(const Rect& other) const { return !Intersect(other).empty(); }
    bool operator==(const Rect&) const = default;
};

// Scale, rotation and translation of the plane.
struct Affine {
    glm::mat2 linear{1};
    Vec2 offset{0};

    Vec2 operator()(Vec2 point) const { return linear * point + offset; }
    Affine operator*(const Affine& inner) const { return {linear * inner.linear, (*this)(inner.offset)}; }
    // A transform that collapses the plane has no inverse; the result then maps everything to the origin.
    Affine Inverse() const;
    Rect Bounds(const Rect& rect) const;
};

// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    // "#RGB", "#RRGGBB", "#RRGGBBAA" or a basic colour name.
    static std::optional<Color> Parse(std::string_view text);
    static Color Lerp(Color from, Color to, float t);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // How bright the colour looks, from 0 for black to 1 for white; alpha is left out.
    float Luminance() const;
    // From 1, for the same brightness, to 21, for black on white: 3 is the least for large bold text.
    static float Contrast(Color one, Color other);
    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

}  // namespace engine
