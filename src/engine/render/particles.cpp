/*
 * Steps the enabled emitters once in each effects phase and hands their particles to a painter as
 * pictures or small meshes. `step` ages and moves the living particles, erases the expired ones,
 * and then lets `advance_emission` add new ones through `emit` and `newborn`. Positions and
 * velocities are stored in world terms, or in those of `space` when it is set: `newborn` converts
 * into them, and painting and `world_bounds` convert back. `unit_length` links the object's scale
 * to that storage, so a length has to pass through it at birth and through the scale of `space`
 * when drawn.
 */
#include "engine/render/particles.h"

#include "engine/assets/fields.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "engine/scene/frame.h"
#include "engine/scene/roster.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Roster<Particles> running_emitters;

const System emitters(Phase::effects, [] { running_emitters.each([](Particles& emitter) { emitter.step(); }); });

// Decoded at the first use and then kept for good, which meets the painter's demand that a texture
// outlive the frame. It is white, so the particle's tint alone gives the colour.
const Texture& soft_dot() {
    static const std::shared_ptr<Texture> dot = Texture::decode(R"svg(<svg width="64" height="64">
        <defs><radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="32" cy="32" r="31">
            <stop offset="0.6" stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>
        </radialGradient></defs>
        <circle cx="32" cy="32" r="31" fill="url(#fade)"/></svg>)svg");
    return *dot;
}

// A particle has a single size, so an uneven scale is reduced to its largest axis. The absolute
// value keeps a mirrored object from giving negative lengths.
float greatest_scale(const Object& object) {
    const Vec3 scale = glm::abs(object.world_scale());
    return std::max({scale.x, scale.y, scale.z});
}

}  // namespace

REGISTER_COMPONENT(Particles);

Particles::Range Particles::Range::from_value(const Value& value) {
    const auto ends = read_as<Vec2>(value);
    return {ends.x, ends.y};
}

Particles::Burst Particles::Burst::from_value(const Value& value) {
    const auto parts = read_as<std::array<Value, 2>>(value);
    return {read_as<float>(parts[0]), read_as<int>(parts[1])};
}

void Particles::describe(Fields& fields) {
    Renderer::describe(fields);
    fields("autoplay", autoplay);
    // Set before `loop` is read, so that a rate makes looping the default while an explicit `loop`
    // in the content still wins.
    loop = fields.has("rate");
    fields("loop", loop);
    fields("duration", duration);
    fields("delay", delay);
    fields("rate", rate);
    fields("bursts", bursts);
    // A bare `burst` is a count whose time stays 0, so it goes off as a round begins. It is put in
    // front of whatever `bursts` already holds.
    if (fields.has("burst")) fields("burst", bursts.emplace(bursts.begin())->count);
    fields("limit", limit);
    fields("shape", shape);
    fields("radius", radius);
    fields("angle", angle);
    fields("box", box);
    fields("lifetime", lifetime);
    fields("speed", speed);
    fields("size", size);
    fields("rotation", rotation);
    fields("spin", spin);
    fields("color", color);
    fields("colors", colors);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("size_over_life", size_over_life);
    fields("color_over_life", color_over_life);
    fields("space", space);
    fields("unscaled_time", unscaled_time);
    fields("picture", picture);
    fields("mesh", mesh);
    fields("facing", facing);
    fields("stretch", stretch);
    fields("additive", additive);
    fields("on_top", on_top);
}

void Particles::on_enable() {
    Renderer::on_enable();
    running_emitters.add(this);
    // Restarts this emitter alone, unlike `play`; those below it follow their own `autoplay` when
    // they are enabled.
    if (autoplay) restart();
}

void Particles::on_disable() {
    Renderer::on_disable();
    running_emitters.remove(this);
    emitting_ = false;
    clear();
}

void Particles::restart() {
    emitting_ = true;
    // The clock runs up from minus the delay to 0, where the round begins. Particles still in the
    // air are left alone.
    clock_ = -delay;
    owed_ = 0;
}

void Particles::play() {
    for (const Ref<Particles>& emitter : object().get_all_in_children<Particles>()) emitter->restart();
}

void Particles::stop() {
    for (const Ref<Particles>& emitter : object().get_all_in_children<Particles>()) emitter->emitting_ = false;
}

// Once `limit` is reached the rest of the count is dropped, not postponed. A particle without a
// positive lifetime is not stored, because the curves over life divide the age by it.
void Particles::emit(int count) {
    for (int i = 0; i < count && std::ssize(particles_) < limit; ++i) {
        const Particle particle = newborn();
        if (particle.lifetime > 0) particles_.push_back(particle);
    }
}

void Particles::step() {
    const float seconds = unscaled_time ? step_seconds : delta_time();
    if (!is_playing() || seconds <= 0) return;
    if (!particles_.empty()) {
        // Gravity points down in the world, so it is turned into the axes of `space`; the
        // conjugate of a unit quaternion is its inverse.
        const Vec3 down = space ? glm::conjugate(space->rotation()) * -axis::up : -axis::up;
        const Vec3 fall = down * gravity * unit_length() * seconds;
        // Dividing keeps this factor between 0 and 1 for any drag from 0 up, so a long step cannot
        // reverse the motion. A drag of 2 over 0.1 s keeps 1 / 1.2, about 83 percent of the
        // velocity.
        const float kept = 1 / (1 + drag * seconds);
        for (Particle& particle : particles_) {
            particle.age += seconds;
            particle.velocity = particle.velocity * kept + fall;
            particle.position += particle.velocity * seconds;
            particle.angle += particle.spin * seconds;
        }
        // Erased before emission, so the dead free their places under `limit` and the newborn keep
        // age 0 until the next step.
        std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    }
    if (emitting_) advance_emission(seconds);
}

void Particles::advance_emission(float seconds) {
    const float before = clock_;
    clock_ += seconds;
    // The span includes its start and excludes its end, so consecutive steps share no moment and a
    // burst at 0 still goes off in the first step.
    for (const Burst& burst : bursts)
        if (burst.time >= before && burst.time < clock_) emit(burst.count);
    // During the delay this adds nothing, and the step that crosses 0 counts just the part after
    // it: going from -0.05 to 0.05 gives 0.05 s of emission. What is left over after `due` stays
    // in `owed_`, so 5 a second at steps of 0.1 s still works out, though each step earns half a
    // particle.
    owed_ += rate * std::clamp(clock_, 0.0f, seconds);
    const int due = to_int(owed_);
    owed_ -= static_cast<float>(due);
    emit(due);
    if (clock_ < duration) return;
    // Restarts at 0 and not at `-delay`, so the delay comes before the first round alone. Without
    // `loop`, emission ends here and the living particles go on.
    clock_ = 0;
    emitting_ = loop;
}

// With an object scale of 2 inside a `space` of scale 4 this is 0.5, and drawing multiplies by 4
// again, giving 2 in the world. A `space` scaled to 0 would divide by zero, hence the fallback.
float Particles::unit_length() const {
    const float outer = space ? greatest_scale(*space) : 1;
    return outer > 0 ? greatest_scale(object()) / outer : 1;
}

// An even choice of height gives an even spread of directions, since slices of equal height have
// equal areas on a sphere.
Vec3 Particles::random_direction() {
    const float height = random_.range(-1.0f, 1.0f), turn = random_.range(0.0f, 2 * pi);
    const float across = std::sqrt(1 - height * height);
    return {across * std::cos(turn), height, across * std::sin(turn)};
}

Particles::Particle Particles::newborn() {
    // The square root spreads starts evenly over a disc: a quarter of them land within half the
    // radius, which holds a quarter of the area.
    const float turn = random_.range(0.0f, 2 * pi), spread = std::sqrt(random_.value());
    const Vec3 outward(std::cos(turn), 0, std::sin(turn));
    Vec3 direction = random_direction(), start(0);
    switch (shape) {
        case Shape::dome: direction.y = std::abs(direction.y); [[fallthrough]];
        case Shape::sphere: start = direction * radius * spread; break;
        case Shape::cone:
            start = outward * radius * spread;
            // The lean grows with the distance from the middle, so paths fan out: at an `angle` of
            // 25 and a spread of 0.5 a particle leans 12.5 degrees, and one at the rim the full
            // 25.
            direction = outward * std::sin(radians(angle) * spread) + axis::up * std::cos(radians(angle) * spread);
            break;
        case Shape::ring:
            direction = outward;
            start = outward * radius;
            break;
        case Shape::disc:
            direction = {outward.x, outward.z, 0};
            start = direction * radius * spread;
            break;
        case Shape::box:
            direction = axis::up;
            start = box * (Vec3{random_.value(), random_.value(), random_.value()} - 0.5f);
            break;
    }

    const float scale = unit_length();
    Particle particle{
        .position = object().to_world(start),
        .velocity = object().rotation() * direction * pick(speed) * scale,
        .age = 0,
        .lifetime = pick(lifetime),
        .size = pick(size) * scale,
        .angle = pick(rotation),
        .spin = pick(spin),
        .axis = random_direction(),
        .color = colors.empty() ? color : color * colors[random_.range(0, static_cast<int>(colors.size()))]};
    // Only the turn is undone for the velocity, because `unit_length` has already divided out the
    // scale of `space`.
    if (space) {
        particle.position = space->to_local(particle.position);
        particle.velocity = glm::conjugate(space->rotation()) * particle.velocity;
    }
    return particle;
}

float Particles::size_of(const Particle& particle) const {
    return size_over_life.empty() ? particle.size : particle.size * size_over_life.at(particle.age / particle.lifetime);
}

Color Particles::color_of(const Particle& particle) const {
    return color_over_life ? particle.color * color_over_life->at(particle.age / particle.lifetime) : particle.color;
}

Bounds Particles::world_bounds() {
    if (particles_.empty()) return Bounds::around(object().position(), Vec3(0));
    Bounds bounds{particles_[0].position, particles_[0].position};
    float largest = 0;
    for (const Particle& particle : particles_) {
        bounds.include(particle.position);
        largest = std::max(largest, size_of(particle));
    }
    // Positions are centres, so the box grows by the largest particle's extent, half of it on each
    // side. This is done in the particles' own units, before `space` scales the whole.
    bounds = Bounds::around(bounds.center(), bounds.size() + largest * std::max(stretch, 1.0f));
    return space ? bounds.transformed(space->world_matrix()) : bounds;
}

void Particles::paint(Painter& painter) {
    if (particles_.empty()) return;
    if (mesh)
        paint_meshes(painter);
    else
        paint_pictures(painter);
}

void Particles::paint_meshes(Painter& painter) const {
    const Mat4 to_world = space ? space->world_matrix() : Mat4(1);
    Material material{.blending = additive ? Blending::additive : Blending::opaque, .on_top = on_top};
    for (const Particle& particle : particles_) {
        // `particles()` lets callers change ages between steps, so an expired particle can still
        // be in the list here.
        if (particle.age >= particle.lifetime) continue;
        material.color = color_of(particle);
        const Quat tumble = around_axis(particle.axis, particle.angle);
        painter.mesh(*mesh, to_world * compose(particle.position, tumble, Vec3(size_of(particle))), material);
    }
}

void Particles::paint_pictures(Painter& painter) const {
    const Quat plane = facing == Facing::up ? from_euler({90, 0, 0}) : painter.eye_rotation();
    const Vec3 plane_x = plane * axis::right, plane_y = plane * axis::up;
    // Corners are built in world units, so the scale of `space` is applied by hand; for meshes the
    // matrix does it.
    const float scale = space ? greatest_scale(*space) : 1;
    static std::vector<PaintVertex> corners;
    corners.clear();
    for (const Particle& particle : particles_) {
        if (particle.age >= particle.lifetime) continue;
        // The picture's upward direction within the plane: (0, 1) at 0 degrees and (-1, 0) at 90.
        // `right` below is the same vector turned a quarter.
        Vec2 top(-std::sin(radians(particle.angle)), std::cos(radians(particle.angle)));
        if (facing == Facing::motion) {
            const Vec3 velocity = space ? space->rotation() * particle.velocity : particle.velocity;
            // The small addition keeps a particle at rest, or one flying straight along the view,
            // from normalising a zero vector; its picture then stands upright.
            top = unit(Vec2(dot(velocity, plane_x), dot(velocity, plane_y) + 1e-4f));
        }
        const float half = size_of(particle) * scale / 2;
        const Vec3 right = (plane_x * top.y - plane_y * top.x) * half;
        const Vec3 up = (plane_x * top.x + plane_y * top.y) * half * stretch;
        const Vec3 center = space ? space->to_world(particle.position) : particle.position;
        const Color tint = color_of(particle);
        // The corners go round the edge from the lower left, as `quads` requires, with v = 0 at
        // the top of the picture.
        corners.push_back({center - right - up, {0, 1}, tint});
        corners.push_back({center - right + up, {0, 0}, tint});
        corners.push_back({center + right + up, {1, 0}, tint});
        corners.push_back({center + right - up, {1, 1}, tint});
    }
    painter.quads({.texture = picture ? picture.get() : &soft_dot(), .additive = additive, .on_top = on_top}, corners);
}

}  // namespace engine
