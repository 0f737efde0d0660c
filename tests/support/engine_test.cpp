/*
 * Steps the engine, builds objects from Lua text and turns logged errors into test failures.
 */
#include "support/engine_test.h"

#include "engine/scene/template.h"

using namespace engine;

void EngineTest::TearDown() {
    shut_down();
    // Taken after the shutdown, so that errors logged during it count too.
    for (const std::string& line : logged.take_errors()) ADD_FAILURE() << "logged error: " << line;
}

void EngineTest::step(int count) {
    for (int i = 0; i < count; ++i) engine::step();
}

void EngineTest::wait(float seconds) {
    step(round_to_int(seconds * steps_per_second));
}

Ref<Object> EngineTest::make(std::string_view lua, const Ref<Object>& parent) {
    return instantiate(Template(assets::evaluate(lua), "test"), parent);
}
