/// Chips, dust, sparks, smoke and coins: a swarm of pictures or small meshes, described in content.
#pragma once

#include "engine/animation/curve.h"
#include "engine/assets/assets.h"
#include "engine/render/renderer.h"
#include "platform/random.h"

#include <array>
#include <optional>
#include <vector>

namespace engine {

struct Mesh;
class Texture;

/// Lengths are in the object's units, so scaling the object scales the effect, and in a panel they are canvas units.
/// Each emitter has random numbers of its own.
class Particles : public Renderer {
public:
    /// Each particle takes a value between the two. Content writes one number or `{least, most}`.
    struct Range {
        Range(float both = 0) : least(both), most(both) {}
        Range(float least, float most) : least(least), most(most) {}
        static Range from_value(const Value& value);
        float least, most;
    };

    struct Burst {
        static Burst from_value(const Value& value);  ///< `{seconds, count}`.
        float time = 0;
        int count = 0;
    };

    enum class Shape {
        sphere,  ///< From within `radius`, outward.
        dome,    ///< The upper half of that.
        cone,    ///< From a level disc of `radius`, upward within `angle` of y.
        ring,    ///< From the rim of a level circle, outward.
        disc,    ///< From within `radius` in the xy plane, outward: for panels.
        box,     ///< From within `box`, upward.
    };

    enum class Facing { camera, up, motion };

    struct Particle {
        Vec3 position;  ///< In the world, or in `space` if there is one.
        Vec3 velocity;
        float age, lifetime;  ///< Seconds. It is removed at the next step once its age has reached its lifetime.
        float size;
        float angle, spin;  ///< Degrees, and degrees a second.
        Vec3 axis;          ///< About which a mesh tumbles.
        Color color;
    };

    void describe(Fields& fields) override;

    /// Starts from the beginning, and so do the emitters below it.
    void play();
    /// Emits no more, nor do the emitters below it; what is in the air lives on.
    void stop();
    void clear() { particles_.clear(); }
    /// Emitting, or with particles still alive.
    bool is_playing() const { return emitting_ || !particles_.empty(); }
    /// At once, whether it is playing or not, and even while its object is off.
    void emit(int count);
    /// The living particles, which may be changed.
    std::vector<Particle>& particles() { return particles_; }

    void step();
    Bounds world_bounds() override;
    void paint(Painter& painter) override;

    // Emission.
    bool autoplay = true;  ///< Plays whenever it is enabled.
    bool loop = false;     ///< In content, true by default where there is a rate.
    float duration = 1;    ///< Seconds.
    float delay = 0;
    float rate = 0;  ///< Particles a second.
    std::vector<Burst> bursts;
    int limit = 200;
    Shape shape = Shape::sphere;
    float radius = 0;
    float angle = 25;
    Vec3 box{1};

    // At birth.
    Range lifetime = 1, speed = 1, size = 0.3f, rotation = 0, spin = 0;
    Color color;
    std::vector<Color> colors;  ///< One of these is picked and multiplied with `color`.

    // During life.
    float gravity = 0;  ///< Units a second squared, downward.
    float drag = 0;     ///< The share of its speed that a particle loses each second, roughly.
    Curve size_over_life;
    std::optional<Gradient> color_over_life;
    Ref<Object> space;  ///< The particles move with this object; without one they stay in the world.
    bool unscaled_time = false;

    // Look. With neither picture nor mesh, a particle is a soft dot.
    Asset<Texture> picture;
    Asset<Mesh> mesh;
    Facing facing = Facing::camera;
    float stretch = 1;  ///< A picture's height as a multiple of its width.
    bool additive = false;
    bool on_top = false;

protected:
    void on_enable() override;
    void on_disable() override;

private:
    void restart();
    void advance_emission(float seconds);
    Particle newborn();
    Vec3 random_direction();
    float pick(Range range) { return random_.range(range.least, range.most); }
    /// From the object's units to those that the particles move in.
    float unit_length() const;
    float size_of(const Particle& particle) const;
    Color color_of(const Particle& particle) const;
    void paint_meshes(Painter& painter) const;
    void paint_pictures(Painter& painter) const;

    std::vector<Particle> particles_;
    platform::Random random_{id()};
    bool emitting_ = false;
    float clock_ = 0;  ///< Seconds into the present round; negative during the delay.
    float owed_ = 0;   ///< The fraction of a particle that the rate has built up.
};

inline std::array<std::string_view, 6> enum_names(Particles::Shape) {
    return {"sphere", "dome", "cone", "ring", "disc", "box"};
}
inline std::array<std::string_view, 3> enum_names(Particles::Facing) {
    return {"camera", "up", "motion"};
}

}  // namespace engine
