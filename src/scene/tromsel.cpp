/*
 * Turns the hero's command word into a status and shows that status's frames. SetStatusBereich
 * fills the table first; SetStatusByCommand looks the word up, updates the facing and hands the
 * result to SetStatus, which starts an animation or sets a fixed frame. Animieren then advances
 * the animated ones.
 */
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
    {0, TROMSEL_STEHT_RECHTS, TROMSEL_STEHT_LINKS},
    {CMD_LEFT, TROMSEL_LAEUFT_LINKS, TROMSEL_LAEUFT_LINKS},
    {CMD_RIGHT, TROMSEL_LAEUFT_RECHTS, TROMSEL_LAEUFT_RECHTS},
    {CMD_UP, TROMSEL_SPRINGT_RECHTS, TROMSEL_SPRINGT_LINKS},
    {CMD_UP + CMD_LEFT, TROMSEL_SPRINGT_LINKS, TROMSEL_SPRINGT_LINKS},
    {CMD_UP + CMD_RIGHT, TROMSEL_SPRINGT_RECHTS, TROMSEL_SPRINGT_RECHTS},
    {CMD_DOWN, TROMSEL_DUCKT_RECHTS, TROMSEL_DUCKT_LINKS},
    {CMD_LUFT, TROMSEL_FAELLT, TROMSEL_FAELLT},
    {CMD_LUFT + CMD_LEFT, TROMSEL_FLIEGT_LINKS, TROMSEL_FLIEGT_LINKS},
    {CMD_LUFT + CMD_RIGHT, TROMSEL_FLIEGT_RECHTS, TROMSEL_FLIEGT_RECHTS},
};

}  // namespace

CTromsel::CTromsel() { SetStatus(TROMSEL_LAEUFT_RECHTS); }

// The status must be 0 to 19, the size of the table. Only the table changes here; the picture
// follows at the next change of status.
void CTromsel::SetStatusBereich(int status, int erstes, int letztes, LONGLONG intervall)
{
    SetzeStatusBereich(m_Status[status], status, erstes, letztes, intervall, 0.0f, i_NumFrames);
}

void CTromsel::SetStatus(std::int16_t status)
{
    // The same status set again must not restart its running animation.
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
        // The facing turns before the choice below, and only for listed words: CMD_LEFT, then 0,
        // ends in TROMSEL_STEHT_LINKS.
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

// Cuts toward zero: 80.9 gives 80.
int CTromsel::GetX() const { return int(f_PosX); }

int CTromsel::GetY() const { return int(f_PosY); }
