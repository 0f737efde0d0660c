/// A finite-state machine whose states are found by name.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class IState {
public:
    virtual ~IState() = default;
    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnExit() = 0;
    /// The state's name.
    virtual std::string GetState() const = 0;
};

/// Misuse (a name added twice, an unknown name) logs a warning and changes nothing.
class FSM {
public:
    const std::shared_ptr<IState>& CurrentState() const { return current_; }
    std::shared_ptr<IState> GetState(std::string_view state) const;

    void AddState(std::shared_ptr<IState> state);
    /// The current state stays current even when it is the one removed.
    void RemoveState(std::string_view state);
    void RemoveState(const IState& state) { RemoveState(state.GetState()); }
    void RemoveAllState();

    /// Changing to the current state leaves it and enters it again.
    void ChangeState(std::string_view state);
    /// The owner calls this every frame.
    void Update();

private:
    std::vector<std::shared_ptr<IState>> m_list;
    std::shared_ptr<IState> current_;
};

}  // namespace game
