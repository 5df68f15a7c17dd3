// The one object that owns everything the game shows, and the state the game is in.
#pragma once

#include "gfx/directx_interface.h"
#include "platform/win32.h"
#include "scene/game_world.h"
#include "scene/level_ansicht.h"
#include "screens/editor.h"
#include "screens/eigene_level.h"
#include "screens/extro.h"
#include "screens/game_state.h"
#include "screens/intro.h"
#include "screens/optionen.h"
#include "screens/title_menu.h"
#include "sprite/sprite.h"

#include <optional>
#include <string>

class TheGame {
public:
    TheGame() = default;
    TheGame(const TheGame&) = delete;
    TheGame& operator=(const TheGame&) = delete;

    bool Start(HWND window);                         // window mode
    bool Start(HWND window, int width, int height);  // full screen
    bool InitSound(HINSTANCE instance);
    void SetState(GameState state);
    // One frame's work: the state's step, then what moves by itself on the play field.
    void Update();
    void Render();
    // A new game (or, with the harness's --continue, the saved progress) straight into one
    // level, for scripted runs; the run ends when it is left.
    void StarteLevel(int level);
    // The harness's --level-file, as StarteLevel (--continue too): a shipped level's own file
    // plays as its number, any other file as PlayLevelFile does; the run ends when it is left.
    void StarteLevelDatei(const LevelFile& level);
    // A level file played with a new game's state, built from the file alone; when it is won,
    // lost or left with Esc the game goes to `back` (in a harness run the run ends instead).
    void PlayLevelFile(const LevelFile& level, GameState back);
    // Esc during play of a level file: back to where it was played from. False when Esc is not
    // the file's to take (it quits the game then).
    bool LeaveLevelFile();
    // The editor on a level file, for --editor; the run ends when it is left (2: a damaged file).
    void StarteEditor(const std::string& path);
    // The current state's picture into the back buffer, within a scene, not shown.
    void DrawState();

    bool b_ShowFps = false;
    GameWorld m_GameWorld;
    TitleMenu m_TitleMenu;
    Intro m_Intro;
    Extro m_Extro;
    Optionen m_Optionen;
    Editor m_Editor;
    LevelAnsicht m_LevelAnsicht;  // the editor's picture of its level
    EigeneLevel m_EigeneLevel;
    ScreenBase m_ScreenBase;
    Sprite m_LoadingBanner;
    HWND hWnd = nullptr;
    HINSTANCE hInstance = nullptr;
    GameState i_State = StateNone;
    int i_FrameCount = 0;
    char FpsText[200] = {};
    unsigned long long t_LastFps = 0;
    char DebugLine[256] = {};
    bool b_LevelLauf = false;
    std::optional<LevelFile> m_LaufDatei;  // the harness's --level-file, read before the game starts
    int i_TraceLevel = 0;                  // the level last written to the level trace; 0 outside play

private:
    // A scripted run's game: a new one, or with --continue the saved progress; false (the run
    // ends) when there is none.
    bool SpielDesLaufs();
    void UpdateState();
    // The level i_Level (or the file in its place) built and entered, without the world map.
    void BetritLevel(int level);
    // A level file entered in the place of a level; its end goes to `back`.
    void BetritDatei(const LevelFile& level, GameState back);
    // Play of a level file ends: its file is let go, the state to go to.
    GameState EndeLevelDatei();
    GameState i_LevelDateiZurueck = StateMenu;
    // Play, the world map and the game-over picture's rising show the play field moving.
    bool FieldMoves() const;
    bool FinishStart(bool deviceStarted, int width, int height);
    void ShowLoadingBanner(UINT frame);
};

extern TheGame g_TheGame;
