/*
 * Looks up loose tuning values as text, by id or by name, and turns them into numbers for callers
 * of Global. Both GetValue overloads go through ValueOf, which warns and hands back the caller's
 * default when no row matches. The Global functions then parse whichever text came back, so a
 * default must be a valid number too.
 */
#include "game/data/GlobalDataManager.h"

#include "engine/base/text.h"

namespace game {

REGISTER_TABLE(GlobalDataManager);

namespace {

template <class Key>
std::string ValueOf(const RowIndex<Key, GlobalData>& rows, const Key& key, const std::string& fallback) {
    if (const GlobalData* row = rows.find(key)) return row->value;
    log::warning("GetGlobalData null :{}", key);
    return fallback;
}

}  // namespace

GlobalDataManager::GlobalDataManager() {
    for (const GlobalData& row : mItemArray) {
        // An unnamed row stops the table from loading, since it could not be looked up by name.
        if (row.name.empty()) throw TableError(fmt::format("row {} has no name", row.id));
        mNameGroups.add(row.name, row);
    }
}

std::string GlobalDataManager::GetValue(int id, const std::string& defind) const {
    return ValueOf(mGroups, id, defind);
}

std::string GlobalDataManager::GetValue(const std::string& name, const std::string& defind) const {
    return ValueOf(mNameGroups, name, defind);
}

int Global::Int(int id) {
    // No default is passed here, so a missing id leaves empty text to parse.
    return parse_int(GlobalDataManager::Instance().GetValue(id));
}

int Global::Int(const std::string& name, const std::string& defind) {
    return parse_int(GlobalDataManager::Instance().GetValue(name, defind));
}

float Global::Float(int id) {
    return parse_float(GlobalDataManager::Instance().GetValue(id));
}

float Global::Float(const std::string& name, const std::string& defind) {
    return parse_float(GlobalDataManager::Instance().GetValue(name, defind));
}

Amount Global::Long(const std::string& name, const std::string& defind) {
    return parse_amount(GlobalDataManager::Instance().GetValue(name, defind));
}

}  // namespace game
