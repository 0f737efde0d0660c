/// Values that a server may override: built-in defaults, mirrored in the preference store.
#pragma once

#include <array>
#include <optional>
#include <variant>
#include <vector>

#include "game/core/prelude.h"

namespace game {

class RemoteData : public Component {
public:
    enum class Key {
        Ad_Show_PlayTime,
        Ad_Show_PlayCount,
        Ad_Show_SwitchTab,
        Ad_Show_BackMain,
        Ad_Show_FirstAdiCount,
        Xmas_Triple_Snowflake,
        Xmas_Over_Time,
        Revive_Text,
        subscription,
    };

    static inline Ref<RemoteData> Instance;
    static inline bool loaded = false;  ///< The cloud's start-up, or a fetch, has ended.

    RemoteData();

    /// Nothing when the key holds a number.
    static std::optional<std::string> GetString(Key key);
    // These throw when the key holds another type.
    static int GetInt(Key key);
    static float GetFloat(Key key);
    static bool GetBool(Key key) { return GetInt(key) == 1; }
    /// The two integers of a text such as "3|7"; zeros for any other.
    static std::array<float, 2> GetFloatArray(Key key);

    /// Reads the values from the preference store.
    void InitRemoteConfig();
    /// Fetches the server's values, and saves them.
    void LoadRemoteConfig();
    void EndLoad() { loaded = true; }

private:
    struct Entry {
        std::string name;
        std::variant<int, float, std::string> value;  ///< The default's type holds for good.
    };

    void on_create() override;
    void MergeAllKeys();
    void SaveToPrefs() const;

    std::vector<Entry> RemoteDict;  ///< In the order of `Key`.
};

}  // namespace game
