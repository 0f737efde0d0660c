#include "platform/prefs.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/files.h"
#include "support/log_capture.h"

namespace {

using namespace platform;
using testing::HasSubstr;

class Prefs : public testing::Test {
protected:
    void TearDown() override {
        prefs::close();
        EXPECT_THAT(logged.take_errors(), testing::IsEmpty());
    }

    void open() { prefs::open(folder.path()); }
    files::Path file(const char* name) const { return folder.path() / name; }

    /// Runs `life` in a process of its own that dies without any clean-up. Returns its id at once.
    pid_t start_process(const std::function<void()>& life) {
        const pid_t child = fork();
        if (child != 0) return child;
        try {
            open();
            life();
        } catch (...) {
            std::_Exit(1);
        }
        raise(SIGKILL);
        std::_Exit(1);
    }

    static void expect_killed(pid_t child) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }

    files::TemporaryFolder folder;
    LogCapture logged;
};

TEST_F(Prefs, ValuesComeBackWithTheirTypes) {
    const std::string awkward("金'); DROP TABLE prefs;\0end", 28);
    open();
    prefs::set_int("ore", 5'000'000'000);
    prefs::set_float("whole float", 2);
    prefs::set_float("third", 1.0f / 3);
    prefs::set_string("digits", "12");
    prefs::set_string(awkward, awkward);
    prefs::set_string("empty", "");
    prefs::set_int("removed", 1);
    prefs::commit();
    prefs::remove("removed");
    const prefs::Values before = prefs::all();

    open();
    EXPECT_EQ(prefs::all(), before);
    EXPECT_EQ(prefs::get_int("ore"), std::numeric_limits<int>::max());
    EXPECT_EQ(prefs::get_int("digits", -1), -1);

    prefs::remove_all();
    prefs::set_int("ore", 1);
    open();
    EXPECT_EQ(prefs::all(), (prefs::Values{{"ore", 1}}));
}

TEST_F(Prefs, AKillBetweenTheWritesOfAStepKeepsNoneOfThem) {
    expect_killed(start_process([] {
        prefs::set_int("gold", 100);
        prefs::commit();
        prefs::set_int("gold", 0);
        raise(SIGKILL);
        prefs::set_int("house", 1);
    }));
    open();
    EXPECT_EQ(prefs::all(), (prefs::Values{{"gold", 100}}));
}

TEST_F(Prefs, AKillAtAnyMomentLeavesWholeSteps) {
    constexpr int key_count = 200;  // Enough for a step to span many pages of the file.
    const auto text_of = [](int step) { return std::string(100, 'x') + std::to_string(step); };
    int steps_before = 0;
    for (int round = 0; round < 25; ++round) {
        int committed[2];
        ASSERT_EQ(pipe(committed), 0);
        const pid_t child = start_process([&] {
            for (int step = steps_before + 1;; ++step) {
                prefs::set_int("step", step);
                for (int key = 0; key < key_count; ++key) prefs::set_string(std::to_string(key), text_of(step));
                prefs::commit();
                if (step == steps_before + 1) close(committed[1]);
            }
        });
        close(committed[1]);
        char nothing = 0;
        ASSERT_EQ(read(committed[0], &nothing, 1), 0);
        close(committed[0]);
        usleep(round * 370);
        kill(child, SIGKILL);
        expect_killed(child);

        open();
        const int steps = prefs::get_int("step");
        EXPECT_GT(steps, steps_before);
        for (int key = 0; key < key_count; ++key) ASSERT_EQ(prefs::get_string(std::to_string(key)), text_of(steps));
        prefs::close();
        steps_before = steps;
    }
    EXPECT_THAT(logged.take_warnings(), testing::IsEmpty());
}

TEST_F(Prefs, ADamagedFileIsSetAsideAndTheGoodCopyTakesOver) {
    open();
    for (int key = 0; key < 500; ++key) prefs::set_string(std::to_string(key), std::string(40, 'x'));
    const prefs::Values saved = prefs::all();
    prefs::close();

    const std::string good = files::read(file("prefs.db")).value();
    const std::string damages[] = {"not a database at all", "", good.substr(0, good.size() / 2),
                                   std::string(good).replace(8192, 4096, 4096, '\xff')};
    int number = 0;
    for (const std::string& damaged : damages) {
        files::write(file("prefs.db"), damaged);
        open();
        EXPECT_EQ(prefs::all(), saved);
        EXPECT_EQ(files::read(folder.path() / fmt::format("prefs.damaged-{}.db", ++number)), damaged);
        EXPECT_THAT(logged.take_warnings(), testing::Contains(HasSubstr("set aside")));
        prefs::close();
    }
}

TEST_F(Prefs, NoSingleGarbledByteChangesAValueOrStopsTheStart) {
    open();
    prefs::set_int("level", 1000);
    prefs::set_float("volume", 0.75f);
    prefs::set_string("gold", "12345");
    const prefs::Values saved = prefs::all();
    prefs::close();

    log::set_terminal_level(log::Level::error);
    const std::string good = files::read(file("prefs.db")).value();
    constexpr std::size_t header_bytes = 100;
    for (std::size_t at = 0; at < good.size(); ++at) {
        if (at >= header_bytes && good[at] == 0) continue;  // Free space.
        std::string garbled = good;
        garbled[at] ^= 0x04;
        files::write(file("prefs.db"), garbled);
        ASSERT_NO_THROW(open()) << "byte " << at;
        ASSERT_EQ(prefs::all(), saved) << "byte " << at;
        prefs::set_int("level", 1001);
        ASSERT_TRUE(prefs::commit()) << "byte " << at;
        prefs::set_int("level", 1000);
        prefs::close();
    }
    EXPECT_THAT(logged.take_warnings(), testing::Contains(HasSubstr("do not match their checksum")));
}

TEST_F(Prefs, WithBothFilesDamagedItStartsAfreshAndKeepsThem) {
    files::write(file("prefs.db"), "first");
    files::write(file("prefs.good.db"), "second");
    open();
    prefs::set_int("gold", 1);
    open();
    EXPECT_EQ(prefs::all(), (prefs::Values{{"gold", 1}}));
    EXPECT_EQ(files::read(file("prefs.damaged-1.db")), "first");
    EXPECT_EQ(files::read(file("prefs.damaged-2.db")), "second");
}

TEST_F(Prefs, AFailedWriteIsLoggedOnceAndRetried) {
    expect_killed(start_process([this] {
        signal(SIGXFSZ, SIG_IGN);
        rlimit normal{};
        getrlimit(RLIMIT_FSIZE, &normal);
        const rlimit full_disk{0, normal.rlim_max};

        setrlimit(RLIMIT_FSIZE, &full_disk);
        prefs::set_int("gold", 7);
        const bool refused = !prefs::commit() && !prefs::commit();
        setrlimit(RLIMIT_FSIZE, &normal);

        prefs::set_int("refused", refused);
        prefs::set_int("errors", std::ssize(logged.take_errors()));
        prefs::commit();
    }));
    open();
    EXPECT_EQ(prefs::all(), (prefs::Values{{"gold", 7}, {"refused", 1}, {"errors", 1}}));
}

}  // namespace
