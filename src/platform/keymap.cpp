/*
 * Translates the player's keys and controller buttons into the keys the game reads, changes
 * bindings, names codes for files and screen, and holds the state of a wait for a new key. The
 * translation compares the Keymap the caller passes in with the defaults, action by action, so
 * both must keep the order of Action. A wait goes from keymap_capture_start through
 * keymap_capture_press to keymap_captured, by way of one file-wide Capture. The suspended flag is
 * just stored here: keymap_game_key and keymap_button_key do not look at it, so whoever calls them
 * has to.
 */
#include "platform/keymap.h"

#include "platform/gamepad.h"
#include "platform/harness.h"
#include "platform/language.h"

#include <SDL.h>

#include <algorithm>
#include <iterator>

namespace {

bool has(const std::vector<int>& codes, int code) { return std::find(codes.begin(), codes.end(), code) != codes.end(); }

// What the game itself answers to, whatever the player binds: quit, the test mode and its keys,
// the options screen and the own levels', the volume keys and the desktop's.
bool reserved_key(int scancode)
{
    // The range test relies on SDL numbering F1 to F12 without a gap.
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) return true;
    // The volume keys go by the symbol on the key ('+' lies elsewhere on a German keyboard).
    switch (SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(scancode))) {
        case SDLK_MINUS:
        case SDLK_PLUS:
        case SDLK_m: return true;
        default: break;
    }
    // These go by position on the keyboard, unlike the symbols above. Letter M is in both lists
    // because the two can differ: on a French keyboard the key that types m is not the one at
    // SDL_SCANCODE_M, and both are refused.
    switch (scancode) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_S:
        case SDL_SCANCODE_L:
        case SDL_SCANCODE_O:
        case SDL_SCANCODE_E:
        case SDL_SCANCODE_M:
        case SDL_SCANCODE_MINUS:
        case SDL_SCANCODE_EQUALS:
        case SDL_SCANCODE_KP_MINUS:
        case SDL_SCANCODE_KP_PLUS: return true;
        default: return false;
    }
}

// Serves both tables below; in kButtonLabels the scancode field holds an SDL controller button
// instead.
struct Label {
    int scancode;
    const char* german;
};
constexpr Label kKeyLabels[] = {
    {SDL_SCANCODE_LEFT, N_("Pfeil links")},  {SDL_SCANCODE_RIGHT, N_("Pfeil rechts")},
    {SDL_SCANCODE_UP, N_("Pfeil hoch")},     {SDL_SCANCODE_DOWN, N_("Pfeil runter")},
    {SDL_SCANCODE_RETURN, N_("Eingabe")},    {SDL_SCANCODE_LCTRL, N_("Strg")},
    {SDL_SCANCODE_RCTRL, N_("Strg rechts")}, {SDL_SCANCODE_SPACE, N_("Leertaste")},
    {SDL_SCANCODE_LSHIFT, N_("Umschalt")},   {SDL_SCANCODE_RSHIFT, N_("Umschalt rechts")},
    {SDL_SCANCODE_LALT, N_("Alt")},          {SDL_SCANCODE_RALT, N_("Alt Gr")},
    {SDL_SCANCODE_TAB, N_("Tab")},           {SDL_SCANCODE_BACKSPACE, N_("Rücktaste")},
    {SDL_SCANCODE_INSERT, N_("Einfg")},      {SDL_SCANCODE_DELETE, N_("Entf")},
    {SDL_SCANCODE_HOME, N_("Pos1")},         {SDL_SCANCODE_END, N_("Ende-Taste")},
    {SDL_SCANCODE_PAGEUP, N_("Bild hoch")},  {SDL_SCANCODE_PAGEDOWN, N_("Bild runter")},
    {SDL_SCANCODE_COMMA, N_("Komma")},       {SDL_SCANCODE_PERIOD, N_("Punkt")},
};

// Buttons without an entry, such as A or Start, are shown by their name through the fallback in
// keymap_code_label.
constexpr Label kButtonLabels[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, N_("Kreuz links")},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, N_("Kreuz rechts")},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, N_("Kreuz hoch")},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, N_("Kreuz runter")},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, N_("Schulter links")},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, N_("Schulter rechts")},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, N_("Stick L drücken")},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, N_("Stick R drücken")},
    {SDL_CONTROLLER_BUTTON_BACK, N_("Zurück-Knopf")},
};

// Three states: idle (both flags false), waiting for a press, and taken with the result not yet
// fetched. The two flags are never true together.
struct Capture {
    bool waiting = false;
    InputDevice device = InputDevice::Keyboard;
    bool taken = false;
    int code = -1;
};
Capture g_capture;
bool g_suspended = false;

}  // namespace

Keymap Keymap::defaults()
{
    Keymap m;
    // The order of the keys matters: keymap_game_key and keymap_button_key send the first default
    // key of an action, so each list needs at least one key and must begin with one the game reads
    // for that action.
    auto set = [&m](Action a, std::vector<int> keys, std::vector<int> buttons) {
        m.keys[static_cast<int>(a)] = std::move(keys);
        m.buttons[static_cast<int>(a)] = std::move(buttons);
    };
    set(Action::WalkLeft, {SDL_SCANCODE_LEFT}, {SDL_CONTROLLER_BUTTON_DPAD_LEFT});
    set(Action::WalkRight, {SDL_SCANCODE_RIGHT}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT});
    set(Action::Jump, {SDL_SCANCODE_UP}, {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_DPAD_UP});
    set(Action::Duck, {SDL_SCANCODE_DOWN}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN});
    set(Action::Wand, {SDL_SCANCODE_LCTRL, SDL_SCANCODE_RCTRL}, {SDL_CONTROLLER_BUTTON_X});
    set(Action::Shoot, {SDL_SCANCODE_RETURN}, {SDL_CONTROLLER_BUTTON_B});
    set(Action::Pause, {SDL_SCANCODE_P}, {SDL_CONTROLLER_BUTTON_START});
    return m;
}

std::vector<int>& Keymap::codes(InputDevice device, Action action)
{
    return device == InputDevice::Keyboard ? keys[static_cast<int>(action)] : buttons[static_cast<int>(action)];
}

const std::vector<int>& Keymap::codes(InputDevice device, Action action) const
{
    return device == InputDevice::Keyboard ? keys[static_cast<int>(action)] : buttons[static_cast<int>(action)];
}

// Both checks come before the one write, so a refused binding leaves the map as it was, and holder
// is written only for Taken.
BindResult keymap_bind(Keymap& map, InputDevice device, Action action, int code, Action* holder)
{
    if (device == InputDevice::Keyboard ? reserved_key(code) : code == SDL_CONTROLLER_BUTTON_GUIDE)
        return BindResult::Reserved;
    // The action's own codes are skipped, so choosing a key it already has succeeds and drops the
    // other: the wand with both Ctrl keys, bound to the right one, keeps just that.
    for (int a = 0; a < kActionCount; ++a)
        if (a != static_cast<int>(action) && has(map.codes(device, static_cast<Action>(a)), code)) {
            if (holder) *holder = static_cast<Action>(a);
            return BindResult::Taken;
        }
    map.codes(device, action) = {code};
    return BindResult::Bound;
}

// With Jump moved from Up to W, W gives Up, Up gives 0 and an unbound Q stays Q. The player's map
// is searched first, since an old default key may now serve another action: if Jump is put on Left
// and walking left on A, Left must give Up, not 0.
int keymap_game_key(const Keymap& map, int scancode)
{
    static const Keymap kDefaults = Keymap::defaults();
    // A key that is already a default of its action passes unchanged, so the right Ctrl does not
    // turn into the left one.
    for (int a = 0; a < kActionCount; ++a)
        if (has(map.keys[a], scancode)) return has(kDefaults.keys[a], scancode) ? scancode : kDefaults.keys[a].front();
    for (const auto& keys : kDefaults.keys)
        if (has(keys, scancode)) return 0;
    return scancode;
}

int keymap_button_key(const Keymap& map, int button)
{
    static const Keymap kDefaults = Keymap::defaults();
    // The result comes from the defaults, not from map.keys, so it is already a key as the game
    // reads it. Sent through keymap_game_key as well, A's Up would become 0 once the player had
    // moved Jump to W.
    for (int a = 0; a < kActionCount; ++a)
        if (has(map.buttons[a], button)) return kDefaults.keys[a].front();
    return 0;
}

std::string keymap_code_name(InputDevice device, int code)
{
    return device == InputDevice::Keyboard ? script_key_name(code) : gamepad_button_name(code);
}

int keymap_code_from_name(InputDevice device, const std::string& name)
{
    if (device == InputDevice::Keyboard) {
        const int sc = script_key_scancode(name);
        // Unknown has to be -1 for both devices, because 0 is a real button on the controller
        // (SDL's A).
        return sc == 0 ? -1 : sc;
    }
    return gamepad_button_from_name(name);
}

std::string keymap_code_label(InputDevice device, int code)
{
    // Returns null for a code without an entry, which leads on to the name below.
    const auto find = [code](const auto& table) -> const char* {
        for (const Label& l : table)
            if (l.scancode == code) return l.german;
        return nullptr;
    };
    if (const char* german = device == InputDevice::Keyboard ? find(kKeyLabels) : find(kButtonLabels)) return german;
    // Keys are capitalised whole ("f6" gives "F6"), as are pad names of one or two characters; a
    // longer pad name gets just its first letter raised. A code without a name shows as "?".
    std::string name = keymap_code_name(device, code);
    // Letters and digits as printed on the keys; the controller's face buttons as on the pad.
    if (device == InputDevice::Keyboard || name.size() <= 2)
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    else if (!name.empty())
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name.empty() ? "?" : name;
}

// Starting again discards a result that was not fetched yet.
void keymap_capture_start(InputDevice device) { g_capture = {true, device, false, -1}; }

void keymap_capture_cancel() { g_capture = {}; }

bool keymap_capture_waiting() { return g_capture.waiting; }

bool keymap_captured(int* code)
{
    if (!g_capture.taken) return false;
    if (code) *code = g_capture.code;
    // Back to idle, so one press is reported once.
    g_capture = {};
    return true;
}

bool keymap_capture_press(InputDevice device, int code, bool escape)
{
    // Esc is accepted even while a controller button is awaited, or a player without a working pad
    // could not leave the wait. Any other press of the wrong device returns false and stays an
    // ordinary press.
    if (!g_capture.waiting || (device != g_capture.device && !escape)) return false;
    // Ending the wait here lets the next press through, even before the result is fetched.
    g_capture.waiting = false;
    g_capture.taken = true;
    g_capture.code = escape ? -1 : code;
    return true;
}

void keymap_set_suspended(bool suspended) { g_suspended = suspended; }

bool keymap_suspended() { return g_suspended; }
