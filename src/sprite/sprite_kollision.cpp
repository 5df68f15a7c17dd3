// Collision circles: fitted once to the opaque texels of every frame, compared between sprites.
#include "sprite/sprite.h"

#include "gfx/errors.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr BYTE LEER = 1;     // the sampled texel is 0, which the colour key leaves
constexpr BYTE FEST = 0;     // a solid texel
constexpr BYTE BEDECKT = 2;  // already inside a circle of the exhaustive search

// A coarse copy of one frame, at most 50 cells on its longer side.
struct Maske {
    double breite = 0.0;  // frame size in cells, not rounded
    double hoehe = 0.0;
    int w = 0;  // whole cells
    int h = 0;
    std::vector<BYTE> zelle;

    BYTE at(int x, int y) const { return zelle[std::size_t(y) * w + x]; }
    BYTE& at(int x, int y) { return zelle[std::size_t(y) * w + x]; }
};

struct Kreis {
    double x = 0.0, y = 0.0;  // cells
    int r = 0;
};

struct Punkt {
    double x = 0.0, y = 0.0;
};

// Mean position of the solid cells of [x0, x1) x [y0, y1); (0, 0) when there are none.
Punkt Schwerpunkt(const Maske& m, double x0, double y0, double x1, double y1)
{
    double sx = 0.0, sy = 0.0;
    long n = 0;
    for (int y = 0; y < m.h; ++y) {
        if (y < y0 || y >= y1) continue;
        for (int x = 0; x < m.w; ++x) {
            if (x < x0 || x >= x1 || m.at(x, y) != FEST) continue;
            sx += x;
            sy += y;
            ++n;
        }
    }
    if (n == 0) return {};
    return {sx / n, sy / n};
}

// The farthest solid cell from p.
double Reichweite(const Maske& m, Punkt p)
{
    double d = 0.0;
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x)
            if (m.at(x, y) == FEST) d = std::max(d, std::hypot(x - p.x, y - p.y));
    return d;
}

// Percentage of solid cells under a circle; 0 for a circle that does not lie strictly inside.
int Fuellgrad(const Maske& m, double cx, double cy, int r)
{
    const int X = int(std::floor(cx)), Y = int(std::floor(cy));
    if (X - r <= 0 || X + r >= m.w || Y - r <= 0 || Y + r >= m.h) return 0;
    long fest = 0, sonst = 0;
    for (int i = X - r; i < X + r; ++i) {
        const double half = std::sqrt(double(r * r - (i - X) * (i - X)));
        for (int j = int(std::floor(Y + half)); j > Y - half; --j) {
            if (m.at(i, j) == FEST)
                ++fest;
            else
                ++sonst;
        }
    }
    if (fest == 0) return 0;
    return int(100 * fest / (fest + sonst));
}

// The largest radius from r0 down to 2 that is more than threshold percent solid; 0 if none.
int GroessterRadius(const Maske& m, Punkt p, int r0, float threshold)
{
    for (int r = r0; r >= 2; --r)
        if (Fuellgrad(m, p.x, p.y, r) > threshold) return r;
    return 0;
}

// Centre circle about the solid cells' centroid, quarter circles about each quarter's.
void ViertelKreise(const Maske& m, float threshold, Kreis out[5])
{
    const int r0 = int(std::floor(std::max(m.breite, m.hoehe) / 2)) - 1;
    const double hw = m.breite / 2.0, hh = m.hoehe / 2.0;
    const Punkt ecken[4] = {{0.0, 0.0}, {hw, 0.0}, {0.0, hh}, {hw, hh}};
    const Punkt mitte = Schwerpunkt(m, 0.0, 0.0, m.breite, m.hoehe);
    out[0] = {mitte.x, mitte.y, GroessterRadius(m, mitte, r0, threshold)};
    for (int q = 0; q < 4; ++q) {
        const Punkt p = Schwerpunkt(m, ecken[q].x, ecken[q].y, ecken[q].x + hw, ecken[q].y + hh);
        out[q + 1] = {p.x, p.y, GroessterRadius(m, p, r0, threshold)};
    }
}

// Five times the first, largest circle that is solid enough anywhere, each covering its cells
// so the next one looks elsewhere.
void SucheKreise(Maske& m, float threshold, Kreis out[5])
{
    const int r0 = int(std::floor(std::min(m.breite, m.hoehe) / 2)) - 1;
    for (int n = 0; n < 5; ++n) {
        out[n] = {};
        for (int r = r0; r >= 2 && out[n].r == 0; --r)
            for (int cy = r; cy <= m.h - r - 1 && out[n].r == 0; ++cy)
                for (int cx = r; cx <= m.w - r - 1 && out[n].r == 0; ++cx)
                    if (Fuellgrad(m, cx, cy, r) > threshold) out[n] = {double(cx), double(cy), r};
        const Kreis& k = out[n];
        if (k.r == 0) continue;
        for (int y = std::max(1, int(k.y) - k.r); y <= std::min(m.h - 1, int(k.y) + k.r); ++y)
            for (int x = std::max(1, int(k.x) - k.r); x <= std::min(m.w - 1, int(k.x) + k.r); ++x)
                if ((x - k.x) * (x - k.x) + (y - k.y) * (y - k.y) <= k.r * k.r) m.at(x, y) = BEDECKT;
    }
}

KollisionKreis InPixel(double x, double y, double radius, double step, bool valid)
{
    return {float(x * step), float(y * step), 0.0f, float(radius * step), valid};
}

}  // namespace

bool Sprite::SetKollision(float threshold, bool exhaustive)
{
    UINT height = 0, width = 0;
    if (p_Material != nullptr) p_Material->GetTexturInfo(&height, &width);
    p_Kollision = std::make_unique<KollisionFrame[]>(i_NumFrames);  // zero-filled: no valid circles
    i_KollisionFrames = i_NumFrames;
    const UINT columns = i_FrameWidth > 0 ? width / i_FrameWidth : 0;

    // In double, so that a sample meant to land on a whole pixel does not fall one short.
    const double step = 0.02 * std::max(i_FrameWidth, i_FrameHeight);
    Maske m;
    if (step > 0.0) {
        m.breite = i_FrameWidth / step;
        m.hoehe = i_FrameHeight / step;
        m.w = int(std::floor(m.breite));
        m.h = int(std::floor(m.hoehe));
    }
    m.zelle.resize(std::size_t(m.w) * m.h);

    IDirect3DTexture9* texture = p_Material != nullptr ? p_Material->p_Texture : nullptr;
    D3DLOCKED_RECT locked{};
    if (texture == nullptr || FAILED(texture->LockRect(0, &locked, nullptr, 0))) {
        ErrorOut("Sprite2D::SetKollision (Fehler Locken der Textur)");
        return false;
    }
    const DWORD* texels = static_cast<const DWORD*>(locked.pBits);
    const std::size_t pitch = std::size_t(locked.Pitch) / 4;

    for (UINT k = 0; k < i_NumFrames && columns > 0; ++k) {
        const UINT left = (k % columns) * i_FrameWidth, top = (k / columns) * i_FrameHeight;
        for (int cy = 0; cy < m.h; ++cy) {
            const UINT y = top + std::min(UINT(std::floor(cy * step)), i_FrameHeight - 1);
            for (int cx = 0; cx < m.w; ++cx) {
                const UINT x = left + std::min(UINT(std::floor(cx * step)), i_FrameWidth - 1);
                m.at(cx, cy) = texels[y * pitch + x] == 0 ? LEER : FEST;
            }
        }

        // Bounding circle: the smaller of the circles about the centroid and about the middle.
        const Punkt schwer = Schwerpunkt(m, 0.0, 0.0, m.breite, m.hoehe);
        const Punkt mitte = {m.breite / 2.0, m.hoehe / 2.0};
        const double d1 = Reichweite(m, schwer), d2 = Reichweite(m, mitte);
        KollisionKreis* kreis = p_Kollision[k].kreis;
        kreis[0] = d2 < d1 ? InPixel(mitte.x, mitte.y, d2, step, true) : InPixel(schwer.x, schwer.y, d1, step, true);

        Kreis klein[5];
        if (exhaustive)
            SucheKreise(m, threshold, klein);
        else
            ViertelKreise(m, threshold, klein);
        for (int n = 0; n < 5; ++n) kreis[n + 1] = InPixel(klein[n].x, klein[n].y, klein[n].r, step, klein[n].r > 0);
    }

    texture->UnlockRect(0);
    return true;
}

bool Sprite::TestKreise(const Sprite& other, int mode) const
{
    const KollisionKreis* a = FrameKreise();
    const KollisionKreis* b = other.FrameKreise();
    if (a == nullptr || b == nullptr) return false;

    // Circles are kept relative to the frame; move them to where each sprite stands.
    auto moved = [](const KollisionKreis& k, const D3DMATRIX& t) {
        return D3DXVECTOR3(k.x * t._11 + k.y * t._21 + k.z * t._31 + t._41,
                           k.x * t._12 + k.y * t._22 + k.z * t._32 + t._42,
                           k.x * t._13 + k.y * t._23 + k.z * t._33 + t._43);
    };
    auto overlap = [&](int i, int j) {
        const D3DXVECTOR3 p = moved(a[i], mat_Translation), q = moved(b[j], other.mat_Translation);
        const float dx = p.x - q.x, dy = p.y - q.y, dz = p.z - q.z, r = a[i].radius + b[j].radius;
        return r * r >= dx * dx + dy * dy + dz * dz;
    };

    const bool bothBounding = a[0].valid && b[0].valid;
    if (bothBounding && !overlap(0, 0)) return false;
    bool result = bothBounding;
    if (mode == 0) return result;
    if (mode == 1) return a[1].valid && b[1].valid && overlap(1, 1);
    for (int i = 2; i < KollisionFrame::KREISE; ++i) {
        for (int j = 2; j < KollisionFrame::KREISE; ++j) {
            if (!a[i].valid || !b[j].valid) continue;
            if (overlap(i, j)) return true;
            result = false;
        }
    }
    return result;
}

const KollisionKreis* Sprite::FrameKreise() const
{
    if (p_Kollision == nullptr || i_Frame >= i_KollisionFrames) return nullptr;
    return p_Kollision[i_Frame].kreis;
}
