/*
 * Checks content from the kit/panel script first as the plain values that evaluating it returns,
 * then as a live canvas on which animator, group and pointer work together. In the second test the
 * order counts, because a clip needs steps to run before its effect on taps can be read.
 */
#include "canvas_test.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/canvas/group.h"

using namespace engine;

using KitTest = CanvasTest;

TEST_F(KitTest, MarkedControlsReachTheReferenceTableByDistinctPaths) {
    const Value panel = assets::evaluate(R"(local ui = import "kit/panel"
        return ui.panel { ui.card { close = "exit", false, each(2, function() return ui.tile { ui.label { list = "rows" } } end) } })");
    // The first item of the panel holds the reference tables. A single control is filed under
    // nameGameObject and a list under nameGameObjectArray, and the second Tile gets a number so
    // that its path stays distinct.
    const Value& tables = panel.items()[0];
    EXPECT_EQ(tables["nameGameObject"]["exit"].items()[0].text(), "Card/exit");
    const auto rows = tables["nameGameObjectArray"]["rows"].items();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].items()[0].text(), "Card/Tile/Label");
    EXPECT_EQ(rows[1].items()[0].text(), "Card/Tile 2/Label");

    EXPECT_THROW(assets::evaluate(R"(local ui = import "kit/panel"
        return ui.panel { ui.node { control = "a" }, ui.node { control = "a" } })"),
                 ContentError);
}

TEST_F(KitTest, APanelIgnoresTapsWhileItClosesAndAnswersAgainWhenReopened) {
    struct Ends : Component, AnimationEventListener {
        void on_animation_event(const std::string& text) override { heard += text; }
        std::string heard;
    };
    show(
        R"(ui.node { name = "Panel", Group {}, Animator { controller = "animator/ui/panel" }, ui.card { ui.button {} } })");
    const Ref<Object> panel = canvas->at("Panel");
    const Ref<Object> button = panel->at("Card/Button");
    const Ref<Ends> ends = panel->add<Ends>();

    panel->get<Animator>()->play("Hide");
    step(2);
    EXPECT_FALSE(pointer::tap_point(*button));
    step(20);
    panel->set_active(false);
    panel->set_active(true);
    panel->get<Animator>()->play("Show");
    step(20);
    EXPECT_TRUE(pointer::tap_point(*button));
    EXPECT_EQ(panel->get<Group>()->alpha(), 1);
    // Each text is heard once, so reopening the panel does not repeat the event of the clip that
    // closed it.
    EXPECT_EQ(ends->heard, "HideShow");
}
