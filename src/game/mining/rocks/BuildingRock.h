/// A rock: a few piles of ore that go one to a hit. After the last it sinks, may leave a prop, and rises again.
#pragma once

#include <vector>

#include "engine/base/amount.h"
#include "engine/render/material.h"
#include "game/world/BuildingObj.h"

namespace engine {
class MeshRenderer;
}

namespace game {

struct MiningData;

class BuildingRock : public BuildingObj {
public:
    static constexpr char BuildName[] = "rock";
    /// Sent by a finished rock at home, with its island as an `int`.
    static constexpr char finished_message[] = "BuildingRockflushs";

    enum class Golden {
        no,
        chosen,    ///< About to rise golden.
        standing,  ///< Only the player can mine it.
    };

    bool Rock_bool = true;        ///< Present, and worth a miner's or the guide's while.
    bool Rock_isFinding = false;  ///< A miner has claimed it.
    bool 当前矿石结束 = false;    ///< Finished, and waiting to rise again.
    Golden 是否是金色矿石 = Golden::no;
    int Rock_num = 0;    ///< Piles mined since it rose.
    int Rock_count = 0;  ///< Piles in all.
    int LV = 1;          ///< Its grade.
    int MateLV = 0;      ///< Its entry in `materials`, from 1.

    void describe(Fields& fields) override;
    Int3 CheckRange() const override { return {90, 5, 0}; }

    bool IsGolden() const { return 是否是金色矿石 != Golden::no; }
    /// One hit on a pile.
    void OnRto(int num, MonsterObj& hitter);
    /// Makes it rise anew with all its piles, whatever it was doing.
    void On_On_Reset_Rock();
    /// Takes it out of play until its next reset.
    void PutAway();

private:
    /// One pile.
    struct Stone {
        Ref<Object> Rock_Obj_cout3;        ///< The pile, with its trigger.
        Ref<Object> Rock_Obj_cout3TexIao;  ///< Its hit effect.
        Ref<Object> Rock_Obj_cout3Box;     ///< Its solid box.
        Ref<engine::MeshRenderer> MeshRenderer;
        std::vector<Ref<engine::MeshRenderer>> MeshRenderer_5;  ///< For a pile without a renderer of its own.
        bool isHit = false;
    };

    void Init() override;
    void update() override;
    void BattleGameOver() override { b_gameove = true; }

    // Set-up.
    std::vector<Stone> 数据初始化();  ///< Collects the piles and watches their triggers.
    void RockRangeScale();            ///< Fits its zone to the weapon's reach.
    const MiningData& CurrentRow() const;

    // Hits.
    void OnPileTouched(int num, Collider& other);
    int NearestPile(int touched, Vec3 hitter) const;
    bool 是否关闭判断(const MonsterObj& hitter) const;  ///< Whether the player is as good as done with it.
    bool AcceptHit(bool by_player);
    void OnRock_isHit(int num, bool mined);
    void CountDownFunction1(int nm, MonsterObj& hitter, bool by_wave);  ///< Mines a pile.

    // What a pile gives.
    void On_Tran(Vec3 pile, MonsterObj& hitter, bool by_wave);
    Routine OnToPosition();  ///< Releases the chunks.
    Amount PlayerChunkValue() const;
    SharedMaterial ChunkMaterial() const;
    void On_Gold(Vec3 pile, bool by_wave);  ///< The player's bonus.

    // The finish.
    bool Rock_b() const;  ///< Every pile is gone.
    void Finish(Vec3 pile, bool by_player, bool by_wave, bool in_full);
    void OnlMes() const;
    Routine RockEnd(bool by_player, float delay);
    void CountDownFunction();  ///< One second of the wait.

    // The rise.
    Routine MoveToPosition();
    void OnChuShi();     ///< Reads what holds for this rise.
    void OnRock_mesh();  ///< Shows and dresses the piles.
    void OnRockStart();  ///< Makes them mineable.

    void 刷新金色矿石();     ///< Turns golden, unless another has just done so.
    void RockJinSeScale1();  ///< Some rock has turned golden.

    // From the template.
    Ref<Object> model;
    float MoveY = 0;                        ///< The model's resting height.
    bool 特殊处理矿石 = false;              ///< The piles share a list of renderers.
    std::vector<SharedMaterial> materials;  ///< By `MateLV`.
    SharedMaterial materials1;              ///< When set, the piles keep their own materials unless golden.
    std::vector<SharedMaterial> 金色矿石;   ///< The golden materials.
    Ref<Object> 特效金色;                   ///< The golden sparkle.
    Ref<Object> 寻路碰撞;                   ///< Keeps walkers off a standing rock.

    std::vector<Stone> 当前参数;           ///< The piles.
    std::vector<SharedMaterial> 普通矿石;  ///< Their own materials.
    RoutineHandle rise_;
    int 矿石间隔 = 2;           ///< Seconds from the finish until it may turn golden.
    bool 插屏广告播放 = false;  ///< The next hit asks for the golden rock's interstitial.
    bool isEnter = false;       ///< It has just been hit.
    bool 发动 = false;          ///< The last hit was the quake wave's.

    // The last pile that was mined: where, by whom, and whether by the wave.
    Vec3 v3{0};
    Ref<MonsterObj> monsterObj;
    bool bt = false;

    int Rock_found = 0;     ///< Seconds from the finish to the next rise.
    int Rock_found_To = 0;  ///< Those that have passed.
    float timer = 0;
    bool b_gameove = false;  ///< The battle is over.
};

}  // namespace game
