/// A mine that fills a pot with ore by itself, also while the game is closed: the mining machine or the giant rock.
#pragma once

#include "engine/render/material.h"
#include "game/buildings/OreSite.h"

namespace engine {
class Animator;
}

namespace game {

/// The pot's key is one for each world, so a world has one mine.
class BuildingMine : public OreSite {
public:
    /// How a rate is paid out: so much `ore` every so many `seconds`.
    struct Tick {
        float seconds = 0;
        Amount ore;
    };

    static inline Ref<BuildingMine> Instance;

    bool GMin = true;  ///< The machine; else the giant rock.

    void describe(Fields& fields) override;

    int LV() const;
    bool Mine_lv() const { return LV() > 0; }  ///< It is built.
    bool IsBuilt() const override { return Mine_lv(); }
    std::string GetKey() const;                    ///< Of the level.
    Amount ONGMin() const { return Remaining(); }  ///< The ore that it still costs.
    /// Takes one poured batch.
    void On_Mine(Amount ore) { TakeOre(ore); }
    /// Sets the level, and works at its capacity and rate from now on.
    void OnStart_Rock(int lv);
    /// Opens the panel for a mine.
    static void OnSow(const Ref<BuildingMine>& mine);

    static Tick TickOf(float ore_a_minute);

private:
    const SitePlan& Plan() const override;
    std::string Key(std::string_view prefix) const override { return PlacedKey(prefix); }
    void Init() override;
    void update() override;
    void on_pause(bool paused) override;
    void OnSave() override;

    void StartPouring() override;
    void SaveBuilt() override { OnStart_Rock(1); }
    void LayOutBuilt() override;
    Routine FinishBuild() override;
    void EnterBuilt() override;
    void ShowPanel() override { OnSow(this); }
    void HidePanel() override;

    SavedAmount Rock_Num() const;     ///< The pot, with the ore that is on its way to the player.
    SavedTime Rock_Num_time() const;  ///< Up to when the pot has been filled.

    void ReadLevel();
    void ReportLevel();       ///< To the visitor and the guide, who know only the machine.
    void Onrock_TimeFloat();  ///< Starts production at the present rate.
    void OnHad();             ///< Adds what was dug while the player was away.
    void SetPot(Amount ore);
    void ontext();             ///< Makes room for the pot's label.
    Routine LoadCoinMethod();  ///< Sends the pot to the backpack.

    // From the template.
    Ref<Text3D> m_Rocktext;      ///< The pot's label.
    Ref<Object> SpecialEffects;  ///< The giant rock's glitter.
    Ref<Object> EffMine;         ///< Plays on an upgrade.
    Ref<Animator> MineAnimator;
    SharedMaterial materials;  ///< Of the flying ore.
    Ref<Object> Pos_drop_out;  ///< About where that ore bounces.

    Amount Max_Rock;       ///< The pot's capacity.
    float rock_count = 0;  ///< Ore a minute.
    Tick tick_;
    Amount timer;            ///< The ore in the pot.
    Amount in_flight_;       ///< Collected, but still saved with the pot, so that quitting now loses nothing.
    float intds = 0;         ///< Seconds toward the next tick.
    bool Rock_bool = false;  ///< Production is running.
};

}  // namespace game
