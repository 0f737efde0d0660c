/*
 * Loads tree descriptions and runs them on objects, all from one step function. A description is
 * shared, while each component holds its own variables and builds its own tasks from it at the
 * first tick that plays. `playing_` says whether ticks do anything, and `in_run_` whether a run is
 * under way that still has to be ended. Runs end through `finish_run`, which puts the work off
 * while a task is executing.
 */
#include "engine/behavior/behavior_tree.h"

#include "engine/behavior/task.h"
#include "engine/scene/frame.h"
#include "engine/scene/roster.h"

#include <fmt/format.h>

namespace engine {
namespace {

Roster<BehaviorTree> trees;
float tick_interval = 0;
float since_tick = 0;

const System tree_system(Phase::trees, BehaviorTree::step_all, [] { tick_interval = since_tick = 0; });

// A number becomes a float even when written whole, and an empty list becomes a list of objects,
// not a vector. `set_variable` later holds callers to the type chosen here.
VariableValue read_variable(const Value& value) {
    if (value.is_bool()) return value.flag();
    if (value.is_number()) return read_as<float>(value);
    if (value.is_text()) return value.text();
    if (value.items().empty()) return std::vector<Ref<Object>>();
    return read_as<Vec3>(value);
}

}  // namespace

TreeDescription TreeDescription::from_value(const Value& description) {
    std::vector<std::pair<std::string, Value>> values;
    std::vector<std::string> objects;
    Fields fields(description);
    fields("variables", values);
    fields("objects", objects);
    const auto roots = fields.take_items();
    fields.finish();
    if (roots.size() != 1) throw ContentError("a tree has exactly one top task");

    TreeDescription tree;
    tree.root_ = roots.front();
    for (const auto& [name, value] : values) tree.variables_.emplace_back(name, read_variable(value));
    for (const std::string& name : objects) tree.variables_.emplace_back(name, Ref<Object>());

    // A trial build, so that mistakes show when the file is loaded.
    Variables variables;
    tree.declare_variables(variables);
    tree.build(variables);
    return tree;
}

// Makes a new `Variable` at each call, so components that share a description do not share values.
void TreeDescription::declare_variables(Variables& variables) const {
    for (const auto& [name, value] : variables_) {
        variables.try_emplace(name, std::make_shared<Variable>(Variable{value, value}));
    }
}

std::unique_ptr<Task> TreeDescription::build(const Variables& variables) const {
    return TaskFields::build(root_, variables);
}

REGISTER_COMPONENT(BehaviorTree);

// Defined here, like the destructor, because `Task` is incomplete in the header and `root_` must
// be able to delete it.
BehaviorTree::BehaviorTree() = default;

BehaviorTree::~BehaviorTree() = default;

void BehaviorTree::describe(Fields& fields) {
    fields("tree", tree_);
    fields("start_when_enabled", start_when_enabled);
    fields("pause_when_disabled", pause_when_disabled);
    fields("reset_values_on_restart", reset_values_on_restart);
    fields("restart_when_complete", restart_when_complete);
    fields("every_step", every_step);
    if (tree_) tree_->declare_variables(variables_);
}

void BehaviorTree::set_tree(std::string_view path) {
    set_tree(assets::load<TreeDescription>(path));
}

void BehaviorTree::set_tree(Asset<TreeDescription> tree) {
    if (ticking_) throw std::logic_error("a tree cannot be replaced by one of its own tasks");
    // The old run ends while its tasks and variables still exist. `playing_` is left alone, so a
    // playing tree goes on with the new tasks, built at its next tick.
    finish_run();
    root_.reset();
    tree_ = std::move(tree);
    // The old tree's declarations give way to the new one's; what was set from outside stays.
    std::erase_if(variables_, [](const auto& entry) { return !entry.second->set_from_outside; });
    if (tree_) tree_->declare_variables(variables_);
}

void BehaviorTree::enable() {
    set_enabled(true);
    playing_ = true;
}

void BehaviorTree::disable() {
    // Clearing `just_enabled_` too keeps a pending automatic start from undoing this in the next
    // tick.
    playing_ = just_enabled_ = false;
    suspend();
}

void BehaviorTree::on_enable() {
    trees.add(this);
    just_enabled_ = true;  // Looked at in the next tick: whoever made this may still be setting its options.
}

// `playing_` stays as it was, so a tree that was playing carries on or begins again once it is
// back in the roster.
void BehaviorTree::on_disable() {
    trees.remove(this);
    suspend();
}

void BehaviorTree::suspend() {
    if (!pause_when_disabled) finish_run();
}

void BehaviorTree::reset() {
    finish_run();
    if (root_) root_->broadcast(&Task::on_reset);
    restore_variables();
}

// The value also becomes the initial one, so `restore_variables` returns to it, and the mark lets
// it outlive a change of tree.
void BehaviorTree::set_variable(std::string_view name, VariableValue value) {
    std::shared_ptr<Variable>& variable = variables_[std::string(name)];
    if (!variable) {
        variable = std::make_shared<Variable>();
    } else if (variable->value.index() != value.index()) {
        throw std::invalid_argument(fmt::format("the tree variable {} is of another type", name));
    }
    *variable = {value, value, true};
}

const VariableValue& BehaviorTree::value_of(std::string_view name) const {
    const auto variable = variables_.find(name);
    if (variable == variables_.end()) throw std::out_of_range(fmt::format("the tree has no variable {}", name));
    return variable->second->value;
}

void BehaviorTree::restore_variables() {
    for (const auto& [name, variable] : variables_) variable->value = variable->initial;
}

void BehaviorTree::set_tick_interval(float seconds) {
    tick_interval = seconds;
}

void BehaviorTree::step_all() {
    if (delta_time() <= 0) return;
    since_tick += delta_time();
    // Half a step of tolerance picks the step nearest to the interval: with 0.1 and steps of 0.03,
    // trees tick at 0.09, not at 0.12.
    const bool due = since_tick >= tick_interval - delta_time() / 2;
    if (due) since_tick = 0;
    trees.each([due](BehaviorTree& tree) {
        if (due || tree.every_step) tree.tick();
    });
}

void BehaviorTree::tick() {
    if (std::exchange(just_enabled_, false) && start_when_enabled) playing_ = true;
    if (!playing_ || !tree_) return;
    if (!root_) {
        root_ = tree_->build(variables_);
        root_->attach_to(object());
        root_->broadcast(&Task::on_load);
    }

    // A task that throws fails the whole run.
    Status status = Status::failure;
    in_run_ = ticking_ = true;
    guarded(this, [&] { status = root_->tick(); });
    ticking_ = false;
    if (status != Status::running && !restart_when_complete) playing_ = false;
    // The flag is taken first, so it is cleared even when the tree finished in the same tick; left
    // set, it would cut the next run short.
    if (std::exchange(finish_after_tick_, false) || status != Status::running) finish_run();
}

void BehaviorTree::finish_run() {
    if (ticking_) {
        finish_after_tick_ = true;  // A task has disabled its own tree, and must not be ended under its own feet.
        return;
    }
    // Makes a second call harmless, and guards `root_`, which exists whenever a run has begun.
    // Variables are restored last, so tasks still see the run's values while they are being ended.
    if (!std::exchange(in_run_, false)) return;
    root_->abort();
    root_->broadcast(&Task::on_tree_complete);
    if (reset_values_on_restart) restore_variables();
}

}  // namespace engine
