/*
 * Records every handler call in a shared list, runs the reaction registered under that name, and
 * empties both after a test.
 */
#include "engine/scene/probe.h"

#include "engine/assets/fields.h"

REGISTER_COMPONENT(Probe);

void Probe::describe(engine::Fields& fields) {
    fields("number", number);
    fields("target", target);
    fields("partner", partner);
}

void Probe::note(const std::string& handler) {
    calls.push_back(object().name() + "." + handler);
    if (const auto found = reactions.find(calls.back()); found != reactions.end()) found->second(*this);
}

void SceneTest::TearDown() {
    // Reactions go first, so handlers called by the base teardown trigger nothing.
    Probe::reactions.clear();
    EngineTest::TearDown();
    Probe::calls.clear();
}
