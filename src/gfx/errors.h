// The two error reports of the game: the debugger output, and with ErrorBox also a message box.
// Both return false, so a failing operation can end with `return ErrorOut("...")`.
#pragma once

bool ErrorOut(const char* text);
bool ErrorBox(const char* text);
