/// Tests whether targets stand within a shape on the ground in front of an observer.
#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "game/core/prelude.h"

namespace game {

enum class CheckType { None, Circle, Triangle, Fanshaped, Rectangle, Sector, Ring };
inline std::array<std::string_view, 7> enum_names(CheckType) {
    return {"None", "Circle", "Triangle", "Fanshaped", "Rectangle", "Sector", "Ring"};
}

class RangeCheckScript : public Component {
public:
    struct Target {
        Ref<Object> mTarget;
        std::function<void(const Ref<Object>& key, bool inside)> action;  ///< Runs in every step inside the fan.
    };
    using Place = const Ref<Object>&;

    void describe(Fields& fields) override;

    // Heights are ignored, edges count as inside, and a missing object is never inside. Angles are in degrees.
    static bool CircleCheck(Place self, Place target, float distance);
    static bool TriangleCheck(Place self, Place target, float halfWidth, float distance);
    static bool FanshapedCheck(Place self, Place target, float halfAngle, float distance);
    static bool RectangleCheck(Place self, Place target, float halfWidth, float distance);
    static bool SectorCheck(Place self, Place target, float halfAngle, float nearDis, float farDis);
    static bool RingCheck(Place self, Place target, float nearDis, float farDis);
    static bool IsPointInTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c);

    /// Whether `mTarget` was inside the shape at the last step. The fan tells its targets instead.
    bool IsInside() const { return inside_; }

    CheckType currType = CheckType::None;
    Ref<Object> mPalyer;  ///< The observer.
    Ref<Object> mTarget;  ///< The one target of every shape but the fan.
    bool mCheckOpen = true;
    Int3 CheckRange{45, 5, 0};                                ///< The fan's half angle and reach.
    std::vector<std::pair<Ref<Object>, Target>> mTargetList;  ///< The fan's targets, each under its key.
    std::vector<Ref<Object>> removeList;                      ///< Keys to drop after the fan's next pass.

private:
    void update() override;
    bool TestShape() const;
    void PassOverFan();

    bool inside_ = false;
};

}  // namespace game
