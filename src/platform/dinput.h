// DirectInput 8 as the game uses it: the system keyboard as 256 key bytes indexed by scan
// code, the system mouse as relative motion plus a small buffer of axis and button events.
// Both are fed from the window's events; a foreground device loses its acquisition, and its
// reads fail, while the window is not in the foreground.
#pragma once

#include "platform/win32.h"

#include <cstddef>
#include <cstdint>
#include <deque>

struct GUID {
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];
    friend bool operator==(const GUID&, const GUID&) = default;
};
using REFGUID = const GUID&;
using REFIID = const GUID&;

extern const GUID IID_IDirectInput8A;
extern const GUID GUID_SysKeyboard;
extern const GUID GUID_SysMouse;
extern const GUID DIPROP_BUFFERSIZE;

constexpr DWORD DIRECTINPUT_VERSION = 0x0800;

// Results. DI_NOEFFECT and DI_BUFFEROVERFLOW are successes.
constexpr HRESULT DI_OK = S_OK;
constexpr HRESULT DI_NOEFFECT = 1;
constexpr HRESULT DI_BUFFEROVERFLOW = 1;
constexpr HRESULT DIERR_INVALIDPARAM = E_INVALIDARG;
constexpr HRESULT DIERR_NOINTERFACE = E_NOINTERFACE;
constexpr HRESULT DIERR_DEVICENOTREG = static_cast<HRESULT>(0x80040154u);
constexpr HRESULT DIERR_NOTBUFFERED = static_cast<HRESULT>(0x80040207u);
constexpr HRESULT DIERR_NOTACQUIRED = static_cast<HRESULT>(0x8007000Cu);
constexpr HRESULT DIERR_INPUTLOST = static_cast<HRESULT>(0x8007001Eu);
constexpr HRESULT DIERR_OTHERAPPHASPRIO = static_cast<HRESULT>(0x80070005u);

// Cooperative levels
constexpr DWORD DISCL_EXCLUSIVE = 0x1;
constexpr DWORD DISCL_NONEXCLUSIVE = 0x2;
constexpr DWORD DISCL_FOREGROUND = 0x4;
constexpr DWORD DISCL_BACKGROUND = 0x8;

// Scan codes of the keys the game reads
constexpr int DIK_RETURN = 0x1C;
constexpr int DIK_LCONTROL = 0x1D;
constexpr int DIK_RCONTROL = 0x9D;
constexpr int DIK_UP = 0xC8;
constexpr int DIK_LEFT = 0xCB;
constexpr int DIK_RIGHT = 0xCD;
constexpr int DIK_DOWN = 0xD0;

// The state a read fills: 256 key bytes, or a DIMOUSESTATE.
struct DIDATAFORMAT {
    DWORD dwDataSize;
};
extern const DIDATAFORMAT c_dfDIKeyboard;
extern const DIDATAFORMAT c_dfDIMouse;

// Motion since the last state read; a button byte is 0x80 while held.
struct DIMOUSESTATE {
    LONG lX;
    LONG lY;
    LONG lZ;
    BYTE rgbButtons[4];
};

// A buffered event names its object by the object's offset in the device state.
constexpr DWORD DIMOFS_X = offsetof(DIMOUSESTATE, lX);
constexpr DWORD DIMOFS_Y = offsetof(DIMOUSESTATE, lY);
constexpr DWORD DIMOFS_Z = offsetof(DIMOUSESTATE, lZ);
constexpr DWORD DIMOFS_BUTTON0 = offsetof(DIMOUSESTATE, rgbButtons) + 0;
constexpr DWORD DIMOFS_BUTTON1 = offsetof(DIMOUSESTATE, rgbButtons) + 1;
constexpr DWORD DIMOFS_BUTTON2 = offsetof(DIMOUSESTATE, rgbButtons) + 2;
constexpr DWORD DIMOFS_BUTTON3 = offsetof(DIMOUSESTATE, rgbButtons) + 3;

// One buffered event: axis motion (signed, in dwData) or a button (0x80 pressed, 0 released);
// on a keyboard the offset is the scan code.
struct DIDEVICEOBJECTDATA {
    DWORD dwOfs;
    DWORD dwData;
    DWORD dwTimeStamp;
    DWORD dwSequence;
    std::uintptr_t uAppData;
};

constexpr DWORD DIPH_DEVICE = 0;

struct DIPROPHEADER {
    DWORD dwSize;
    DWORD dwHeaderSize;
    DWORD dwObj;
    DWORD dwHow;
};

struct DIPROPDWORD {
    DIPROPHEADER diph;
    DWORD dwData;
};

class IDirectInputDevice8A {
public:
    HRESULT SetDataFormat(const DIDATAFORMAT* format);
    HRESULT SetCooperativeLevel(HWND window, DWORD flags);
    // DIPROP_BUFFERSIZE with a DIPROPDWORD for the whole device: how many events are kept.
    HRESULT SetProperty(REFGUID property, const DIPROPHEADER* header);
    HRESULT Acquire();
    HRESULT Unacquire();
    HRESULT GetDeviceState(DWORD size, void* data);
    // Takes up to *count of the oldest buffered events; *count becomes the number taken.
    // When more events came than the buffer holds, the oldest were dropped and the next
    // read says DI_BUFFEROVERFLOW.
    HRESULT GetDeviceData(DWORD objectDataSize, DIDEVICEOBJECTDATA* data, DWORD* count, DWORD flags);
    DWORD Release();  // nothing else holds a device: this frees it

private:
    friend class IDirectInput8A;
    friend struct DInputFeed;  // hands each device its events
    enum class Kind { Keyboard, Mouse };
    explicit IDirectInputDevice8A(Kind kind);
    ~IDirectInputDevice8A();
    IDirectInputDevice8A(const IDirectInputDevice8A&) = delete;
    IDirectInputDevice8A& operator=(const IDirectInputDevice8A&) = delete;
    void addMotion(LONG dx, LONG dy, LONG dz);
    void addEvent(DWORD offset, DWORD data);
    // Drops the acquisition of a foreground device whose window lost the foreground.
    bool stillAcquired();
    // DI_OK while acquired and allowed to read; else why not (and the acquisition is gone).
    HRESULT readable();

    Kind m_kind;
    DWORD m_dataSize = 0;  // 0 until a data format is set
    bool m_foreground = false;
    bool m_acquired = false;
    bool m_lost = false;  // acquisition taken away by a focus loss, not yet reported
    DWORD m_bufferSize = 0;
    std::deque<DIDEVICEOBJECTDATA> m_buffer;
    bool m_overflowed = false;
    DWORD m_sequence = 0;
    LONG m_motion[3] = {0, 0, 0};
};

class IDirectInput8A;

// *out receives the DirectInput object for version 0x0800 and IID_IDirectInput8A.
HRESULT DirectInput8Create(HINSTANCE instance, DWORD version, REFIID iid, IDirectInput8A** out, void* outer);

class IDirectInput8A {
public:
    // GUID_SysKeyboard or GUID_SysMouse.
    HRESULT CreateDevice(REFGUID guid, IDirectInputDevice8A** device, void* outer);
    DWORD Release();  // frees the object; its devices live on until released themselves

private:
    friend HRESULT DirectInput8Create(HINSTANCE, DWORD, REFIID, IDirectInput8A**, void*);
    IDirectInput8A() = default;
    ~IDirectInput8A() = default;
    IDirectInput8A(const IDirectInput8A&) = delete;
    IDirectInput8A& operator=(const IDirectInput8A&) = delete;
};
