/// Rows, columns and grids: they place their active children, which keep their own sizes.
#pragma once

#include "engine/canvas/rect.h"

#include <span>

namespace engine {

class Layout : public Element {
public:
    void describe(Fields& fields) override;

    /// Places the children now, if they have changed. True if they had.
    bool arrange();
    void prepare() override { arrange(); }

protected:
    /// Gives each size its place, in a block whose top left corner is the origin.
    virtual std::vector<Area> pack(std::span<const Vec2> sizes, Vec2 room) const = 0;
    void on_enable() override;
    void on_disable() override;

    Vec2 spacing_{0};
    Vec2 align_{0.5f};  ///< Of the block within the rectangle, and of each child within the block.

private:
    struct Member {
        Ref<Rect> rect;
        Vec2 size;
    };
    bool is_current();

    Vec2 padding_{0};                              ///< On each side.
    bool fit_width_ = false, fit_height_ = false;  ///< The rectangle takes the size of the block.
    std::vector<Member> members_;
    Vec2 extent_{-1};
};

/// Left to right.
class RowLayout : public Layout {
    std::vector<Area> pack(std::span<const Vec2> sizes, Vec2 room) const override;
};

/// Top to bottom.
class ColumnLayout : public Layout {
    std::vector<Area> pack(std::span<const Vec2> sizes, Vec2 room) const override;
};

/// Equal cells, each as large as the largest child, row by row.
class GridLayout : public Layout {
public:
    void describe(Fields& fields) override;

private:
    std::vector<Area> pack(std::span<const Vec2> sizes, Vec2 room) const override;

    int columns_ = 0;  ///< 0: as many as fit.
};

}  // namespace engine
