/*
 * Tests the window against a real X server and the GL context without a window. The fixture starts
 * a private Xvfb, opens a window on it, then lets xdotool act as the user while the test polls
 * until the input module shows the expected state. Screen size and other device facts are
 * process-wide, so both tests reset them when done.
 */
#include "platform/window.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

#include "platform/device.h"
#include "platform/gl_context.h"
#include "platform/input.h"

namespace {

using namespace platform;
using input::Phase;

/// A private X server, which becomes this process's display.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
        server_ = fork();
        if (server_ == 0) {
            // Ends the server even if the test process dies without running the destructor.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            const std::string pipe_end = std::to_string(ends[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", pipe_end.c_str(), "-screen", "0", "1280x720x24", "-noreset", nullptr);
            std::_Exit(1);
        }
        // The child must hold the only write end, or the read below would never see end of file if
        // Xvfb failed to start.
        close(ends[1]);
        std::string name = ":";
        // Blocks until Xvfb has picked a free display and written its number, so "99\n" gives
        // ":99".
        for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
        close(ends[0]);
        setenv("DISPLAY", name.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    ~VirtualDisplay() {
        // A failed fork leaves -1 here, and kill(-1) would signal every process it may.
        if (server_ > 0 && kill(server_, SIGTERM) == 0) waitpid(server_, nullptr, 0);
    }

private:
    pid_t server_;
};

class RealWindow : public testing::Test {
protected:
    ~RealWindow() override { device::facts() = {}; }

    /// Runs xdotool, in whose commands "%1" is the window, and steps until `seen` holds.
    bool after(const std::string& commands, const std::function<bool()>& seen) {
        if (std::system(("xdotool search --name '^Skerry$' " + commands).c_str()) != 0) return false;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            window.poll();
            // One step per poll, with `seen` checked after each, so a phase that lasts a single
            // step is not missed.
            input::begin_step();
            if (seen()) return true;
            usleep(2000);
        }
        return false;
    }

    static std::function<bool()> touch_is(Phase phase, int x, int y) {
        return [=] {
            const auto touch = input::touch();
            return touch && touch->phase == phase && glm::ivec2(touch->position) == glm::ivec2(x, y);
        };
    }

    // Declared before the window, so that DISPLAY is set when the window opens and the server
    // outlives it.
    VirtualDisplay display;
    Window window{std::nullopt};
};

TEST_F(RealWindow, FitsTheDesktopAndAnswersMouseKeysAndFocus) {
    const glm::ivec2 size = device::screen_size();
    EXPECT_LT(size.y, 720);
    EXPECT_NEAR(size.x, size.y * 9 / 16, 1);
    ASSERT_TRUE(after("windowsize %1 300 500", [] { return device::screen_size() == glm::ivec2(300, 500); }));

    // Touches count y from the bottom: in a window 500 high, 400 becomes 500 - 1 - 400 = 99.
    EXPECT_TRUE(after("mousemove --window %1 100 400 mousedown 1", touch_is(Phase::began, 100, 99)));
    EXPECT_TRUE(after("mousemove --window %1 160 300", touch_is(Phase::moved, 160, 199)));
    EXPECT_TRUE(after("mouseup 1", touch_is(Phase::ended, 160, 199)));

    // Press and release both arrive before the first poll, yet each must show in a step of its
    // own.
    EXPECT_TRUE(after("mousemove --window %1 20 30 click 1", touch_is(Phase::began, 20, 469)));
    EXPECT_TRUE(after("sleep 0", touch_is(Phase::ended, 20, 469)));

    EXPECT_TRUE(after("windowfocus --sync %1 key --window 0 f", [] { return input::key_pressed(input::Key{'f'}); }));

    EXPECT_TRUE(after("mousedown 1", input::touch_down));
    EXPECT_TRUE(after("windowunmap %1", touch_is(Phase::cancelled, 20, 469)));
    EXPECT_FALSE(window.in_foreground());
    EXPECT_TRUE(after("windowmap --sync %1 windowfocus %1", [&] { return window.in_foreground(); }));
}

TEST(HeadlessContext, HasAFramebufferThatFollowsTheScreenSize) {
    // In the second round, pixel (299, 299) lies outside a 64-pixel framebuffer, so the check
    // needs one that has grown.
    for (const int side : {64, 300}) {
        device::facts().screen_size = {side, side};
        gl::require_context();
        glClearColor(1, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        std::array<std::uint8_t, 4> corner{};
        glReadPixels(side - 1, side - 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner.data());
        EXPECT_EQ(corner, (std::array<std::uint8_t, 4>{255, 0, 255, 255}));
    }
    device::facts() = {};
}

}  // namespace
