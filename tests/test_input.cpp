/*
 * Feeds made-up SDL key, button, motion and wheel events to DirectxInput objects and checks the
 * command word or mouse code that each read returns. An object must first be given its device by
 * b_Anlegen, with 0 for a keyboard and 1 for a mouse. Keyboard reads report the keys held at that
 * moment, while mouse reads take buffered events one by one and move the caller's cursor. The
 * clock, the input state and the foreground flag are shared by the whole process, so the fixture
 * resets input around each test and makes time pass only when a test advances it.
 */
#include "input/directx_input.h"

#include "platform/clock.h"
#include "platform/dinput_hooks.h"
#include "platform/runtime.h"
#include "platform/window_internal.h"
#include "test_input_events.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <sstream>
#include <vector>

namespace {

class DirectxInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform_clock_use_virtual(true);
        ResetInput();
    }
    void TearDown() override
    {
        ResetInput();
        platform_clock_use_virtual(false);
    }
    // Keys stay down until Release. Tests that end with keys still held leave them to the reset in
    // TearDown.
    static void Hold(std::initializer_list<SDL_Scancode> keys)
    {
        for (SDL_Scancode k : keys) FeedKey(k, true);
    }
    static void Release(std::initializer_list<SDL_Scancode> keys)
    {
        for (SDL_Scancode k : keys) FeedKey(k, false);
    }
};

TEST_F(DirectxInputTest, CommandWordFromHeldKeys)
{
    struct Case {
        std::vector<SDL_Scancode> keys;
        int word;
    };
    // Opposite arrows don't cancel out: left wins over right and up over down. The two axes and
    // Ctrl are independent, so all four arrows with right Ctrl give CMD_LEFT | CMD_UP | CMD_CTRL.
    // Either Ctrl key, or both, set the same single flag, and keys the game doesn't use add
    // nothing.
    const Case cases[] = {
        {{}, 0},
        {{SDL_SCANCODE_LEFT}, CMD_LEFT},
        {{SDL_SCANCODE_RIGHT}, CMD_RIGHT},
        {{SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT}, CMD_LEFT},
        {{SDL_SCANCODE_UP}, CMD_UP},
        {{SDL_SCANCODE_DOWN}, CMD_DOWN},
        {{SDL_SCANCODE_UP, SDL_SCANCODE_DOWN}, CMD_UP},
        {{SDL_SCANCODE_RIGHT, SDL_SCANCODE_DOWN}, CMD_RIGHT | CMD_DOWN},
        {{SDL_SCANCODE_LCTRL}, CMD_CTRL},
        {{SDL_SCANCODE_RCTRL}, CMD_CTRL},
        {{SDL_SCANCODE_LCTRL, SDL_SCANCODE_RCTRL}, CMD_CTRL},
        {{SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT, SDL_SCANCODE_UP, SDL_SCANCODE_DOWN, SDL_SCANCODE_RCTRL},
         CMD_LEFT | CMD_UP | CMD_CTRL},
        {{SDL_SCANCODE_SPACE, SDL_SCANCODE_A, SDL_SCANCODE_KP_0}, 0},
    };
    DirectxInput keyboard;
    ASSERT_TRUE(keyboard.b_Anlegen(nullptr, nullptr, 0));
    for (const Case& c : cases) {
        for (SDL_Scancode k : c.keys) FeedKey(k, true);
        EXPECT_EQ(keyboard.ReadKeyboard(), c.word) << "case with " << c.keys.size() << " keys, word " << c.word;
        // One keyboard serves all the cases, so keys left down here would show up in the next
        // case's word.
        for (SDL_Scancode k : c.keys) FeedKey(k, false);
    }
}

TEST_F(DirectxInputTest, EnterRepeatsAtMostEvery200MsStartingAfterCreation)
{
    DirectxInput keyboard;
    ASSERT_TRUE(keyboard.b_Anlegen(nullptr, nullptr, 0));
    Hold({SDL_SCANCODE_RETURN});
    struct Step {
        double advanceMs;
        int word;
    };
    // Enter is held throughout and needs strictly more than 200 ms since creation or since the
    // last reported Enter. Reads at 0, 100 and 200 ms give 0 and 201 gives Enter; 217 and 401 are
    // too early, 402 gives it again. The 500 ms step yields one Enter, not two: missed repeats are
    // not saved up, so the read right after it gives 0.
    const Step steps[] = {
        {0, 0},         {100, 0},         {100, 0},  // 200 ms after creation: not yet
        {1, CMD_ENTER},                              // more than 200 ms
        {16, 0},        {184, 0},                    // 200 ms after the last one: not yet
        {1, CMD_ENTER}, {500, CMD_ENTER}, {0, 0},
    };
    double elapsed = 0;
    for (const Step& s : steps) {
        platform_clock_advance_ms(s.advanceMs);
        elapsed += s.advanceMs;
        EXPECT_EQ(keyboard.ReadKeyboard(), s.word) << "at " << elapsed << " ms";
    }
}

TEST_F(DirectxInputTest, EitherEnterKeyIsTheGamesEnter)
{
    for (SDL_Scancode enter : {SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER}) {
        DirectxInput keyboard;
        ASSERT_TRUE(keyboard.b_Anlegen(nullptr, nullptr, 0));
        // A new keyboard starts its waiting time at creation, so without this step even a held
        // Enter would read 0.
        platform_clock_advance_ms(201);
        Hold({enter});
        EXPECT_EQ(keyboard.ReadKeyboard(), CMD_ENTER) << "SDL key " << enter;
        Release({enter});
        // The wait is over again here, so the 0 below can only come from the released key.
        platform_clock_advance_ms(201);
        EXPECT_EQ(keyboard.ReadKeyboard(), 0) << "SDL key " << enter << " released";
    }
}

TEST_F(DirectxInputTest, EnterStillRepeatsWhenTheTimerWraps)
{
    // timeGetTime() counts milliseconds in 32 bits and returns to 0 after 4294967295. The keyboard
    // is created 100 ms before that point; 150 ms later the timer shows about 50, yet only 150 ms
    // have passed, so Enter must wait. At 201 ms it comes. This holds as long as elapsed time is
    // taken as an unsigned difference.
    const double toWrap = 4294967296.0 - timeGetTime();
    platform_clock_advance_ms(toWrap - 100);
    DirectxInput keyboard;
    ASSERT_TRUE(keyboard.b_Anlegen(nullptr, nullptr, 0));
    Hold({SDL_SCANCODE_RETURN});
    platform_clock_advance_ms(150);  // the timer is past 0 again
    EXPECT_EQ(keyboard.ReadKeyboard(), 0);
    platform_clock_advance_ms(51);
    EXPECT_EQ(keyboard.ReadKeyboard(), CMD_ENTER);
    platform_clock_advance_ms(201);
    EXPECT_EQ(keyboard.ReadKeyboard(), CMD_ENTER);
}

TEST_F(DirectxInputTest, EnterWithArrowsAndCtrlAddsUp)
{
    DirectxInput keyboard;
    ASSERT_TRUE(keyboard.b_Anlegen(nullptr, nullptr, 0));
    platform_clock_advance_ms(300);
    Hold({SDL_SCANCODE_RETURN, SDL_SCANCODE_RIGHT, SDL_SCANCODE_DOWN, SDL_SCANCODE_LCTRL});
    EXPECT_EQ(keyboard.ReadKeyboard(), CMD_RIGHT | CMD_DOWN | CMD_ENTER | CMD_CTRL);
}

TEST_F(DirectxInputTest, KeyboardReadsNothingWithoutTheForeground)
{
    DirectxInput keyboard;
    ASSERT_TRUE(keyboard.b_Anlegen(nullptr, nullptr, 0));
    Hold({SDL_SCANCODE_LEFT});
    EXPECT_EQ(keyboard.ReadKeyboard(), CMD_LEFT);
    dinput_override_focus(false);
    EXPECT_EQ(keyboard.ReadKeyboard(), 0);
    // The second read shows that trying again while still in the background also gives 0.
    EXPECT_EQ(keyboard.ReadKeyboard(), 0);
    dinput_override_focus(true);
    EXPECT_EQ(keyboard.ReadKeyboard(), 0);  // this read acquires again
    EXPECT_EQ(keyboard.ReadKeyboard(), CMD_LEFT);
}

// The ending makes its mouse each time it is shown: the new device replaces the old one.
TEST_F(DirectxInputTest, CreatingAgainReplacesTheDevice)
{
    // Counts are compared with this starting value, so devices that exist outside the test don't
    // matter.
    const std::size_t before = dinput_device_count();
    {
        DirectxInput mouse;
        for (int mal = 0; mal < 3; ++mal) {
            ASSERT_TRUE(mouse.b_Anlegen(nullptr, nullptr, 1));
            EXPECT_EQ(dinput_device_count(), before + 1);
        }
        DirectxInput keyboard;
        ASSERT_TRUE(keyboard.b_Anlegen(nullptr, nullptr, 0));
        ASSERT_TRUE(keyboard.b_Anlegen(nullptr, nullptr, 0));
        EXPECT_EQ(dinput_device_count(), before + 2);
        Hold({SDL_SCANCODE_LEFT});
        EXPECT_EQ(keyboard.ReadKeyboard(), CMD_LEFT) << "the new keyboard reads";
    }
    // Both objects went out of scope above, and their devices must have gone with them.
    EXPECT_EQ(dinput_device_count(), before);
}

TEST_F(DirectxInputTest, ObjectsThatWereNeverCreatedReadZero)
{
    DirectxInput keyboard;
    DirectxInput mouse;
    Hold({SDL_SCANCODE_LEFT, SDL_SCANCODE_RETURN});
    FeedButton(SDL_BUTTON_LEFT, true);
    // Even without a device, ReadMouse pulls the cursor onto the screen: -5 becomes 0 and 900
    // becomes 599.
    float cursor[2] = {-5.0f, 900.0f};
    EXPECT_EQ(keyboard.ReadKeyboard(), 0);
    EXPECT_EQ(mouse.ReadMouse(cursor), 0);
    EXPECT_EQ(cursor[0], 0.0f);
    EXPECT_EQ(cursor[1], 599.0f);
}

TEST_F(DirectxInputTest, CursorFollowsTheMouseAndStaysOnScreen)
{
    struct Case {
        float x, y;
        int dx, dy;
        float wantX, wantY;
    };
    // Motion is added one to one, then x is limited to 0..799 and y to 0..599. Fractions survive
    // when nothing moves, and a cursor that starts outside, such as -30,650, is brought to 0,599
    // without any motion.
    const Case cases[] = {
        {400, 300, 10, -5, 410, 295},   {400, 300, 5000, 5000, 799, 599},
        {400, 300, -5000, -5000, 0, 0}, {799, 599, 1, 1, 799, 599},
        {0, 0, -1, -1, 0, 0},           {10.5f, 20.25f, 0, 0, 10.5f, 20.25f},
        {-30, 650, 0, 0, 0, 599},
    };
    DirectxInput mouse;
    ASSERT_TRUE(mouse.b_Anlegen(nullptr, nullptr, 1));
    for (const Case& c : cases) {
        float cursor[2] = {c.x, c.y};
        FeedMotion(c.dx, c.dy);
        // A single read applies the whole motion on both axes, although event codes are handed out
        // one per read.
        mouse.ReadMouse(cursor);
        EXPECT_EQ(cursor[0], c.wantX) << "from " << c.x << "," << c.y << " by " << c.dx << "," << c.dy;
        EXPECT_EQ(cursor[1], c.wantY) << "from " << c.x << "," << c.y << " by " << c.dx << "," << c.dy;
    }
}

// Press and release are separate events with the same code, so a caller that counts codes sees two
// for one click. An empty buffer reads as MOUSE_X_PLUS, the same as a move to the right.
TEST_F(DirectxInputTest, OneClickGivesButton0InTwoSuccessiveReads)
{
    DirectxInput mouse;
    ASSERT_TRUE(mouse.b_Anlegen(nullptr, nullptr, 1));
    float cursor[2] = {400, 300};
    FeedButton(SDL_BUTTON_LEFT, true);
    FeedButton(SDL_BUTTON_LEFT, false);
    EXPECT_EQ(mouse.ReadMouse(cursor), MOUSE_BUTTON0);
    EXPECT_EQ(mouse.ReadMouse(cursor), MOUSE_BUTTON0);
    EXPECT_EQ(mouse.ReadMouse(cursor), MOUSE_X_PLUS);  // nothing left
}

TEST_F(DirectxInputTest, EventCodes)
{
    struct Case {
        const char* what;
        void (*feed)();
        int code;
    };
    // The middle button and the wheel are events without a code of their own and read 0, unlike an
    // empty buffer, which gives MOUSE_X_PLUS.
    const Case cases[] = {
        {"nothing", [] {}, MOUSE_X_PLUS},
        {"left", [] { FeedMotion(-3, 0); }, MOUSE_X_MINUS},
        {"right", [] { FeedMotion(3, 0); }, MOUSE_X_PLUS},
        {"up", [] { FeedMotion(0, -3); }, MOUSE_Y_MINUS},
        {"down", [] { FeedMotion(0, 3); }, MOUSE_Y_PLUS},
        {"right button", [] { FeedButton(SDL_BUTTON_RIGHT, true); }, MOUSE_BUTTON1},
        {"middle button", [] { FeedButton(SDL_BUTTON_MIDDLE, true); }, 0},
        {"wheel", [] { FeedWheel(-1); }, 0},
    };
    for (const Case& c : cases) {
        DirectxInput mouse;
        ASSERT_TRUE(mouse.b_Anlegen(nullptr, nullptr, 1));
        float cursor[2] = {400, 300};
        c.feed();
        EXPECT_EQ(mouse.ReadMouse(cursor), c.code) << c.what;
        // Buttons pressed by a case would otherwise still be down for the next one.
        ResetInput();
    }
}

TEST_F(DirectxInputTest, MoreThan16EventsLoseTheOldest)
{
    DirectxInput mouse;
    ASSERT_TRUE(mouse.b_Anlegen(nullptr, nullptr, 1));
    float cursor[2] = {400, 300};
    FeedButton(SDL_BUTTON_LEFT, true);  // the two oldest: lost
    FeedButton(SDL_BUTTON_LEFT, false);
    // Two button events, these 15 and the one below make 18, so the buffer of 16 drops the first
    // two. A motion with one axis at 0 counts as one event.
    for (int i = 0; i < 15; ++i) FeedMotion(-1, 0);
    FeedMotion(0, 1);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(mouse.ReadMouse(cursor), MOUSE_X_MINUS) << "read " << i;
    EXPECT_EQ(mouse.ReadMouse(cursor), MOUSE_Y_PLUS);
    EXPECT_EQ(mouse.ReadMouse(cursor), MOUSE_X_PLUS);

    // After 10000 events exactly the last 16 remain, and the overflow itself shows in no code.
    for (int i = 0; i < 10000; ++i) FeedButton(SDL_BUTTON_LEFT, i % 2 == 0);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(mouse.ReadMouse(cursor), MOUSE_BUTTON0) << "read " << i;
    EXPECT_EQ(mouse.ReadMouse(cursor), MOUSE_X_PLUS);
}

TEST_F(DirectxInputTest, MouseLosesClicksWithoutTheForeground)
{
    DirectxInput mouse;
    ASSERT_TRUE(mouse.b_Anlegen(nullptr, nullptr, 1));
    float cursor[2] = {400, 300};
    dinput_override_focus(false);
    FeedMotion(50, 50);
    FeedButton(SDL_BUTTON_LEFT, true);
    FeedButton(SDL_BUTTON_LEFT, false);
    EXPECT_EQ(mouse.ReadMouse(cursor), 0);
    dinput_override_focus(true);
    EXPECT_EQ(mouse.ReadMouse(cursor), 0);  // acquires again
    // The click and the motion made in the background are gone, not delivered late: the buffer is
    // empty and the cursor has not moved.
    EXPECT_EQ(mouse.ReadMouse(cursor), MOUSE_X_PLUS);
    EXPECT_EQ(cursor[0], 400.0f);
    EXPECT_EQ(cursor[1], 300.0f);
}

TEST_F(DirectxInputTest, TheInputScriptReachesKeyboardAndMouse)
{
    DirectxInput keyboard;
    DirectxInput mouse;
    ASSERT_TRUE(keyboard.b_Anlegen(nullptr, nullptr, 0));
    ASSERT_TRUE(mouse.b_Anlegen(nullptr, nullptr, 1));
    // Script lines carry frame numbers; using the current one makes them due at once.
    const long long frame = platform_frame_number();
    std::istringstream text(std::to_string(frame) + " down left\n" + std::to_string(frame) + " click 100 100\n" +
                            std::to_string(frame) + " move 5 7\n");
    InputScript script;
    std::string error;
    ASSERT_TRUE(parse_input_script(text, "input.txt", script, error)) << error;
    platform_window_set_script(script);
    MSG msg;
    // Fetching messages is what plays the script into the devices, so the messages themselves are
    // dropped.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
    // The script is global and must not reach later tests.
    platform_window_set_script(InputScript{});

    EXPECT_EQ(keyboard.ReadKeyboard(), CMD_LEFT);
    float cursor[2] = {400, 300};
    std::vector<int> codes;
    for (int i = 0; i < 6; ++i) codes.push_back(mouse.ReadMouse(cursor));
    // Searched for anywhere in the six codes, which leaves room for two others before it.
    // MOUSE_X_PLUS alone could also mean an empty buffer, but the MOUSE_Y_PLUS after it can only
    // come from the move.
    const int click[] = {MOUSE_BUTTON0, MOUSE_BUTTON0, MOUSE_X_PLUS, MOUSE_Y_PLUS};
    EXPECT_NE(std::search(codes.begin(), codes.end(), std::begin(click), std::end(click)), codes.end());
}

}  // namespace
