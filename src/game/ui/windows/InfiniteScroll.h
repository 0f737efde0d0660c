/// Shows a list of any length in the scroll view beside it, through one screenful of views that it fills again and
/// again.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/signal.h"
#include "game/core/prelude.h"

namespace engine {
class Rect;
class ScrollView;
class Text;
}  // namespace engine

namespace game {

/// Item j is shown by view j modulo the number of views, which is then named "j". The content must have no layout, and
/// be anchored and pivoted at its top, or at its left.
class InfiniteScroll : public Component {
public:
    enum class Direction { Top, Bottom, Left, Right };
    using HeightItem = std::function<int(int index)>;

    void describe(Fields& fields) override;

    HeightItem OnHeight;          ///< The size of an item of a vertical list.
    HeightItem OnWidth;           ///< The same for a horizontal one.
    Signal<int, Object&> OnFill;  ///< Put that item's data into that view.
    Signal<Direction> OnPull;     ///< That end was pulled far enough, and let go.
    Signal<float> OnScroll;       ///< The scroll view's position along the list.

    void Initialize();
    /// Shows `count` items from their beginning.
    void InitData(int count);
    /// The same, scrolled `offset` items from the beginning (`Top` or `Left`) or from the end.
    void ApplyDataTo(int count, int offset, Direction direction);
    /// Sets the content's length, and places the views of the items from `index` on again.
    void MoveDataTo(int index, float height);
    /// Call it once that item is gone from the data.
    void Recycle(int index);
    void RecycleAll();
    /// Fills the views again.
    void UpdateVisible();
    /// Makes the views anew.
    void RefreshViews();
    /// Jumps to that distance from the beginning.
    void UpdatePos(float offset);
    /// Places the views for the present position, whether or not it has changed.
    void UpdateVerticalForce();

    // Animated scrolling, to a position of the scroll view or to an end. A call soon after another is dropped.
    void MoveToTarget(float target);
    void MoveToSide(Direction direction);
    Routine MoveTo(float target);
    Routine MoveTo(Direction direction);

    int Count() const { return static_cast<int>(_sizes.size()); }
    /// How far the content is scrolled from its beginning.
    float CurrentPosition() const;
    /// The first item that has a view.
    int PreviousPosition() const { return _previousPosition; }
    const std::vector<Ref<Object>>& Views() const { return _views; }
    int ViewCount() const { return static_cast<int>(_views.size()); }

private:
    /// One side of the list.
    struct Side {
        int padding = 10;
        bool pulls = true;
        std::string pull_text = "Pull to refresh", release_text = "Release to load";
        Ref<Text> label;
        bool can_load = false;  ///< Letting go now would raise `OnPull`.
    };

    void fixed_update() override;

    bool Vertical() const { return Type == 0; }
    int Axis() const { return Vertical() ? 1 : 0; }
    Direction Beginning() const { return Vertical() ? Direction::Top : Direction::Left; }
    Direction End() const { return Vertical() ? Direction::Bottom : Direction::Right; }
    Side& At(Direction direction) { return sides_[static_cast<int>(direction)]; }
    /// The furthest that the content rests from its beginning.
    float MaxPosition() const;
    void SetPosition(float offset);
    void SetLength(float length);

    void CreateLabel(Direction direction);
    /// Asks for the size of every item, and returns the length of the content.
    float Measure(int count);
    void CreateViews();
    int CalcCurrentPostion() const;
    void UpdateAllView(int from);
    void ShowItem(int index);

    void OnScrollChange(Vec2 position);
    void ShowPull(Direction direction, float pulled);
    void OnDrop();

    bool TakeMoveTurn();
    void MoveStep(float position, float speed, Direction direction);

    int Type = 0;  ///< 0 is vertical, anything else horizontal.
    Asset<Template> Prefab;
    int ItemSpacing = 2;
    int extendCount = 4;     ///< The spare views of a horizontal list.
    float LabelOffset = 85;  ///< How far an end is pulled before its label shows.
    float PullValue = 1.5f;  ///< How many times as far it must go to load.
    std::array<Side, 4> sides_;

    Ref<ScrollView> _scroll;
    Ref<Rect> _content;
    std::vector<Ref<Object>> _views;
    std::vector<float> _sizes;      ///< Of each item, along the list.
    std::vector<float> _positions;  ///< From the beginning of the content to that of each item.
    int _previousPosition = -1;
    std::optional<double> _lastMoveTime;
};

}  // namespace game
