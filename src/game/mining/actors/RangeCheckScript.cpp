/*
 * Tests in each step, while `mCheckOpen` is set, whether a target lies in the flat shape that
 * `currType` picks. The round shapes build on one another: a fan is a sector from distance 0, a
 * sector is a ring with a limit on the angle, and a ring is a circle with a hole. The rectangle
 * and the triangle measure along the observer's own axes. The result is kept in `inside_`, but the
 * fan runs its targets' actions instead.
 */
#include "game/mining/actors/RangeCheckScript.h"

#include "engine/assets/fields.h"

namespace game {

REGISTER_COMPONENT(RangeCheckScript);

namespace {

constexpr float angle_tolerance = 0.001f;  // Degrees: rounding must not put a target on the edge outside.

Vec3 Offset(RangeCheckScript::Place self, RangeCheckScript::Place target) {
    return flat(target->position() - self->position());
}

}  // namespace

void RangeCheckScript::describe(Fields& fields) {
    fields("currType", currType);
    fields("mPalyer", mPalyer);
    fields("mTarget", mTarget);
    fields("mCheckOpen", mCheckOpen);
    fields("CheckRange", CheckRange);
}

bool RangeCheckScript::CircleCheck(Place self, Place target, float distance) {
    return self && target && length(Offset(self, target)) <= distance;
}

bool RangeCheckScript::RingCheck(Place self, Place target, float nearDis, float farDis) {
    // The two distances may come in either order. CircleCheck goes first because it also turns
    // away a missing object.
    return CircleCheck(self, target, std::max(nearDis, farDis)) &&
           length(Offset(self, target)) >= std::min(nearDis, farDis);
}

bool RangeCheckScript::SectorCheck(Place self, Place target, float halfAngle, float nearDis, float farDis) {
    return RingCheck(self, target, nearDis, farDis) &&
           angle_between(self->forward(), Offset(self, target)) <= halfAngle + angle_tolerance;
}

bool RangeCheckScript::FanshapedCheck(Place self, Place target, float halfAngle, float distance) {
    return distance >= 0 && SectorCheck(self, target, halfAngle, 0, distance);
}

bool RangeCheckScript::RectangleCheck(Place self, Place target, float halfWidth, float distance) {
    if (!self || !target) return false;
    const Vec3 offset = Offset(self, target);
    const float ahead = dot(offset, self->forward());
    return ahead > 0 && ahead <= distance && std::abs(dot(offset, self->right())) <= halfWidth;
}

bool RangeCheckScript::TriangleCheck(Place self, Place target, float halfWidth, float distance) {
    if (!self || !target) return false;
    const Vec3 side = self->right() * halfWidth;
    // The observer stands at the middle of the base. With half width 1 and distance 10, a target 5
    // ahead may be up to 0.5 aside.
    return IsPointInTriangle(Offset(self, target), -side, side, self->forward() * distance);
}

bool RangeCheckScript::IsPointInTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c) {
    const auto area = [](Vec3 u, Vec3 v) { return u.x * v.z - u.z * v.x; };
    const float whole = area(b - a, c - a);
    if (whole == 0) return false;
    // Dividing by `whole` cancels the sign, so the corners may run either way round. Corners (-1,
    // 0), (1, 0), (0, 10) and the point (0, 5) give 20, then 0.25 and 0.5, which sum to 0.75:
    // inside.
    const float toward_b = area(point - a, c - a) / whole, toward_c = area(b - a, point - a) / whole;
    return toward_b >= 0 && toward_c >= 0 && toward_b + toward_c <= 1;
}

void RangeCheckScript::update() {
    if (!mCheckOpen) return;
    inside_ = TestShape();
    if (currType == CheckType::Fanshaped) PassOverFan();
}

bool RangeCheckScript::TestShape() const {
    switch (currType) {
        case CheckType::Circle: return CircleCheck(mPalyer, mTarget, 6);
        case CheckType::Triangle: return TriangleCheck(mPalyer, mTarget, 1, 10);
        case CheckType::Rectangle: return RectangleCheck(mPalyer, mTarget, 2, 8);
        case CheckType::Sector: return SectorCheck(mPalyer, mTarget, 45, 5, 8);
        case CheckType::Ring: return RingCheck(mPalyer, mTarget, 4, 8);
        default: return false;
    }
}

void RangeCheckScript::PassOverFan() {
    const Vec3 fan(CheckRange);
    // A copy, because an action may add targets.
    for (const auto& [key, target] : std::vector(mTargetList)) {
        if (target.action && FanshapedCheck(mPalyer, target.mTarget, fan.x, fan.y)) target.action(key, true);
    }
    // Keys that an action queues during the pass are dropped here, after the loop, so a target
    // queued early in a pass may still get its call in it.
    for (const Ref<Object>& key : std::exchange(removeList, {}))
        std::erase_if(mTargetList, [&](const auto& entry) { return entry.first == key; });
}

}  // namespace game
