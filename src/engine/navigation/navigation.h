/// The walk grid that all agents share.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class WalkGrid;

namespace navigation {

/// It exists in every scene, and follows changes of solid colliders by itself within a quarter of a second.
WalkGrid& grid();
/// Whether a `NavGrid` is still at its first scan.
bool is_scanning();
/// Asks for an area to be scanned anew with the next batch of updates.
void request_update(const Bounds& area);
/// Carries out the waiting updates now.
void flush_updates();

}  // namespace navigation

/// Gives the shared grid a scene's own settings, and scans `size` around its object ahead of need, a little each step.
class NavGrid : public Component {
public:
    void describe(Fields& fields) override;

protected:
    void on_enable() override;
    void on_disable() override;

private:
    void update() override;
    void finish_scan();

    Vec2 size_{64};
    float cell_size_ = 0.5f;
    float clearance_ = 0.4f;
    bool scanning_ = false;
    int scanned_ = 0;  ///< Patches of the grid.
};

}  // namespace engine
