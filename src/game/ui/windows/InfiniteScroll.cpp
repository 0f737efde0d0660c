/*
 * Shows a long list with a small pool of views that are reused as the content scrolls. `Measure`
 * asks the size callback about each item and fills `_positions` and `_sizes`, from which the
 * content gets its length and the views their places. Item `index` goes to view `index %
 * ViewCount()`, and the view's name records the item. `fixed_update` refills the pool when the
 * first item to show changes, while the scroll view's signals drive the pull labels.
 */
#include "game/ui/windows/InfiniteScroll.h"

#include <algorithm>
#include <numeric>

#include "engine/assets/fields.h"
#include "engine/base/text.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"
#include "engine/scene/frame.h"
#include "engine/scene/template.h"

namespace game {
namespace {

constexpr double UPDATE_TIME_DIFF = 0.5;  // Seconds between two animated scrolls.
constexpr float SCROLL_SPEED = 50;        // Canvas units a second.
constexpr float SCROLL_DURATION = 0.25f;  // Seconds.
constexpr int spare_rows = 4;

constexpr float label_font_size = 24;
constexpr Vec2 label_size{240, 55};
constexpr Color label_color{0.29f, 0.2f, 0.14f};

// By `Direction`.
const std::string side_names[] = {"Top", "Bottom", "Left", "Right"};
constexpr Vec2 side_anchors[] = {{0.5f, 1}, {0.5f, 0}, {0, 0.5f}, {1, 0.5f}};

// The name is the only record of which item a view holds, so nothing but this class may rename a
// view.
int ItemOf(const Object& view) {
    return parse_int(view.name());
}

}  // namespace

REGISTER_COMPONENT(InfiniteScroll);

void InfiniteScroll::describe(Fields& fields) {
    fields("Type", Type);
    fields("Prefab", Prefab);
    fields("ItemSpacing", ItemSpacing);
    fields("extendCount", extendCount);
    fields("LabelOffset", LabelOffset);
    fields("PullValue", PullValue);
    // Field names are built from `side_names`, such as "TopPadding", "IsPullTop" and
    // "TopPullLabel", so changing a side's name also changes the names that stored data must use.
    for (std::size_t i = 0; i < sides_.size(); ++i) {
        fields(side_names[i] + "Padding", sides_[i].padding);
        fields("IsPull" + side_names[i], sides_[i].pulls);
        fields(side_names[i] + "PullLabel", sides_[i].pull_text);
        fields(side_names[i] + "ReleaseLabel", sides_[i].release_text);
    }
}

void InfiniteScroll::Initialize() {
    // Other methods call this on entry, so they can be used in any order. A second run would
    // connect the signals and create the labels again.
    if (_scroll) return;
    _scroll = object().require<ScrollView>();
    _content = _scroll->content();
    _scroll->scrolled.connect(this, [this](Vec2 position) { OnScrollChange(position); });
    _scroll->released.connect(this, [this] { OnDrop(); });
    CreateLabel(Beginning());
    CreateLabel(End());
}

void InfiniteScroll::CreateLabel(Direction direction) {
    const int side = static_cast<int>(direction);
    const Ref<Object> holder = Object::create(side_names[side] + "Label", object());
    const Ref<Text> label = At(direction).label = holder->add<Text>();
    label->set_font_size(label_font_size);
    label->set_color(label_color);
    label->rect().set_anchors(side_anchors[side], side_anchors[side]);
    label->rect().set_pivot(side_anchors[side]);
    // In a horizontal list the label is `LabelOffset` wide and 240 tall.
    label->rect().set_size(Vertical() ? label_size : Vec2(LabelOffset, label_size.x));
    label->rect().set_anchored_position(Vec2(0));
    holder->set_active(false);
}

// The data.

void InfiniteScroll::InitData(int count) {
    Initialize();
    SetLength(Measure(count));
    // Existing views are kept for new data, so the pool keeps the size that the first items gave
    // it until `RefreshViews`.
    if (_views.empty()) CreateViews();
    UpdatePos(0);
}

void InfiniteScroll::ApplyDataTo(int count, int offset, Direction direction) {
    // Items that fit the pool start from the beginning, whatever the offset. This also takes a
    // count of 0, so `count - 1` below cannot be negative.
    if (count <= ViewCount()) return InitData(count);
    Initialize();
    SetLength(Measure(count));
    if (_views.empty()) CreateViews();
    const int skipped = std::clamp(offset, 0, count - 1);
    const int last = count - 1 - skipped;
    // `offset` counts items to skip from the given side. Take ten items of 100 with spacing 10, no
    // padding and a viewport of 300: the length is 1090 and the maximum 790. Skipping 2 from the
    // beginning gives 220; from the end it gives 790 - 1090 + 870 = 570, which puts the end of
    // item 7 on the far edge.
    const float position = direction == Beginning() ? _positions[skipped] - _positions[0]
                                                    : MaxPosition() - (_positions.back() + _sizes.back()) +
                                                          (_positions[last] + _sizes[last]);
    UpdatePos(std::clamp(position, 0.0f, MaxPosition()));
}

// `height` is the length of the whole content. The scroll position stays, and only items from
// `index` on are filled again.
void InfiniteScroll::MoveDataTo(int index, float height) {
    Initialize();
    SetLength(height);
    UpdateAllView(index);
}

void InfiniteScroll::Recycle(int index) {
    // Measures with one item fewer, so the owner's data must already lack the item when this is
    // called. Of ten items, a view still named 9 is then switched off.
    if (index >= 0 && index < Count()) MoveDataTo(index, Measure(Count() - 1));
}

void InfiniteScroll::RecycleAll() {
    // With no items left, the update below only switches the views off; they stay in the pool.
    Measure(0);
    UpdateAllView(0);
}

float InfiniteScroll::Measure(int count) {
    const HeightItem& size_of = Vertical() ? OnHeight : OnWidth;
    _sizes.clear();
    _positions.clear();
    std::int64_t length = At(Beginning()).padding;
    for (int i = 0; i < count; ++i) {
        // A missing callback or a negative size counts as 0. With padding 5, spacing 10 and sizes
        // 100 and 50, the positions are 5 and 115, and the length is 165 plus the end padding.
        const int size = size_of ? std::max(size_of(i), 0) : 0;
        if (i > 0) length += ItemSpacing;
        _positions.push_back(static_cast<float>(length));
        _sizes.push_back(static_cast<float>(size));
        length += size;
    }
    return static_cast<float>(length + At(End()).padding);
}

// The content.

float InfiniteScroll::CurrentPosition() const {
    if (!_content) return 0;
    // The distance scrolled from the beginning, negative while the content is pulled past it.
    // Content moves up in a vertical list but left in a horizontal one, hence the sign.
    return Vertical() ? _content->anchored_position().y : -_content->anchored_position().x;
}

float InfiniteScroll::MaxPosition() const {
    return std::max(0.0f, (_content->extent() - _scroll->viewport()->extent())[Axis()]);
}

void InfiniteScroll::SetPosition(float offset) {
    Vec2 place = _content->anchored_position();
    place[Axis()] = Vertical() ? offset : -offset;
    _content->set_anchored_position(place);
}

void InfiniteScroll::SetLength(float length) {
    Vec2 size = _content->size();
    size[Axis()] = length;
    _content->set_size(size);
}

void InfiniteScroll::UpdatePos(float offset) {
    Initialize();
    SetPosition(offset);
    UpdateVerticalForce();
}

// The views.

void InfiniteScroll::CreateViews() {
    if (_sizes.empty()) return;  // How many are needed depends on the items.
    if (!Prefab) return log::error("InfiniteScroll on {} has no Prefab", object().path());

    const int average = to_int(std::accumulate(_sizes.begin(), _sizes.end(), 0.0) / Count());
    // Items that average 0 fall back to the spacing, or to 1, so the division below has a divisor.
    // A vertical view 480 high with items of 100 gets 5 + 4 = 9 views.
    const int pitch = average > 0 ? average : std::max(ItemSpacing, 1);
    const int in_sight = round_to_int(_scroll->rect().extent()[Axis()] / pitch);
    const int wanted = std::max(1, in_sight + (Vertical() ? spare_rows : extendCount));
    for (int slot = 0; slot < wanted; ++slot) {
        const Ref<Object> view = _views.emplace_back(instantiate(Prefab, _content->object()));
        view->set_name(std::to_string(slot));
        view->set_local_scale(1);
        const Ref<Rect> rect = view->get_or_add<Rect>();
        rect->set_pivot(side_anchors[static_cast<int>(Beginning())]);
        // The anchors span the content across the scroll axis, which is why `ShowItem` can pass 0
        // as the size there.
        rect->set_anchors(Vertical() ? Vec2(0, 1) : Vec2(0), Vertical() ? Vec2(1) : Vec2(0, 1));
    }
}

void InfiniteScroll::RefreshViews() {
    Initialize();
    for (const Ref<Object>& view : std::exchange(_views, {})) view->destroy();
    CreateViews();
    UpdateVerticalForce();
}

void InfiniteScroll::fixed_update() {
    // Compares item indices, not distances, so scrolling within one item refills nothing.
    if (!_views.empty() && CalcCurrentPostion() != _previousPosition) UpdateVerticalForce();
}

int InfiniteScroll::CalcCurrentPostion() const {
    // With positions 0, 110, 220 and 330 and a scroll of 250, the edge lies in item 2, so a
    // vertical list starts at 1 and a horizontal one at 2. Before the first item the search gives
    // -1, which becomes 0.
    const auto after_edge = std::ranges::upper_bound(_positions, CurrentPosition());
    const int at_edge = static_cast<int>(after_edge - _positions.begin()) - 1;
    // A row is kept ready above the edge; a horizontal list may have no view to spare for that.
    return std::max(0, Vertical() ? at_edge - 1 : at_edge);
}

void InfiniteScroll::UpdateVerticalForce() {
    _previousPosition = CalcCurrentPostion();
    UpdateAllView(_previousPosition);
}

void InfiniteScroll::UpdateAllView(int from) {
    const int first = std::max(_previousPosition, 0);
    // The range is at most one pool long, so no view is given two items in one pass.
    for (int index = std::max(from, first); index < std::min(Count(), first + ViewCount()); ++index) ShowItem(index);
    for (const Ref<Object>& view : _views) {
        if (ItemOf(*view) >= Count()) view->set_active(false);
    }
}

void InfiniteScroll::UpdateVisible() {
    for (int slot = 0; slot < std::min(Count(), ViewCount()); ++slot) {
        const int index = ItemOf(*_views[slot]);
        // A view whose item no longer exists takes item `slot`, which maps back to the same view
        // because `slot` is below `ViewCount()`.
        ShowItem(index < Count() ? index : slot);
    }
}

void InfiniteScroll::ShowItem(int index) {
    // With 9 views showing items 3 to 11, moving on by one puts item 12 into view 3, which held
    // item 3, and the others keep their views.
    const Ref<Object> view = _views[index % ViewCount()];
    const Ref<Rect> rect = view->require<Rect>();
    rect->set_anchored_position(Vertical() ? Vec2(0, -_positions[index]) : Vec2(_positions[index], 0));
    rect->set_size(Vertical() ? Vec2(0, _sizes[index]) : Vec2(_sizes[index], 0));
    view->set_name(std::to_string(index));
    view->set_active(true);
    // Comes last, so the callback finds the view placed, named and active.
    OnFill.emit(index, *view);
}

// Pulling.

void InfiniteScroll::OnScrollChange(Vec2 position) {
    if (!Vertical()) OnScroll.emit(position.x);
    ShowPull(Beginning(), -CurrentPosition());
    ShowPull(End(), CurrentPosition() - MaxPosition());
    if (Vertical()) OnScroll.emit(position.y);
}

void InfiniteScroll::ShowPull(Direction direction, float pulled) {
    Side& side = At(direction);
    const bool shown = !_views.empty() && side.pulls && pulled > LabelOffset;
    // With `LabelOffset` 40 and `PullValue` 2, a pull of 60 shows the pull text, and one of more
    // than 80 shows the release text and arms `OnPull`.
    side.can_load = shown && pulled > LabelOffset * PullValue;
    side.label->object().set_active(shown);
    if (shown) side.label->set_text(side.can_load ? side.release_text : side.pull_text);
}

void InfiniteScroll::OnDrop() {
    for (const Direction direction : {Beginning(), End()}) {
        // The flag is cleared before the signal, so one pull is reported once even if a listener
        // reloads the list.
        if (std::exchange(At(direction).can_load, false)) OnPull.emit(direction);
    }
}

// Animated scrolling.

bool InfiniteScroll::TakeMoveTurn() {
    // Both kinds of move share this turn, and a call that comes too early is dropped, not queued.
    if (_lastMoveTime && real_time() - *_lastMoveTime < UPDATE_TIME_DIFF) return false;
    _lastMoveTime = real_time();
    return true;
}

void InfiniteScroll::MoveToTarget(float target) {
    if (TakeMoveTurn()) start_routine(MoveTo(target));
}

void InfiniteScroll::MoveToSide(Direction direction) {
    if (TakeMoveTurn()) start_routine(MoveTo(direction));
}

Routine InfiniteScroll::MoveTo(float target) {
    Initialize();
    const float start = _scroll->position()[Axis()];
    const Direction direction = target > start ? Beginning() : End();
    float speed = SCROLL_SPEED;
    // The target is reached at `t` = 1; up to 2 the clamped value holds the list there for as long
    // again.
    for (float t = 0; t <= 2; t += delta_time() / SCROLL_DURATION) {
        speed = std::lerp(speed, 2 * SCROLL_SPEED, clamp01(t));
        MoveStep(std::lerp(start, target, clamp01(t)), speed, direction);
        co_await next_frame();
    }
}

Routine InfiniteScroll::MoveTo(Direction direction) {
    Initialize();
    const float start = _scroll->position()[Axis()];
    // The scroll view's position runs from 0 at the bottom or left to 1 at the top or right.
    const float target = direction == (Vertical() ? Direction::Bottom : Direction::Left) ? 0 : 1;
    float speed = SCROLL_SPEED;
    for (float t = 0; t <= 1; t += delta_time() / SCROLL_DURATION) {
        speed = std::lerp(speed, 0.0f, t);
        MoveStep(std::lerp(start, target, t), speed, direction);
        co_await next_frame();
    }
    // The loop rarely has a step at exactly `t` = 1, so this one lands on the target and stops the
    // motion.
    MoveStep(target, 0, direction);
}

void InfiniteScroll::MoveStep(float position, float speed, Direction direction) {
    Vec2 place = _scroll->position(), velocity(0);
    place[Axis()] = position;
    // Content moves away from the side it is to reveal: down to reach the top, left to reach the
    // right, both negative.
    velocity[Axis()] = direction == Direction::Top || direction == Direction::Right ? -speed : speed;
    _scroll->set_position(place);
    _scroll->set_velocity(velocity);
}

}  // namespace game
