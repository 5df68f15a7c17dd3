// The options screen, from the title menu (O, or its corner) and from the pause: the volumes,
// the keys of every action on the keyboard and the controller, the display and the language.
// Every change counts at once and is kept in the settings.
#pragma once

#include "gfx/directx_interface.h"
#include "input/directx_input.h"
#include "platform/fmod.h"
#include "platform/keymap.h"
#include "screens/game_state.h"
#include "screens/schrift.h"
#include "sprite/sprite.h"

#include <string>

class Optionen {
public:
    void Load(HINSTANCE instance);
    // Shown from that state, to which Esc and "back" return.
    void Oeffne(GameState von);
    GameState Update();
    void Draw();
    // The window's keys: arrows, Enter (and a controller's choice), Esc.
    void Taste(WPARAM key, bool waehlen);

    ScreenBase m_ScreenBase;
    bool b_Geladen = false;
    Sprite m_Bild;     // the page with the rows' names and their fields
    Sprite m_Leuchte;  // the chosen row's light, and the chosen field's rim
    Schrift m_Schrift;
    DirectxInput m_Maus;
    float m_Cursor[2] = {0.0f, 0.0f};  // moved by the mouse read; the system cursor counts
    POINT m_Zuletzt{0, 0};             // the system cursor at the last update
    FSOUND_SAMPLE* s_Probe = nullptr;  // heard when the effects' volume changes
    GameState i_Von = StateMenu;
    GameState i_Weiter = StateNone;  // set by "back": the next update returns it
    int i_Zeile = 0;
    InputDevice m_Spalte = InputDevice::Keyboard;  // the column of the action rows
    std::string m_Meldung;                         // a German text, or a key's name in it
    bool b_Wartet = false;                         // for the new key of the row and column

private:
    void Aendern(int schritt);  // left (-1), right (+1) or Enter (0) on the row
    void Ergebnis(int code);
    std::string Wert(int zeile, InputDevice spalte) const;
    int ZeileBei(int y) const;
};
