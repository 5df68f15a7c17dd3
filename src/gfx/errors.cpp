/*
 * Sends failure texts to the debugger, and returns false so callers can report and leave in one
 * statement.
 */
#include "gfx/errors.h"

#include "platform/win32.h"

bool ErrorOut(const char* text)
{
    OutputDebugStringA("ERROR IN:");
    OutputDebugStringA(text);
    OutputDebugStringA("\n");
    return false;
}

bool ErrorBox(const char* text)
{
    ErrorOut(text);
    MessageBoxA(nullptr, text, "Error", MB_OK);
    return false;
}
