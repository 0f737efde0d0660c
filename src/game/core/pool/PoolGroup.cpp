/*
 * Hands out pooled objects and takes them back, using the `PoolMemory` on each as its link to the
 * group. A release runs through `PoolManager` to that mark, which calls `TakeBack`, or destroys
 * the object if the group has no owner left. The owner also runs the routines that preload and
 * trim the spares.
 */
#include "game/core/pool/PoolGroup.h"

#include "game/core/pool/PoolManager.h"

namespace game {
namespace {

constexpr float trim_interval_seconds = 60;

}  // namespace

REGISTER_COMPONENT(PoolMemory);

PoolGroup::PoolGroup(Ref<Component> owner, Create create, Ref<Object> folder)
    : _owner(std::move(owner)), _funcCreate(std::move(create)), _trans(std::move(folder)) {}

Ref<Object> PoolGroup::Spawn() {
    Ref<Object> spawned;
    // A spare may have been destroyed by somebody who still held it.
    while (!spawned && !_freeList.empty()) {
        spawned = _freeList.back();
        _freeList.pop_back();
    }
    if (!spawned) spawned = CreateObject();
    // Without this the object would still count as free, and its next release would be ignored.
    spawned->require<PoolMemory>()->OnSpawn();
    spawned->set_active(true);
    return spawned;
}

Ref<Object> PoolGroup::CreateObject() {
    const Ref<Object> created = _funcCreate();
    // The first copy of "Bullet" becomes "Bullet001".
    created->set_name(fmt::format("{}{:03}", created->name(), ++_totalCount));
    created->get_or_add<PoolMemory>()->OnPoolInit(this);
    return created;
}

void PoolGroup::Destroy(const Ref<Object>& obj) {
    PoolManager::DestroyPoolObject(obj);
}

void PoolGroup::TakeBack(const Ref<Object>& obj) {
    obj->set_active(false);
    if (obj->parent() != _trans) obj->set_parent(_trans, Keep::local);
    _freeList.push_back(obj);
    if (autoDestroy && _freeList.size() > freeAbove && !trimming_.running()) trimming_ = _owner->start_routine(Trim());
}

// With 22 spares and a limit of 20, one goes after a minute and another after two. The size is
// read again after each wait, so spares taken meanwhile are not replaced by needless destruction.
Routine PoolGroup::Trim() {
    co_await seconds(trim_interval_seconds);
    while (_freeList.size() > freeAbove) {
        if (_freeList.back()) _freeList.back()->destroy();
        _freeList.pop_back();
        co_await seconds(trim_interval_seconds);
    }
}

void PoolGroup::PreloadInstances(int count, float time) {
    if (_owner) _owner->start_routine(Preload(count, time));
}

Routine PoolGroup::Preload(int count, float time) {
    co_await seconds(time);
    while (_owner && std::ssize(_freeList) < count) {
        // A new object counts as in use, so releasing it at once is what files it as a spare.
        Destroy(CreateObject());
        co_await seconds(time);
    }
}

void PoolGroup::Clear() {
    for (const auto& spare : std::exchange(_freeList, {})) {
        if (spare) spare->destroy();
    }
    if (auto folder = std::exchange(_trans, nullptr)) folder->destroy();
    // Objects still out find no owner when released, and so are destroyed.
    _owner = nullptr;
}

std::string PoolGroup::ToString() const {
    std::string names;
    for (const auto& spare : _freeList) {
        if (spare) names += (names.empty() ? "" : ", ") + spare->name();
    }
    return names;
}

void PoolMemory::OnPoolInit(Ref<PoolGroup> group) {
    _group = std::move(group);
    _isFree = false;
}

void PoolMemory::OnPoolDestroy() {
    // Tests and sets the mark in one step; a second release would otherwise list the object twice
    // and give it to two users.
    if (std::exchange(_isFree, true)) return;
    if (_group && _group->owner()) {
        _group->TakeBack(object());
    } else {
        object().destroy();
    }
}

}  // namespace game
