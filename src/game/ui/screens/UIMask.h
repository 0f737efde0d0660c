/// The covers that hide a change of scene. The player cannot steer while one is up.
#pragma once

#include "game/ui/UIBase.h"

namespace game {

/// Fades in, runs an action behind itself, and fades out.
class Cover : public UIBaseDestory {
public:
    void Show() override;
    /// Ignored while the cover is up. It outlives scenes, so `act` must test the handles that it holds.
    void Show(std::function<void()> act);
    void FadeHide();
    void Hide() override;

protected:
    Cover(const char* path, float fade_seconds) : path_(path), fade_seconds_(fade_seconds) {}

    /// Begins together with the fade, and ends with `FadeHide`.
    virtual Routine ShowMask() = 0;
    void RunAction();
    float FadeSeconds() const { return fade_seconds_; }

private:
    const char* path_;
    float fade_seconds_;
    std::function<void()> action;
};

/// For a voyage: sets the player aside, closes every other panel, and stays until the new scene has placed the player.
class UIMask : public Panel<UIMask, Cover> {
public:
    UIMask();

private:
    Routine ShowMask() override;
};

/// A quick blink.
class UIMask1 : public Panel<UIMask1, Cover> {
public:
    UIMask1();

private:
    Routine ShowMask() override;
};

}  // namespace game
