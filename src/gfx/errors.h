// The two error reports of the game: debugger output, and debugger output plus a message box.
#pragma once

// Writes "ERROR IN:", the text and a line break to the debugger output; returns false.
bool ErrorOut(const char* text);
// Does what ErrorOut does, then shows the text in a box captioned "Error"; returns false.
bool ErrorBox(const char* text);
