/// The cohorts: named variants of the tuning, one of which is drawn for each install.
#pragma once

#include "game/data/table/TableManager.h"

namespace game {

struct ChannelData {
    int Id = 0;
    std::string Name;
    float Percent = 0;         ///< Share of new users, as a fraction.
    float PercentOldUser = 0;  ///< Share of existing users when the split changes within one version.
    std::string Version;
    std::string table;  ///< Replaced tables: "base;variant,base;variant".
    TABLE_COLUMNS(Id, Name, Percent, PercentOldUser, Version, table)

    int Key() const { return Id; }
    void Derive();

    std::map<std::string, std::string> map;  ///< Base table to variant.
};

class ChannelDataManager : public TableManager<ChannelData, ChannelDataManager> {
public:
    static constexpr char table[] = "Channel";

    ChannelDataManager();

    /// The cohort of this install. It is drawn on first use, and again when the split has changed.
    std::string GetChannel();
    /// The row of a cohort; an empty name means the current one. An unknown name is logged and gives null.
    const ChannelData* GetChannelData(const std::string& channel);
    /// The table that the current cohort reads in place of `base`.
    std::string Redirect(const std::string& base);
    /// Moves this install to a cohort. Tables that are already loaded stay as they are.
    static void SetChannel(const std::string& channel);

    /// The first row at which the running sum of `share` reaches `roll`, or null.
    const ChannelData* RowAt(float roll, float ChannelData::*share) const;
    void ShowText() const;

private:
    std::string DistributeChannel();
    std::string DistributeChannelAgain(const std::string& channel);
    bool CheckChangeChannel();
    static bool CheckSameVersion();
    static void RefreshCurrentVersion();

    RowIndex<std::string, ChannelData> mNameGroups;
    bool m_isCheckChangeChannel = false;
};

}  // namespace game
