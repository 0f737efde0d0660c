#include "platform/clock.h"
#include "services_test.h"

using namespace platform;
using services::stand_ins::pending_notifications;
using testing::IsEmpty;

namespace {

class DailyPushTest : public ServicesTest {
protected:
    void configure(std::string_view text) { files::write(data_folder() / "_assets/pushconfig.txt", text); }

    static void leave_at(int hour, int minute) {
        engine::set_focused(true);
        clock::set(static_cast<double>(clock::to_seconds({2023, 11, 15, hour, minute})));
        engine::set_focused(false);
    }
};

TEST_F(DailyPushTest, ATimeWhoseHourHasBegunStartsTomorrowAndRepeats) {
    configure("1\tthe version\r\n10:30,20:00\tstart times\r\n\r\n\r\n\r\n\r\nlast");
    start();

    leave_at(9, 59);
    EXPECT_EQ(pending_notifications().at(0).delay_seconds, 31 * 60);
    EXPECT_EQ(pending_notifications().at(0).interval_seconds, 0);

    leave_at(10, 5);
    const auto pending = pending_notifications();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].delay_seconds, 86400 + 25 * 60);
    EXPECT_EQ(pending[0].interval_seconds, 86400);
    EXPECT_EQ(pending[0].title, "The rocks are back!💎💎💎");
    EXPECT_EQ(pending[1].id, 6);
    EXPECT_EQ(pending[1].interval_seconds, 0);

    engine::set_focused(true);
    EXPECT_THAT(pending_notifications(), IsEmpty());
}

TEST_F(DailyPushTest, ABadFileSchedulesNothingAndTheGameGoesOn) {
    for (const char* text : {"1\n10:30,20:00", "1\n10:30,24:00\n\n\n\n\n", "1\n10:30\n\n\n\n\n"}) {
        configure(text);
        restart();
        leave_at(9, 0);
        EXPECT_THAT(pending_notifications(), IsEmpty()) << text;
        EXPECT_FALSE(engine::quit_requested());
    }
}

}  // namespace
