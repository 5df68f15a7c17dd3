#include "app/the_game.h"

#include "gfx/errors.h"
#include "level/shipped_levels.h"
#include "level/spielstand.h"
#include "platform/language.h"
#include "platform/runtime.h"
#include "sound/sound.h"
#include "sprite/spieluhr.h"

#include <cstdio>
#include <cstring>

// Built before main runs. Its m_ScreenBase holds live Direct3D wrappers, so the wrapper count
// cannot reach zero and release the device while this object exists.
TheGame g_TheGame;

namespace {

constexpr D3DCOLOR kBlack = 0xFF000000;

// Loading-banner frames, one per screen that loads.
constexpr UINT kBannerIntro = 0;
constexpr UINT kBannerMenu = 1;
constexpr UINT kBannerPlay = 2;
constexpr UINT kBannerExtro = 3;

void ClearBackBuffer() { g_pd3dDevice->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, kBlack, 1.0f, 0); }

}  // namespace

bool TheGame::FinishStart(bool deviceStarted, int width, int height)
{
    if (!deviceStarted) return ErrorOut("TheGame::Start KEIN DIRECTX DEVICE!!!");
    if (!m_ScreenBase.SetKamera(width, height)) return ErrorOut("TheGame::Start KEINE KAMERA!!!");
    return true;
}

bool TheGame::Start(HWND window)
{
    hWnd = window;
    if (!m_ScreenBase.b_CreateD3Dobject()) return ErrorOut("TheGame::Start KEIN DIRECTX!!!");
    return FinishStart(m_ScreenBase.StartFenster(window), 800, 600);
}

bool TheGame::Start(HWND window, int width, int height)
{
    hWnd = window;
    if (!m_ScreenBase.b_CreateD3Dobject()) return ErrorOut("TheGame::Start KEIN DIRECTX!!!");
    return FinishStart(m_ScreenBase.StartVollbild(window, width, height), width, height);
}

bool TheGame::InitSound(HINSTANCE instance)
{
    b_SoundStarten();  // without sound the game runs on silently
    hInstance = instance;
    m_LoadingBanner.LoadSprite2D(320, 50, "bilder/Loading_320x50.png", 0xFFFF00FF);
    m_LoadingBanner.SetPosition(240, 250);
    m_LoadingBanner.SetFrame(0);
    return true;
}

void TheGame::ShowLoadingBanner(UINT frame)
{
    if (!g_pd3dDevice) return;
    ClearBackBuffer();
    if (SUCCEEDED(g_pd3dDevice->BeginScene())) {
        m_LoadingBanner.SetFrame(frame);
        m_LoadingBanner.Draw();
        g_pd3dDevice->EndScene();
    }
    g_pd3dDevice->Present(nullptr, nullptr, nullptr, nullptr);
}

void TheGame::SetState(GameState state)
{
    switch (state) {
        case StateIntro:
            if (!m_Intro.b_Geladen) ShowLoadingBanner(kBannerIntro);
            m_Intro.Load(hInstance);
            break;
        case StateMenu:
            if (!m_TitleMenu.b_Geladen) ShowLoadingBanner(kBannerMenu);
            m_TitleMenu.Load(hInstance);
            // The click that left the last screen (its press and release) ends there.
            if (i_State != StateMenu) m_TitleMenu.m_Maus.Leeren();
            break;
        case StateInfo:
        case StateGameOver: m_TitleMenu.m_Maus.Leeren(); break;
        case StatePlay:
        case StateWorldMap:
            if (!m_GameWorld.b_Geladen) ShowLoadingBanner(kBannerPlay);
            m_GameWorld.LoadSpielfeld(hInstance);
            break;
        case StateExtro:
            if (!m_Extro.b_Geladen) ShowLoadingBanner(kBannerExtro);
            m_Extro.Enter(hInstance);
            break;
        case StateOptionen:
            m_Optionen.Load(hInstance);  // a few small pictures: no banner
            if (i_State != StateOptionen) m_Optionen.Oeffne(i_State);
            break;
        case StateEditor:
            m_Editor.Load(hInstance, m_LevelAnsicht);
            if (i_State != StateEditor) m_Editor.Zurueck();
            break;
        case StateEigeneLevel:
            m_EigeneLevel.Load(hInstance);
            if (i_State != StateEigeneLevel) m_EigeneLevel.Oeffne();  // back from play too: the folder anew
            break;
        default: break;
    }
    i_State = state;
}

void TheGame::Update()
{
    UpdateState();
    // The field moves on in the state its frame is drawn in; the pause holds it still.
    if (FieldMoves()) m_GameWorld.Animieren();
}

bool TheGame::FieldMoves() const
{
    switch (i_State) {
        case StatePlay:
        case StateWorldMap: return true;  // the map shows the next level's preview live
        case StateGameOver: return m_TitleMenu.b_Einblenden;
        default: return false;
    }
}

void TheGame::UpdateState()
{
    if (b_ShowFps) std::snprintf(DebugLine, sizeof DebugLine, "%s ", "  ");
    GameState next = i_State;
    switch (i_State) {
        case StateIntro: next = m_Intro.Update(); break;
        case StateMenu: next = m_TitleMenu.UpdateMenu(); break;
        case StatePlay:
            SpieluhrWeiter();  // after a pause
            m_GameWorld.Update();
            if (m_GameWorld.b_Gewonnen) {
                m_GameWorld.m_Karte.NachDemLevel();
                next = StateWorldMap;
                if (m_GameWorld.i_Level == LEVEL_SPIELENDE) {
                    StoppeAlleSounds();
                    // The ending is never lit, even when the last room was left in the dark.
                    m_GameWorld.m_ScreenBase.m_Interface.SetRenderState(D3DRS_LIGHTING, FALSE);
                    next = StateExtro;
                }
            }
            if (m_GameWorld.b_Verloren) {
                m_GameWorld.m_Karte.NachDemLevel();
                m_GameWorld.m_ScreenBase.m_Interface.SetRenderState(D3DRS_LIGHTING, FALSE);
                m_GameWorld.m_ScreenBase.m_Interface.SetRenderState(D3DRS_AMBIENT, 0x00FFFFFF);
                StoppeAlleSounds();
                next = StateGameOver;
            }
            if (b_LevelLauf && next != StatePlay) platform_request_exit(next == StateGameOver ? 3 : 0);
            // A harness run ends here and shows its last frame as a --level run does.
            if (m_GameWorld.m_LevelDatei && next != StatePlay && !b_LevelLauf) next = EndeLevelDatei();
            // A bonus entrance changes the level within play; F6/F7 change the number as play ends.
            if (next != StatePlay) {
                i_TraceLevel = 0;
            } else if (m_GameWorld.i_Level != i_TraceLevel) {
                i_TraceLevel = m_GameWorld.i_Level;
                platform_trace_level(i_TraceLevel);
            }
            break;
        case StateLoadGame:
            m_GameWorld.LoadSpielfeld(hInstance);
            m_GameWorld.LoadSpielstand();
            next = StateWorldMap;
            break;
        case StateExtro:
            next = m_Extro.Update();
            if (next != StateExtro) StoppeAlleSounds();
            break;
        case StateWorldMap:
            m_GameWorld.UpdateKarte();
            if (m_GameWorld.m_Karte.Phase() == PHASE_BEREIT) next = StatePlay;  // the level is built and shown
            break;
        case StateInfo: next = m_TitleMenu.UpdateInfo(); break;
        case StateQuit: DestroyWindow(hWnd); break;
        case StateGameOver: next = m_TitleMenu.UpdateGameOver(); break;
        case StateOptionen: next = m_Optionen.Update(); break;
        case StateEditor:
            next = m_Editor.Update();
            if (next == StatePlay) {
                PlayLevelFile(m_Editor.Level(), StateEditor);  // its end or Esc comes back
                return;
            }
            break;
        case StateEigeneLevel:
            next = m_EigeneLevel.Update();
            if (next == StatePlay) {
                PlayLevelFile(m_EigeneLevel.Spiel(), StateEigeneLevel);
                return;
            }
            if (next == StateEditor) m_Editor.Oeffne(m_EigeneLevel.EditorPfad(), StateEigeneLevel);
            break;
        default: break;
    }
    if (next == i_State) return;
    if (next == StateWorldMap && (i_State == StateMenu || i_State == StateLoadGame)) {
        const bool neuesSpiel = i_State == StateMenu;
        SetState(StateWorldMap);
        m_GameWorld.m_Karte.Zeigen();
        if (neuesSpiel) {
            m_GameWorld.NeuesSpiel();
            m_GameWorld.SaveSpielstand();
        }
    }
    SetState(next);
}

bool TheGame::SpielDesLaufs()
{
    b_LevelLauf = true;
    SetState(StateWorldMap);  // the play screen loads behind its banner, the shipped levels with it
    if (!platform_options().continueSave) {
        m_GameWorld.NeuesSpiel();
        return true;
    }
    // The menu's continue quietly starts a new game without a save; a run that asked for the
    // saved progress would then play something else, so it ends here instead.
    if (Spielstand probe; !probe.Load()) {
        std::fprintf(stderr, "tromsel: --continue: there is no saved progress (%s), or it is damaged\n",
                     kSpielstandDatei);
        platform_request_exit(1);
        return false;
    }
    m_GameWorld.LoadSpielstand();
    return true;
}

void TheGame::StarteLevel(int level)
{
    if (!SpielDesLaufs()) return;
    // Its file could not be read (the load has said why): a level that cannot be built is never entered.
    if (!ShippedLevel(level)) {
        platform_request_exit(1);
        return;
    }
    BetritLevel(level);
}

void TheGame::StarteLevelDatei(const LevelFile& level)
{
    if (!SpielDesLaufs()) return;
    // A shipped level's own file plays as that level, with what its record adds.
    if (const int shipped = ShippedLevelLike(level))
        BetritLevel(shipped);
    else
        BetritDatei(level, StateQuit);
}

void TheGame::PlayLevelFile(const LevelFile& level, GameState back)
{
    SetState(StateWorldMap);  // the play screen loads behind its banner
    m_GameWorld.NeuesSpiel();
    BetritDatei(level, back);
}

void TheGame::BetritDatei(const LevelFile& level, GameState back)
{
    m_GameWorld.m_LevelDatei = level;
    i_LevelDateiZurueck = back;
    BetritLevel(0);  // no shipped level's number: nothing of one applies
}

bool TheGame::LeaveLevelFile()
{
    if (b_LevelLauf || !m_GameWorld.m_LevelDatei || (i_State != StatePlay && i_State != StatePause)) return false;
    SetState(EndeLevelDatei());
    return true;
}

GameState TheGame::EndeLevelDatei()
{
    m_GameWorld.m_LevelDatei.reset();
    StoppeAlleSounds();
    // A win's fanfare plays on over the list, as it does over the map after a shipped level.
    if (m_GameWorld.b_Gewonnen) SpieleSample(m_GameWorld.s_LevelWin);
    m_GameWorld.m_ScreenBase.m_Interface.SetRenderState(D3DRS_LIGHTING, FALSE);
    m_GameWorld.m_ScreenBase.m_Interface.SetRenderState(D3DRS_AMBIENT, 0x00FFFFFF);
    return i_LevelDateiZurueck;
}

void TheGame::BetritLevel(int level)
{
    m_GameWorld.i_Level = level;
    m_GameWorld.m_Timer.Stop();
    m_GameWorld.LoadLevel(true);
    m_GameWorld.m_Timer.Start();
    m_GameWorld.m_Karte.OhneKarte();
    SetState(StatePlay);
}

void TheGame::StarteEditor(const std::string& path)
{
    m_Editor.Oeffne(path, StateQuit);
    if (!m_Editor.c_Fehler.empty()) {
        platform_request_exit(2);
        SetState(StateQuit);
        return;
    }
    SetState(StateEditor);
}

void TheGame::DrawState()
{
    switch (i_State) {
        case StatePlay: m_GameWorld.Render(); break;
        case StateIntro: m_Intro.Draw(); break;
        case StateMenu:
        case StateQuit: m_TitleMenu.DrawMenu(); break;
        case StateExtro: m_Extro.Draw(); break;
        case StateWorldMap:
            m_GameWorld.Render();
            m_GameWorld.RenderKarte();
            break;
        case StatePause:
            m_GameWorld.Render();
            m_ScreenBase.m_Interface.PrintText(_("--- Pause ---"), 375, 300);
            m_ScreenBase.m_Interface.PrintText(_("O: Optionen"), 373, 322);
            break;
        case StateOptionen: m_Optionen.Draw(); break;
        case StateEigeneLevel: m_EigeneLevel.Draw(); break;
        case StateEditor: m_Editor.Draw(); break;
        case StateInfo: m_TitleMenu.DrawInfo(); break;
        case StateGameOver:
            // The level still shows under the rising picture.
            if (FieldMoves()) m_GameWorld.Render();
            m_TitleMenu.DrawGameOver();
            break;
        default: break;
    }
}

void TheGame::Render()
{
    if (!g_pd3dDevice) return;
    ClearBackBuffer();
    if (SUCCEEDED(g_pd3dDevice->BeginScene())) {
        DrawState();
        g_pd3dDevice->EndScene();
    }
    if (b_ShowFps) {
        ++i_FrameCount;
        if (timeGetTime() > t_LastFps + 1000) {
            std::snprintf(FpsText, sizeof FpsText, " fps: %d    ", i_FrameCount);
            i_FrameCount = 0;
            t_LastFps = timeGetTime();
        }
        const std::size_t used = std::strlen(DebugLine);
        std::snprintf(DebugLine + used, sizeof DebugLine - used, "%s", FpsText);
        m_ScreenBase.m_Interface.PrintText(DebugLine, 0, 2);
    }
    // At the foot of the play field, where it hides the least, in the pause text's style.
    if (timeGetTime() < m_GameWorld.t_SpeicherFehlerBis)
        m_ScreenBase.m_Interface.PrintText(_(kSpeicherFehlerText), 258, 540);
    g_pd3dDevice->Present(nullptr, nullptr, nullptr, nullptr);
}
