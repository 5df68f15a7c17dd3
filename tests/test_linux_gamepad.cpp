// Controllers inside the process: a virtual controller of SDL's pressing keys through the
// game-controller API, with the stick's threshold, shared keys and unplugging.
#include "platform/events.h"
#include "platform/gamepad.h"
#include "platform/win32.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Moves a virtual SDL controller and compares the key presses and releases that follow, written as
// text such as "down Up". A listener registered for the suite appends key events to s_keys; Pump
// empties that list, hands the waiting SDL events to the gamepad code and returns what was
// recorded meanwhile. A test therefore changes a button or an axis first and pumps afterwards, and
// each result covers only that one call. SetUp attaches a fresh pad before a test and TearDown
// shuts the gamepad code down after it.
struct PadKeys : ::testing::Test {
    static void SetUpTestSuite()
    {
        platform_add_event_listener([](const SDL_Event& ev) {
            if (ev.type == SDL_KEYDOWN || ev.type == SDL_KEYUP)
                s_keys.push_back(std::string(ev.type == SDL_KEYDOWN ? "down " : "up ") +
                                 SDL_GetScancodeName(ev.key.keysym.scancode));
        });
    }
    void SetUp() override
    {
        ASSERT_TRUE(gamepad_startup(true)) << SDL_GetError();
        ASSERT_TRUE(gamepad_attach_virtual()) << SDL_GetError();
        // Attaching a pad queues SDL events of its own. They are handled here, so that the first
        // Pump of a test sees only the test's input.
        Pump();
        s_keys.clear();
    }
    void TearDown() override
    {
        gamepad_shutdown();
        s_keys.clear();
        MSG m{};
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        }  // the pad's key messages are no other test's business
    }
    // What the message pump does: every waiting event to the controllers.
    static std::vector<std::string> Pump()
    {
        s_keys.clear();
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) gamepad_handle_event(ev);
        // Returned by value: a test may sort or keep the list while the listener goes on writing
        // to s_keys.
        return s_keys;
    }
    // Gives the SDL device index of the first virtual joystick, or -1 if there is none. SDL's
    // detach call takes this index, which can shift when devices come and go, so it is looked up
    // just before use.
    static int VirtualIndex()
    {
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickIsVirtual(i)) return i;
        return -1;
    }
    static inline std::vector<std::string> s_keys;
};

using Keys = std::vector<std::string>;

TEST_F(PadKeys, ButtonsPressTheGamesKeys)
{
    struct Case {
        const char* button;
        const char* key;
    };
    const Case cases[] = {{"a", "Up"},        {"b", "Return"},      {"x", "Left Ctrl"}, {"start", "P"},
                          {"dpleft", "Left"}, {"dpright", "Right"}, {"dpup", "Up"},     {"dpdown", "Down"}};
    for (const Case& c : cases) {
        gamepad_virtual_button(gamepad_button_from_name(c.button), true);
        EXPECT_EQ(Pump(), Keys{std::string("down ") + c.key}) << c.button;
        gamepad_virtual_button(gamepad_button_from_name(c.button), false);
        EXPECT_EQ(Pump(), Keys{std::string("up ") + c.key}) << c.button;
    }
    gamepad_virtual_button(gamepad_button_from_name("y"), true);
    EXPECT_EQ(Pump(), Keys{}) << "Y has no key";
    gamepad_virtual_button(gamepad_button_from_name("y"), false);
    Pump();
}

TEST_F(PadKeys, TheStickPressesBeyondItsThresholdAndLetsGoNearTheMiddle)
{
    const int x = gamepad_axis_from_name("leftx"), y = gamepad_axis_from_name("lefty");
    // The rows form one movement and depend on their order. 12000 gives nothing coming from the
    // middle, but keeps Right held coming from 30000, so pressing needs more than 12000 and
    // letting go happens somewhere from 12000 down to 2000.
    const struct {
        int axis, value;
        Keys keys;
    } steps[] = {
        {x, 12000, {}},  // a little: nothing yet
        {x, 30000, {"down Right"}},
        {x, 12000, {}},  // back a little: still held
        {x, 2000, {"up Right"}},
        {x, -30000, {"down Left"}},
        {x, 30000, {"up Left", "down Right"}},  // across in one move
        {x, 0, {"up Right"}},
        {y, 30000, {"down Down"}},
        {y, -30000, {"up Down", "down Up"}},
        {y, 0, {"up Up"}},
    };
    for (const auto& s : steps) {
        gamepad_virtual_axis(s.axis, s.value);
        EXPECT_EQ(Pump(), s.keys) << "axis " << s.axis << " to " << s.value;
    }
}

TEST_F(PadKeys, AKeyHeldByTwoSourcesGoesUpWithTheLast)
{
    gamepad_virtual_button(gamepad_button_from_name("dpup"), true);
    EXPECT_EQ(Pump(), Keys{"down Up"});
    gamepad_virtual_button(gamepad_button_from_name("a"), true);
    EXPECT_EQ(Pump(), Keys{}) << "already down";
    gamepad_virtual_button(gamepad_button_from_name("dpup"), false);
    EXPECT_EQ(Pump(), Keys{}) << "A still holds it";
    gamepad_virtual_button(gamepad_button_from_name("a"), false);
    EXPECT_EQ(Pump(), Keys{"up Up"});
}

TEST_F(PadKeys, UnpluggingLetsGoOfEveryKeyItHeld)
{
    gamepad_virtual_button(gamepad_button_from_name("x"), true);
    gamepad_virtual_axis(gamepad_axis_from_name("leftx"), -30000);
    Keys pressed = Pump();
    // Sorted because the order between the button's key and the stick's key is not part of the
    // check.
    std::sort(pressed.begin(), pressed.end());
    EXPECT_EQ(pressed, (Keys{"down Left", "down Left Ctrl"}));
    const int index = VirtualIndex();
    ASSERT_GE(index, 0);
    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0) << SDL_GetError();
    Keys released = Pump();
    std::sort(released.begin(), released.end());
    EXPECT_EQ(released, (Keys{"up Left", "up Left Ctrl"}));
}

}  // namespace
