// The player's own keys and controller buttons for the game's actions. The platform turns a
// bound key into the key the game has always read for its action, before the window and the
// input devices see it, so the game reads the same codes as ever; Esc, the test-mode keys and
// the desktop's keys are never bound.
#pragma once

#include <string>
#include <vector>

enum class Action { WalkLeft, WalkRight, Jump, Duck, Wand, Shoot, Pause };
constexpr int kActionCount = 7;

enum class InputDevice { Keyboard, Pad };

// Keys are SDL scancodes, buttons SDL controller buttons; an action may have two (both Ctrl
// keys are the wand, the d-pad's up jumps like A).
struct Keymap {
    std::vector<int> keys[kActionCount];
    std::vector<int> buttons[kActionCount];
    static Keymap defaults();
    std::vector<int>& codes(InputDevice device, Action action);
    const std::vector<int>& codes(InputDevice device, Action action) const;
    bool operator==(const Keymap&) const = default;
};

enum class BindResult { Bound, Taken, Reserved };

// Binds the one code to the action, in place of its old ones; refused when another action has
// it (Taken, with *holder that action) or the game needs it itself (Reserved).
BindResult keymap_bind(Keymap& map, InputDevice device, Action action, int code, Action* holder = nullptr);

// A key as the game is to see it: the key of its action, 0 for a key that no longer has one
// (an old key the player moved away), any other key as it is.
int keymap_game_key(const Keymap& map, int scancode);
// The key a controller button presses, 0 for none.
int keymap_button_key(const Keymap& map, int button);

// Names in settings.ini and the input scripts ("up", "ctrl"; "a", "dpup"), empty when unknown.
std::string keymap_code_name(InputDevice device, int code);
int keymap_code_from_name(InputDevice device, const std::string& name);  // -1 when unknown
// How the options screen shows a code: a German text (translated by the caller) or the name.
std::string keymap_code_label(InputDevice device, int code);

// The options screen's "press the new key": the next press of the device is taken for it and
// reaches neither the window nor the input devices. Esc ends the wait without a key.
void keymap_capture_start(InputDevice device);
void keymap_capture_cancel();
bool keymap_capture_waiting();
// True once, when a press was taken; the code in *code, or -1 when Esc ended the wait.
bool keymap_captured(int* code);
// The platform's side: true when the press was taken.
bool keymap_capture_press(InputDevice device, int code, bool escape);

// While the options screen is shown the keys are the ones printed on them: its arrows, Enter
// and Esc work whatever the player bound.
void keymap_set_suspended(bool suspended);
bool keymap_suspended();
