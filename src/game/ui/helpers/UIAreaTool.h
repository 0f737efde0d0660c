/// Keeps elements of panels beside things in the world.
#pragma once

#include <memory>
#include <vector>

#include "game/core/MonoSingleton.h"
#include "game/ui/UIBase.h"
#include "game/ui/helpers/UIMathEx.h"

namespace game {

/// Places each of its entries in every step, and holds it at the edge while its target is off the screen.
class UIAreaTool : public MonoSingleton<UIAreaTool> {
public:
    struct Areaparam {
        void SetParam(UIBase& ui, Ref<Rect> p_agent, Ref<Rect> p_self, Ref<Object> p_target);

        Ref<UIBase> uibase;        ///< The entry rests while this panel is hidden.
        Ref<Rect> _rectTransform;  ///< The panel's own rectangle.
        Ref<Rect> self;            ///< The element that is placed.
        Ref<Rect> agent;           ///< An invisible rectangle that follows the target.
        Ref<Object> target;
        Ref<Scaler> canvaScaler;
        Area rect;             ///< The screen, in canvas units.
        bool isEnter = false;  ///< The element is being held at the edge.
    };

    void AddTarget(std::shared_ptr<Areaparam> areaparam) { objects.push_back(std::move(areaparam)); }
    void RemoveTarget(const std::shared_ptr<Areaparam>& areaparam) { std::erase(objects, areaparam); }

private:
    void update() override;

    std::vector<std::shared_ptr<Areaparam>> objects;
};

/// Puts one object of a canvas over one of the world. Its parent must be centred on the screen and measure in pixels.
class Pos3DTo2D : public Component {
public:
    void describe(Fields& fields) override;

    Ref<Object> target, ui;

private:
    void on_start() override;
    void update() override;

    Vec2 originOff{0};
};

}  // namespace game
