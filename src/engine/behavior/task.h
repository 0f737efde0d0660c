/// The nodes of a behaviour tree. The game's own derive from `Action` or `Conditional`:
///
///     class HasTarget : public Conditional {
///         void describe(TaskFields& fields) override { fields("target", target); }
///         Status update() override { return status_of(bool(target.get())); }
///         SharedObject target;
///     };
///     REGISTER_TASK(HasTarget);
#pragma once

#include "engine/assets/fields.h"
#include "engine/behavior/variables.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

enum class Status { failure, success, running };

inline Status status_of(bool succeeded) {
    return succeeded ? Status::success : Status::failure;
}

class TaskFields;

class Task : public Tracked {
public:
    Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    /// Names the fields that content may set: `Shared` ones, or any that a component could have.
    virtual void describe(TaskFields&) {}
    /// The object that carries the tree.
    Object& object() const { return *object_; }

    /// Starts the task unless it is under way, updates it, and ends it unless it answers `running`.
    Status tick();
    /// Ends the task and all below it, if under way.
    void abort();
    /// Whether a condition that this task has tested would now answer differently.
    virtual bool conditions_changed() { return false; }

protected:
    /// Once, before the tree's first tick.
    virtual void on_load() {}
    virtual void on_start() {}
    virtual Status update() = 0;
    /// Also when it is aborted.
    virtual void on_end() {}
    /// The whole tree has finished or been stopped.
    virtual void on_tree_complete() {}
    /// Only by `BehaviorTree::reset`; a restart after completion is no reset.
    virtual void on_reset() {}

    Status last_status() const { return status_; }
    const std::vector<std::unique_ptr<Task>>& children() const { return children_; }

private:
    friend class BehaviorTree;
    friend TaskFields;

    /// Calls a hook on this task and all below it.
    void broadcast(void (Task::*hook)());
    void attach_to(Object& object);

    Ref<Object> object_;
    std::vector<std::unique_ptr<Task>> children_;
    Status status_ = Status::failure;
    bool under_way_ = false;
};

/// Does something, perhaps over many ticks.
class Action : public Task {};

/// Tests something. Under a composite with `abort`, its `update` alone is called again in later ticks.
class Conditional : public Task {
public:
    bool conditions_changed() override { return update() != last_status(); }
};

/// One task's table of content, being read.
class TaskFields {
public:
    /// Builds the task that a description names, with all below it. Throws a `ContentError` on bad content.
    static std::unique_ptr<Task> build(const Value& description, const Variables& variables);

    template <class T>
    void operator()(std::string_view name, T& field) {
        fields_(name, field);
    }

    template <class T>
    void operator()(std::string_view name, Shared<T>& field) {
        field.variable_ = take_binding(name, VariableValue(T{}).index());
        if (!field.variable_) fields_(name, field.own_);
    }

    /// Reads the entries without names as the task's children.
    void children(size_t at_least, size_t at_most = SIZE_MAX);

private:
    TaskFields(Task& task, const Value& description, const Variables& variables);
    std::shared_ptr<Variable> take_binding(std::string_view name, size_t type);

    Task& task_;
    const Value& description_;
    const Variables& variables_;
    Fields fields_;
};

bool add_task_class(std::string_view name, std::unique_ptr<Task> (*create)());

}  // namespace engine

/// Makes a task class known to trees. Write it once, in the class's source file and namespace.
#define REGISTER_TASK(Class)                                              \
    static const bool registered_task_##Class = ::engine::add_task_class( \
        #Class, []() -> std::unique_ptr<::engine::Task> { return std::make_unique<Class>(); })
