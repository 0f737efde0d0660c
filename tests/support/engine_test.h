/// The fixture for tests of the engine: an empty world before, and no error left unread after.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "engine/scene/frame.h"
#include "engine/scene/object.h"
#include "support/log_capture.h"

class EngineTest : public testing::Test {
protected:
    void TearDown() override;

    static void step(int count = 1);
    /// Runs the steps of that much unscaled time.
    static void wait(float seconds);
    /// Instantiates a template written in place: `make(R"(return object "door" { ... })")`.
    static engine::Ref<engine::Object> make(std::string_view lua, const engine::Ref<engine::Object>& parent = {});

    LogCapture logged;
};
