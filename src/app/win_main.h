// The program's entry, its window procedure and the start dialog's procedure.
#pragma once

#include "platform/win32.h"

extern bool g_bCheatMode;  // test mode: S switches it on, it enables L and F1 .. F7
extern int g_iStartMode;   // 1 = window mode, anything else = full screen
extern int g_iScreenHeight;

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);
LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK StartDlgProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
