/// The base of the classes that each own one table for as long as the app runs. Rows never move, so pointers to them
/// may be kept.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/core/Singleton.h"
#include "game/data/table/RowIndex.h"
#include "game/data/table/TableParser.h"

namespace game {

class ITableManager {
public:
    ITableManager(const ITableManager&) = delete;
    ITableManager& operator=(const ITableManager&) = delete;

    /// The table to read: the cohort's variant, if it has one.
    std::string TableName() const;

    /// The start-up's first parse: makes and drops one manager of every class. Throws a `TableError` that names a bad
    /// table.
    static void LoadAll();
    /// The tables that have a manager, without their cohorts' variants.
    static std::vector<std::string> Tables();
    /// What `LoadAll` does for one of those.
    static void Load(const std::string& table);
    /// For `REGISTER_TABLE`.
    static bool Register(const char* class_name, const char* table, void (*load)());

protected:
    explicit ITableManager(const char* table) : table_(table) {}
    ~ITableManager() = default;

    [[noreturn]] void FailWithoutRows() const;

private:
    const char* table_;
};

/// `T` is the row class: it has `TABLE_COLUMNS`, a `Key()` and, if it works fields out from its cells, a `Derive()`.
/// `U` is the manager, which names its table in `static constexpr char table[]`.
template <class T, class U>
class TableManager : public ITableManager, public Singleton<U> {
public:
    /// The last row with that key, or null. Rows with the key 0 cannot be found.
    const T* GetItem(int key) const {
        const auto entry = mKeyItemMap.find(key);
        return entry == mKeyItemMap.end() ? nullptr : &mItemArray[entry->second];
    }
    bool ContainsItem(int key) const { return mKeyItemMap.contains(key); }
    /// In file order.
    const std::vector<T>& GetAllItem() const { return mItemArray; }
    int GetAllCount() const { return static_cast<int>(mItemArray.size()); }

    /// Parses the table again. The manager's own dictionaries keep the old rows.
    void Reload() {
        auto rows = TableParser::Parse<T>(TableName());
        if (!rows) FailWithoutRows();
        if constexpr (requires(T row) { row.Derive(); }) {
            for (T& row : *rows) row.Derive();
        }
        replaced_rows_.push_back(std::exchange(mItemArray, std::move(*rows)));
        mKeyItemMap.clear();
        for (size_t index = 0; index < mItemArray.size(); ++index) {
            if (const int key = mItemArray[index].Key()) mKeyItemMap[key] = index;
        }
    }

protected:
    TableManager() : ITableManager(U::table) { Reload(); }

    /// Every row under its `Key()`. Throws when a key repeats.
    RowIndex<int, T> IndexByKey() const {
        RowIndex<int, T> index;
        for (const T& row : mItemArray) index.add(row.Key(), row);
        return index;
    }

    std::vector<T> mItemArray;

private:
    std::map<int, size_t> mKeyItemMap;
    std::vector<std::vector<T>> replaced_rows_;  ///< Kept for those who still point into them.
};

/// In a manager's source file: has the start-up parse its table.
#define REGISTER_TABLE(Manager)                               \
    [[maybe_unused]] static const bool registered_##Manager = \
        ::game::ITableManager::Register(#Manager, Manager::table, [] { Manager parsed; })

}  // namespace game
