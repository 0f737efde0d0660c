/*
 * Checks the wave markers on the progress bar and the pointer to things off the screen. Both tests
 * show the real panel, give it data, and measure where its objects end up on the screen.
 */
#include "../ui/ui_test.h"
#include "engine/render/camera.h"
#include "game/data/battle/BattleDataManager.h"
#include "game/panels/battle/UIBattle.h"
#include "game/panels/battle/UIBattleProgress.h"

using namespace game;

using BattleHud = UiTest;

TEST_F(BattleHud, MarkersStandAtTheirWavesOnTheBar) {
    const BattleData battle{
        .id = 7, .num = "10,30,60", .MonsterNum1 = "1,1,1,1", .MonsterNum2 = "1,1,1,1", .MonsterNum3 = "1,1,1,1"};
    UIBattleProgress& panel = UIBattleProgress::I();
    panel.Show();
    panel.RefreshData(battle);
    // Lets a frame pass before positions are read.
    step();

    const Area bar = panel.mono()->Find<Rect>("进度")->screen_area();
    const Ref<Object> markers = panel.mono()->FindGameObject("进度标记");
    // A marker's place as a share of the bar's width, from 0 at the left end to 1 at the right.
    const auto share = [&](int wave) { return (markers->child(wave)->position().x - bar.min.x) / bar.size().x; };
    // The bar runs to 65, which is 5 past the last wave at 60, so the first marker stands at 10 /
    // 65. Three waves leave the fourth marker hidden.
    EXPECT_NEAR(share(0), 10 / 65.0f, 0.001f);
    EXPECT_NEAR(share(2), 60 / 65.0f, 0.001f);
    EXPECT_TRUE(markers->child(2)->is_active());
    EXPECT_FALSE(markers->child(3)->is_active());
}

TEST_F(BattleHud, APointerStaysOnTheScreenAndPointsAtWhatIsOffIt) {
    make(R"(return object "Camera" { position = {0, 0, -40}, Camera {} })");
    const Ref<Object> target = Object::create("Target");
    UIBattle& hud = UIBattle::I();
    hud.显示提示(0, target, true);  // Hidden, so ignored.
    hud.Show();
    const Ref<Object> pointer = hud.mono()->FindGameObject("敌人出现提示"), arrow = pointer->at("Arrow");
    EXPECT_FALSE(pointer->is_active());

    // The target is at the origin, in the camera's view, so no arrow is needed.
    hud.显示提示(0, target, true);
    EXPECT_FALSE(arrow->is_active());

    for (const Vec3& direction : {axis::right, -axis::right, axis::up, -axis::up}) {
        target->set_position(direction * 500.0f);
        hud.设置提示功能();
        EXPECT_TRUE(arrow->is_active());
        // Above 0.99 means that the arrow is within about 8 degrees of the true direction.
        EXPECT_GT(dot(arrow->up(), direction), 0.99f);
        const Vec2 place(arrow->position());
        // Clamping leaves a point unchanged only if it is already on the screen.
        EXPECT_EQ(place, clamp(place, Vec2(0), Vec2(screen_size())));
    }

    target->destroy_now();
    // An update after the target's death must cope with the empty reference.
    hud.设置提示功能();
}
