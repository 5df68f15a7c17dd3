// The player's own levels, from the title menu (E, or its corner): the level files of the
// player's levels folder by name, a damaged one with why. A level is played from here, and
// play comes back here; "Neuer Level" and "Bearbeiten" hand a file to the editor.
#pragma once

#include "gfx/directx_interface.h"
#include "input/directx_input.h"
#include "level/level_file.h"
#include "level/level_folder.h"
#include "screens/game_state.h"
#include "screens/schrift.h"
#include "sprite/sprite.h"

#include <string>
#include <vector>

class EigeneLevel {
public:
    void Load(HINSTANCE instance);
    // Reads the folder anew; the level chosen before stays chosen.
    void Oeffne();
    // StatePlay: Spiel() is to be played; StateEditor: EditorPfad() is to be edited.
    GameState Update();
    void Draw();
    // The window's keys: arrows, Enter (and a controller's choice), Esc.
    void Taste(WPARAM key, bool waehlen);

    const LevelFile& Spiel() const { return m_Spiel; }
    // The file to edit: the chosen level's, or for a new one the next free name in the folder.
    const std::string& EditorPfad() const { return m_EditorPfad; }
    // The line below the list: why the chosen level is damaged, else the last choice's message.
    std::string Meldung() const;

    ScreenBase m_ScreenBase;
    bool b_Geladen = false;
    Sprite m_Bild;     // the page with its title, buttons and help
    Sprite m_Leuchte;  // the chosen row's light, and the chosen field's rim
    Schrift m_Schrift;
    DirectxInput m_Maus;
    float m_Cursor[2] = {0.0f, 0.0f};
    POINT m_Zuletzt{0, 0};  // the system cursor at the last update
    std::string m_Ordner;
    std::vector<FolderLevel> m_Level;
    int i_Zeile = 0;            // a level, or after them "Neuer Level" and "Zurück"
    int i_Oben = 0;             // the first level shown
    bool b_Bearbeiten = false;  // the chosen level's field: play or edit
    std::string m_Meldung;
    LevelFile m_Spiel;
    std::string m_EditorPfad;
    std::string m_Datei;             // the level last played or edited, chosen again when the list is read anew
    GameState i_Weiter = StateNone;  // set by a choice: the next update returns it

private:
    int ZeileNeu() const { return static_cast<int>(m_Level.size()); }
    int ZeileZurueck() const { return ZeileNeu() + 1; }
    bool IstLevel(int zeile) const { return zeile >= 0 && zeile < ZeileNeu(); }
    void Waehle(int zeile);  // and scroll it into view
    void Blaettern(int schritt);
    void Ausfuehren();  // Enter on the chosen row and field
    int ZeileBei(int y) const;
};
