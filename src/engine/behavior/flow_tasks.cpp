/// The tasks that give a tree its structure and its timing.
#include "engine/behavior/task.h"
#include "engine/scene/frame.h"

#include <array>

namespace engine {
namespace {

/// What a composite's conditions interrupt when they change: its own later children, its later siblings, or both.
enum class Abort { none, self, lower, both };

std::array<std::string_view, 4> enum_names(Abort) {
    return {"none", "self", "lower", "both"};
}

/// Runs its children in turn for as long as they answer `go_on`.
class Series : public Task {
public:
    explicit Series(Status go_on) : go_on_(go_on) {}

    void describe(TaskFields& fields) override {
        fields("abort", abort_);
        fields.children(1);
    }

    bool conditions_changed() override {
        if (abort_ == Abort::none) return false;
        for (size_t i = 0; i <= current_; ++i) {
            if (children()[i]->conditions_changed()) return true;
        }
        return false;
    }

private:
    void on_start() override { current_ = 0; }

    Status update() override {
        go_back_if_interrupted();
        for (;; ++current_) {
            const Status status = children()[current_]->tick();
            if (status != go_on_ || current_ + 1 == children().size()) return status;
        }
    }

    void go_back_if_interrupted() {
        for (size_t i = 0; i < current_; ++i) {
            if (!watches(*children()[i]) || !children()[i]->conditions_changed()) continue;
            children()[current_]->abort();
            current_ = i;
        }
    }

    bool watches(const Task& child) const {
        const auto* series = dynamic_cast<const Series*>(&child);
        if (series && (series->abort_ == Abort::lower || series->abort_ == Abort::both)) return true;
        return abort_ == Abort::self || abort_ == Abort::both;
    }

    Status go_on_;
    Abort abort_ = Abort::none;
    size_t current_ = 0;
};

/// Succeeds when all its children have, and fails with the first that fails.
class Sequence : public Series {
public:
    Sequence() : Series(Status::success) {}
};

/// Succeeds with the first child that does, and fails when all have.
class Selector : public Series {
public:
    Selector() : Series(Status::failure) {}
};

/// Runs all its children at once. Fails as soon as one does, and succeeds when all have.
class Parallel : public Task {
    void describe(TaskFields& fields) override { fields.children(1); }
    void on_start() override { done_.assign(children().size(), false); }

    Status update() override {
        Status result = Status::success;
        for (size_t i = 0; i < children().size(); ++i) {
            if (done_[i]) continue;
            const Status status = children()[i]->tick();
            if (status == Status::failure) return status;
            done_[i] = status == Status::success;
            if (!done_[i]) result = Status::running;
        }
        return result;
    }

    std::vector<bool> done_;
};

/// Swaps its child's success and failure.
class Inverter : public Task {
    void describe(TaskFields& fields) override { fields.children(1, 1); }
    bool conditions_changed() override { return children().front()->conditions_changed(); }

    Status update() override {
        const Status status = children().front()->tick();
        return status == Status::running ? status : status_of(status == Status::failure);
    }
};

/// Runs its child `count` times, or for ever, beginning it at most once in a tick.
class Repeat : public Task {
    void describe(TaskFields& fields) override {
        fields("count", count_);
        fields("end_on_failure", end_on_failure_);
        fields.children(1, 1);
    }

    void on_start() override { left_ = count_; }

    Status update() override {
        const Status status = children().front()->tick();
        if (status == Status::running) return status;
        const bool over = (end_on_failure_ && status == Status::failure) || (count_ > 0 && --left_ == 0);
        return over ? status : Status::running;
    }

    int count_ = 0;
    bool end_on_failure_ = false;
    int left_ = 0;
};

/// Succeeds in the first tick after `seconds` of game time.
class Wait : public Action {
    void describe(TaskFields& fields) override { fields("seconds", seconds_); }
    void on_start() override { end_time_ = game_time() + seconds_.get(); }
    Status update() override { return game_time() + step_seconds / 2 >= end_time_ ? Status::success : Status::running; }

    SharedFloat seconds_{1};
    double end_time_ = 0;
};

/// Runs until it is aborted.
class Idle : public Action {
    Status update() override { return Status::running; }
};

REGISTER_TASK(Sequence);
REGISTER_TASK(Selector);
REGISTER_TASK(Parallel);
REGISTER_TASK(Inverter);
REGISTER_TASK(Repeat);
REGISTER_TASK(Wait);
REGISTER_TASK(Idle);

}  // namespace
}  // namespace engine
