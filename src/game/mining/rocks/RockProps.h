/// The props that a finished rock leaves: which kind, if any, and its jump onto the ground.
#pragma once

#include <optional>

#include "game/core/prelude.h"

namespace game {

/// Made for one finish.
class RockProps {
public:
    struct Choice {
        int kind = 0;
        bool is_first = false;  ///< It introduces its kind, and is free.
    };

    /// Props jump from `pile` to the `ground` height nearby.
    RockProps(Vec3 pile, float ground, bool isBattle) : pile_(pile), ground_(ground), isBattle(isBattle) {}

    /// Has a pickup jump from one place to another.
    static void Launch(int kind, Vec3 from, Vec3 to, bool is_first);
    /// Picks the next prop, moves the scripted first drops on and marks the kind as lying about, or a gift as out.
    /// `forced` is a kind of chest, or 0.
    static std::optional<Choice> Choose(int forced, bool isBattle);
    /// A scripted first prop counts as given only once it is taken...
    static void GiftTaken(int kind);
    /// ...so one that goes untaken is offered again by a later rock.
    static void GiftLeft(int kind);

    /// The chest of whatever currency the player last fell short of.
    void DropWantedChest() const;
    /// A prop for every so many of the player's rocks; `counts` says whether this is one.
    void CountDig(bool counts) const;
    /// The cheat's prop, and the double ore that follows an ad for the super pickaxe.
    void DropPromised() const;

private:
    void OnAnd(int forced) const;
    void 必掉刷新道具(Choice choice) const;  ///< Drops one prop.
    static void OnsHow(int kind);            ///< Reports the ad that it offers.

    Vec3 pile_;
    float ground_;
    bool isBattle;
};

}  // namespace game
