// The DirectInput stand-in itself: what a device reports for the window's events.
#include "platform/dinput.h"

#include "test_input_events.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Feeds SDL events into the input layer and checks what DirectInput keyboard and mouse objects
// then report, as immediate state or as buffered records. The fed events name no device: they go
// through dinput_handle_event into state that outlives a single test, so SetUp and TearDown both
// reset it. Open brings a device to the acquired state in a fixed order: create, data format,
// cooperative level, optional buffer, acquire. A test then feeds events and reads them back with
// GetDeviceState or GetDeviceData.
class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetInput();
        ASSERT_EQ(DirectInput8Create(nullptr, DIRECTINPUT_VERSION, IID_IDirectInput8A, &m_di, nullptr), DI_OK);
    }
    void TearDown() override
    {
        // Null when the test created no device. The device goes before the interface that made it.
        if (m_device) m_device->Release();
        m_di->Release();
        // The focus override and held keys live outside the fixture: BackgroundDevicesKeepReading
        // ends unfocused with Up held, which would carry on into whatever runs next.
        ResetInput();
    }
    // A device set up the way the game does it.
    IDirectInputDevice8A* Open(const GUID& guid, DWORD bufferSize = 0)
    {
        // The fixture keeps the one reference in m_device and TearDown releases it, so call Open
        // once per test and don't release the result.
        EXPECT_EQ(m_di->CreateDevice(guid, &m_device, nullptr), DI_OK);
        const bool mouse = guid == GUID_SysMouse;
        EXPECT_EQ(m_device->SetDataFormat(mouse ? &c_dfDIMouse : &c_dfDIKeyboard), DI_OK);
        EXPECT_EQ(m_device->SetCooperativeLevel(nullptr, DISCL_NONEXCLUSIVE | DISCL_FOREGROUND), DI_OK);
        // The buffer must be sized before Acquire, as DirectInput refuses this change on an
        // acquired device. With 0 the device stays unbuffered and GetDeviceData cannot be used.
        if (bufferSize) {
            DIPROPDWORD prop{{sizeof(DIPROPDWORD), sizeof(DIPROPHEADER), 0, DIPH_DEVICE}, bufferSize};
            EXPECT_EQ(m_device->SetProperty(DIPROP_BUFFERSIZE, &prop.diph), DI_OK);
        }
        EXPECT_EQ(m_device->Acquire(), DI_OK);
        return m_device;
    }
    IDirectInput8A* m_di = nullptr;
    IDirectInputDevice8A* m_device = nullptr;
};

TEST_F(DeviceTest, KeyBytesAreIndexedByScanCode)
{
    struct Case {
        SDL_Scancode key;
        int index;
    };
    // Both Enter keys are expected on the DIK_RETURN byte, so a caller testing that byte alone
    // sees either one.
    const Case cases[] = {
        {SDL_SCANCODE_LEFT, DIK_LEFT},
        {SDL_SCANCODE_RIGHT, DIK_RIGHT},
        {SDL_SCANCODE_UP, DIK_UP},
        {SDL_SCANCODE_DOWN, DIK_DOWN},
        {SDL_SCANCODE_RETURN, DIK_RETURN},
        {SDL_SCANCODE_LCTRL, DIK_LCONTROL},
        {SDL_SCANCODE_RCTRL, DIK_RCONTROL},
        {SDL_SCANCODE_ESCAPE, 0x01},
        {SDL_SCANCODE_Q, 0x10},
        {SDL_SCANCODE_A, 0x1E},
        {SDL_SCANCODE_M, 0x32},
        {SDL_SCANCODE_0, 0x0B},
        {SDL_SCANCODE_SPACE, 0x39},
        {SDL_SCANCODE_F12, 0x58},
        {SDL_SCANCODE_KP_ENTER, DIK_RETURN},
    };
    IDirectInputDevice8A* keyboard = Open(GUID_SysKeyboard);
    for (const Case& c : cases) {
        FeedKey(c.key, true);
        BYTE keys[256];
        ASSERT_EQ(keyboard->GetDeviceState(sizeof keys, keys), DI_OK);
        // All 256 bytes are compared, so a key that also sets a second byte fails too. This relies
        // on the release below, which leaves nothing held for the next case.
        for (int i = 0; i < 256; ++i)
            EXPECT_EQ(keys[i], i == c.index ? 0x80 : 0) << "SDL key " << c.key << ", byte " << i;
        FeedKey(c.key, false);
        ASSERT_EQ(keyboard->GetDeviceState(sizeof keys, keys), DI_OK);
        EXPECT_EQ(keys[c.index], 0) << "SDL key " << c.key << " released";
    }
}

TEST_F(DeviceTest, MouseStateIsMotionSinceTheLastRead)
{
    IDirectInputDevice8A* mouse = Open(GUID_SysMouse);
    FeedMotion(3, 4);
    FeedMotion(5, -1);
    FeedWheel(1);
    FeedButton(SDL_BUTTON_RIGHT, true);
    DIMOUSESTATE state{};
    ASSERT_EQ(mouse->GetDeviceState(sizeof state, &state), DI_OK);
    // Motions add up between reads: 3 + 5 = 8 across and 4 - 1 = 3 down. For the wheel just the
    // sign is checked, which leaves the size of a notch open.
    EXPECT_EQ(state.lX, 8);
    EXPECT_EQ(state.lY, 3);
    EXPECT_GT(state.lZ, 0);
    EXPECT_EQ(state.rgbButtons[0], 0);
    EXPECT_EQ(state.rgbButtons[1], 0x80);
    // Reading uses up the motion, so the axes are back at 0, while a button is a level and stays
    // 0x80 until its release is fed.
    ASSERT_EQ(mouse->GetDeviceState(sizeof state, &state), DI_OK);
    EXPECT_EQ(state.lX, 0);
    EXPECT_EQ(state.lY, 0);
    EXPECT_EQ(state.rgbButtons[1], 0x80);
}

TEST_F(DeviceTest, BufferedEventsComeOldestFirst)
{
    IDirectInputDevice8A* mouse = Open(GUID_SysMouse, 16);
    FeedMotion(-7, 2);
    FeedButton(SDL_BUTTON_LEFT, true);
    FeedButton(SDL_BUTTON_LEFT, false);
    DIDEVICEOBJECTDATA events[8] = {};
    DWORD count = 8;
    ASSERT_EQ(mouse->GetDeviceData(sizeof(DIDEVICEOBJECTDATA), events, &count, 0), DI_OK);
    // One motion with both axes changed gives two records, X before Y; the press and the release
    // make four.
    ASSERT_EQ(count, 4u);
    const DWORD offsets[] = {DIMOFS_X, DIMOFS_Y, DIMOFS_BUTTON0, DIMOFS_BUTTON0};
    const LONG data[] = {-7, 2, 0x80, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(events[i].dwOfs, offsets[i]) << "event " << i;
        // dwData is unsigned, so -7 only compares equal after the cast back to LONG.
        EXPECT_EQ(static_cast<LONG>(events[i].dwData), data[i]) << "event " << i;
    }
    EXPECT_LT(events[0].dwSequence, events[3].dwSequence);
    // count is the array's capacity going in and the number of records coming out, so it has to be
    // set again before each call.
    count = 8;
    ASSERT_EQ(mouse->GetDeviceData(sizeof(DIDEVICEOBJECTDATA), events, &count, 0), DI_OK);
    EXPECT_EQ(count, 0u);
}

TEST_F(DeviceTest, AFullBufferDropsTheOldestAndSaysSoOnce)
{
    IDirectInputDevice8A* mouse = Open(GUID_SysMouse, 16);
    // A motion with dy 0 must leave no Y record, so 20 motions make exactly 20 records for 16
    // places.
    for (int i = 1; i <= 20; ++i) FeedMotion(i, 0);
    DIDEVICEOBJECTDATA events[32] = {};
    DWORD count = 32;
    ASSERT_EQ(mouse->GetDeviceData(sizeof(DIDEVICEOBJECTDATA), events, &count, 0), DI_BUFFEROVERFLOW);
    ASSERT_EQ(count, 16u);
    // Values 1 to 4 were dropped: record 0 holds 5 and record 15 holds 20.
    for (DWORD i = 0; i < count; ++i) EXPECT_EQ(static_cast<LONG>(events[i].dwData), static_cast<LONG>(i + 5));
    FeedMotion(1, 0);
    count = 32;
    EXPECT_EQ(mouse->GetDeviceData(sizeof(DIDEVICEOBJECTDATA), events, &count, 0), DI_OK);
    EXPECT_EQ(count, 1u);
}

TEST_F(DeviceTest, ReadsFailWhileTheWindowIsInTheBackground)
{
    IDirectInputDevice8A* mouse = Open(GUID_SysMouse, 16);
    DIMOUSESTATE state{};
    DIDEVICEOBJECTDATA event{};
    DWORD count = 1;
    dinput_override_focus(false);
    FeedButton(SDL_BUTTON_LEFT, true);
    // The first read after losing the focus reports the loss and the device is then no longer
    // acquired, hence the different error from the next call.
    EXPECT_EQ(mouse->GetDeviceState(sizeof state, &state), DIERR_INPUTLOST);
    EXPECT_EQ(mouse->GetDeviceData(sizeof event, &event, &count, 0), DIERR_NOTACQUIRED);
    EXPECT_EQ(mouse->Acquire(), DIERR_OTHERAPPHASPRIO);
    dinput_override_focus(true);
    // Regaining the focus does not acquire the device again; the caller has to do it.
    EXPECT_EQ(mouse->GetDeviceState(sizeof state, &state), DIERR_NOTACQUIRED);
    EXPECT_EQ(mouse->Acquire(), DI_OK);
    count = 1;
    ASSERT_EQ(mouse->GetDeviceData(sizeof event, &event, &count, 0), DI_OK);
    EXPECT_EQ(count, 0u);  // the press in the background is gone
    EXPECT_EQ(mouse->GetDeviceState(sizeof state, &state), DI_OK);
}

TEST_F(DeviceTest, BackgroundDevicesKeepReading)
{
    // Set up by hand because Open asks for DISCL_FOREGROUND. The focus is dropped before Acquire,
    // so acquiring in the background is covered as well as reading.
    ASSERT_EQ(m_di->CreateDevice(GUID_SysKeyboard, &m_device, nullptr), DI_OK);
    ASSERT_EQ(m_device->SetDataFormat(&c_dfDIKeyboard), DI_OK);
    ASSERT_EQ(m_device->SetCooperativeLevel(nullptr, DISCL_NONEXCLUSIVE | DISCL_BACKGROUND), DI_OK);
    dinput_override_focus(false);
    ASSERT_EQ(m_device->Acquire(), DI_OK);
    FeedKey(SDL_SCANCODE_UP, true);
    BYTE keys[256];
    ASSERT_EQ(m_device->GetDeviceState(sizeof keys, keys), DI_OK);
    EXPECT_EQ(keys[DIK_UP], 0x80);
}

TEST_F(DeviceTest, WrongCallsAreRefused)
{
    // A copy that starts non-null, so the null check below proves that the failed call cleared it.
    // m_di keeps the real pointer for TearDown.
    IDirectInput8A* di = m_di;
    EXPECT_TRUE(FAILED(DirectInput8Create(nullptr, 0x0700, IID_IDirectInput8A, &di, nullptr)));
    EXPECT_EQ(di, nullptr);
    EXPECT_EQ(DirectInput8Create(nullptr, DIRECTINPUT_VERSION, GUID_SysMouse, &di, nullptr), DIERR_NOINTERFACE);
    EXPECT_EQ(m_di->CreateDevice(IID_IDirectInput8A, &m_device, nullptr), DIERR_DEVICENOTREG);
    EXPECT_EQ(m_device, nullptr);

    ASSERT_EQ(m_di->CreateDevice(GUID_SysKeyboard, &m_device, nullptr), DI_OK);
    BYTE keys[256];
    EXPECT_EQ(m_device->Acquire(), DIERR_INVALIDPARAM);  // no data format yet
    EXPECT_EQ(m_device->SetDataFormat(&c_dfDIMouse), DIERR_INVALIDPARAM);
    EXPECT_EQ(m_device->SetCooperativeLevel(nullptr, DISCL_EXCLUSIVE | DISCL_NONEXCLUSIVE | DISCL_FOREGROUND),
              DIERR_INVALIDPARAM);
    ASSERT_EQ(m_device->SetDataFormat(&c_dfDIKeyboard), DI_OK);
    EXPECT_EQ(m_device->GetDeviceState(sizeof keys, keys), DIERR_NOTACQUIRED);
    // No cooperative level has been accepted so far, yet Acquire succeeds: here the data format is
    // the one setting it waits for.
    ASSERT_EQ(m_device->Acquire(), DI_OK);
    EXPECT_EQ(m_device->Acquire(), DI_NOEFFECT);
    // The size must match the data format's 256 bytes; one byte less is refused.
    EXPECT_EQ(m_device->GetDeviceState(sizeof keys - 1, keys), DIERR_INVALIDPARAM);
    DIDEVICEOBJECTDATA event{};
    DWORD count = 1;
    EXPECT_EQ(m_device->GetDeviceData(sizeof event, &event, &count, 0), DIERR_NOTBUFFERED);
}

}  // namespace
