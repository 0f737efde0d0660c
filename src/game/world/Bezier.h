/// Flight along a curve, and the formulas for such curves.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/core/prelude.h"

namespace engine {
class Polyline;
}

namespace game {

/// `t` runs from 0 at the first point to 1 at the last.
namespace BezierUtils {

Vec3 Bezier_2(Vec3 p0, Vec3 p1, Vec3 p2, float t);
Vec3 Bezier_3(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
void Bezier_2ref(Vec3& out, Vec3 p0, Vec3 p1, Vec3 p2, float t);
void Bezier_3ref(Vec3& out, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
/// Quadratic, in spite of its name.
Vec3 CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2);
/// Evenly stepped points without the start, each of which is also logged.
std::vector<Vec3> GetBeizerList(Vec3 startPoint, Vec3 controlPoint, Vec3 endPoint, int segmentNum);

}  // namespace BezierUtils

/// Moves its object along the quadratic curve of three other objects, which may move themselves. It sets off in its
/// first step. While a point is missing the object stays where it is, and the end still comes on time.
class Bezier : public Component {
public:
    std::vector<Ref<Object>> controlPoints;
    int nodeIndex = 0;             ///< The first of the three.
    float timeLength = 1;          ///< Seconds.
    std::function<void()> action;  ///< Runs once, in the step after the end.
    Ref<Polyline> lineRenderer;

    /// Begins anew.
    void StartMove();
    /// Shows the curve of the first three points in `lineRenderer`.
    void DrawCurve();

private:
    void on_start() override { StartMove(); }
    void update() override;
    std::optional<Vec3> PointAt(float t) const;

    std::optional<double> timeEnd;  ///< Game time; none while it rests.
};

}  // namespace game
