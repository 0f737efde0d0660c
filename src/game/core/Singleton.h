/// A plain object that exists once: made on first use and kept for as long as the app runs.
#pragma once

namespace game {

/// Derive from it to get `T::Instance()`, or call `Singleton<T>::Instance()` for any class.
template <class T>
class Singleton {
public:
    /// A constructor that throws leaves nothing behind, so the next call tries again.
    static T& Instance() {
        // Never deleted: the order in which statics die at exit is not ours to rely on.
        if (!ms_instance) ms_instance = new T;
        return *ms_instance;
    }

private:
    static inline T* ms_instance = nullptr;
};

namespace Client {
/// What stands behind every panel's `I()`.
using game::Singleton;
}  // namespace Client

}  // namespace game
