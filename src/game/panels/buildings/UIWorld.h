/// The world chooser, opened from the HUD's map button. The only move is to the next world, and there is no way back.
#pragma once

#include "game/ui/UIBase.h"

namespace game {

struct WorldData;

class UIWorld : public Panel<UIWorld, UIBaseAniDestory> {
public:
    void Show() override;
    void Hide() override;

private:
    /// One row of the list.
    struct WorldItemObj {
        const WorldData& _data;
        Ref<RTMono> _mono;
        Ref<RTMono> uiMono;  ///< The panel's.

        void init() const;
    };

    void initList();

    Ref<Object> 物件;    ///< The row that the others are copies of.
    Ref<Object> 父节点;  ///< The list.
};

}  // namespace game
