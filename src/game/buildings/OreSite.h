/// Building by ore: the life of every building that begins as a pile with a price on it.
///
/// The player stands in the site's zone and the backpack pours ore into it. At a remaining cost of zero the building
/// rises, is announced, and lets the next sites appear. From then on the zone opens its panel. Each building gives a
/// `SitePlan` and overrides only the steps in which it differs.
#pragma once

#include <functional>
#include <optional>

#include "game/data/Saved.h"
#include "game/world/BuildingObj.h"

namespace engine {
class Text3D;
}

namespace game {

enum class AnalyticBuildID;

/// The box in front of a finished building, in which its panel opens.
struct BuiltZone {
    /// How it is taken away for a moment, so that a player who already stands there enters it anew.
    enum class Blink { shrink, solid };
    Vec3 center;
    Vec3 size;
    Blink blink = Blink::shrink;
};

/// The timing of the rise, in seconds. The rise and the drop themselves take the times of the "Global" table.
struct RiseTiming {
    float first_wait = 0.5f;
    float landing_rest = 0;
    float bounce_beyond_drop = 0.1f;  ///< Each half of the bounce takes the drop time and this...
    std::optional<float> bounce;      ///< ...or exactly this.
    float bounce_rest = 0;
};

struct SitePlan {
    const char* model_field;  ///< What the template calls the finished building.
    const char* pour_name;    ///< What the backpack calls this kind of building.
    const char* cost_id;      ///< Its row in the "Buildings" table.
    const char* cost_key;
    const char* built_key;
    const char* popup = nullptr;  ///< The title key of its announcement; the text's key adds "_text".
    bool holds_player = false;    ///< In the first world he stands still from the last batch until that is closed.
    std::optional<AnalyticBuildID> build_id;
    int guide_step = 0;  ///< What the guide opens once the announcement is closed.
    BuiltZone zone;
    RiseTiming rise;
};

class OreSite : public BuildingObj {
public:
    void describe(Fields& fields) override;

    virtual bool IsBuilt() const;
    /// The ore that is still needed.
    virtual Amount Remaining() const;
    const Ref<Object>& Pile() const { return Rock; }
    /// Opens the panel as walking in does, so that walking out closes it.
    void OpenPanel();
    /// What the guide does for a player who stood in the zone as the building was announced.
    virtual void Reveal() { OpenPanel(); }

    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;

protected:
    static constexpr float zone_blink_seconds = 0.3f;

    virtual const SitePlan& Plan() const = 0;
    /// The scope of its two keys: one for each world, unless overridden.
    virtual std::string Key(std::string_view prefix) const { return WorldKey(prefix); }
    void SetRemaining(Amount ore) const;
    virtual void SaveBuilt();

    /// Seeds the cost and lays the site out.
    void Init() override;
    virtual void SeedCost();
    virtual void LayOutBuilt();
    virtual void LayOutUnbuilt();

    // The zone.
    void EnterZone();
    void LeaveZone();
    virtual void StartPouring();
    virtual void EnterBuilt();
    virtual void LeaveBuilt();
    virtual void ShowPanel() {}
    virtual void HidePanel() {}
    /// Tells the guide which panel to open after the announcement.
    virtual void PassStepToGuide();
    /// Gives the zone its built shape.
    virtual void OnChuFa();

    // The build.
    /// What every pour callback does with its batch.
    void TakeOre(Amount ore);
    virtual void TellGuide(Amount remaining);
    /// The build routine: `Rise`, then `FinishBuild`.
    virtual Routine MoveToPosition();
    Routine Rise();
    /// The second half of `Rise`: the building takes the pile's place, and bounces.
    Routine RaiseModel();
    /// Moves a player who stands where the walls will be out to the door.
    void ClearPlot() const;
    virtual Routine FinishBuild();
    /// Marks the site built. The first world shows the pop-up, whose closing reveals the next site and then runs
    /// `after_popup`; other worlds reveal it by themselves.
    void Announce(std::function<void()> after_popup = {});
    void MarkSiteBuilt();
    /// For the next two seconds, walking in feeds the guide instead of opening the panel. First world only.
    void OpenGuideWindow();
    void ReportFirstBuild() const;
    static float DropSeconds();

    Ref<Object> model;
    Ref<Object> Rock;  ///< The ore pile.
    Ref<Text3D> m_text;
    Ref<Object> m_text_obj;
    Ref<Object> Circle;  ///< Marks the built zone on the ground; optional.
    bool show_newhead = false;
    bool panel_open = false;  ///< The panel was opened from here, so leaving closes it.
};

}  // namespace game
