/*
 * Writes animation clips to the live objects of a tree. The constructor ties each channel of the
 * controller to its holder and keeps the value found there as the authored one. `show` then starts
 * from the authored values, samples the state's clip over them, mixes in the fade and writes the
 * result. `begin_fade` has to come before the first `show` of a fade, as it takes the snapshot
 * that weights below 1 mix from.
 */
#include "engine/animation/pose.h"

#include "engine/animation/animated_property.h"
#include "engine/scene/guard.h"

namespace engine {
namespace {

using Kind = AnimatedProperty::Kind;

Vec4 cross_fade(Kind kind, Vec4 from, Vec4 to, float weight) {
    // A flag has no halfway, so it switches as soon as the fade starts.
    if (kind == Kind::flag) return to;
    Vec4 change = to - from;
    // Takes the short way round: from 350 to 10 the change of -340 becomes 20.
    if (kind == Kind::angles) change -= 360.f * glm::round(change / 360.f);
    return from + change * weight;
}

void write(const AnimatorController::Channel& channel, Tracked& holder, Vec4 value) {
    const AnimatedProperty& property = *channel.property;
    // The game may own the parts that no track moves. Angles can't be shared so: they don't read back as written.
    if (!all(channel.parts) && property.kind != Kind::angles) value = mix(property.get(holder), value, channel.parts);
    property.set(holder, value);
}

}  // namespace

Pose::Pose(Asset<AnimatorController> controller, Object& root) : controller_(std::move(controller)) {
    for (const auto& channel : controller_->channels) {
        // Added even when nothing is found, because bindings and channels are matched by index.
        Binding& binding = bindings_.emplace_back();
        if (const Ref<Object> object = channel.path.empty() ? Ref<Object>(root) : root.find(channel.path)) {
            binding.holder = channel.property->holder(*object);
        }
        if (binding.holder) {
            binding.value = binding.authored = channel.property->get(*binding.holder);
        } else if (!channel.optional) {
            report_failure(&root, fmt::format("no {} to animate at \"{}\"", channel.name, channel.path).c_str());
        }
    }
}

void Pose::begin_fade() {
    // Copies what was last shown, which may itself be partway through a fade, so an interrupted
    // fade continues without a jump.
    for (Binding& binding : bindings_) binding.fade_from = binding.value;
}

void Pose::show(int state, float time, float weight) {
    for (Binding& binding : bindings_) {
        binding.value = binding.authored;
        binding.animated = false;
    }
    if (state != AnimatorController::none) {
        const auto& shown = controller_->states[state];
        for (std::size_t i = 0; i < shown.channels.size(); ++i) {
            Binding& binding = bindings_[shown.channels[i]];
            shown.clip->tracks[i].sample(time, binding.authored, binding.value);
            binding.animated = true;
        }
    }
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        Binding& binding = bindings_[i];
        // `displaced` still tells of the previous call here. A channel that the new state doesn't
        // animate is therefore written until it is back at its authored value.
        if (!binding.holder || !(binding.animated || binding.displaced)) continue;
        const auto& channel = controller_->channels[i];
        if (weight < 1) binding.value = cross_fade(channel.property->kind, binding.fade_from, binding.value, weight);
        // During a fade the value is still on its way, so it stays displaced. The first call at
        // full weight writes the authored value exactly and clears this, and later calls skip the
        // channel.
        binding.displaced = binding.animated || weight < 1;
        write(channel, *binding.holder, binding.value);
    }
}

}  // namespace engine
