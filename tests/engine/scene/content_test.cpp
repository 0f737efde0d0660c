/*
 * Checks how Lua descriptions become objects: the messages for bad content, the search behind ref,
 * and resource paths. Tests put descriptions in place from strings and then load them by name.
 * Probe supplies the fields to fill in and records the handlers that run.
 */
#include "engine/assets/fields.h"
#include "engine/scene/probe.h"
#include "engine/scene/template.h"

using namespace engine;

TEST_F(SceneTest, BadContentGivesOneLineThatNamesFileAndField) {
    // Script errors name a line, field errors the object's path and component. The parentheses
    // around import make it an ordinary call and not a tail call, so the calling line is still on
    // Lua's stack.
    const std::pair<const char*, const char*> cases[] = {
        {"return object 'a' {\n Probe { number = } }", "bad:2: unexpected symbol near '}'"},
        {"return object 'a' { Probe { numbr = 1 } }", "bad: a (Probe): unknown field \"numbr\""},
        {"return object 'a' { Probe { number = 1.5 } }", "bad: a (Probe): number: expected a whole number, found 1.5"},
        {"return object 'a' { object 'b' { Probe { target = ref 'c' } } }",
         "bad: a/b (Probe): target: ref \"c\" leads nowhere"},
        {"return object 'a' { Probe { partner = ref 'b' }, object 'b' {} }",
         "bad: a (Probe): partner: \"a/b\" has no Probe"},
        {"return object 'a' { Prob {} }", "bad: a: unknown component class \"Prob\""},
        {"return object 'a' { position = {1, 2} }", "bad: a: position: expected 3 values, found 2"},
        {"return io.open('x')", "bad:1: unknown name \"io\""},
        {"return (import 'bad')", "bad:1: \"bad\" imports itself"},
        {"local t = {} t[1] = t return t", "bad: a table contains itself"},
    };
    for (const auto& [source, message] : cases) {
        assets::replace_description("bad", source);
        try {
            instantiate("bad");
            ADD_FAILURE() << source;
        } catch (const ContentError& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
    // Objects built before the mistake was found are gone again, and no handler of theirs has run.
    EXPECT_EQ(live_counts()["objects"], 0u);
    EXPECT_EQ(take_calls(), Lines{});
}

TEST_F(SceneTest, ReferencesFindTheNearestMatchAlsoInCopies) {
    // Both jars have a lid, so each ref must settle on the one in its own jar. The false and nil
    // among the children are passed over.
    const auto shelf = make(R"(
        local function jar(name) return object(name) { Probe { target = ref "lid", partner = ref "shelf" }, object "lid" {} } end
        return object "shelf" { Probe {}, false, nil, each({"one", "two"}, jar) })");
    EXPECT_EQ(shelf->at("two")->get<Probe>()->target, shelf->at("two/lid"));

    const auto copy = shelf->at("one")->duplicate();
    // A reference inside the copied part moves to the copy, while the one to the shelf, outside
    // it, stays. The copy does not become the shelf's child.
    EXPECT_EQ(copy->get<Probe>()->target, copy->at("lid"));
    EXPECT_EQ(copy->get<Probe>()->partner, shelf->get<Probe>());
    EXPECT_EQ(shelf->child_count(), 2);
}

TEST_F(SceneTest, PathsIgnoreCaseAndLeadIntoFamilies) {
    assets::replace_text("Notes/Base", "one");
    assets::replace_description("Family", R"(return { Box = object {}, note = text "notes/base" .. " two" })");
    // A description that returns a table is a family, whose entries have paths of their own. An
    // object without a name takes its key.
    EXPECT_EQ(assets::text("family/NOTE"), "one two");
    EXPECT_EQ(instantiate("Family/Box")->name(), "Box");
    EXPECT_EQ(assets::load<Template>("Family/Box"), assets::load<Template>("family/box"));
    EXPECT_EQ(assets::list("Family"), (Lines{"Family/Box", "Family/note"}));
    EXPECT_FALSE(assets::exists("Family/Crate"));
}
