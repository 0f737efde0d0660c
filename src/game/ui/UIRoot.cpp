/*
 * Finds or creates the UI root object, then collects its two cameras and its canvas layers for
 * panels to stand on.
 */
#include "game/ui/UIRoot.h"

#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace game {

CanvasRoot::CanvasRoot(const Ref<Object>& trans) : _formTrans(trans), _canvas(trans->require<Canvas>()) {}

UIRoot::UIRoot() : _formTrans(find_object("UIRoot")) {
    if (!_formTrans) _formTrans = instantiate("UI/UIRoot");
    _formTrans->keep_across_scenes();
    _camera = _formTrans->at("Camera")->get<engine::Camera>();
    _camera3D = _formTrans->at("Camera3D")->get<engine::Camera>();
    // The order of the children matters: UILayer values index this list, so the first child serves
    // as Canvas2DBase.
    for (const Ref<Object>& layer : _formTrans->at("CanvasRoot")->children()) canvasRoot.emplace_back(layer);
}

const CanvasRoot& UIRoot::GetCanvasrRoot(UILayer layer) const {
    const auto index = static_cast<std::size_t>(layer);
    if (index >= canvasRoot.size()) log::error("layerlayerlayerlayer");
    // For a layer without a canvas, at() throws after the error is logged.
    return canvasRoot.at(index);
}

}  // namespace game
