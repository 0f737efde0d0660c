/*
 * Builds task trees from content and runs the life cycle that their tasks share. `build` looks up
 * the class by name, lets its `describe` read the fields, and recurses through `children`. From
 * then on `tick` starts, updates and ends a task, with `abort` as the one way to its end, whether
 * it finished or was interrupted.
 */
#include "engine/behavior/task.h"

#include <fmt/format.h>

namespace engine {
namespace {

// Created on first use, because registrations run during static initialisation, whose order across
// source files is not fixed.
auto& task_classes() {
    static std::map<std::string, std::unique_ptr<Task> (*)(), std::less<>> classes;
    return classes;
}

}  // namespace

bool add_task_class(std::string_view name, std::unique_ptr<Task> (*create)()) {
    // A name already taken keeps its first class, and the answer is false.
    return task_classes().emplace(name, create).second;
}

Status Task::tick() {
    if (!under_way_) {
        on_start();
        under_way_ = true;
    }
    status_ = update();
    // Finishing also ends children still under way, such as those of a `Parallel` in which another
    // child failed.
    if (status_ != Status::running) abort();
    return status_;
}

void Task::abort() {
    // Clearing the flag first makes a repeated call do nothing, so `on_end` runs once for each
    // start.
    if (!std::exchange(under_way_, false)) return;
    for (const auto& child : children_) child->abort();
    on_end();
}

void Task::broadcast(void (Task::*hook)()) {
    (this->*hook)();
    for (const auto& child : children_) child->broadcast(hook);
}

void Task::attach_to(Object& object) {
    object_ = object;
    for (const auto& child : children_) child->attach_to(object);
}

TaskFields::TaskFields(Task& task, const Value& description, const Variables& variables)
    : task_(task), description_(description), variables_(variables), fields_(description) {}

std::unique_ptr<Task> TaskFields::build(const Value& description, const Variables& variables) {
    if (description.type().empty()) description.throw_expected("a task");
    const auto known = task_classes().find(description.type());
    if (known == task_classes().end()) throw ContentError(fmt::format("unknown task {}", description.type()));

    std::unique_ptr<Task> task = known->second();
    try {
        TaskFields fields(*task, description, variables);
        task->describe(fields);
        fields.fields_.finish();
    } catch (const std::exception& failure) {
        // Each enclosing `build` wraps the error again, so it names the tasks from the root down
        // to the bad one.
        throw ContentError(description.type(), failure);
    }
    return task;
}

void TaskFields::children(size_t at_least, size_t at_most) {
    const auto items = fields_.take_items();
    if (items.size() < at_least) throw ContentError("needs a child task");
    if (items.size() > at_most) throw ContentError("has too many child tasks");
    for (const Value& item : items) task_.children_.push_back(build(item, variables_));
}

std::shared_ptr<Variable> TaskFields::take_binding(std::string_view name, size_t type) {
    const Value& value = description_[name];
    if (!value.is_text() || !value.text().starts_with('$')) return nullptr;
    fields_.take(name);
    const auto variable = variables_.find(std::string_view(value.text()).substr(1));
    if (variable == variables_.end()) throw ContentError(fmt::format("{}: unknown variable {}", name, value.text()));
    // `Shared::get` relies on this check: `std::get` would throw on a variable that holds another
    // type.
    if (variable->second->value.index() != type) {
        throw ContentError(fmt::format("{}: the variable {} is of another type", name, value.text()));
    }
    return variable->second;
}

}  // namespace engine
