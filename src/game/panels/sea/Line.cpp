/*
 * Runs a radar scan from layout to choice. Starting one fetches the finds, scatters a point for
 * each round the centre and resets the counters; update then turns the pointer, and its collisions
 * drive the rest. Meeting the marker sets how many points the sweep may reveal, and meeting a
 * point spends one of these. Once every point is revealed, the scan ends, the finds go to
 * UISubmarine and the points wait for a tap. The list of finds sets the number of points in use,
 * so it must be filled before anything is placed.
 */
#include "game/panels/sea/Line.h"

#include <cmath>
#include <numeric>

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/base/text.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/render/texture.h"
#include "engine/scene/frame.h"
#include "game/data/Saved.h"
#include "game/data/features/SubmarineDataManager.h"
#include "game/panels/sea/UISubmarine.h"
#include "platform/random.h"

namespace game {

REGISTER_COMPONENT(Line);

namespace {

// A player's first scan is fixed, so that the guide has a rare find to point at.
const std::vector<int> 第一次{1, 1, 5, 1, 1};
// Points revealed by each sweep: 2 + 2 + 1 covers the five finds above, so three sweeps can finish
// the first scan.
constexpr std::array first_sweeps{2, 2, 1};
// Counted from 0, so in the first scan this is the find 5 in the middle of the list.
constexpr int guided_point = 2;
const SavedFlag 第一次记录("CollectorLiNbool", true);

constexpr int sweep_marker = 10;
constexpr int angle_slots = 6, degrees_a_slot = 60;
constexpr int radius_slots = 18, least_radius = 150, units_a_slot = 10;

/// Draws from the numbers below `slots`; each draw also rules out those within `reach` of it.
std::vector<int> DrawApart(int count, int slots, int reach) {
    std::vector<int> left(slots), drawn;
    std::iota(left.begin(), left.end(), 0);
    // Each draw removes at least its own slot, so the loop ends; it returns fewer than `count`
    // when the slots run out first. With 18 slots and a reach of 1 a draw removes at most three,
    // so six draws always succeed.
    while (std::ssize(drawn) < count && !left.empty()) {
        const int slot = left[platform::random::range(0, static_cast<int>(left.size()))];
        drawn.push_back(slot);
        std::erase_if(left, [&](int other) { return std::abs(other - slot) <= reach; });
    }
    return drawn;
}

// A name that is not a number gives -1, which matches no point, so other colliders are ignored.
int NumberOf(const FlatCollider& collider) {
    return try_parse_int(collider.object().name()).value_or(-1);
}

}  // namespace

void Line::describe(Fields& fields) {
    fields.required("光点", 光点);
    fields.required("图片输出亮度", 图片输出亮度);
    fields.required("图片素材", 图片素材);
    fields.required("图片亮度素材", 图片亮度素材);
    fields.required("centerPos", centerPos);
    fields.required("雷达指针", 雷达指针);
    fields.required("遮挡物", 遮挡物);
    fields("angularSpeed", angularSpeed);
}

void Line::on_create() {
    Instance = this;
    // The images and animators are gathered in the order of the points, so one index means the
    // same point in all three lists.
    for (int i = 0; i < std::ssize(光点); ++i) {
        图片输出.push_back(光点[i]->require<Image>());
        动画播放.push_back(光点[i]->require<Animator>());
        光点[i]->require<Button>()->clicked.connect(this, [this, i] { Choose(i); });
    }
}

std::vector<int> Line::坐标初始化(int count, int slots) {
    return DrawApart(count, slots, 1);
}

std::vector<int> Line::坐标排序(int count) {
    return DrawApart(count, count, 0);
}

// Laying a scan out.

void Line::初始化光点位置() {
    ChooseFinds();
    PlacePoints();
    已拥有的图标.clear();
    num = 0;
    当前显示数量 = 0;
    centerPos->set_local_euler(Vec3(0));
    雷达指针->replay();
    遮挡物->set_active(true);
}

void Line::ChooseFinds() {
    // A reference, so finds drawn here stay with UISubmarine, and a later scan shows the same ones
    // until that list is emptied.
    std::vector<int>& stored = UISubmarine::I().临时存储雷达数据;
    if (stored.empty() && 第一次记录.Get()) {
        第一次记录.Set(false);
        SubmarineDataManager::Instance().探索目标数量 = first_sweeps;
        stored = 第一次;
    } else if (stored.empty()) {
        stored = SubmarineDataManager::Instance().探索点出来数量();
    }
    探索数量 = stored;
}

void Line::PlacePoints() {
    const std::vector<int> 位置 = 坐标初始化(static_cast<int>(光点.size()), radius_slots);
    const std::vector<int> 位置旋转 = 坐标排序(angle_slots);
    // A spare point is switched off whole: unseen, it would still take the taps of one beneath it.
    for (int i = 0; i < std::ssize(光点); ++i) 光点[i]->set_active(i < PointCount());

    for (int i = 0; i < PointCount(); ++i) {
        动画播放.at(i)->set_bool("JeShu", false);
        动画播放[i]->play("Submarineclose");
        // Finds count from 1 and pictures from 0, so find 5 takes the picture at index 4.
        图片输出[i]->set_picture(图片素材.at(探索数量[i] - 1));
        图片输出亮度.at(i)->set_picture(图片亮度素材.at(探索数量[i] - 1));

        // The minus sign lays the slots out clockwise, the way the pointer turns: slot 2 is 120
        // degrees round, about -2.09 radians. Radius slot 5 gives 150 + 5 * 10 = 200, and the
        // farthest, 17, gives 320.
        const float angle = static_cast<float>(位置旋转.at(i) * degrees_a_slot) * -3.14f / 180;
        const auto radius = static_cast<float>(least_radius + 位置.at(i) * units_a_slot);
        光点[i]->set_local_position(centerPos->local_position() + Vec3(std::cos(angle), std::sin(angle), 0) * radius);
    }
}

// Sweeping.

void Line::update() {
    // Colliders meet only while game time runs.
    if (雷达指针->active_self() && delta_time() > 0) centerPos->rotate({0, 0, -angularSpeed});
}

void Line::on_flat_trigger_enter(FlatCollider& other) {
    const int point = NumberOf(other);
    if (point == sweep_marker) return BeginSweep();
    if (point < 0 || point >= PointCount()) return;
    // The quota is tested first, because the insertion itself reveals the point. Only a new point
    // costs quota: with 2 left, meeting a revealed point and then a hidden one leaves 1.
    if (当前显示数量 > 0 && 已拥有的图标.insert(point).second) --当前显示数量;
    if (已拥有的图标.contains(point)) 动画播放[point]->play("SubmarineMax");
}

void Line::BeginSweep() {
    const auto& sweeps = SubmarineDataManager::Instance().探索目标数量;
    // A new quota replaces what the last sweep left over. Past the end of the list the old
    // remainder stays in force.
    if (num < std::ssize(sweeps)) 当前显示数量 = sweeps[num];
    ++num;
}

void Line::on_flat_trigger_exit(FlatCollider& other) {
    if (const int point = NumberOf(other); 已拥有的图标.contains(point)) 动画播放[point]->play("SubmarineMin");
    // Tested as a collider is left, so the last point has played its growing and shrinking before
    // the scan closes.
    if (std::ssize(已拥有的图标) == PointCount()) EndScan();
}

void Line::EndScan() {
    雷达指针->set_active(false);
    遮挡物->set_active(false);
    UISubmarine::I().选择探索点(探索数量);
    // The guide is given the third point, so a scan needs at least three; with fewer, `at` throws.
    UISubmarine::I().新手引导位置(光点.at(guided_point));
    光点缩放();
}

void Line::光点缩放() {
    for (int i = 0; i < PointCount(); ++i) {
        动画播放[i]->play("SubmarineSize");
        动画播放[i]->set_bool("JeShu", true);
    }
}

void Line::Choose(int point) {
    if (point >= PointCount()) return;
    UISubmarine::I().选择探索点(探索数量[point]);
    for (int i = 0; i < PointCount(); ++i) 动画播放[i]->play(i == point ? "SubmarineMinMax" : "SubmarineMin1");
}

}  // namespace game
