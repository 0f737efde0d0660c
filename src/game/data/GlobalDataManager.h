/// Loose tuning values, found by id or by name. docs/tables.md says what each one means.
#pragma once

#include "game/data/table/TableManager.h"

namespace game {

struct GlobalData {
    int id = 0;
    std::string name;
    std::string value;
    TABLE_COLUMNS(id, name, value)

    int Key() const { return id; }
};

class GlobalDataManager : public TableManager<GlobalData, GlobalDataManager> {
public:
    static constexpr char table[] = "Global";

    const RowIndex<int, GlobalData> mGroups = IndexByKey();  ///< By `id`.
    RowIndex<std::string, GlobalData> mNameGroups;

    GlobalDataManager();

    /// The value's text. A missing row is warned about and gives `defind`.
    std::string GetValue(int id, const std::string& defind = "") const;
    std::string GetValue(const std::string& name, const std::string& defind = "") const;
};

/// The values as numbers: `Global::Float(2)`, `Global::Int("stoneResetTime", "60")`. They throw when the text is not
/// one.
namespace Global {

int Int(int id);
int Int(const std::string& name, const std::string& defind = "");
float Float(int id);
float Float(const std::string& name, const std::string& defind = "");
Amount Long(const std::string& name, const std::string& defind = "");

}  // namespace Global

}  // namespace game
