/*
 * Sets up one DirectInput device, keyboard or mouse, and turns its raw data into the game's codes.
 * b_Anlegen must come first, and its kind decides whether ReadKeyboard or ReadMouse fits the
 * device. A failed read acquires the device again and reports nothing for that call, so input
 * resumes on a later one.
 */
#include "input/directx_input.h"

#include "gfx/errors.h"

namespace {

constexpr DWORD kKeyStateSize = 256;
constexpr DWORD kEnterRepeatMs = 200;
constexpr DWORD kMouseBufferSize = 16;
constexpr float kMaxCursorX = 799.0f;
constexpr float kMaxCursorY = 599.0f;

// DirectInput sets bit 0x80 of a held key's byte, so a test for non-zero finds it.
bool held(const BYTE* keys, int key) { return keys[key] != 0; }

float clamp_to(float value, float max) { return value < 0.0f ? 0.0f : (value > max ? max : value); }

}  // namespace

DirectxInput::DirectxInput() : m_pDI(nullptr), m_pDevice(nullptr), i_Art(0), t_LastEnter(0) {}

DirectxInput::~DirectxInput() { Freigeben(); }

// Leaves both pointers null so that it can run repeatedly: b_Anlegen and the destructor rely on
// this, also after a set-up that failed halfway.
void DirectxInput::Freigeben()
{
    if (m_pDevice) {
        m_pDevice->Unacquire();
        m_pDevice->Release();
    }
    if (m_pDI) m_pDI->Release();
    m_pDevice = nullptr;
    m_pDI = nullptr;
}

bool DirectxInput::b_Anlegen(HWND window, HINSTANCE instance, int kind)
{
    Freigeben();  // the ending makes its mouse anew each time it is shown
    i_Art = kind;
    if (FAILED(DirectInput8Create(instance, DIRECTINPUT_VERSION, IID_IDirectInput8A, &m_pDI, nullptr)))
        return ErrorOut("Fehler beim Anlegen des DirectInput8-Objekts");
    return i_Art == 1 ? b_MouseAnlegen(window) : b_KeyboardAnlegen(window);
}

bool DirectxInput::b_KeyboardAnlegen(HWND window)
{
    // Starting the repeat clock here means an Enter still held from before counts only after more
    // than 200 ms.
    t_LastEnter = timeGetTime();
    if (FAILED(m_pDI->CreateDevice(GUID_SysKeyboard, &m_pDevice, nullptr)))
        return ErrorOut("Fehler beim Anlegen des Tastatur-Geräts");
    if (FAILED(m_pDevice->SetDataFormat(&c_dfDIKeyboard))) return ErrorOut("Fehler beim Setzen des Datenformats");
    if (FAILED(m_pDevice->SetCooperativeLevel(window, DISCL_NONEXCLUSIVE | DISCL_FOREGROUND)))
        return ErrorOut("Fehler beim Setzen des Kooperationsebene (DirectInput)");
    m_pDevice->Acquire();  // may fail without the foreground; the first read acquires again
    return true;
}

bool DirectxInput::b_MouseAnlegen(HWND window)
{
    if (FAILED(m_pDI->CreateDevice(GUID_SysMouse, &m_pDevice, nullptr)))
        return ErrorOut("Fehler beim Anlegen des Mouse-Geräts");
    if (FAILED(m_pDevice->SetDataFormat(&c_dfDIMouse))) return ErrorOut("Fehler beim Setzen des Datenformats");
    if (FAILED(m_pDevice->SetCooperativeLevel(window, DISCL_NONEXCLUSIVE | DISCL_FOREGROUND)))
        return ErrorOut("Fehler beim Setzen des Kooperationsebene (DirectInput)");
    // The buffer size has to be set before Acquire, since DirectInput refuses it on an acquired
    // device. Without a buffer GetDeviceData delivers no events.
    DIPROPDWORD buffer{};
    buffer.diph.dwSize = sizeof(DIPROPDWORD);
    buffer.diph.dwHeaderSize = sizeof(DIPROPHEADER);
    buffer.diph.dwObj = 0;
    buffer.diph.dwHow = DIPH_DEVICE;
    buffer.dwData = kMouseBufferSize;
    m_pDevice->SetProperty(DIPROP_BUFFERSIZE, &buffer.diph);
    m_pDevice->Acquire();
    return true;
}

int DirectxInput::ReadKeyboard()
{
    if (!m_pDevice) return 0;
    BYTE keys[kKeyStateSize];
    if (FAILED(m_pDevice->GetDeviceState(kKeyStateSize, keys))) {
        m_pDevice->Acquire();
        return 0;
    }
    // Left wins over right, up over down: the hero never gets both of a pair.
    int word = held(keys, DIK_LEFT) ? CMD_LEFT : (held(keys, DIK_RIGHT) ? CMD_RIGHT : 0);
    if (held(keys, DIK_UP))
        word += CMD_UP;
    else if (held(keys, DIK_DOWN))
        word += CMD_DOWN;
    if (held(keys, DIK_RETURN)) {
        // Measured in the timer's own 32 bits, so Enter keeps working when the timer wraps.
        const DWORD now = timeGetTime();
        // With the last Enter at 4294967196 and now at 150 after the wrap, the difference is 250
        // and Enter counts again.
        if (static_cast<DWORD>(now - static_cast<DWORD>(t_LastEnter)) > kEnterRepeatMs) {
            t_LastEnter = now;
            word += CMD_ENTER;
        }
    }
    if (held(keys, DIK_LCONTROL) || held(keys, DIK_RCONTROL)) word += CMD_CTRL;
    return word;
}

// The cursor takes the whole motion since the last read, but only one buffered event leaves the
// queue per call. If reading the event fails, *gedrueckt keeps its old value.
int DirectxInput::ReadMouse(float* cursor, bool* gedrueckt)
{
    DIMOUSESTATE state{};
    if (m_pDevice && SUCCEEDED(m_pDevice->GetDeviceState(sizeof(DIMOUSESTATE), &state))) {
        cursor[0] += static_cast<float>(state.lX);
        cursor[1] += static_cast<float>(state.lY);
    }
    cursor[0] = clamp_to(cursor[0], kMaxCursorX);
    cursor[1] = clamp_to(cursor[1], kMaxCursorY);

    if (!m_pDevice) return 0;
    DIDEVICEOBJECTDATA event{};
    DWORD count = 1;
    if (FAILED(m_pDevice->GetDeviceData(sizeof(DIDEVICEOBJECTDATA), &event, &count, 0))) {
        m_pDevice->Acquire();
        return 0;
    }
    // An empty buffer leaves the zeroed record: an X motion of 0.
    const bool negative = static_cast<LONG>(event.dwData) < 0;
    // Bit 0x80 means pressed only for a button. In a motion it is part of the number, as in -1 =
    // 0xFFFFFFFF, so the returned code must be checked first.
    if (gedrueckt) *gedrueckt = (event.dwData & 0x80) != 0;
    switch (event.dwOfs) {
        case DIMOFS_X: return negative ? MOUSE_X_MINUS : MOUSE_X_PLUS;
        case DIMOFS_Y: return negative ? MOUSE_Y_MINUS : MOUSE_Y_PLUS;
        case DIMOFS_BUTTON0: return MOUSE_BUTTON0;
        case DIMOFS_BUTTON1: return MOUSE_BUTTON1;
        default: return 0;
    }
}

// Reading the state resets the relative axes, so the next ReadMouse does not make the cursor jump.
// The loop then removes one event at a time until none is left.
void DirectxInput::Leeren()
{
    if (!m_pDevice) return;
    DIMOUSESTATE state{};
    m_pDevice->GetDeviceState(sizeof(DIMOUSESTATE), &state);  // the motion gathered so far
    DIDEVICEOBJECTDATA event{};
    for (int i = 0; i < 64; ++i) {  // more than the buffer ever holds
        DWORD count = 1;
        if (FAILED(m_pDevice->GetDeviceData(sizeof(DIDEVICEOBJECTDATA), &event, &count, 0)) || count == 0) return;
    }
}
