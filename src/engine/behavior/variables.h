/// The named variables of a behaviour tree, and task fields that may be bound to them.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/object.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using VariableValue = std::variant<bool, float, std::string, Vec3, Ref<Object>, std::vector<Ref<Object>>>;

struct Variable {
    VariableValue value;
    VariableValue initial;  ///< What a restart puts back.
    bool set_from_outside = false;
};

using Variables = std::map<std::string, std::shared_ptr<Variable>, std::less<>>;

/// A task's field: a value of its own, or the tree's variable when the content says `field = "$Name"`.
/// `T` is one of the types of `VariableValue`.
template <class T>
class Shared {
public:
    Shared(T value = T{}) : own_(std::move(value)) {}

    const T& get() const { return variable_ ? std::get<T>(variable_->value) : own_; }
    void set(T value) { (variable_ ? std::get<T>(variable_->value) : own_) = std::move(value); }

private:
    friend class TaskFields;

    T own_;
    std::shared_ptr<Variable> variable_;
};

using SharedBool = Shared<bool>;
using SharedFloat = Shared<float>;
using SharedText = Shared<std::string>;
using SharedVec3 = Shared<Vec3>;
using SharedObject = Shared<Ref<Object>>;
using SharedObjects = Shared<std::vector<Ref<Object>>>;

}  // namespace engine
