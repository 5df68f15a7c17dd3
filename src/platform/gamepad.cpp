#include "platform/gamepad.h"

#include "platform/files.h"
#include "platform/keymap.h"
#include "platform/settings.h"
#include "platform/window_internal.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

// The stick presses an arrow beyond kPress and lets it go inside kRelease, so that a stick
// resting near the threshold does not flicker.
constexpr int kPress = 16000;
// Between the two limits the state stays as it is: at 12000 a pressed arrow remains pressed and a
// released one remains released.
constexpr int kRelease = 8000;
// The stick takes four bits from here: left, right, up, down. The highest, kStickSource + 3, must
// stay below 32 to fit the mask.
constexpr int kStickSource = SDL_CONTROLLER_BUTTON_MAX;  // source bits above the buttons

// An entry in held stays after its key is released, with a mask of 0, so look at the mask and not
// at whether the key is present.
struct Pad {
    SDL_GameController* controller = nullptr;
    std::map<int, std::uint32_t> held;  // key -> the sources holding it (button bits, stick bits)
};

const Keymap kDefaults = Keymap::defaults();
bool g_started = false;
bool g_onlyVirtual = false;
std::map<SDL_JoystickID, Pad> g_pads;
SDL_Joystick* g_virtual = nullptr;

bool chooses(int source)
{
    return source == SDL_CONTROLLER_BUTTON_A || source == SDL_CONTROLLER_BUTTON_B ||
           source == SDL_CONTROLLER_BUTTON_START;
}

bool key_held(int key)
{
    for (const auto& [id, pad] : g_pads)
        if (auto it = pad.held.find(key); it != pad.held.end() && it->second) return true;
    return false;
}

// A key goes down when its first source presses it and up when its last one lets go.
void set_source(Pad& pad, int key, int source, bool on)
{
    const bool before = key_held(key);
    std::uint32_t& mask = pad.held[key];
    mask = on ? mask | (1u << source) : mask & ~(1u << source);
    if (key_held(key) != before) platform_window_pad_key(key, !before, chooses(source));
}

void release_all(Pad& pad)
{
    for (auto& [key, mask] : pad.held)
        for (int source = 0; source < 32; ++source)
            if (mask & (1u << source)) set_source(pad, key, source, false);
}

// Lets go first, then presses: a stick swung across never holds both arrows at once.
void stick(Pad& pad, int value, SDL_Scancode minus, SDL_Scancode plus, int source)
{
    const struct {
        SDL_Scancode key;
        int value, bit;
    } sides[] = {{minus, -value, source}, {plus, value, source + 1}};
    for (const auto& s : sides)
        if ((pad.held[s.key] & (1u << s.bit)) && s.value < kRelease) set_source(pad, s.key, s.bit, false);
    for (const auto& s : sides)
        if (!(pad.held[s.key] & (1u << s.bit)) && s.value > kPress) set_source(pad, s.key, s.bit, true);
}

void add(int deviceIndex)
{
    if (g_onlyVirtual && !SDL_JoystickIsVirtual(deviceIndex)) return;
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    if (g_pads.count(id)) {
        SDL_GameControllerClose(c);  // already open (the start-up scan and its added event)
        return;
    }
    g_pads[id].controller = c;
}

void remove(SDL_JoystickID id)
{
    auto it = g_pads.find(id);
    if (it == g_pads.end()) return;
    release_all(it->second);
    SDL_GameControllerClose(it->second.controller);
    g_pads.erase(it);
}

// The community's list of every known controller is about 2000 lines; SDL takes a mapping in a
// time growing with those before it, so tens of thousands of lines would hold up the start for
// many seconds.
constexpr std::size_t kMappingBytes = 16u << 20;
constexpr int kMappingLines = 5000;

void add_mappings(const std::string& db)
{
    std::error_code ec;
    if (!std::filesystem::exists(db, ec)) return;
    std::vector<std::uint8_t> bytes;
    std::string why;
    if (!platform_read_file(db, kMappingBytes, bytes, why)) {
        std::fprintf(stderr, "tromsel: cannot read the controller mappings '%s' (%s)\n", db.c_str(), why.c_str());
        return;
    }
    std::size_t end = 0;
    int lines = 0;
    while (end < bytes.size() && lines < kMappingLines)
        if (bytes[end++] == '\n') ++lines;
    if (end == 0) return;
    if (end < bytes.size())
        std::fprintf(stderr, "tromsel: the controller mappings '%s' are cut after their first %d lines\n", db.c_str(),
                     kMappingLines);
    if (SDL_GameControllerAddMappingsFromRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(end)), 1) < 0)
        std::fprintf(stderr, "tromsel: cannot read the controller mappings '%s' (%s)\n", db.c_str(),
                     platform_quote(SDL_GetError()).c_str());
}

}  // namespace

bool gamepad_startup(bool onlyVirtual)
{
    if (g_started) return true;
    g_onlyVirtual = onlyVirtual;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        std::fprintf(stderr, "tromsel: no game controller support (%s)\n", SDL_GetError());
        return false;
    }
    if (const std::string dir = settings_config_dir(); !dir.empty() && !onlyVirtual)
        add_mappings(dir + "/gamecontrollerdb.txt");
    g_started = true;
    return true;
}

void gamepad_shutdown()
{
    if (!g_started) return;
    for (auto& [id, pad] : g_pads) SDL_GameControllerClose(pad.controller);
    g_pads.clear();
    if (g_virtual) SDL_JoystickClose(g_virtual);
    g_virtual = nullptr;
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    g_started = false;
}

void gamepad_handle_event(const SDL_Event& ev)
{
    switch (ev.type) {
        case SDL_CONTROLLERDEVICEADDED: add(ev.cdevice.which); return;
        case SDL_CONTROLLERDEVICEREMOVED: remove(ev.cdevice.which); return;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            auto it = g_pads.find(ev.cbutton.which);
            if (it == g_pads.end()) return;
            const bool down = ev.type == SDL_CONTROLLERBUTTONDOWN;
            if (down && keymap_capture_press(InputDevice::Pad, ev.cbutton.button, false)) return;
            // Each button presses the key of its action (the player's buttons, or in the options
            // screen the usual ones); a button let go lets go of the key it holds.
            const Keymap& map = keymap_suspended() ? kDefaults : settings().keys;
            int key = keymap_button_key(map, ev.cbutton.button);
            for (const auto& [held, mask] : it->second.held)
                if (!down && (mask & (1u << ev.cbutton.button))) key = held;
            if (key) set_source(it->second, key, ev.cbutton.button, down);
            return;
        }
        case SDL_CONTROLLERAXISMOTION: {
            auto it = g_pads.find(ev.caxis.which);
            if (it == g_pads.end()) return;
            if (ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                stick(it->second, ev.caxis.value, SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT, kStickSource);
            if (ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                stick(it->second, ev.caxis.value, SDL_SCANCODE_UP, SDL_SCANCODE_DOWN, kStickSource + 2);
            return;
        }
        default: return;
    }
}

bool gamepad_attach_virtual()
{
    if (g_virtual) return true;
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    if (index < 0) return false;
    g_virtual = SDL_JoystickOpen(index);
    return g_virtual != nullptr;
}

void gamepad_virtual_button(int button, bool down)
{
    if (g_virtual) SDL_JoystickSetVirtualButton(g_virtual, button, down ? SDL_PRESSED : SDL_RELEASED);
}

void gamepad_virtual_axis(int axis, int value)
{
    if (g_virtual) SDL_JoystickSetVirtualAxis(g_virtual, axis, static_cast<Sint16>(value));
}

int gamepad_button_from_name(const std::string& name) { return SDL_GameControllerGetButtonFromString(name.c_str()); }

// As with buttons, an unknown name gives -1.
int gamepad_axis_from_name(const std::string& name) { return SDL_GameControllerGetAxisFromString(name.c_str()); }

std::string gamepad_button_name(int button)
{
    const char* n = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button));
    return n ? n : "";
}

std::string gamepad_axis_name(int axis)
{
    const char* n = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(axis));
    return n ? n : "";
}
