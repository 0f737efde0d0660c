#include <sys/stat.h>

#include "platform/clock.h"
#include "services_test.h"

using namespace platform;
using services::stand_ins::pending_notifications;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class DailyPushTest : public ServicesTest {
protected:
    void configure(std::string_view text) { files::write(data_folder() / "_assets/pushconfig.txt", text); }

    // Focus is gained first so that losing it is a real change on a second call too. The clock is
    // set in between, so the loss sees the new time.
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
    // At 10:05 the hour of 10:30 has begun, so the first delay is a day more than the 25 minutes
    // left: 86400 + 1500 = 87900 seconds.
    EXPECT_EQ(pending[0].delay_seconds, 86400 + 25 * 60);
    EXPECT_EQ(pending[0].interval_seconds, 86400);
    EXPECT_EQ(pending[0].title, "The rocks are back!💎💎💎");
    EXPECT_EQ(pending[1].id, 6);
    EXPECT_EQ(pending[1].interval_seconds, 0);

    engine::set_focused(true);
    EXPECT_THAT(pending_notifications(), IsEmpty());
}

TEST_F(DailyPushTest, ABadFileSchedulesNothingAndTheGameGoesOn) {
    // The first file ends right after its times, the second names hour 24, and the third gives one
    // time where two are needed.
    for (const char* text : {"1\n10:30,20:00", "1\n10:30,24:00\n\n\n\n\n", "1\n10:30\n\n\n\n\n"}) {
        configure(text);
        restart();
        leave_at(9, 0);
        EXPECT_THAT(pending_notifications(), IsEmpty()) << text;
        EXPECT_FALSE(engine::quit_requested());
    }
}

TEST_F(DailyPushTest, ADownloadedFileThatIsNotReadGivesWayToTheShippedOne) {
    const files::Path file = data_folder() / "_assets/pushconfig.txt";
    const auto make_fifo = [](const files::Path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); };
    const auto link_to_zeros = [](const files::Path& path) { std::filesystem::create_symlink("/dev/zero", path); };
    const auto make_huge = [](const files::Path& path) {
        files::write(path, "");
        std::filesystem::resize_file(path, 2 << 20);
    };
    for (const auto& [spoil, why] : {std::pair<std::function<void(const files::Path&)>, const char*>{
                                         make_fifo, "is not a regular file but a FIFO"},
                                     {link_to_zeros, "is not a regular file but a character device"},
                                     {make_huge, "is not read: it has 2097152 bytes"}}) {
        configure("");
        // The name is freed first, because mkfifo and create_symlink fail on a path that exists.
        std::filesystem::remove(file);
        spoil(file);
        restart();
        leave_at(11, 0);
        EXPECT_THAT(logged.take_warnings(), testing::Contains(HasSubstr(file.string() + " " + why)));
        // The shipped file's times, 12:30 and 20:00.
        const auto pending = pending_notifications();
        ASSERT_EQ(pending.size(), 2u) << why;
        EXPECT_EQ(pending[0].delay_seconds, 90 * 60) << why;
        EXPECT_EQ(pending[1].delay_seconds, 9 * 60 * 60) << why;
    }
}

}  // namespace
