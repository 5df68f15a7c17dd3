// The level editor: a level file's field at its real size between the palette's two columns,
// a status line and the level's settings below. The mouse places and clears, a drag paints;
// the keyboard and a controller move a cell cursor and choose pieces too. Ctrl+S checks and
// saves, Ctrl+Z undoes, F9 plays the level as it stands.
#pragma once

#include "gfx/directx_interface.h"
#include "input/directx_input.h"
#include "level/level_bild.h"
#include "level/level_file.h"
#include "screens/game_state.h"

#include <string>
#include <vector>

class Editor {
public:
    void Load(HINSTANCE instance, LevelBild& bild);
    // Edits the level file at path, a new level when there is none; Esc goes to `back`.
    // A file that cannot be read is not edited: the editor goes back at once, with its message
    // on standard error.
    void Oeffne(const std::string& path, GameState back);
    // Back from test-play: the level as it was, the mouse's old clicks forgotten.
    void Zurueck();
    // StatePlay asks for test-play of Level(); StateEditor stays.
    GameState Update();
    void Draw();
    // The window's keys as they go down (repeat: held) and up; choose: a controller's A, B, Start.
    void Taste(WPARAM key, bool repeat, bool choose);
    void TasteLos(WPARAM key);
    void TastenLos();  // the window lost the keyboard: Shift and Ctrl count as up

    const LevelFile& Level() const { return m_Level; }

    ScreenBase m_ScreenBase;
    LevelBild* p_Bild = nullptr;
    DirectxInput m_Maus;
    float m_Cursor[2] = {0.0f, 0.0f};
    POINT m_Zuletzt{0, 0};  // the system cursor at the last update
    std::string c_Datei;
    std::string c_Fehler;  // why the file could not be opened ("FILE:LINE: why"), else empty
    GameState i_Zurueck = StateMenu;
    GameState i_Weiter = StateNone;  // set by a key: the next update returns it
    LevelFile m_Level;
    std::vector<LevelFile> m_Schritte;       // undo: the level before each step, the last step last
    bool b_Geaendert = false;                // since the last save
    bool b_EscGewarnt = false;               // the next Esc leaves without saving
    int i_Stueck = 1;                        // the chosen palette entry
    int i_CursorX = 0, i_CursorY = 0;        // the keyboard's cell of the field
    bool b_Links = false, b_Rechts = false;  // a mouse button held: a stroke
    int i_StrichX = -1, i_StrichY = -1;      // the stroke's last cell
    bool b_StrichWirkt = false;              // the stroke changed something: an undo step
    bool b_Shift = false, b_Strg = false;
    bool b_Name = false;                   // typing the name
    bool b_Zeiger = false;                 // the editor shows the mouse pointer: one ShowCursor of its own
    std::vector<std::string> m_Meldungen;  // shown over the field until the next edit

private:
    void Neu();
    void Aendern();                         // the level changed: the picture follows
    void Schritt();                         // an undo step begins
    bool Setze(int x, int y, int eintrag);  // true when it changed the level
    void Strich(int x, int y, int eintrag);
    std::string Unlesbar() const;  // why the game could not read the level's file, or empty
    void Speichern();
    void Probespiel();
    void Rueckgaengig();
    void NaechstesAussehen(int richtung);  // +1 the next look, -1 the one before
    void LichtUmschalten();
    void NameTaste(WPARAM key);
    void NameFertig();
    void Maus();
    std::string Unter(int x, int y) const;
    void Kopfzeile(DirectXinterface& schirm) const;  // the level's settings, in their fields
};
