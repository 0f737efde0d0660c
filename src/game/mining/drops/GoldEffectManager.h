/// A burst of coins from a button to the HUD's gold counter, which pays a reward when the last one lands.
#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "game/core/prelude.h"

namespace game {

class GoldEffectManager : public Component {
public:
    static inline Ref<GoldEffectManager> Instance;

    void describe(Fields& fields) override;

    /// The coins set off from `trs`. With `bet` they pay a gold chest's worth, otherwise the battle's reward.
    void BtnPlay(const Ref<Object>& trs, bool bet);
    /// The coin with that number has landed.
    void OnBecamele(const Ref<Object>& obj, int nue);

private:
    void on_create() override;
    void LaunchCoin(Vec3 from, int number, float wait_seconds);

    std::vector<Asset<Template>> mCoinPrefab;  ///< The first is used.
    Ref<Object> btnClick;                      ///< The middle of the coins' spread.
    Ref<Object> btn5;                          ///< The HUD's gold counter.
    float startRangeOffect = 1;                ///< How far they spread.
    int numCount = 10;                         ///< The number of the last coin, from 0.
    bool bet_gold = false;
    bool isEnter = false;  ///< The counting sound is already due.
};

/// Carries a number.
class Param : public Component {
public:
    void describe(Fields& fields) override;

    float f_param = 2;
};

}  // namespace game
