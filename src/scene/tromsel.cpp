#include "scene/tromsel.h"

#include "input/directx_input.h"

namespace {

struct Befehlsstatus {
    int word;
    std::int16_t rechts, links;  // status when facing right / left
};

// The status for each whole command word; words not listed keep the status (a stroke of the
// wand while walking, the up key held in the air).
constexpr Befehlsstatus kBefehle[] = {
    {0, 1, 2},
    {CMD_LEFT, 4, 4},
    {CMD_RIGHT, 3, 3},
    {CMD_UP, 7, 8},
    {CMD_UP + CMD_LEFT, 8, 8},
    {CMD_UP + CMD_RIGHT, 7, 7},
    {CMD_DOWN, 9, 10},
    {CMD_LUFT, 5, 5},
    {CMD_LUFT + CMD_LEFT, 12, 12},
    {CMD_LUFT + CMD_RIGHT, 11, 11},
};

}  // namespace

CTromsel::CTromsel() { SetStatus(3); }

void CTromsel::SetStatusBereich(int status, int erstes, int letztes, LONGLONG intervall)
{
    SetzeStatusBereich(m_Status[status], status, erstes, letztes, intervall, 0.0f, i_NumFrames);
}

void CTromsel::SetStatus(std::int16_t status)
{
    if (status == i_Status) return;
    const StatusBereich& e = m_Status[status];
    if (e.b_Animiert)
        SetAnimation(false, -1, UINT(e.i_Erstes), UINT(e.i_Letztes), e.t_Intervall);
    else
        SetFrame(UINT(e.i_Erstes));
    if (status == RICHTUNG_RECHTS || status == RICHTUNG_LINKS) i_Richtung = status;
    i_Status = status;
}

void CTromsel::SetStatusByCommand(int word)
{
    for (const Befehlsstatus& b : kBefehle) {
        if (b.word != word) continue;
        if (word & CMD_LEFT) i_Richtung = RICHTUNG_LINKS;
        if (word & CMD_RIGHT) i_Richtung = RICHTUNG_RECHTS;
        SetStatus(i_Richtung == RICHTUNG_RECHTS ? b.rechts : b.links);
        return;
    }
}

void CTromsel::Animieren()
{
    if (m_Status[i_Status].b_Animiert) Animate();
}

void CTromsel::MoveBy(float dx, float dy) { SetPosition(f_PosX + dx, f_PosY + dy); }

int CTromsel::GetX() const { return int(f_PosX); }

int CTromsel::GetY() const { return int(f_PosY); }
