/*
 * Evaluates quadratic and cubic curves, and moves an object along a quadratic one over game time.
 * `StartMove` sets the end time, `update` turns the time left into a curve parameter, and
 * `PointAt` reads the control objects afresh at each call. `DrawCurve` samples the same `PointAt`
 * for its line.
 */
#include "game/world/Bezier.h"

#include <algorithm>

#include "engine/render/ribbon.h"
#include "engine/scene/frame.h"

namespace game {

REGISTER_COMPONENT(Bezier);

namespace {

constexpr int drawn_segments = 50;

Vec3 Between(Vec3 a, Vec3 b, float t) {
    return (1 - t) * a + t * b;
}

float Share(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

}  // namespace

Vec3 BezierUtils::Bezier_2(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    // Blends along both legs, then between the results: for 0, 10 and 0 at t = 0.25 that is 2.5
    // and 7.5, then 3.75.
    return Between(Between(p0, p1, t), Between(p1, p2, t), t);
}

Vec3 BezierUtils::Bezier_3(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    return Between(Bezier_2(p0, p1, p2, t), Bezier_2(p1, p2, p3, t), t);
}

void BezierUtils::Bezier_2ref(Vec3& out, Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    out = Bezier_2(p0, p1, p2, t);
}

void BezierUtils::Bezier_3ref(Vec3& out, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    out = Bezier_3(p0, p1, p2, p3, t);
}

Vec3 BezierUtils::CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    const float rest = 1 - t;
    // The expanded form of `Bezier_2`; at t = 0.25 the weights are 0.5625, 0.375 and 0.0625.
    return rest * rest * p0 + 2 * rest * t * p1 + t * t * p2;
}

std::vector<Vec3> BezierUtils::GetBeizerList(Vec3 startPoint, Vec3 controlPoint, Vec3 endPoint, int segmentNum) {
    std::vector<Vec3> points;
    // Four segments give t = 0.25, 0.5, 0.75 and 1; a count of zero or less gives an empty list.
    for (int i = 1; i <= segmentNum; ++i) {
        const Vec3 point = CalculateCubicBezierPoint(Share(i, segmentNum), startPoint, controlPoint, endPoint);
        log::info("({}, {}, {})", point.x, point.y, point.z);
        points.push_back(point);
    }
    return points;
}

void Bezier::StartMove() {
    timeEnd = game_time() + timeLength;
}

void Bezier::update() {
    if (!timeEnd) return;
    if (game_time() > *timeEnd) {
        // Cleared before the call, so that an `action` which calls `StartMove` keeps its new end
        // time.
        timeEnd.reset();
        if (action) action();
        return;
    }
    // A length of zero counts as arrived, which avoids dividing by it. With 2 seconds in all and
    // 0.5 left, the curve is taken at 0.75.
    const float left = timeLength > 0 ? static_cast<float>(*timeEnd - game_time()) / timeLength : 0;
    if (const auto point = PointAt(std::clamp(1 - left, 0.0f, 1.0f))) object().set_position(*point);
}

std::optional<Vec3> Bezier::PointAt(float t) const {
    // Three entries must exist from `nodeIndex` on: with four control points, 0 and 1 are valid
    // and 2 is not.
    if (nodeIndex < 0 || nodeIndex + 3 > std::ssize(controlPoints)) return {};
    const auto p = controlPoints.begin() + nodeIndex;
    if (!p[0] || !p[1] || !p[2]) return {};
    return BezierUtils::CalculateCubicBezierPoint(t, p[0]->position(), p[1]->position(), p[2]->position());
}

void Bezier::DrawCurve() {
    // `PointAt` reads this index, so a flight too uses the first three points from here on.
    nodeIndex = 0;
    lineRenderer->points.clear();
    for (int i = 1; i <= drawn_segments; ++i) {
        if (const auto point = PointAt(Share(i, drawn_segments))) lineRenderer->points.push_back(*point);
    }
}

}  // namespace game
