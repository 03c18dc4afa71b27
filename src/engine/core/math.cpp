/*
 * Inverts and bounds 2D transforms, and parses, blends and compares colors.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace engine {

Affine Affine::Inverse() const {
    // A transform that flattens the plane has no inverse; the result then maps every point to the
    // origin.
    if (std::abs(glm::determinant(linear)) < 1e-12f) return {glm::mat2(0), Vec2(0)};
    const glm::mat2 inverse = glm::inverse(linear);
    // Solving p = linear * q + offset for q gives inverse * p - inverse * offset.
    return {inverse, -(inverse * offset)};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 center = (*this)(rect.center());
    // Adds the absolute reach of both columns instead of visiting corners: a 4 by 2 rect turned by
    // 90 degrees gets half sizes of 1 and 2.
    const Vec2 half = (glm::abs(linear[0] * rect.width()) + glm::abs(linear[1] * rect.height())) * 0.5f;
    return {center - half, center + half};
}

std::optional<Color> Color::Parse(std::string_view text) {
    static constexpr std::pair<std::string_view, Color> kNamed[] = {
        {"white", kWhite},       {"black", kBlack},         {"clear", {0, 0, 0, 0}},
        {"red", Hex(0xFF0000)},  {"yellow", Hex(0xFFFF00)}, {"green", Hex(0x008000)},
        {"blue", Hex(0x0000FF)}, {"orange", Hex(0xFFA500)},
    };
    for (const auto& [name, color] : kNamed) {
        if (name == text) return color;
    }
    if (!text.starts_with('#')) return std::nullopt;

    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
    // Stray characters after the digits, and values too big for unsigned, are refused.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    switch (text.size() - 1) {
        case 3:
            // Doubles each digit: #ABC gives 0xAA0000 | 0xBB00 | 0xCC.
            return Hex((value & 0xF00) * 0x1100 | (value & 0xF0) * 0x110 | (value & 0xF) * 0x11);
        case 6:
            return Hex(value);
        case 8:
            // The last two digits are alpha: 80 gives 128 / 255, about 0.5.
            return Hex(value >> 8, (value & 255) / 255.f);
        default:
            return std::nullopt;
    }
}

Color Color::Lerp(Color from, Color to, float t) {
    return {glm::mix(from.r, to.r, t), glm::mix(from.g, to.g, t), glm::mix(from.b, to.b, t),
            glm::mix(from.a, to.a, t)};
}

float Color::Luminance() const {
    // The screen's channels are gamma-encoded; brightness adds up in linear light.
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(r) + 0.7152f * linear(g) + 0.0722f * linear(b);
}

float Color::Contrast(Color one, Color other) {
    const float a = one.Luminance(), b = other.Luminance();
    // White and black give 1.05 / 0.05 = 21, and equal colors 1, in either order.
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

}  // namespace engine
