#include "sprite/sprite.h"

#include "gfx/errors.h"
#include "sprite/spieluhr.h"

#include <algorithm>

namespace {

// The play clock, widened with a zero high half.
LONGLONG Jetzt() { return LONGLONG(Spielzeit()); }

// Strictly later: exactly one interval after the last step is not yet due.
bool Faellig(LONGLONG last, LONGLONG interval, LONGLONG now) { return last + interval < now; }

// A count that ran below zero stays at -1, "endless".
void Endlos(int& repeats)
{
    if (repeats < 0) repeats = -1;
}

}  // namespace

bool Sprite::SetAnimation(bool pingPong, int repeats, UINT startFrame, UINT endFrame, LONGLONG intervalMs)
{
    if (endFrame > i_NumFrames) {
        // Without frames its picture did not load, and that has been reported already.
        if (i_NumFrames > 0) ErrorOut("Sprite::SetAnimation (Endpunkt nichtOK)");
        return false;
    }
    i_AnimEnd = endFrame;
    i_AnimStart = startFrame;
    b_AnimForward = endFrame >= startFrame;
    b_AnimPingPong = pingPong;
    i64_AnimInterval = intervalMs;
    i_AnimRepeats = repeats;
    i64_AnimLast = Jetzt();
    b_AnimRunning = true;
    i_Frame = startFrame;
    return true;
}

void Sprite::SetPathAnimation(bool pingPong, int repeats, const D3DXVECTOR3* points, int pointCount,
                              LONGLONG intervalMs)
{
    const int count = std::max(pointCount, 0);
    p_PathPoints = std::make_unique<D3DXVECTOR3[]>(count);
    std::copy(points, points + count, p_PathPoints.get());
    i_PathCount = pointCount;
    i_PathRepeats = repeats;
    i_PathIndex = 0;
    i64_PathLast = Jetzt();
    i64_PathInterval = intervalMs;
    b_PathRunning = true;
    b_PathForward = true;
    b_PathPingPong = pingPong;
}

void Sprite::StopAnimation()
{
    b_AnimRunning = false;
    b_PathRunning = false;
}

bool Sprite::Animate()
{
    const LONGLONG now = Jetzt();
    StepFrame(now);
    StepPath(now);
    if (!b_AnimRunning && !b_PathRunning) return false;
    m_Objekt.mat_Translation = mat_Translation;
    return true;
}

// A loop reaches its end one frame early (at end - 1) and puts the start frame up in the same
// step; back-and-forth shows the turning frame. Repeats count wraps and turns.
void Sprite::StepFrame(LONGLONG now)
{
    if (!b_AnimRunning || !Faellig(i64_AnimLast, i64_AnimInterval, now)) return;
    i64_AnimLast = now;
    if (b_AnimForward) {
        ++i_Frame;
        if (i_Frame < i_AnimEnd - 1) return;
        --i_AnimRepeats;
        if (b_AnimPingPong)
            b_AnimForward = false;
        else
            i_Frame = i_AnimStart;
        if (i_AnimRepeats == 0) b_AnimRunning = false;
        Endlos(i_AnimRepeats);
    } else {
        --i_Frame;
        if (i_Frame > i_AnimStart) return;
        --i_AnimRepeats;
        if (i_AnimRepeats == 0) b_AnimRunning = false;
        Endlos(i_AnimRepeats);
        if (b_AnimPingPong)
            b_AnimForward = true;
        else
            i_Frame = b_AnimRunning ? i_AnimEnd : i_AnimStart;
    }
}

// A loop skips the last point (the wrap happens on it) and shows point 0 only at the wrap.
void Sprite::StepPath(LONGLONG now)
{
    if (!b_PathRunning || !Faellig(i64_PathLast, i64_PathInterval, now)) return;
    i64_PathLast = now;
    if (b_PathForward) {
        ++i_PathIndex;
        if (i_PathIndex + 1 >= i_PathCount) {
            if (b_PathPingPong)
                b_PathForward = false;
            else
                i_PathIndex = 0;
            --i_PathRepeats;
        }
    } else {
        --i_PathIndex;
        if (i_PathIndex <= 0) {
            b_PathForward = true;
            --i_PathRepeats;
        }
    }
    if (i_PathRepeats == 0) {
        b_PathRunning = false;
    } else if (i_PathIndex >= 0 && i_PathIndex < i_PathCount) {
        // A one-point back-and-forth path would step past its only point: stay put instead.
        const D3DXVECTOR3& p = p_PathPoints[i_PathIndex];
        f_PosX = p.x;
        f_PosY = p.y;
        f_PosZ = p.z;
        mat_Translation = MatrixTranslation(p);
    }
    Endlos(i_PathRepeats);
}
