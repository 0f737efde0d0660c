/// The barracks, which keep a company of soldiers, send them at the enemies in range, and replace those who fall.
#pragma once

#include <array>

#include "engine/assets/assets.h"
#include "game/battle/towers/Defence.h"

namespace engine {
class Image;
class Text;
class Texture;
}  // namespace engine

namespace game {

class DogfaceManger;

class BuildingBarracks : public Defence {
public:
    static constexpr char BuildName[] = "Island_training_M";
    static inline Ref<BuildingBarracks> Instance;  ///< The one that was set up last.

    static int S_LV() { return SavedInt("BarracksLV").Get(); }

    void describe(Fields& fields) override;
    /// A hit also holds up the training of soldiers.
    void Hurt(MonsterObj& enemy) override;

    void On_Barracks(Amount chunk) { TakeOre(chunk); }
    /// Saves the HP of all barracks, and gives this one full HP and a full count of soldiers.
    void OnResets(Amount hp);
    void OnEffBaar() const { PlayUpgradeEffect(); }
    /// One of its soldiers has fallen.
    void DieDogface();

    Amount hp() const override;

    Ref<Object> 出生点;      ///< Where its soldiers appear.
    Ref<MonsterObj> target;  ///< The enemy that came into range last.

private:
    const SitePlan& Plan() const override;
    const DefencePlan& Rules() const override;
    void Init() override;
    void OnEveryoneMessageReceived() override;
    void ClaimPour() override;
    void TellGuide(Amount) override {}
    void ShapeBuiltZone(const Ref<SphereCollider>& zone) override;
    Routine FinishBuild() override;
    void OnEnemyEntered(MonsterObj& enemy) override;

    void update() override;
    void Train();
    void OnCreate();  ///< Adds one soldier.
    void SetCount(int soldiers);
    void SetPaused(bool paused);

    Ref<DogfaceManger> dogfaceManger;
    int dogface_num = 0, dogface_Max = 0;  ///< Soldiers, and the most that it keeps.
    float mCreate = 0;                     ///< Seconds to train one...
    float timer = 0;                       ///< ...and how many of them have passed.
    bool HpTimeBool = false;               ///< Training is held up by a hit...
    float HpTime = 0;                      ///< ...that many seconds ago.

    Ref<Slider> mCreateSlider;
    Ref<Text> dogface_text;  ///< The count.
    Ref<Text> StopText;      ///< Says that training goes on.
    Ref<Image> dogface_create;
    std::array<Asset<Texture>, 2> dogface_sprites;  ///< For that image: training, and held up.
};

}  // namespace game
