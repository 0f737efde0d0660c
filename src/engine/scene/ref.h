/// Weak handles: how everything refers to things that may die before it does.
#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <typeinfo>
#include <utility>

namespace engine {

namespace detail {

/// A counted share of the flag that tells whether something still lives.
class Life {
public:
    Life() = default;
    static Life begin() { return Life(new Cell); }
    Life(const Life& other) : cell_(other.cell_) {
        if (cell_) ++cell_->holders;
    }
    Life(Life&& other) noexcept : cell_(std::exchange(other.cell_, nullptr)) {}
    Life& operator=(Life other) noexcept {
        std::swap(cell_, other.cell_);
        return *this;
    }
    ~Life() {
        if (cell_) release();
    }

    bool alive() const { return cell_ && cell_->alive; }
    void end() { cell_->alive = false; }
    /// Equal for the same living thing, and null for all that are gone.
    const void* identity() const { return alive() ? cell_ : nullptr; }
    [[noreturn]] void throw_gone(const char* function) const;

private:
    struct Cell {
        unsigned holders = 1;
        bool alive = true;
    };
    explicit Life(Cell* cell) : cell_(cell) {}
    void release();

    Cell* cell_ = nullptr;
};

/// The class's name without its namespaces.
std::string plain_name(const std::type_info& type);

}  // namespace detail

/// The base of whatever can be held by a `Ref`, own a callback or have routines as members: objects, components, and
/// plain classes such as actors and panels.
class Tracked {
public:
    Tracked() : life_(detail::Life::begin()) {}
    Tracked(const Tracked&) : Tracked() {}  ///< A copy is a new thing, with no handles yet.
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { life_.end(); }

    /// Names this in an error message.
    virtual std::string debug_name() const { return detail::plain_name(typeid(*this)); }
    const detail::Life& life() const { return life_; }

protected:
    /// Turns every handle false ahead of the destructor.
    void expire() { life_.end(); }

private:
    detail::Life life_;
};

/// Tests false once its target is destroyed, and throws when used then. `T` may be only declared where one is stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* target) : target_(target), life_(target ? target->life() : detail::Life()) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : target_(other.get()), life_(other.life()) {}
    /// For an interface or a part of `whole`.
    Ref(T* part, const Tracked& whole) : target_(part), life_(part ? whole.life() : detail::Life()) {}

    explicit operator bool() const { return life_.alive(); }
    T* operator->() const {
        if (!life_.alive()) life_.throw_gone(__PRETTY_FUNCTION__);
        return target_;
    }
    T& operator*() const { return *operator->(); }
    /// Null when the target is gone. Use it at once; never store it.
    T* get() const { return life_.alive() ? target_ : nullptr; }

    /// The same target as another class or interface; empty when it is not one.
    template <class U>
    Ref<U> as() const {
        Ref<U> result;
        result.target_ = dynamic_cast<U*>(get());
        if (result.target_) result.life_ = life_;
        return result;
    }

    /// All empty and dead handles are equal.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return life_.identity() == other.life().identity();
    }
    bool operator==(const Tracked* other) const {
        return life_.identity() == (other ? other->life().identity() : nullptr);
    }
    bool operator==(const Tracked& other) const { return *this == &other; }

    const detail::Life& life() const { return life_; }

private:
    template <class U>
    friend class Ref;

    T* target_ = nullptr;
    detail::Life life_;
};

inline constexpr struct NoOwner {
} no_owner;

/// Whom a deferred callback belongs to: the callback is dropped when its owner dies. Pass `this`, a `Ref`, or
/// `no_owner` for the few callbacks that must release app-wide state and test their own handles.
class Owner {
public:
    Owner(NoOwner) : everlasting_(true) {}
    Owner(const Tracked* owner) : owner_(owner) {}
    Owner(const Tracked& owner) : owner_(&owner) {}
    template <class T>
    Owner(const Ref<T>& owner) : owner_(owner.get()) {}

    bool alive() const { return everlasting_ || owner_; }
    /// Null for `no_owner` and for one that is gone.
    const Tracked* get() const { return owner_.get(); }
    bool operator==(const Owner& other) const { return everlasting_ == other.everlasting_ && owner_ == other.owner_; }

private:
    Ref<const Tracked> owner_;
    bool everlasting_ = false;
};

}  // namespace engine
