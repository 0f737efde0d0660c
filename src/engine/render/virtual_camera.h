/// Virtual cameras propose views; the director shows the one of highest priority through the real camera.
#pragma once

#include "engine/render/view.h"
#include "engine/scene/object.h"

#include <optional>
#include <vector>

namespace engine {

class Camera;

struct Shot {
    Vec3 position{0};
    Quat rotation = no_rotation;
    Lens lens;
};

/// It looks the way its object is turned, or at `look_at`. It stands on its dolly's track if it has one, else
/// `distance` back from what it follows, else where its object is. Moving the object of one that follows or rides a
/// dolly moves the view by as much, so an animator can shake it.
class VirtualCamera : public Component {
public:
    struct Dolly {
        std::vector<Vec3> track;  ///< In the space of the object's parent.
        float position = 0;       ///< From 0 at the first point to 1 at the last.

        void describe(Fields& fields);
    };

    void describe(Fields& fields) override;

    /// Among equals, the one that was enabled or given its priority last is shown.
    int priority() const { return priority_; }
    void set_priority(int priority);
    Shot shot() const;

    Ref<Object> follow;
    Ref<Object> look_at;
    Lens lens;
    float distance = 30;
    Vec3 offset{0};           ///< From the followed object to the point that is framed, along the world's axes.
    Vec2 screen_point{0.5f};  ///< Where in the viewport that point is held.
    float damping = 0;        ///< Seconds in which it makes up nearly all of the followed object's lead.
    std::optional<Dolly> dolly;

protected:
    void on_create() override;
    void on_enable() override;
    void on_disable() override;

private:
    friend class CameraDirector;

    /// One that nobody is looking through has no reason to lag.
    void track_target(bool watched);
    Vec3 place_on_track() const;

    int priority_ = 10;
    std::uint64_t turn_ = 0;
    std::optional<Vec3> framed_;
    Vec3 rest_position_{0};
};

/// Drives the `camera`, or the one on its own object, or else the main one.
class CameraDirector : public Component {
public:
    void describe(Fields& fields) override;

    /// The virtual camera that is shown or being blended to.
    const Ref<VirtualCamera>& live() const { return live_; }
    bool is_blending() const { return elapsed_ < duration_; }

    Ref<Camera> camera;
    float blend_seconds = 2;  ///< Of the blends that begin from now on, in game time.

    /// Each step calls this after the late updates.
    static void step_all();

protected:
    void on_enable() override;
    void on_disable() override;

private:
    void switch_to(VirtualCamera& next);
    void show();

    Ref<VirtualCamera> live_;
    Ref<VirtualCamera> leaving_;  ///< Empty when the blend set out from the middle of another.
    Shot from_;
    std::optional<Shot> shown_;
    float elapsed_ = 0, duration_ = 0;
};

}  // namespace engine
