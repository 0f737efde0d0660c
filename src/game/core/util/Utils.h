/// The framework's toolbox: numbers from table cells, the clock since the first opening, and a little geometry.
#pragma once

#include "game/core/util/Util.h"

namespace game {

struct Utils {
    struct DisStuct {
        float distance;
        Ref<Object> target;
    };

    static bool IsPad() { return false; }
    /// One or more digits and nothing else.
    static bool IsNumber(std::string_view s);
    /// "1,2,3"; throws on fewer than three numbers.
    static Vec3 GetTableVector3(std::string_view str);
    /// "1,2,3;4,5,6"
    static std::vector<Vec3> GetTableVector3s(std::string_view str);

    // `firstOpenSystemTime` is the key under which the moment of the first opening is saved.

    /// Seconds since then.
    static float GetTimeByFirstOpen(std::string_view firstOpenSystemTime);
    /// Call at every start: saves the moment the first time, and again when the clock has been set back before it.
    static void SetTimeWhenFirstOpen(std::string_view firstOpenSystemTime);
    static void ForceSetTimeFirstOpen(std::string_view firstOpenSystemTime);
    /// Lock type 1 is always open, and type 6 opens `lockNum` seconds after the first opening. Any item is open once 1
    /// is saved under `prefName` followed by its id.
    static bool CheckUnlock(std::string_view prefName, int Id, int lockType, int lockNum,
                            std::string_view firstOpenSystemTime);

    static bool IsNewerDay(DateTime time0, DateTime time1) { return Util::IsNewerDay(time0, time1); }
    static float ComputeFowardLength(float deltaTime, float bpm, float minLength) {
        return deltaTime * bpm / minLength;
    }

    /// Nearest first.
    static std::vector<DisStuct> GetDisTarget(const std::vector<Ref<Object>>& list, const Ref<Object>& selfObj);
    static Vec3 NormalizePosition(Vec3 position, float hight) { return {position.x, hight, position.z}; }
    /// Whether `target` stands, seen from above, in the sector ahead of `self`. The angle is in degrees.
    static bool FanshapedCheck(const Ref<Object>& self, const Ref<Object>& target, float halfAngle, float distance);
};

struct BuildUtils {
    /// Whether the target is the later of two "major.minor.patch" versions.
    static bool CheckIsNewVersion(std::string_view sourceVersion, std::string_view targetVersion);
};

struct MathParabola {
    /// The point at `t` of an arc from `start` to `end` that peaks `height` above the straight line.
    template <class Point>
    static Point Parabola(Point start, Point end, float height, float t) {
        Point point = start + (end - start) * t;
        point.y += 4 * height * t * (1 - t);
        return point;
    }
};

}  // namespace game
