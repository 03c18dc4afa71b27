#pragma once

#include <cmath>
#include <vector>

#include "engine/core/math.h"

namespace framework {

// Point lists for tweens to follow. The curves take points of two or three dimensions.
class BezierUtils {
public:
    using Vec3 = engine::Vec3;

    template <class Point>
    static Point CalculateCubicBezierPoint(float t, Point p0, Point p1, Point p2) {
        return glm::mix(glm::mix(p0, p1, t), glm::mix(p1, p2, t), t);
    }
    template <class Point>
    static Point CalculateCubicBezierPoint(float t, Point p0, Point p1, Point p2, Point p3) {
        return glm::mix(CalculateCubicBezierPoint(t, p0, p1, p2), CalculateCubicBezierPoint(t, p1, p2, p3),
                        t);
    }

    // The start point is not in the list; the end point is its last.
    template <class Point>
    static std::vector<Point> GetBeizerList(Point startPoint, Point controlPoint, Point endPoint,
                                            int segmentNum) {
        return Sample(segmentNum, startPoint, controlPoint, endPoint);
    }
    template <class Point>
    static std::vector<Point> GetBeizerList(Point startPoint, Point controlPoint, Point controlPoint2,
                                            Point endPoint, int segmentNum) {
        return Sample(segmentNum, startPoint, controlPoint, controlPoint2, endPoint);
    }

    // Around the z axis, whatever the centre's x and y.
    static std::vector<Vec3> ArchimedesCurve(Vec3 center, int num, float radius);
    static std::vector<Vec3> GenerateArchimedeanSpirals(int points, Vec3 centre, float circles, float a,
                                                        float b);
    static std::vector<Vec3> GenerateLogarithmicSpirals(int points, Vec3 centre, float circles, float a,
                                                        float b);
    // Turns about the up axis in small steps, and soon falls into the centre.
    static std::vector<Vec3> ss(int s, Vec3 surround, Vec3 center);

private:
    template <class Point, class... More>
    static std::vector<Point> Sample(int segmentNum, Point first, More... more) {
        std::vector<Point> points;
        for (int i = 1; i <= segmentNum; ++i) {
            points.push_back(CalculateCubicBezierPoint(static_cast<float>(i) / segmentNum, first, more...));
        }
        return points;
    }
};

}  // namespace framework
