/*
 * Holds the states in a list and drives the current one through OnEnter, OnUpdate and OnExit. All
 * lookups go through GetState, which gives null for an unknown name.
 */
#include "game/core/behaviours/FSM.h"

#include "game/core/prelude.h"

namespace game {

std::shared_ptr<IState> FSM::GetState(std::string_view state) const {
    auto found = std::ranges::find_if(m_list, [&](const auto& each) { return each->GetState() == state; });
    return found == m_list.end() ? nullptr : *found;
}

void FSM::AddState(std::shared_ptr<IState> state) {
    // The first state with a name wins. The argument is dereferenced at once, so it must not be
    // null.
    if (GetState(state->GetState())) {
        log::warning("FSMSystem(容错)：该状态【{}】已经被添加！", state->GetState());
        return;
    }
    m_list.push_back(std::move(state));
}

void FSM::RemoveState(std::string_view state) {
    // An unknown name makes this erase null, which matches nothing in the list.
    if (std::erase(m_list, GetState(state)) == 0) log::warning("FSMSystem(容错)：该状态【{}】已经被移除！", state);
}

void FSM::RemoveAllState() {
    if (auto leaving = current_) leaving->OnExit();
    current_.reset();
    m_list.clear();
}

void FSM::ChangeState(std::string_view state) {
    auto next = GetState(state);
    if (!next) {
        log::warning("FSMSystem(容错)：该状态【{}】不存在于状态机中！", state);
        return;
    }
    if (auto leaving = current_) leaving->OnExit();
    // Set before OnEnter, so a state that is being entered already sees itself as current.
    current_ = next;
    next->OnEnter();
}

void FSM::Update() {
    // The copy keeps a state alive that removes itself.
    if (auto state = current_) state->OnUpdate();
}

}  // namespace game
