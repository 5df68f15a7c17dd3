#include "scene/figur.h"

#include "gfx/errors.h"
#include "scene/tromsel.h"
#include "sprite/spieluhr.h"

#include <cstdlib>

namespace {
constexpr int kRechteckTest = 6;
constexpr double kStirbtVorherMs = 250.0;      // the dying animation fills the last 250 ms
constexpr float kFalltodPixel = 30.0f;         // a longer fall kills a figure that dies from falls
constexpr float kFussRand = 5.0f;              // the feet stand this far inside the frame's sides
constexpr std::int16_t kBrechbarLetzter = 15;  // stones 10 .. 15 break when a breaker meets them

// A pixel coordinate (offsets added) to its cell: truncated toward zero, then whole cells.
int Zelle(float pixel) { return int(pixel) / FELD_ZELLE; }

// Which way a status moves along each axis: -1, 0 or +1; (0, 0) for statuses that stand.
struct Richtung {
    int x = 0;
    int y = 0;
};

Richtung RichtungVon(std::int16_t status)
{
    switch (status) {
        case FIGUR_RECHTS: return {1, 0};
        case FIGUR_LINKS: return {-1, 0};
        case FIGUR_RUNTER: return {0, 1};
        case FIGUR_HOCH: return {0, -1};
        case FIGUR_HOCH_RECHTS: return {1, -1};
        case FIGUR_HOCH_LINKS: return {-1, -1};
        case FIGUR_RUNTER_RECHTS: return {1, 1};
        case FIGUR_RUNTER_LINKS: return {-1, 1};
        default: return {};
    }
}

bool Los() { return std::rand() % 2 == 1; }

bool Gueltig(int status) { return status >= 0 && status < FIGUR_STATUS_ANZAHL; }
}  // namespace

CFigur::CFigur() : t_Start(LONGLONG(Spielzeit())) {}

void CFigur::SetFeldZeiger(CFeld* feld) { p_Feld = feld; }

std::int16_t CFigur::GetFeld(int x, int y) const { return p_Feld->Get(x, y); }

void CFigur::SetFeld(int x, int y, std::int16_t code) { p_Feld->Set(x, y, code); }

bool CFigur::LoadSprite2D(UINT width, UINT height, const char* file, D3DCOLOR colorKey)
{
    i_Breite = int(width);
    i_Hoehe = int(height);
    return m_Sprite.LoadSprite2D(width, height, file, colorKey);
}

void CFigur::SetStatusBereich(int status, int erstes, int letztes, LONGLONG intervall, float rotation)
{
    if (!Gueltig(status)) {
        ErrorOut("CFigur::SetStatusBereich (Status ausserhalb der Tabelle)");
        return;
    }
    SetzeStatusBereich(m_Status[status], status, erstes, letztes, intervall, rotation, m_Sprite.i_NumFrames);
}

bool CFigur::SetStatus(std::int16_t status, int repeats)
{
    if (status == i_Status || !Gueltig(status)) return false;
    const StatusBereich& e = m_Status[status];
    if (e.b_Animiert) {
        m_Sprite.SetAnimation(false, repeats, UINT(e.i_Erstes), UINT(e.i_Letztes), e.t_Intervall);
    } else {
        m_Sprite.StopAnimation();
        m_Sprite.SetFrame(UINT(e.i_Erstes));
    }
    i_Status = status;
    return true;
}

void CFigur::SetPosition(float x, float y) { m_Sprite.SetPosition(x, y); }

float CFigur::GetX() const { return m_Sprite.f_PosX; }

float CFigur::GetY() const { return m_Sprite.f_PosY; }

void CFigur::Init(float x, float y, float speed, int nachStatus, LONGLONG lebensdauer, int verhalten)
{
    f_StartX = x;
    f_StartY = y;
    f_Speed = speed;
    i_NachStatus = nachStatus;
    t_Lebensdauer = lebensdauer;
    i_Verhalten = verhalten;
    // The life time counts from the set-up: a slot built long after the program started
    // must not be born dead.
    t_Start = LONGLONG(Spielzeit());
    i_Status = 0;  // so that the appearing status below takes effect
    f_Fall = 0.0f;
    SetPosition(x, y);
    SetStatus(FIGUR_ERSCHEINT, 1);
}

Bewegungsschritt CFigur::Bewegung(float dt)
{
    if (i_Verhalten == 0) return {};

    // A stone cannot grow into a figure: its corner cell is cleared while the stone grows.
    const int ecke_x = int(GetX() * 0.025f), ecke_y = int(GetY() * 0.025f);
    const std::int16_t ecke = GetFeld(ecke_x, ecke_y);
    if (b_Aktiv && ecke >= STEIN_WAECHST && ecke < STEIN) SetFeld(ecke_x, ecke_y, FELD_LEER);

    if (double(Spielzeit()) > double(t_Start) + double(t_Lebensdauer) - kStirbtVorherMs) {
        SetStatus(FIGUR_STIRBT, 1);
        return {};
    }
    if (i_Status >= FIGUR_ERSCHEINT) return {};

    Bewegungsschritt schritt;
    if ((i_Verhalten & BEW_SCHWERKRAFT) != 0 && Schwerkraft(dt, schritt)) return schritt;

    // One probe cell ahead in the direction of the status. Standing statuses probe the border
    // cell (0, 0), which always holds stone, so they turn at once and start to move.
    const float v = dt * f_Speed;
    const float x = GetX(), y = GetY();
    const Richtung r = RichtungVon(i_Status);
    int spalte = 0, zeile = 0;
    if (r.x != 0 || r.y != 0) {
        spalte = r.x > 0 ? Zelle(x + float(i_Breite) + v) : r.x < 0 ? Zelle(x - v) : Zelle(x + float(i_Breite / 2));
        zeile = r.y > 0   ? Zelle(y + float(i_Hoehe) + v)
                : r.y < 0 ? (y - v < 0.0f ? -1 : Zelle(y - v))  // above the screen: the ceiling row
                          : Zelle(y + float(i_Hoehe / 2));
    }
    if (GetFeld(spalte, zeile) <= FELD_LEER) return {float(r.x) * v, float(r.y) * v};

    Blockiert(spalte, zeile);
    return {};
}

bool CFigur::Schwerkraft(float dt, Bewegungsschritt& schritt)
{
    const float f = dt * f_Speed;
    const float x = GetX(), y = GetY();
    const int links = Zelle(x + kFussRand), rechts = Zelle(x + float(i_Breite) - kFussRand);
    // Only empty cells let a figure through; item markers carry it.
    const auto frei = [&](int zeile) {
        return GetFeld(links, zeile) == FELD_LEER && GetFeld(rechts, zeile) == FELD_LEER;
    };

    if (frei(Zelle(y + float(i_Hoehe) + f))) {
        f_Fall += f;
        SetStatus(FIGUR_FAELLT);
        schritt = {0.0f, f};
        return true;
    }
    if ((i_Verhalten & BEW_FALLTOD) != 0 && f_Fall > kFalltodPixel) {
        SetStatus(FIGUR_STIRBT, 1);
        schritt = {0.0f, f};
        return true;
    }
    if (frei(Zelle(y + float(i_Hoehe) + 1.0f))) {
        schritt = {0.0f, 1.0f};  // settles onto the floor a pixel at a time
        return true;
    }
    f_Fall = 0.0f;
    return false;
}

void CFigur::Blockiert(int spalte, int zeile)
{
    const bool waagrecht = (i_Verhalten & BEW_WAAGRECHT) != 0;
    const bool senkrecht = (i_Verhalten & BEW_SENKRECHT) != 0;
    std::int16_t neu = i_Status;

    if (waagrecht && !senkrecht) neu = i_Status == FIGUR_RECHTS ? FIGUR_LINKS : FIGUR_RECHTS;
    if (senkrecht && !waagrecht) neu = i_Status == FIGUR_RUNTER ? FIGUR_HOCH : FIGUR_RUNTER;
    if (waagrecht && senkrecht) {
        // Four ways: a vertical mover turns sideways, a horizontal one up or down.
        if (i_Status == FIGUR_RUNTER || i_Status == FIGUR_HOCH) neu = Los() ? FIGUR_RECHTS : FIGUR_LINKS;
        if (i_Status == FIGUR_RECHTS || i_Status == FIGUR_LINKS) neu = Los() ? FIGUR_RUNTER : FIGUR_HOCH;
    }
    if ((i_Verhalten & BEW_SCHRAEG) != 0) {
        if (i_Status == FIGUR_HOCH_RECHTS || i_Status == FIGUR_HOCH_LINKS) {
            neu = Los() ? FIGUR_RUNTER_LINKS : FIGUR_RUNTER_RECHTS;
        } else {
            neu = Los() ? FIGUR_HOCH_RECHTS : FIGUR_HOCH_LINKS;
        }
    }
    if ((i_Verhalten & BEW_BRECHER) != 0) {
        const std::int16_t code = GetFeld(spalte, zeile);
        if (code >= STEIN_WAECHST && code <= kBrechbarLetzter) SetFeld(spalte, zeile, STEIN_BRICHT);
    }
    if ((i_Verhalten & BEW_WANDTOD) != 0) {
        neu = FIGUR_STIRBT;
        SetStatus(FIGUR_STIRBT, 1);
    }
    SetStatus(neu);
}

void CFigur::Schritt(float dt)
{
    b_Gezeigt = false;
    if (!b_Aktiv) {
        // A returning figure shows up again at its start once its life time has passed.
        if ((i_Verhalten & BEW_WIEDERKEHR) != 0 && t_Start + t_Lebensdauer < LONGLONG(Spielzeit())) {
            t_Start = LONGLONG(Spielzeit());
            SetPosition(f_StartX, f_StartY);
            SetStatus(FIGUR_ERSCHEINT, 1);
            b_Aktiv = true;
        }
        return;
    }
    const Bewegungsschritt s = Bewegung(dt);
    SetPosition(GetX() + s.dx, GetY() + s.dy);
    const StatusBereich& e = m_Status[i_Status];
    m_Sprite.SetRotation(e.f_Rotation);
    if (e.b_Animiert && !m_Sprite.Animate()) {
        if (i_Status == FIGUR_STIRBT) {
            b_Aktiv = false;
            return;
        }
        if (i_Status == FIGUR_ERSCHEINT) SetStatus(std::int16_t(i_NachStatus));
    }
    b_Gezeigt = true;
}

void CFigur::Draw()
{
    if (b_Gezeigt) m_Sprite.Draw();
}

bool CFigur::TrifftHeld(const CTromsel& held) const { return b_Aktiv && held.TestKollision(m_Sprite, kRechteckTest); }
