/*
 * Builds lists of points by stepping an angle and placing a point at some radius for each step.
 * The two Generate functions share one sampler and differ only in the radius function they give
 * it, while the other two curves run loops of their own.
 */
#include "framework/util/bezier_utils.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace framework {

using engine::Vec3;

namespace {

template <class Radius>
std::vector<Vec3> Spiral(int points, Vec3 centre, float circles, Radius radiusAt) {
    std::vector<Vec3> spiral;
    for (int k = 1; k <= points; ++k) {
        // k starts at 1, so angle 0 is left out and the last point closes the final turn: 4 points
        // and 1 circle give 90, 180, 270 and 360 degrees.
        const float angle = glm::two_pi<float>() / points * circles * k;
        spiral.emplace_back(centre.x + radiusAt(angle) * std::cos(angle),
                            centre.y + radiusAt(angle) * std::sin(angle), 0);
    }
    return spiral;
}

}  // namespace

std::vector<Vec3> BezierUtils::ArchimedesCurve(Vec3 center, int num, float radius) {
    std::vector<Vec3> spiral;
    for (int i = 0; i < num; ++i) {
        // A step is 18 degrees, so 20 points make one turn; the first has radius 0.
        const float angle = i / 10.f * glm::pi<float>();
        spiral.emplace_back(i * radius * std::cos(angle), i * radius * std::sin(angle), center.z);
    }
    return spiral;
}

std::vector<Vec3> BezierUtils::GenerateArchimedeanSpirals(int points, Vec3 centre, float circles, float a,
                                                          float b) {
    return Spiral(points, centre, circles, [=](float angle) { return a + b * angle; });
}

std::vector<Vec3> BezierUtils::GenerateLogarithmicSpirals(int points, Vec3 centre, float circles, float a,
                                                          float b) {
    return Spiral(points, centre, circles, [=](float angle) { return a * std::exp(b * angle); });
}

std::vector<Vec3> BezierUtils::ss(int s, Vec3 surround, Vec3 center) {
    const glm::quat turn = glm::angleAxis(glm::radians(2.f), Vec3(0, 1, 0));
    std::vector<Vec3> walk;
    float weight = 5;
    for (int i = 0; i < s; ++i) {
        // weight runs 5, 4, 2, -1, so the clamp puts three points 10 away from the centre and the
        // rest on it.
        weight -= i;
        // Normalizing a zero vector would give NaN once the walk has reached the centre.
        const Vec3 direction = surround == center ? Vec3(0) : glm::normalize(surround - center);
        surround = center + std::clamp(10 * weight, 0.f, 10.f) * (turn * direction);
        walk.push_back(surround);
    }
    return walk;
}

}  // namespace framework
