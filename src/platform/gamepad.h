// Game controllers through SDL's game-controller API: buttons and the left stick become the
// keys the game knows, so play, the world map and the screens need nothing of their own.
#pragma once

#include <SDL.h>

#include <string>

// Starts controller support with SDL's mapping database, the player's gamecontrollerdb.txt
// (config folder) and SDL_GAMECONTROLLERCONFIG. A scripted run passes onlyVirtual: it takes
// no real controller, only the script's own virtual one.
bool gamepad_startup(bool onlyVirtual);
void gamepad_shutdown();

// One event from the pump: controllers coming and going, buttons and axes.
void gamepad_handle_event(const SDL_Event& event);

// The input script's controller: a virtual one, attached at start-up.
bool gamepad_attach_virtual();
void gamepad_virtual_button(int button, bool down);
void gamepad_virtual_axis(int axis, int value);

// Script names of buttons and axes (SDL's: "a", "dpleft", "start", "leftx"); -1 when unknown.
int gamepad_button_from_name(const std::string& name);
int gamepad_axis_from_name(const std::string& name);
std::string gamepad_button_name(int button);
std::string gamepad_axis_name(int axis);
