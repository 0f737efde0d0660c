/*
 * Tests a list that shows many items through few views, once vertically and once horizontally.
 * Each test builds a list over a vector of numbers, scrolls or edits it, and reads back the
 * numbers lying in the window. That reading also fails on gaps, so most steps check the layout
 * along the way. The list takes sizes and texts from the vector by index, so the vector has to be
 * changed before the list is told.
 */
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"
#include "game/ui/windows/InfiniteScroll.h"
#include "screen.h"

namespace game {
namespace {

using Direction = InfiniteScroll::Direction;

/// A list 800 units square, whose views show the numbers in `data`. The parameter says whether it is horizontal.
class ScrollTest : public ScreenTest, public testing::WithParamInterface<bool> {
protected:
    void make_list(int count, std::string_view prefab = R"(object "row" { Rect {}, Text {} })") {
        // The content is fixed to the edge where the list begins, left or top, and stretches
        // across the other direction.
        const char* anchors = GetParam() ? "anchor_min = 0, anchor_max = {0, 1}, pivot = {0, 0.5}"
                                         : "anchor_min = {0, 1}, anchor_max = 1, pivot = {0.5, 1}";
        list = place(fmt::format(R"(return object "list" {{
            Rect {{ size = 800 }}, ScrollView {{ content = ref "Content", horizontal = {}, vertical = {} }},
            InfiniteScroll {{ Type = {:d}, Prefab = {} }},
            object "Content" {{ Rect {{ size = 0, {} }} }} }})",
                                 GetParam(), !GetParam(), GetParam(), prefab, anchors))
                   ->require<InfiniteScroll>();
        data.clear();
        for (int i = 0; i < count; ++i) data.push_back(i);
        // Sizes vary with the number, from 90 to 110, so that positions cannot be reckoned from
        // one fixed size: 5 gives 90 + 2 * 10 = 110.
        list->OnHeight = list->OnWidth = [this](int index) { return 90 + data.at(index) % 3 * 10; };
        list->OnFill.connect(no_owner, [this](int index, Object& view) {
            view.require<Text>()->set_text(std::to_string(data.at(index)));
        });
        list->InitData(count);
    }

    /// The numbers in the window, in the order in which they lie. Fails on a gap between them.
    std::vector<int> in_sight() {
        step(2);
        std::map<float, std::pair<float, int>> spans;
        for (const Ref<Object>& view : list->Views()) {
            const Area area = view->require<Rect>()->area_in(list->object());
            // Both directions are turned into spans that grow from -400 to 400 along the list.
            // Since y points up, a vertical view from 400 down to 310 becomes the span -400 to
            // -310.
            const float from = GetParam() ? area.min.x : -area.max.y, to = GetParam() ? area.max.x : -area.min.y;
            if (view->is_active() && to > -400 && from < 400) spans[from] = {to, parse_int(view->get<Text>()->text())};
        }
        std::vector<int> numbers;
        float reached = -400;
        for (const auto& [from, rest] : spans) {
            // The first view may start up to 10.5 after the edge, which allows for the padding;
            // between neighbours 2.5 is the limit.
            EXPECT_LE(from - reached, numbers.empty() ? 10.5f : 2.5f) << "before " << rest.second;
            reached = rest.first;
            numbers.push_back(rest.second);
        }
        // Unless the last item is in sight, the views have to reach the far edge, or part of the
        // window would be empty.
        if (!numbers.empty() && numbers.back() != data.back()) {
            EXPECT_GE(reached, 397);
        }
        return numbers;
    }

    /// Drags toward the end of the list by that many pixels, and keeps the finger down.
    void drag(float pixels) {
        const Vec2 start = center(list->object()), way = GetParam() ? Vec2(-pixels, 0) : Vec2(0, pixels);
        // The way is covered in ten equal moves, 20 pixels each for a drag of 200. The caller has
        // to release the finger.
        for (int i = 0; i <= 10; ++i) touch(start + way * (i / 10.0f));
    }

    Direction beginning() const { return GetParam() ? Direction::Left : Direction::Top; }
    Direction end() const { return GetParam() ? Direction::Right : Direction::Bottom; }

    Ref<InfiniteScroll> list;
    std::vector<int> data;
};

TEST_P(ScrollTest, TenThousandItemsScrollThroughAScreenfulOfViews) {
    make_list(10'000);
    // Taken once the list is built. The same count at the end shows that all the scrolling reused
    // views and left no objects behind.
    const std::size_t objects = live_counts()["objects"];
    EXPECT_EQ(list->ViewCount(), 12);
    EXPECT_THAT(in_sight(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));

    drag(200);
    release();
    // Each reading takes two steps, so the gaps are checked over and over while the list coasts.
    // The drag itself covers only about two items; the rest of the way is momentum.
    for (int i = 0; i < 90; ++i) in_sight();
    EXPECT_GT(in_sight().front(), 8) << "it has coasted on";

    list->MoveToSide(end());
    // The second request comes while the first is still moving and is ignored, so the list ends at
    // the far side.
    list->MoveToSide(beginning());  // Too soon.
    wait(0.6f);
    EXPECT_EQ(in_sight().back(), 9999);
    list->MoveToTarget(0.5f);
    wait(3);
    // Half of 10,000 is 5,000, and about four of the eight visible items lie before the middle of
    // the window, hence 4,996.
    EXPECT_NEAR(in_sight().front(), 4996, 2);
    list->MoveToSide(beginning());
    wait(0.6f);
    EXPECT_EQ(in_sight().front(), 0);

    list->ApplyDataTo(10'000, 700, beginning());
    EXPECT_EQ(in_sight().at(1), 700) << "a sliver of the one before shows in the padding";
    // From the far end the index counts backward: 9,999 - 700 = 9,299.
    list->ApplyDataTo(10'000, 700, end());
    EXPECT_THAT(in_sight(), testing::Contains(9299));
    EXPECT_EQ(live_counts()["objects"], objects);
}

TEST_P(ScrollTest, AnEndLoadsOnlyWhenItIsPulledFarEnough) {
    make_list(50);
    std::vector<Direction> pulls;
    list->OnPull.connect(no_owner, [&](Direction direction) { pulls.push_back(direction); });
    const auto pull = [&](float pixels) {
        drag(pixels);
        // The label has to be read before the finger is lifted, because it is hidden afterwards.
        // The one for the beginning is child 1, the one for the end child 2.
        const Ref<Text> label = list->object().child(pixels < 0 ? 1 : 2)->get<Text>();
        const std::string text = label->is_running() ? label->text() : "";
        release();
        wait(2);
        EXPECT_FALSE(label->is_running());
        return text;
    };

    EXPECT_EQ(pull(-50), "");
    EXPECT_EQ(pull(-140), "Pull to refresh");
    EXPECT_EQ(pull(-250), "Release to load");
    list->ApplyDataTo(50, 0, end());
    EXPECT_EQ(pull(50), "");
    EXPECT_EQ(pull(250), "Release to load");
    // Only the two pulls of 250 are reported; 140 shows the hint but is let go too early.
    EXPECT_THAT(pulls, ElementsAre(beginning(), end()));
}

TEST_P(ScrollTest, ItemsCanGoDownToNoneAndComeBack) {
    make_list(0);
    EXPECT_THAT(in_sight(), ElementsAre());
    data = {5, 6, 7};
    list->InitData(3);
    data = {5, 7};
    list->Recycle(1);
    EXPECT_THAT(in_sight(), ElementsAre(5, 7));
    // 8 has the same size as 5, so the new text needs no new layout.
    data = {8, 7};
    list->UpdateVisible();
    EXPECT_THAT(in_sight(), ElementsAre(8, 7));
    list->RefreshViews();
    EXPECT_THAT(in_sight(), ElementsAre(8, 7));
    list->RecycleAll();
    EXPECT_THAT(in_sight(), ElementsAre());
}

TEST_P(ScrollTest, ItemsWithoutSizeAndAMissingTemplateDoNoHarm) {
    make_list(0);
    data.assign(10'000, 0);
    list->OnHeight = list->OnWidth = [](int) { return 0; };
    // Items without size never fill the window, so filling it until it is full would create a view
    // for each of the 10,000. The bound below shows that this is cut short.
    list->InitData(10'000);
    list->UpdatePos(1e6f);
    step();
    EXPECT_LT(list->ViewCount(), 500);

    // Without a template, building, scrolling and recycling have to pass quietly after a single
    // error for all of them.
    make_list(20, "nil");
    list->UpdatePos(500);
    list->Recycle(3);
    step();
    EXPECT_THAT(logged.take_errors(), ElementsAre(HasSubstr("no Prefab")));
}

INSTANTIATE_TEST_SUITE_P(Lists, ScrollTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Horizontal" : "Vertical"; });

}  // namespace
}  // namespace game
