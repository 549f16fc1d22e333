/*
 * Checks the way from raw pointer events to game touches, first with PointerMapper alone and then
 * through a real window. The mapper tests feed made-up fingers and clicks and need no display. The
 * real tests start an X server of their own, point DISPLAY at it, open a window and send it a
 * click and a key with xdotool, so the events pass through the server before PumpEvents hands them
 * to Input. The order is fixed: the display variables are cleared, the server starts, the window
 * opens, and at the end the window closes before the server stops.
 */
#include "engine/platform/window.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/format.h"
#include "engine/platform/input.h"
#include "engine/render/renderer.h"

// POSIX leaves this declaration to the program. Spawn passes it on so that child processes inherit
// the environment, DISPLAY included.
extern char** environ;

namespace engine {
namespace {

// A high-density window: 640x360 points drawn on 1280x720 pixels.
struct PointerMapperTest : ::testing::Test {
    PointerMapper mapper;
    Input input;
    void SetUp() override { mapper.SetSizes({640, 360}, {1280, 720}); }
    // Returns a copy, so a test can keep one frame's touches after the next BeginFrame.
    std::vector<Touch> Frame() {
        input.BeginFrame();
        return input.touches();
    }
};

TEST_F(PointerMapperTest, PositionsBecomeDrawablePixelsFromTheBottomLeft) {
    struct Case {
        glm::vec2 fraction;
        glm::vec2 pixels;
    };
    // Fractions and points count down from the top and pixels count up from the bottom. (0.5,
    // 0.25) gives x = 0.5 * 1280 = 640 and y = 720 - 0.25 * 720 = 540; the same spot in points is
    // (320, 90).
    for (const Case& c : {Case{{0.0f, 0.0f}, {0.0f, 720.0f}}, Case{{0.5f, 0.25f}, {640.0f, 540.0f}},
                          Case{{1.0f, 1.0f}, {1280.0f, 0.0f}}}) {
        EXPECT_EQ(mapper.FromFraction(c.fraction), c.pixels);
        EXPECT_EQ(mapper.FromPoint(c.fraction * glm::vec2(640.0f, 360.0f)), c.pixels);
    }
}

TEST_F(PointerMapperTest, FingersTakeTheSmallestFreeIdAndTheMouseKeepsZero) {
    mapper.MouseDown({10.0f, 10.0f}, input);
    mapper.FingerDown(7001, {0.5f, 0.5f}, input);
    mapper.FingerDown(7002, {0.25f, 0.5f}, input);
    auto touches = Frame();
    ASSERT_EQ(touches.size(), 3u);
    EXPECT_EQ(touches[0].fingerId, 0);
    // Two pixels to a point: (10, 10) becomes x = 20 and y = 720 - 20 = 700.
    EXPECT_EQ(touches[0].position, glm::vec2(20.0f, 700.0f));
    EXPECT_EQ(touches[1].fingerId, 1);
    EXPECT_EQ(touches[2].fingerId, 2);
    EXPECT_EQ(touches[2].phase, TouchPhase::Began);

    // Lifting the first finger frees id 1 for the next finger; an unknown finger's lift is ignored.
    mapper.FingerUp(7001, {0.5f, 0.5f}, input);
    mapper.FingerUp(9999, {0.5f, 0.5f}, input);
    // From 0.25 to 0.3 of the width is 0.05 * 1280 = 64 pixels; float rounding makes it inexact,
    // hence the FLOAT_EQ below.
    mapper.FingerMove(7002, {0.3f, 0.5f}, input);
    touches = Frame();
    ASSERT_EQ(touches.size(), 3u);
    EXPECT_EQ(touches[1].phase, TouchPhase::Ended);
    EXPECT_EQ(touches[2].phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(touches[2].deltaPosition.x, 0.05f * 1280.0f);
    mapper.FingerDown(7003, {0.9f, 0.9f}, input);
    touches = Frame();
    // The new touch comes last in the list although its id, 1, is lower than that of finger 7002:
    // ids are reused, but the order is that of going down.
    EXPECT_EQ(touches.back().fingerId, 1);
    // Fingers 7002 and 7003. The mouse is still held here but is not counted.
    EXPECT_EQ(mapper.ActiveFingers(), 2);

    // Losing focus cancels everything held.
    mapper.CancelAll(input);
    touches = Frame();
    for (const auto& touch : touches)
        EXPECT_EQ(touch.phase, TouchPhase::Canceled);
    EXPECT_EQ(mapper.ActiveFingers(), 0);
}

// Clears the variables that choose a display for one test and puts them back afterwards.
class DisplayVariables {
public:
    DisplayVariables() {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // An unset variable is stored as nullopt and an empty one as "", so the destructor can
            // tell them apart. The text is copied before unsetenv, which may invalidate the
            // pointer.
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    ~DisplayVariables() {
        for (std::size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i]) {
                setenv(kNames[i], saved_[i]->c_str(), 1);
            } else {
                unsetenv(kNames[i]);
            }
        }
    }

private:
    static constexpr const char* kNames[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    // Entry i belongs to kNames[i]; the destructor relies on this.
    std::vector<std::optional<std::string>> saved_;
};

TEST(WindowTest, WithoutADisplayOpeningFailsWithAReason) {
    DisplayVariables none;
    std::string error;
    const auto window = Window::Open(WindowOptions{}, error);
    EXPECT_FALSE(window);
    EXPECT_NE(error.find("No display"), std::string::npos) << error;
}

// Starts a program and answers its process id, or -1.
pid_t Spawn(std::vector<std::string> arguments) {
    // These pointers lead into the strings of `arguments`, which is taken by value and so lives
    // until the spawn call returns.
    std::vector<char*> argv;
    for (auto& a : arguments)
        argv.push_back(a.data());
    // posix_spawnp finds the end of the list by this null pointer.
    argv.push_back(nullptr);
    pid_t pid = -1;
    // posix_spawnp returns an error number and not -1, so anything but 0 is a failure. It looks
    // the program up in PATH.
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

int RunToEnd(std::vector<std::string> arguments) {
    const pid_t pid = Spawn(std::move(arguments));
    int status = 0;
    // waitpid both collects the exit status and clears the finished child. A program that could
    // not start, or that a signal ended, gives -1.
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A virtual X display for one test, stopped when the test ends.
class VirtualDisplay {
public:
    VirtualDisplay() {
        // Tests run side by side in processes of their own: start each one's search at a number of its own, so
        // that two of them never race for the same display.
        const int first = 200 + static_cast<int>(getpid() % 500);
        // Process 1234 starts at 200 + 234 = 434 and tries numbers up to 463. The loop ends at the
        // first server that starts.
        for (int number = first; number < first + 30 && pid_ < 0; ++number) {
            const std::string socket = Format("/tmp/.X11-unix/X{0}", number);
            // A socket or lock file means that another server has, or had, this number.
            if (std::filesystem::exists(socket) || std::filesystem::exists(Format("/tmp/.X{0}-lock", number))) continue;
            name_ = Format(":{0}", number);
            pid_ = Spawn({"Xvfb", name_, "-screen", "0", "1600x900x24", "-nolisten", "tcp"});
            // Spawn returns before the server listens. Its socket file is the sign that it is
            // ready; the wait lasts at most 100 * 50 ms = 5 s.
            for (int wait = 0; wait < 100 && pid_ > 0 && !std::filesystem::exists(socket); ++wait) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        }
    }
    ~VirtualDisplay() {
        // The check matters: kill with a pid of -1 would signal every process this user may
        // signal.
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            // Waiting clears the child, which would otherwise stay behind as a zombie.
            waitpid(pid_, nullptr, 0);
        }
    }
    bool Running() const { return pid_ > 0; }
    const std::string& Name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
};

// Polls of 10 ms while waiting for the display server's events: generous, since a busy machine is slow to deliver.
constexpr int kEventPolls = 800;

// A real window on a virtual display of its own.
class RealWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (RunToEnd({"sh", "-c", "command -v Xvfb >/dev/null && command -v xdotool >/dev/null"}) != 0)
            GTEST_SKIP() << "Xvfb or xdotool missing";
        display_ = std::make_unique<VirtualDisplay>();
        ASSERT_TRUE(display_->Running());
        // Set in this process, so both Window::Open and the xdotool children use the private
        // display.
        setenv("DISPLAY", display_->Name().c_str(), 1);
    }
    void TearDown() override {
        // The window is still connected to the server, so it has to go first.
        window.reset();
        display_.reset();
    }
    // A failed ASSERT leaves only this helper and not the test, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void Open(glm::ivec2 size) {
        std::string error;
        WindowOptions options;
        options.size = size;
        window = Window::Open(options, error);
        ASSERT_TRUE(window) << error;
    }

    std::unique_ptr<Window> window;

private:
    // Constructed with the fixture, before SetUp sets DISPLAY, and destroyed after TearDown, so
    // the earlier values come back last.
    DisplayVariables variables_;
    std::unique_ptr<VirtualDisplay> display_;
};

TEST_F(RealWindowTest, RealClickBecomesTouchZeroAndEscapeIsBack) {
    ASSERT_NO_FATAL_FAILURE(Open({800, 450}));
    EXPECT_EQ(window->DriverName(), "x11");
    EXPECT_FALSE(window->Offscreen());
    Input input;
    // About 0.4 s of pumping and presenting gives the window time to appear before xdotool looks
    // for it.
    for (int i = 0; i < 20; ++i) {
        window->PumpEvents(input);
        window->Present();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Click 200 points right of and 100 below the window's top left corner: xdotool finds the window by name.
    ASSERT_EQ(RunToEnd({"xdotool", "search", "--sync", "--name", "Three Lanterns", "mousemove", "--window", "%1", "200",
                        "100", "click", "1"}),
              0);
    // The press and the lift show in different frames even if they arrive together, so touches are
    // collected over frames until there are two, for up to 800 * 10 ms = 8 s.
    std::vector<Touch> seen;
    for (int i = 0; i < kEventPolls && seen.size() < 2; ++i) {
        window->PumpEvents(input);
        input.BeginFrame();
        for (const auto& touch : input.touches())
            seen.push_back(touch);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0].fingerId, Input::kMouseFinger);
    EXPECT_EQ(seen[0].phase, TouchPhase::Began);
    const float scale = static_cast<float>(window->DrawableSize().x) / static_cast<float>(window->WindowSize().x);
    EXPECT_NEAR(seen[0].position.x, 200.0f * scale, 1.0f);
    // The click is 100 points below the top while pixels count from the bottom, so y is the height
    // minus the scaled 100.
    EXPECT_NEAR(seen[0].position.y, static_cast<float>(window->DrawableSize().y) - 100.0f * scale, 1.0f);
    EXPECT_EQ(seen.back().phase, TouchPhase::Ended);

    // Escape is the Back key.
    ASSERT_EQ(RunToEnd({"xdotool", "search", "--name", "Three Lanterns", "key", "--window", "%1", "Escape"}), 0);
    bool back = false;
    for (int i = 0; i < kEventPolls && !back; ++i) {
        window->PumpEvents(input);
        input.BeginFrame();
        // GetKeyDown is true for a single frame, so it has to be asked after every BeginFrame.
        back = input.GetKeyDown(Key::Back);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(back);
}

TEST_F(RealWindowTest, ShowsTheRenderedFrame) {
    ASSERT_NO_FATAL_FAILURE(Open({320, 200}));
    auto renderer = Renderer::Create();
    ASSERT_TRUE(renderer);
    RenderScene scene;
    CameraRecord camera;
    camera.background = {0.2f, 0.6f, 1.0f, 1.0f};
    scene.cameras.push_back(camera);
    renderer->Render(scene, window->DrawableSize());
    // The frame reached the window's own framebuffer, not only the renderer's target.
    std::uint8_t pixel[4] = {};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Read before Present, because the content of the back buffer is undefined after a swap.
    glReadPixels(10, 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    // 0.2 * 255 = 51 and 0.6 * 255 = 153; the tolerance of 2 allows for rounding.
    EXPECT_NEAR(pixel[0], 51, 2);
    EXPECT_NEAR(pixel[1], 153, 2);
    EXPECT_NEAR(pixel[2], 255, 2);
    window->Present();
    // Released while the window is still open, since freeing GL objects needs its context.
    renderer.reset();
}

}  // namespace
}  // namespace engine
