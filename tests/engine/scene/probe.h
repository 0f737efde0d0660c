/// A component that writes down its handlers and runs whatever a test hangs on them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "support/engine_test.h"

using Lines = std::vector<std::string>;

class Probe : public engine::Component {
public:
    /// "name.handler" for every handler of every probe.
    static inline Lines calls;
    /// By the same names.
    static inline std::map<std::string, std::function<void(Probe&)>> reactions;

    int number = 0;
    engine::Ref<engine::Object> target;
    engine::Ref<Probe> partner;

    void describe(engine::Fields& fields) override;

private:
    void note(const std::string& handler);
    void on_create() override { note("create"); }
    void on_enable() override { note("enable"); }
    void on_start() override { note("start"); }
    void update() override { note("update"); }
    void on_disable() override { note("disable"); }
    void on_destroy() override { note("destroy"); }
    void on_pause(bool paused) override { note(paused ? "pause" : "resume"); }
    void on_quit() override { note("quit"); }
};

class SceneTest : public EngineTest {
protected:
    void TearDown() override;
    static Lines take_calls() { return std::exchange(Probe::calls, {}); }
    static engine::Ref<Probe> probe(const std::string& name) { return engine::Object::create(name)->add<Probe>(); }
};
