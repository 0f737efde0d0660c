// The running of tweens and sequences. What they move is in tween_kinds.cpp.
#include "engine/animation/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/frame.h"
#include "engine/scene/guard.h"

namespace engine {

/// A tween or a sequence: one with parts has nothing of its own to apply.
struct detail::Motion {
    struct Completion {
        Owner owner;
        std::function<void()> call;
    };
    // `start` counts from the moment the sequence sets off, after the sequence's own delay.
    struct Part {
        double start;
        std::shared_ptr<Motion> motion;
    };

    /// From its start to its end, delay and loops included.
    double span() const {
        // `forever` is negative and would give a negative length. Infinity keeps the end from ever
        // being reached. A delay of 0.5 and three laps of 2 seconds make 6.5.
        return loops == Tween::forever ? std::numeric_limits<double>::infinity() : delay + seconds * loops;
    }
    bool is_wanted() const {
        // A completion without an owner keeps the motion going after its target has died, so that
        // it still comes on time.
        const auto must_come = [](const Completion& it) { return it.owner == no_owner; };
        return !ended && (target.alive() || std::ranges::any_of(completions, must_come));
    }
    void run_to(double time);
    float share_at(double time) const;
    void complete();

    // This and `seconds` must stay the first two data members: `start_motion` fills them by
    // position.
    Owner target;
    // Of one lap; for a sequence, the end of its latest part.
    double seconds = 0;
    std::function<void()> begin;
    std::function<void(float)> apply;
    std::vector<Part> parts;
    std::vector<Completion> completions;
    Ease ease = Ease::out_quad;
    double delay = 0;
    int loops = 1;
    Tween::Loop loop = Tween::Loop::restart;
    bool unscaled = false;
    // Set for good once a sequence takes the motion over. From then on the sequence hands it its
    // time, and `elapsed` no longer advances.
    bool in_sequence = false;
    bool ended = false;
    double elapsed = 0;
};

namespace {

using detail::Motion;

/// Six steps make a tenth of a second, though their floats add up to a little less or more.
constexpr double time_slack = 1e-5;

/// In order of creation, so that the latest writes last.
std::vector<std::shared_ptr<Motion>> motions;

void step_motions() {
    // The count is taken beforehand, so tweens made during this step wait for the next one. The
    // second test covers a list that a callback has made shorter.
    for (std::size_t i = 0, count = motions.size(); i < count && i < motions.size(); ++i) {
        // A copy of the pointer, since a callback may start a tween and so move the list's
        // storage.
        const auto motion = motions[i];
        const float seconds = motion->unscaled ? step_seconds : delta_time();
        // Nothing runs while no time passes, so at a time scale of 0 even a tween of zero duration
        // waits.
        if (!motion->in_sequence && seconds > 0) motion->run_to(motion->elapsed += seconds);
    }
    // Freed only once the list is sound again: a destructor of something captured may start a tween.
    std::vector<std::shared_ptr<Motion>> finished;
    std::erase_if(motions, [&](const auto& motion) {
        // Parts of a sequence leave the list here and live on through the sequence's own pointer.
        if (motion->is_wanted() && !motion->in_sequence) return false;
        finished.push_back(motion);
        return true;
    });
}

void forget_motions() {
    // The list is emptied before anything in it is destroyed, so a destructor that starts a tween
    // finds it usable.
    const auto all = std::exchange(motions, {});
}

std::size_t count_motions() {
    return std::ranges::count_if(motions, [](const auto& it) { return it->is_wanted() && !it->in_sequence; });
}

const System system(Phase::tweens, step_motions, forget_motions);
const LiveCounter counter("tweens", count_motions);

std::shared_ptr<Motion> start_motion(Owner target, float seconds) {
    // The comparison turns negative and NaN durations into 0. The list owns the motion, while
    // handles only hold weak pointers.
    return motions.emplace_back(std::make_shared<Motion>(Motion{std::move(target), seconds > 0 ? seconds : 0}));
}

void add_part(Motion& sequence, const std::shared_ptr<Motion>& part, double start) {
    part->in_sequence = true;
    sequence.parts.push_back({start, part});
    // The part's length is read here, so its delay and loops have to be set before it is added.
    // The maximum matters for joined parts, which may end before an earlier one does. An endless
    // part makes the sequence endless.
    sequence.seconds = std::max(sequence.seconds, start + part->span());
}

// Parts are reached through their sequence, as they are no longer in the list. A killed part keeps
// its slot, and the parts after it start when they would have.
void kill_all(Motion& motion, const Owner& target) {
    if (motion.target == target) motion.ended = true;
    for (const auto& part : motion.parts) kill_all(*part.motion, target);
}

}  // namespace

void Motion::run_to(double time) {
    if (!is_wanted() || time < delay - time_slack) return;
    const bool at_end = time >= span() - time_slack;
    if (apply && target.alive()) {
        const bool sound = guarded(target.get(), [&] {
            // Cleared before it is called, so it runs only once, at the first step after the
            // delay.
            if (begin) std::exchange(begin, nullptr)();
            // Two laps back and forth finish where they began, so the last value is 0 instead of
            // 1.
            const bool ends_at_start = loop == Tween::Loop::back_and_forth && loops % 2 == 0;
            apply(!at_end ? share_at(time - delay) : ends_at_start ? 0 : 1);
        });
        // After a failure the motion stops applying but still runs its time and completes.
        if (!sound) apply = nullptr;
    }
    for (std::size_t i = 0; i < parts.size() && is_wanted(); ++i) {
        // Copied, and reached by index, because a callback may add parts to this very sequence.
        // One that kills the sequence ends the loop through `is_wanted`.
        const Part part = parts[i];
        // With a delay of 0.5 and a part that starts at 1, time 2 is 0.5 for the part. Before its
        // start the time is negative and the part returns at once.
        part.motion->run_to(time - delay - part.start);
    }
    // Comes after the parts, so their completions fire before the sequence's. Asked again because
    // `apply` or a part may have killed it.
    if (at_end && is_wanted()) complete();
}

float Motion::share_at(double time) const {
    // Reached by an endless loop of zero length, which would otherwise divide by zero.
    if (seconds == 0) return 1;
    const double laps = std::max(time, 0.0) / seconds;
    const int lap = floor_to_int(laps);
    const bool backward = loop == Tween::Loop::back_and_forth && lap % 2 == 1;
    // With laps of 2 seconds, back and forth, time 3.5 is 1.75 laps: lap 1 runs backward and gives
    // 0.25 before the ease. Easing the reversed share makes the way back mirror the way out.
    return eased(ease, static_cast<float>(backward ? lap + 1 - laps : laps - lap));
}

void Motion::complete() {
    // Set before the calls, so that `running` is already false inside them. The completions are
    // taken out first, and one added by a call doesn't run.
    ended = true;
    for (const Completion& completion : std::exchange(completions, {})) {
        if (completion.owner.alive()) guarded(completion.owner.get(), completion.call);
    }
}

Tween Tween::ease(Ease ease) const {
    if (const auto motion = motion_.lock()) motion->ease = ease;
    return *this;
}

Tween Tween::delay(float seconds) const {
    if (const auto motion = motion_.lock()) motion->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween Tween::loops(int count, Loop loop) const {
    if (const auto motion = motion_.lock()) {
        // Parts are marked as ended when they finish, so a second lap would find nothing to run.
        if (!motion->parts.empty()) throw std::logic_error("A sequence can't loop; its parts can.");
        // Any negative count means forever, and 0 still runs once.
        motion->loops = count < 0 ? forever : std::max(count, 1);
        motion->loop = loop;
    }
    return *this;
}

Tween Tween::unscaled() const {
    if (const auto motion = motion_.lock()) motion->unscaled = true;
    return *this;
}

Tween Tween::then(Owner owner, std::function<void()> call) const {
    // An empty function is left out, since calling it would throw.
    if (const auto motion = motion_.lock(); motion && call) {
        motion->completions.push_back({std::move(owner), std::move(call)});
    }
    return *this;
}

bool Tween::running() const {
    const auto motion = motion_.lock();
    return motion && motion->is_wanted();
}

void Tween::kill() const {
    // Only marks it; the next `step_motions` takes it off the list. The parts of a killed sequence
    // stop too, since it no longer passes time to them.
    if (const auto motion = motion_.lock()) motion->ended = true;
}

Sequence Sequence::add(const Tween& tween) const {
    const auto sequence = motion_.lock(), part = tween.motion_.lock();
    // Starts at the end of the longest part so far, not of the last one added: after 1 second
    // joined by 3, the next begins at 3.
    if (sequence && part) add_part(*sequence, part, sequence->seconds);
    return *this;
}

Sequence Sequence::join(const Tween& tween) const {
    const auto sequence = motion_.lock(), part = tween.motion_.lock();
    if (sequence && part) add_part(*sequence, part, sequence->parts.empty() ? 0 : sequence->parts.back().start);
    return *this;
}

Sequence Sequence::wait(float seconds) const {
    // A part with nothing to apply, which only makes the sequence longer.
    return add(Tween(start_motion(no_owner, seconds)));
}

Sequence Sequence::call(Owner owner, std::function<void()> call) const {
    // A part of no length whose completion is the call, so it fires when the sequence gets there.
    return add(Tween(start_motion(no_owner, 0)).then(std::move(owner), std::move(call)));
}

Sequence tween::sequence(Owner target) {
    return Sequence(start_motion(std::move(target), 0));
}

Tween tween::custom(Owner target, float seconds, std::function<void()> begin, std::function<void(float)> apply) {
    const auto motion = start_motion(std::move(target), seconds);
    motion->begin = std::move(begin);
    motion->apply = std::move(apply);
    return Tween(motion);
}

void tween::kill(const Owner& target) {
    if (!target.get()) return;
    // Marks motions without removing them, so it can be called from a callback while the list is
    // being stepped.
    for (const auto& motion : motions) kill_all(*motion, target);
}

}  // namespace engine
