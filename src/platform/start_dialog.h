// The start dialog: the game's picture, its title and two buttons, in a small window.
#pragma once

// Runs the dialog until a choice: 1 = "Fenstermode" (also Enter), 2 = "Vollbild" (also Esc
// and closing the dialog). Needs the video subsystem.
int run_start_dialog();
