/// A 540 x 960 screen, on which a canvas unit is half a pixel, and a finger.
#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/pointer.h"
#include "platform/device.h"
#include "platform/input.h"
#include "support/engine_test.h"

// Base for tests that lay out a canvas and touch it. A test calls show first, then finds parts by
// their path and moves the finger, each movement taking one step.
class CanvasTest : public EngineTest {
protected:
    void SetUp() override {
        // Device facts and input are global, so what an earlier test left there is cleared before
        // each test.
        platform::device::facts() = {};
        platform::input::reset();
    }

    /// Puts objects on a new scaled canvas. The Lua may use the kit as `ui`.
    void show(const std::string& children) {
        canvas = make("local ui = import 'kit/panel' return object 'Canvas' { Canvas {}, Scaler {}, " + children + "}");
        step();
    }

    template <class T>
    engine::Ref<T> at(std::string_view path) const {
        return canvas->at(path)->require<T>();
    }
    engine::Area pixels(std::string_view path) const { return at<engine::Rect>(path)->screen_area(); }

    // Hides the engine's own step, because the input has to begin its step before the engine runs,
    // or the fed touches would not be taken up in order.
    static void step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            platform::input::begin_step();
            engine::step();
        }
    }
    static void touch(engine::Vec2 point) {
        platform::input::feed::touch(point);
        step();
    }
    static void release() {
        platform::input::feed::release();
        step();
    }
    static void tap(engine::Vec2 point) {
        // The finger is down for one whole step before it lifts, so press and release fall in
        // different steps.
        touch(point);
        release();
    }

    const engine::Vec2 middle{270, 480};
    engine::Ref<engine::Object> canvas;
};

// Allows a hundredth of a pixel at either corner, and names the actual area on failure.
inline testing::AssertionResult covers(const engine::Area& area, engine::Vec2 min, engine::Vec2 max) {
    if (distance(area.min, min) < 0.01f && distance(area.max, max) < 0.01f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("it covers ({}, {}) to ({}, {})", area.min.x, area.min.y,
                                                      area.max.x, area.max.y);
}
