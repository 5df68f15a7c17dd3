// The start dialog: the game's picture, its title and two buttons, in a small window.
#pragma once

constexpr int kStartDialogQuit = -1;

// Runs the dialog until a choice: 1 = "Fenstermode" (also Enter), 2 = "Vollbild" (also Esc
// and closing the dialog), kStartDialogQuit when the program is asked to quit instead (a
// termination signal). Needs the video subsystem.
int run_start_dialog();
