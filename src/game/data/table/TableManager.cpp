/*
 * Keeps a registry of table loaders and runs them at start-up. Static initializers in the
 * managers' source files fill it through `Register`, so it is complete before `LoadAll` walks it.
 * The channel table is parsed first, because the redirected names of the others come from it.
 */
#include "game/data/table/TableManager.h"

#include "game/core/logging/GameLog.h"
#include "game/data/ChannelDataManager.h"

namespace game {
namespace {

struct Registration {
    const char* table;
    void (*load)();
};

/// By class name, so that the order does not depend on the linker.
std::map<std::string, Registration>& Managers() {
    // Made on the first call, so a `Register` that runs during static initialization finds a live
    // map whichever source file comes first.
    static std::map<std::string, Registration> managers;
    return managers;
}

std::string NameForCohort(const std::string& table) {
    // `Redirect` needs the instance that is built from this very table, so its name must pass
    // through unchanged.
    return table == ChannelDataManager::table ? table : ChannelDataManager::Instance().Redirect(table);
}

void LoadOrBlame(const std::string& table, void (*load)()) {
    try {
        load();
    } catch (const std::exception& failure) {
        throw TableError(fmt::format("Table \"{}\": {}", table, failure.what()));
    }
}

}  // namespace

std::string ITableManager::TableName() const {
    return NameForCohort(table_);
}

void ITableManager::LoadAll() {
    // Every other table's name depends on this one, so its faults must not be put down to them.
    LoadOrBlame(ChannelDataManager::table, [] { ChannelDataManager::Instance(); });
    for (const auto& [class_name, manager] : Managers()) {
        LoadOrBlame(NameForCohort(manager.table), manager.load);
        GameLog::Info("{}  loaded.", class_name);
    }
}

std::vector<std::string> ITableManager::Tables() {
    std::vector<std::string> tables;
    for (const auto& [class_name, manager] : Managers()) tables.push_back(manager.table);
    return tables;
}

// A name that no manager has loads nothing and raises no error; two managers of one table both
// load.
void ITableManager::Load(const std::string& table) {
    for (const auto& [class_name, manager] : Managers()) {
        if (manager.table == table) LoadOrBlame(NameForCohort(table), manager.load);
    }
}

bool ITableManager::Register(const char* class_name, const char* table, void (*load)()) {
    // A repeated class name keeps the first entry and gives false.
    return Managers().emplace(class_name, Registration{table, load}).second;
}

void ITableManager::FailWithoutRows() const {
    GameLog::Error("Table paser err: {} is null.", TableName());
    // `LoadOrBlame` puts the table's name in front of this text.
    throw TableError("it has no rows");
}

}  // namespace game
