/// The shop: built with ore, then buys ore for gold in doubling batches.
#pragma once

#include <functional>
#include <vector>

#include "game/buildings/OreSite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// What one batch of an exchange takes and pays.
struct ShopRate {
    Amount ore;
    Amount gold;

    static ShopRate Normal();
    static ShopRate Discounted();  ///< For a rewarded ad.
};

class BuildingShop : public OreSite {
public:
    static inline Ref<BuildingShop> Instance;

    enum class Choice { none, normal, discounted };
    Choice shopbool = Choice::none;  ///< The last trade, until it is forgotten.

    void describe(Fields& fields) override;

    Amount Shop_Num() const { return Remaining(); }
    bool Shop_lv() const { return IsBuilt(); }
    /// Takes one poured batch.
    void On_Shop(Amount golg_num) { TakeOre(golg_num); }

    /// The panel's choice: the discounted rate with both an `nsum` and an `action`, else the normal one. Runs `action`.
    void Onfs_gold(Amount nsum, const std::function<void()>& action);
    /// Flies a coin worth `gold` to the player.
    void PayOut(Amount gold) const;
    /// Goes back to the normal rate, unless an exchange or the discount's countdown is running.
    void OnShopUpdata();
    /// Shows the exclamation mark while selling ore would pay for the cheapest upgrade.
    void 商店感叹();

    // The shopkeeper's side of haggling.
    /// Quotes `num` ore for a gold, or without `b` only invites a trade.
    void OnsSHOP(int num, bool b);
    /// Thinks about a raise that had `num` percent against it, and accepts.
    void OnTimeShop(int num);
    void OnTimeShibai();     ///< Refuses a raise.
    void OnDroy(float num);  ///< Moves the panel's quality slider there.
    void OnShop();           ///< The haggling is over.
    void OnStatOn();         ///< Pops the price bubble.
    void OnStartPos();       ///< Puts the bubbles away.

private:
    enum Label { status, price, dots, batch_gold };

    const SitePlan& Plan() const override;
    void Init() override;
    void update() override;
    void LayOutBuilt() override;
    void TellGuide(Amount) override {}
    void SaveBuilt() override;
    Routine FinishBuild() override;
    void EnterBuilt() override;
    void LeaveBuilt() override;

    void FindDisplays();
    void ShowRate(const ShopRate& rate, bool counts_down);
    void StartExchange();
    Routine MoveTo();  ///< The exchange.

    Routine MoveToTime();        ///< The thought before an acceptance.
    Routine MoveToTime2();       ///< The price bubble.
    Routine MoveToTime5();       ///< The slider.
    Routine MoveToTimeShibai();  ///< The refusal.

    // From the template.
    Ref<Object> Body_IdleObj;            ///< The shopkeeper.
    Ref<Object> one, two;                ///< Where coins set off, and the point that they pass.
    Ref<Object> mText;                   ///< The rate board.
    Ref<Object> 感叹号;                  ///< The exclamation mark.
    Ref<Object> XianShi, Shengqi, Dian;  ///< The bubbles: a price, anger, thought.
    Ref<Object> ShopDui;                 ///< The price in its bubble.
    Ref<Image> Shoptime;                 ///< The ring of a closed deal...
    Ref<Object> Shoptimebg;              ///< ...and what lies behind it.
    std::vector<Ref<Text>> ShopText;     ///< By `Label`.

    Amount goldconst = 7;       ///< Ore in a batch.
    Amount 判断当前否双倍 = 1;  ///< Gold for a batch.
    Amount m_Rock_Gold = 1;     ///< Batches in this step of the exchange.
    bool b_Rock_Gold = false;   ///< An exchange is running.
    bool Shop_bool = true;      ///< The end of the discount is being watched for.
    bool b_Lin = false;         ///< Walking in may open the panel.
    RoutineHandle exchange_;

    bool bets = false;   ///< A verdict is being acted out.
    int shopBaiFen = 0;  ///< The percent that stood against it.
    float mafratio = 0;  ///< Where the slider is going.
    RoutineHandle slider_;
};

}  // namespace game
