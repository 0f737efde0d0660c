/// Runs a behaviour tree on an object. docs/movement.md shows how trees are written.
#pragma once

#include "engine/assets/assets.h"
#include "engine/behavior/variables.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Task;

/// A tree as content describes it: checked when loaded, and shared by all who run it.
class TreeDescription {
public:
    static TreeDescription from_value(const Value& description);

    /// Adds the variables that the tree declares and that are not there yet.
    void declare_variables(Variables& variables) const;
    std::unique_ptr<Task> build(const Variables& variables) const;

private:
    Value root_;
    std::vector<std::pair<std::string, VariableValue>> variables_;
};

class BehaviorTree : public Component {
public:
    /// Otherwise it waits for `enable`.
    bool start_when_enabled = true;
    /// `disable`, or the object being deactivated, keeps its place in the tree. Otherwise it begins again afterwards.
    bool pause_when_disabled = false;
    /// Each time it begins again, variables go back to their declared values, or to what `set_variable` last gave them.
    bool reset_values_on_restart = false;
    /// A tree that has finished begins again in the next tick.
    bool restart_when_complete = false;
    /// Ignores the tick interval, for a tree that must answer the player at once.
    bool every_step = false;

    BehaviorTree();
    ~BehaviorTree() override;
    void describe(Fields& fields) override;

    /// Replaces the tree, such as by "trees/monster". What `set_variable` has set stays.
    void set_tree(std::string_view path);
    void set_tree(Asset<TreeDescription> tree);

    /// Runs the tree from the next tick on, or as soon as its object is active. Use this pair, not `set_enabled`.
    void enable();
    void disable();
    bool is_playing() const { return playing_ && is_running(); }
    /// Ends what is under way, resets every task and variable, and leaves the tree at its beginning.
    void reset();

    /// A name that the tree does not declare is harmless; a value of another type than declared throws.
    void set_variable(std::string_view name, VariableValue value);
    /// Throws when there is no such variable of that type.
    template <class T>
    const T& variable(std::string_view name) const {
        return std::get<T>(value_of(name));
    }

    /// All trees tick together, every so many seconds of game time; 0, as at first, is every step.
    static void set_tick_interval(float seconds);
    /// The trees' part of a step.
    static void step_all();

protected:
    void on_enable() override;
    void on_disable() override;

private:
    const VariableValue& value_of(std::string_view name) const;
    void tick();
    void suspend();
    void finish_run();
    void restore_variables();

    Asset<TreeDescription> tree_;
    Variables variables_;
    std::unique_ptr<Task> root_;  ///< Built at the first tick.
    bool playing_ = false;
    bool just_enabled_ = false;
    bool in_run_ = false;
    bool ticking_ = false;
    bool finish_after_tick_ = false;
};

}  // namespace engine
