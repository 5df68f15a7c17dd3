/*
 * Turns SDL key and mouse events into what DirectInput devices report, both as present state and
 * as queued events. One shared feed holds which keys and buttons are down and passes each change
 * to the live devices of the matching kind, while motion, queue and acquisition belong to each
 * device. A device needs SetDataFormat before Acquire, and a buffer size through SetProperty
 * before GetDeviceData works. Focus is looked at only when a device is acquired, read or fed, so a
 * foreground device learns of its loss at the next such call and must then be acquired again.
 */
#include "platform/dinput.h"

#include "platform/dinput_hooks.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

// These ids are only compared for equality here, so what counts is that they differ from one
// another, as they do in their first field.
const GUID IID_IDirectInput8A = {0x7A0E0001, 0x7472, 0x6F6D, {'s', 'e', 'l', 'D', 'I', 'n', 'p', '8'}};
const GUID GUID_SysKeyboard = {0x7A0E0002, 0x7472, 0x6F6D, {'s', 'e', 'l', 'K', 'e', 'y', 'b', 'd'}};
const GUID GUID_SysMouse = {0x7A0E0003, 0x7472, 0x6F6D, {'s', 'e', 'l', 'M', 'o', 'u', 's', 'e'}};
const GUID DIPROP_BUFFERSIZE = {0x7A0E0004, 0x7472, 0x6F6D, {'s', 'e', 'l', 'B', 'u', 'f', 's', 'z'}};

// A format is no more than its size here: one byte for each of 256 keys, or the whole mouse
// structure. SetDataFormat recognises it by that number.
const DIDATAFORMAT c_dfDIKeyboard = {256};
const DIDATAFORMAT c_dfDIMouse = {sizeof(DIMOUSESTATE)};

namespace {

constexpr BYTE kHeld = 0x80;
constexpr DWORD kWheelStep = 120;  // one notch of the wheel, as the mouse reports it
constexpr int kKeyCount = 256;

// SDL names keys by their USB position; the game reads the PC keyboard's scan codes.
using ScanTable = std::array<BYTE, SDL_NUM_SCANCODES>;

// Built at compile time. Keys not listed stay 0, which the feed takes as a key to ignore.
constexpr ScanTable make_scan_table()
{
    ScanTable t{};
    // SDL numbers letters alphabetically, scan codes run along the keyboard's rows. For
    // "qwertyuiop" from 0x10, w is the second letter, so the entry at SDL_SCANCODE_A + 22 becomes
    // 0x11.
    auto row = [&t](const char* letters, BYTE first) {
        for (int i = 0; letters[i]; ++i) t[SDL_SCANCODE_A + (letters[i] - 'a')] = static_cast<BYTE>(first + i);
    };
    row("qwertyuiop", 0x10);
    row("asdfghjkl", 0x1E);
    row("zxcvbnm", 0x2C);
    // SDL puts 1 to 9 in sequence, giving 0x02 to 0x0A; 0 follows 9 on the keyboard and so takes
    // 0x0B.
    for (int i = 0; i < 9; ++i) t[SDL_SCANCODE_1 + i] = static_cast<BYTE>(0x02 + i);
    t[SDL_SCANCODE_0] = 0x0B;
    // F1 to F10 take 0x3B to 0x44. F11 and F12 do not continue that sequence and are in the list
    // below.
    for (int i = 0; i < 10; ++i) t[SDL_SCANCODE_F1 + i] = static_cast<BYTE>(0x3B + i);
    // Keys that share a scan code with an older key have 0x80 added: the main slash is 0x35 and
    // the keypad's divide 0xB5.
    const std::pair<SDL_Scancode, BYTE> rest[] = {
        {SDL_SCANCODE_ESCAPE, 0x01},
        {SDL_SCANCODE_MINUS, 0x0C},
        {SDL_SCANCODE_EQUALS, 0x0D},
        {SDL_SCANCODE_BACKSPACE, 0x0E},
        {SDL_SCANCODE_TAB, 0x0F},
        {SDL_SCANCODE_LEFTBRACKET, 0x1A},
        {SDL_SCANCODE_RIGHTBRACKET, 0x1B},
        {SDL_SCANCODE_RETURN, DIK_RETURN},
        {SDL_SCANCODE_LCTRL, DIK_LCONTROL},
        {SDL_SCANCODE_SEMICOLON, 0x27},
        {SDL_SCANCODE_APOSTROPHE, 0x28},
        {SDL_SCANCODE_GRAVE, 0x29},
        {SDL_SCANCODE_LSHIFT, 0x2A},
        {SDL_SCANCODE_BACKSLASH, 0x2B},
        {SDL_SCANCODE_COMMA, 0x33},
        {SDL_SCANCODE_PERIOD, 0x34},
        {SDL_SCANCODE_SLASH, 0x35},
        {SDL_SCANCODE_RSHIFT, 0x36},
        {SDL_SCANCODE_KP_MULTIPLY, 0x37},
        {SDL_SCANCODE_LALT, 0x38},
        {SDL_SCANCODE_SPACE, 0x39},
        {SDL_SCANCODE_CAPSLOCK, 0x3A},
        {SDL_SCANCODE_NUMLOCKCLEAR, 0x45},
        {SDL_SCANCODE_SCROLLLOCK, 0x46},
        {SDL_SCANCODE_KP_7, 0x47},
        {SDL_SCANCODE_KP_8, 0x48},
        {SDL_SCANCODE_KP_9, 0x49},
        {SDL_SCANCODE_KP_MINUS, 0x4A},
        {SDL_SCANCODE_KP_4, 0x4B},
        {SDL_SCANCODE_KP_5, 0x4C},
        {SDL_SCANCODE_KP_6, 0x4D},
        {SDL_SCANCODE_KP_PLUS, 0x4E},
        {SDL_SCANCODE_KP_1, 0x4F},
        {SDL_SCANCODE_KP_2, 0x50},
        {SDL_SCANCODE_KP_3, 0x51},
        {SDL_SCANCODE_KP_0, 0x52},
        {SDL_SCANCODE_KP_PERIOD, 0x53},
        {SDL_SCANCODE_F11, 0x57},
        {SDL_SCANCODE_F12, 0x58},
        {SDL_SCANCODE_RCTRL, DIK_RCONTROL},
        {SDL_SCANCODE_KP_DIVIDE, 0xB5},
        {SDL_SCANCODE_RALT, 0xB8},
        {SDL_SCANCODE_HOME, 0xC7},
        {SDL_SCANCODE_UP, DIK_UP},
        {SDL_SCANCODE_PAGEUP, 0xC9},
        {SDL_SCANCODE_LEFT, DIK_LEFT},
        {SDL_SCANCODE_RIGHT, DIK_RIGHT},
        {SDL_SCANCODE_END, 0xCF},
        {SDL_SCANCODE_DOWN, DIK_DOWN},
        {SDL_SCANCODE_PAGEDOWN, 0xD1},
        {SDL_SCANCODE_INSERT, 0xD2},
        {SDL_SCANCODE_DELETE, 0xD3},
        {SDL_SCANCODE_LGUI, 0xDB},
        {SDL_SCANCODE_RGUI, 0xDC},
        {SDL_SCANCODE_APPLICATION, 0xDD},
        // The keypad's Enter is the main one to the game, which reads only that: a player takes
        // either to choose a level or to throw a fireball.
        {SDL_SCANCODE_KP_ENTER, DIK_RETURN},
    };
    for (const auto& [sdl, dik] : rest) t[sdl] = dik;
    return t;
}

constexpr ScanTable kScanCodes = make_scan_table();

// While empty, the window's real focus counts; a value set here wins over it.
std::optional<bool> g_focusOverride;

bool has_foreground() { return g_focusOverride.value_or(platform_window_has_focus()); }

// Button offsets by SDL button number (left, middle, right, first extra); 0 = not a button here.
DWORD button_offset(Uint8 button)
{
    // The two libraries order the buttons differently: SDL has middle before right, DirectInput
    // right before middle. 0 can stand for no button because that offset is the X axis.
    switch (button) {
        case SDL_BUTTON_LEFT: return DIMOFS_BUTTON0;
        case SDL_BUTTON_RIGHT: return DIMOFS_BUTTON1;
        case SDL_BUTTON_MIDDLE: return DIMOFS_BUTTON2;
        case SDL_BUTTON_X1: return DIMOFS_BUTTON3;
        default: return 0;
    }
}

}  // namespace

// The physical state every device reads, and the devices that get the events.
struct DInputFeed {
    // Kept up to date even while no device is acquired, so a key already held shows in the first
    // keyboard read after Acquire.
    static inline std::array<BYTE, kKeyCount> keys{};
    static inline BYTE buttons[4] = {0, 0, 0, 0};
    // Never destroyed: the game's own devices live in a global that is torn down after this
    // file's statics, and still take themselves off the list then.
    static inline std::vector<IDirectInputDevice8A*>& devices = *new std::vector<IDirectInputDevice8A*>;

    // Calls the action for acquired and unacquired devices alike; addMotion and addEvent do the
    // filtering themselves. The action must not create or release a device, since that changes the
    // list being walked.
    static void toAll(IDirectInputDevice8A::Kind kind, auto&& action)
    {
        for (IDirectInputDevice8A* device : devices)
            if (device->m_kind == kind) action(*device);
    }

    static void handle(const SDL_Event& event)
    {
        using Kind = IDirectInputDevice8A::Kind;
        switch (event.type) {
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const SDL_Scancode sc = event.key.keysym.scancode;
                const BYTE dik = (sc >= 0 && sc < SDL_NUM_SCANCODES) ? kScanCodes[sc] : 0;
                if (dik == 0) return;
                const BYTE state = event.type == SDL_KEYDOWN ? kHeld : 0;
                // Only changes go on, so a held key yields one press and one release however often
                // SDL repeats it.
                if (keys[dik] == state) return;  // key repeat
                keys[dik] = state;
                toAll(Kind::Keyboard, [&](IDirectInputDevice8A& d) { d.addEvent(dik, state); });
                return;
            }
            case SDL_MOUSEMOTION: {
                const LONG dx = event.motion.xrel;
                const LONG dy = event.motion.yrel;
                // Motion is kept twice, summed for GetDeviceState and as one event for each axis
                // that moved. A move of (5, -3) queues X with 5 and Y with 0xFFFFFFFD, which reads
                // as -3 when taken as signed.
                toAll(Kind::Mouse, [&](IDirectInputDevice8A& d) {
                    d.addMotion(dx, dy, 0);
                    if (dx != 0) d.addEvent(DIMOFS_X, static_cast<DWORD>(dx));
                    if (dy != 0) d.addEvent(DIMOFS_Y, static_cast<DWORD>(dy));
                });
                return;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                const DWORD offset = button_offset(event.button.button);
                if (offset == 0) return;
                const BYTE state = event.type == SDL_MOUSEBUTTONDOWN ? kHeld : 0;
                // The four button offsets are consecutive bytes, so the difference is an index
                // from 0 to 3.
                BYTE& held = buttons[offset - DIMOFS_BUTTON0];
                if (held == state) return;
                held = state;
                toAll(Kind::Mouse, [&](IDirectInputDevice8A& d) { d.addEvent(offset, state); });
                return;
            }
            case SDL_MOUSEWHEEL: {
                // With flipped scrolling SDL reports the opposite sign, so it is turned back to
                // the wheel's own direction: a flipped -1 becomes 1 notch and a dz of 120.
                const LONG notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
                // Purely sideways scrolling has no vertical part and is dropped.
                if (notches == 0) return;
                const LONG dz = notches * static_cast<LONG>(kWheelStep);
                toAll(Kind::Mouse, [&](IDirectInputDevice8A& d) {
                    d.addMotion(0, 0, dz);
                    d.addEvent(DIMOFS_Z, static_cast<DWORD>(dz));
                });
                return;
            }
            default: return;
        }
    }
};

// The listener that DirectInput8Create registers; events can also be handed to it directly.
void dinput_handle_event(const SDL_Event& event) { DInputFeed::handle(event); }

void dinput_override_focus(std::optional<bool> focus) { g_focusOverride = focus; }

std::size_t dinput_device_count() { return DInputFeed::devices.size(); }

// ---- devices ----

IDirectInputDevice8A::IDirectInputDevice8A(Kind kind) : m_kind(kind) { DInputFeed::devices.push_back(this); }

IDirectInputDevice8A::~IDirectInputDevice8A() { std::erase(DInputFeed::devices, this); }

// There is no reference count: the first Release destroys the device, and its destructor takes it
// off the feed's list.
DWORD IDirectInputDevice8A::Release()
{
    delete this;
    return 0;
}

HRESULT IDirectInputDevice8A::SetDataFormat(const DIDATAFORMAT* format)
{
    const DWORD expected = m_kind == Kind::Keyboard ? c_dfDIKeyboard.dwDataSize : c_dfDIMouse.dwDataSize;
    if (!format || format->dwDataSize != expected) return DIERR_INVALIDPARAM;
    // A size other than 0 marks the format as set, which Acquire and GetDeviceState both insist
    // on.
    m_dataSize = format->dwDataSize;
    return DI_OK;
}

HRESULT IDirectInputDevice8A::SetCooperativeLevel(HWND, DWORD flags)
{
    // Each masked pair must equal exactly one of its flags, so giving neither or both is refused.
    const DWORD sharing = flags & (DISCL_EXCLUSIVE | DISCL_NONEXCLUSIVE);
    const DWORD focus = flags & (DISCL_FOREGROUND | DISCL_BACKGROUND);
    const bool oneOfEach = (sharing == DISCL_EXCLUSIVE || sharing == DISCL_NONEXCLUSIVE) &&
                           (focus == DISCL_FOREGROUND || focus == DISCL_BACKGROUND);
    if (!oneOfEach) return DIERR_INVALIDPARAM;
    // Of the flags only this is remembered; it decides whether losing the focus ends the
    // acquisition.
    m_foreground = focus == DISCL_FOREGROUND;
    return DI_OK;
}

HRESULT IDirectInputDevice8A::SetProperty(REFGUID property, const DIPROPHEADER* header)
{
    // The sizes are checked before the cast below, which reads past the plain header.
    if (property != DIPROP_BUFFERSIZE || !header || header->dwSize != sizeof(DIPROPDWORD) ||
        header->dwHeaderSize != sizeof(DIPROPHEADER) || header->dwHow != DIPH_DEVICE || header->dwObj != 0)
        return DIERR_INVALIDPARAM;
    // A smaller size drops the oldest waiting events at once, without marking an overflow; size 0
    // empties the queue and turns buffering off.
    m_bufferSize = reinterpret_cast<const DIPROPDWORD*>(header)->dwData;
    while (m_buffer.size() > m_bufferSize) m_buffer.pop_front();
    return DI_OK;
}

// Not a plain query: it is here that a foreground device loses its acquisition when the focus has
// gone. A background device stays acquired whatever the focus.
bool IDirectInputDevice8A::stillAcquired()
{
    if (m_acquired && m_foreground && !has_foreground()) {
        m_acquired = false;
        m_lost = true;
    }
    return m_acquired;
}

// Reports a loss once as DIERR_INPUTLOST, and from then on DIERR_NOTACQUIRED until Acquire
// succeeds.
HRESULT IDirectInputDevice8A::readable()
{
    if (stillAcquired()) return DI_OK;
    if (m_lost) {
        m_lost = false;
        return DIERR_INPUTLOST;
    }
    return DIERR_NOTACQUIRED;
}

HRESULT IDirectInputDevice8A::Acquire()
{
    if (m_dataSize == 0) return DIERR_INVALIDPARAM;
    if (stillAcquired()) return DI_NOEFFECT;
    // Returning here leaves m_lost as it is, so a failed attempt does not swallow the loss that
    // the next read should report.
    if (m_foreground && !has_foreground()) return DIERR_OTHERAPPHASPRIO;
    // A fresh acquisition starts with no motion and an empty buffer.
    m_acquired = true;
    m_lost = false;
    // Only the device's own data is reset. The shared key and button state stays, and m_sequence
    // counts on.
    m_buffer.clear();
    m_overflowed = false;
    std::fill(std::begin(m_motion), std::end(m_motion), 0);
    return DI_OK;
}

HRESULT IDirectInputDevice8A::Unacquire()
{
    const bool was = m_acquired;
    m_acquired = false;
    // Giving the device up on purpose is no loss, so later reads answer DIERR_NOTACQUIRED.
    m_lost = false;
    return was ? DI_OK : DI_NOEFFECT;
}

HRESULT IDirectInputDevice8A::GetDeviceState(DWORD size, void* data)
{
    if (!data || m_dataSize == 0 || size != m_dataSize) return DIERR_INVALIDPARAM;
    if (const HRESULT hr = readable(); FAILED(hr)) return hr;
    if (m_kind == Kind::Keyboard) {
        // The size check above guarantees that data holds 256 bytes, the size of the key array.
        std::memcpy(data, DInputFeed::keys.data(), DInputFeed::keys.size());
        return DI_OK;
    }
    DIMOUSESTATE state{m_motion[0], m_motion[1], m_motion[2], {}};
    std::memcpy(state.rgbButtons, DInputFeed::buttons, sizeof state.rgbButtons);
    std::fill(std::begin(m_motion), std::end(m_motion), 0);  // relative: motion since the last read
    std::memcpy(data, &state, sizeof state);
    return DI_OK;
}

HRESULT IDirectInputDevice8A::GetDeviceData(DWORD objectDataSize, DIDEVICEOBJECTDATA* data, DWORD* count, DWORD)
{
    if (objectDataSize != sizeof(DIDEVICEOBJECTDATA) || !data || !count) return DIERR_INVALIDPARAM;
    if (m_bufferSize == 0) return DIERR_NOTBUFFERED;
    if (const HRESULT hr = readable(); FAILED(hr)) return hr;
    // count brings the room in data and takes back the number delivered. With 5 events waiting and
    // room for 3, the 3 oldest are handed over and 2 stay queued.
    const DWORD taken = std::min<DWORD>(*count, static_cast<DWORD>(m_buffer.size()));
    for (DWORD i = 0; i < taken; ++i) {
        data[i] = m_buffer.front();
        m_buffer.pop_front();
    }
    *count = taken;
    // The overflow is told once, along with the events that survived. DI_BUFFEROVERFLOW is a
    // success code, so FAILED does not catch it.
    if (m_overflowed) {
        m_overflowed = false;
        return DI_BUFFEROVERFLOW;
    }
    return DI_OK;
}

void IDirectInputDevice8A::addMotion(LONG dx, LONG dy, LONG dz)
{
    // Motion that arrives while the device is not acquired is lost, not saved for later.
    if (!stillAcquired()) return;
    m_motion[0] += dx;
    m_motion[1] += dy;
    m_motion[2] += dz;
}

void IDirectInputDevice8A::addEvent(DWORD offset, DWORD data)
{
    // The size test also protects the code below: with a size of 0 the queue would count as full
    // and pop_front would run on an empty one.
    if (m_bufferSize == 0 || !stillAcquired()) return;
    if (m_buffer.size() >= m_bufferSize) {  // full: the oldest event makes room
        m_buffer.pop_front();
        m_overflowed = true;
    }
    // Events within the same millisecond share a time, and the sequence number still tells their
    // order.
    m_buffer.push_back({offset, data, timeGetTime(), ++m_sequence, 0});
}

// ---- the DirectInput object ----

HRESULT DirectInput8Create(HINSTANCE, DWORD version, REFIID iid, IDirectInput8A** out, void*)
{
    if (!out) return DIERR_INVALIDPARAM;
    *out = nullptr;
    if (version != DIRECTINPUT_VERSION) return DIERR_INVALIDPARAM;
    if (iid != IID_IDirectInput8A) return DIERR_NOINTERFACE;
    // A static's initialiser runs once, however many objects are created. A second registration
    // would deliver each event twice and double the mouse motion.
    static const bool listening = [] {
        platform_add_event_listener(dinput_handle_event);
        return true;
    }();
    (void)listening;
    *out = new IDirectInput8A();
    return DI_OK;
}

HRESULT IDirectInput8A::CreateDevice(REFGUID guid, IDirectInputDevice8A** device, void*)
{
    if (!device) return DIERR_INVALIDPARAM;
    *device = nullptr;
    if (guid == GUID_SysKeyboard) {
        *device = new IDirectInputDevice8A(IDirectInputDevice8A::Kind::Keyboard);
    } else if (guid == GUID_SysMouse) {
        *device = new IDirectInputDevice8A(IDirectInputDevice8A::Kind::Mouse);
    } else {
        // The out pointer was cleared above, so an unknown id leaves the caller with null.
        return DIERR_DEVICENOTREG;
    }
    return DI_OK;
}

DWORD IDirectInput8A::Release()
{
    // As with the devices, the first Release ends the object.
    delete this;
    return 0;
}
