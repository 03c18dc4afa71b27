/*
 * Builds the tweens that move, scale, turn, fade and colour nodes and graphics. Each hands Animate
 * a start function, which notes the present value and returns a setter for the progress t. Plain
 * changes go through Field, and punches and shakes make a list of offsets that Swing plays around
 * the resting value. The setters hold references into the node or graphic, which is also passed to
 * Animate as the owner.
 */
#include <algorithm>
#include <numbers>

#include "engine/anim/tween.h"
#include "engine/ui/image.h"

namespace engine::tween {

namespace {

// The field must belong to the owner, as the setter writes through a reference to it. t is not
// clamped: mix carries on past either end, which lets the back easings overshoot.
template <class T>
Tween Field(const Object& owner, T& field, T to, float seconds) {
    return Animate(owner, seconds, [&field, to] {
        return [&field, from = field, to](float t) { field = glm::mix(from, to, t); };
    });
}

// Swings through the offsets, each swing taking the same time, and comes back to the start.
Tween Swing(Node& node, Vec2& field, std::vector<Vec2> offsets, float seconds) {
    // The zero offsets at both ends make the movement start and stop at rest. The resting value is
    // what the field holds when the start function runs, so the node should not be in mid-swing
    // then.
    offsets.insert(offsets.begin(), Vec2(0));
    offsets.emplace_back(0);
    const auto start = [&field, offsets] {
        return [&field, rest = field, offsets](float t) {
            // Three offsets become five with the zeros, so four swings: t = 0.6 gives place 2.4,
            // which is 0.4 of the way through swing 2. At t = 1 place is 4, and the minimum below
            // keeps swing at 3 so that swing + 1 stays inside the list.
            const float place = std::clamp(t, 0.f, 1.f) * (offsets.size() - 1);
            const size_t swing = std::min(static_cast<size_t>(place), offsets.size() - 2);
            field = rest + glm::mix(offsets[swing], offsets[swing + 1], Eased(Ease::OutQuad, place - swing));
        };
    };
    // Linear, since each swing is eased on its own and another easing would make their times
    // unequal.
    return Animate(node, seconds, start).SetEase(Ease::Linear);
}

// With no swings at all, the offsets would be only the zeros and nothing would move.
int SwingCount(int vibrato) {
    return std::max(vibrato, 1);
}

}  // namespace

Tween Move(Node& node, Vec2 anchoredPosition, float seconds) {
    return Field(node, node.anchoredPosition, anchoredPosition, seconds);
}

Tween MoveX(Node& node, float anchoredX, float seconds) {
    return Field(node, node.anchoredPosition.x, anchoredX, seconds);
}

Tween MoveY(Node& node, float anchoredY, float seconds) {
    return Field(node, node.anchoredPosition.y, anchoredY, seconds);
}

Tween MoveLocal(Node& node, Vec2 localPosition, float seconds) {
    // The local position is read and set through functions, so there is no field for Field to
    // refer to.
    return Animate(node, seconds, [&node, localPosition] {
        return [&node, from = node.localPosition(), localPosition](float t) {
            node.SetLocalPosition(glm::mix(from, localPosition, t));
        };
    });
}

Tween MoveWorld(Node& node, Vec2 worldPosition, float seconds) {
    return WorldPath(node, {worldPosition}, seconds);
}

// Goes through the points at an even pace, by length and not by number of points. With pieces of 3
// and 1, t = 0.5 is 2 along, two thirds of the first piece, and t = 0.875 is halfway through the
// second. Without points the node stays where it is.
Tween WorldPath(Node& node, std::vector<Vec2> points, float seconds) {
    return Animate(node, seconds, [&node, points]() mutable {
        points.insert(points.begin(), node.worldPosition());
        float length = 0;
        for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);

        return [&node, points, length](float t) {
            float left = t * length;
            for (size_t i = 1; i < points.size(); ++i) {
                const float piece = glm::distance(points[i - 1], points[i]);
                // The last piece takes whatever is left, so rounding or a t above 1 cannot run off
                // the list. A piece of no length jumps to its end, which avoids a division by
                // zero.
                if (left <= piece || i + 1 == points.size()) {
                    return node.SetWorldPosition(
                        glm::mix(points[i - 1], points[i], piece > 0 ? left / piece : 1));
                }
                left -= piece;
            }
        };
    });
}

Tween Scale(Node& node, float scale, float seconds) {
    return Scale(node, Vec2(scale), seconds);
}

Tween Scale(Node& node, Vec2 scale, float seconds) {
    return Field(node, node.scale, scale, seconds);
}

Tween Rotate(Node& node, float degrees, float seconds) {
    return Field(node, node.rotation, degrees, seconds);
}

Tween Fade(Node& node, float alpha, float seconds) {
    return Field(node, node.alpha, alpha, seconds);
}

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    return Field(graphic, graphic.color.a, alpha, seconds);
}

Tween Tint(Graphic& graphic, Color color, float seconds) {
    return Animate(graphic, seconds, [&graphic, color] {
        return
            [&graphic, from = graphic.color, color](float t) { graphic.color = Color::Lerp(from, color, t); };
    });
}

Tween Fill(Image& image, float amount, float seconds) {
    return Field(image, image.fillAmount, amount, seconds);
}

Tween PunchScale(Node& node, Vec2 punch, float seconds, int vibrato, float elasticity) {
    const int count = SwingCount(vibrato);
    std::vector<Vec2> offsets;
    for (int i = 0; i < count; ++i) {
        // Dividing by count + 1 keeps the last swing above zero. Three swings with an elasticity
        // of 0.5 have strengths 1, 0.75 and 0.5, and as every second one turns back, the offsets
        // are 1, -0.375 and 0.5 times the punch.
        const float strength = 1 - static_cast<float>(i) / (count + 1);
        offsets.push_back(punch * strength * (i % 2 == 0 ? 1 : -elasticity));
    }
    return Swing(node, node.scale, std::move(offsets), seconds);
}

Tween ShakePosition(Node& node, Vec2 strength, float seconds, int vibrato, float randomnessDegrees) {
    // A fixed irregular pattern looks as good as a random one, and leaves the game's random numbers alone.
    constexpr float kGoldenRatio = std::numbers::phi_v<float>;
    const int count = SwingCount(vibrato);
    std::vector<Vec2> offsets;
    float degrees = 0;
    for (int i = 0; i < count; ++i) {
        // Each swing turns half a circle, give or take up to randomnessDegrees. With 90, the first
        // turn is 180 + 90 * 0.236, about 201 degrees; with 0, the node goes back and forth on one
        // line.
        degrees += 180 + randomnessDegrees * (2 * glm::fract((i + 1) * kGoldenRatio) - 1);
        const Vec2 direction(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
        // The strength applies to each axis by itself, so a y of 0 shakes sideways only, and it
        // shrinks from swing to swing as in PunchScale.
        offsets.push_back(direction * strength * (1 - static_cast<float>(i) / (count + 1)));
    }
    return Swing(node, node.anchoredPosition, std::move(offsets), seconds);
}

}  // namespace engine::tween
