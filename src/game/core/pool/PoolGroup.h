/// The spares of one kind of pooled object, and the mark that each such object carries.
#pragma once

#include "engine/scene/template.h"
#include "game/core/prelude.h"

namespace game {

/// What pooled objects are copies of: a template, or an object in a scene.
class PoolSource {
public:
    PoolSource(Asset<Template> prefab) : prefab_(std::move(prefab)) {}
    PoolSource(Ref<Object> original) : original_(std::move(original)) {}

    explicit operator bool() const { return prefab_ || original_; }
    const std::string& Name() const { return prefab_ ? prefab_->name() : original_->name(); }
    Ref<Object> Copy() const { return prefab_ ? instantiate(prefab_) : original_->duplicate(); }

private:
    Asset<Template> prefab_;
    Ref<Object> original_;
};

class PoolGroup : public Tracked {
public:
    using Create = std::function<Ref<Object>()>;

    PoolGroup(Ref<Component> owner, Create create, Ref<Object> folder);

    /// False once it has been cleared.
    explicit operator bool() const { return static_cast<bool>(_owner); }
    const Ref<Component>& owner() const { return _owner; }
    /// The folder that holds the spares.
    const Ref<Object>& parent() const { return _trans; }

    /// The spare that came back last, still in the folder; or else a new object at the top of the scene.
    Ref<Object> Spawn();
    void Destroy(const Ref<Object>& obj);
    /// Makes one spare every `time` seconds until there are `count`.
    void PreloadInstances(int count, float time);
    /// Destroys the spares and their folder.
    void Clear();
    /// The names of the spares.
    std::string ToString() const;

    bool autoDestroy = false;  ///< Trims the spares down to `freeAbove`, one a minute.
    unsigned freeAbove = 20;

private:
    friend class PoolMemory;

    Ref<Object> CreateObject();
    void TakeBack(const Ref<Object>& obj);
    Routine Preload(int count, float time);
    Routine Trim();

    Ref<Component> _owner;  ///< The manager, which hosts the routines.
    Create _funcCreate;
    Ref<Object> _trans;
    std::vector<Ref<Object>> _freeList;  ///< Oldest first.
    int _totalCount = 0;                 ///< Objects made so far; it numbers their names.
    RoutineHandle trimming_;
};

class PoolMemory : public Component {
public:
    void OnPoolInit(Ref<PoolGroup> group);
    void OnSpawn() { _isFree = false; }
    /// Goes back to its group, or is destroyed when that has been cleared.
    void OnPoolDestroy();

private:
    Ref<PoolGroup> _group;
    bool _isFree = false;
};

}  // namespace game
