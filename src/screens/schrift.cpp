/*
 * Draws UTF-8 text from the font picture, one frame a letter. Text cuts the string into letters,
 * finds each frame with Zeichen and moves on by a fixed step; Buchstaben counts the letters for
 * centring and shortening. Load has to run before Text.
 */
#include "screens/schrift.h"

#include "gfx/directx_interface.h"
#include "screens/optionen_bild.h"

#include <algorithm>
#include <cstring>

using namespace optionen;

namespace {

constexpr D3DCOLOR kKey = 0xFFFF00FF;

// In UTF-8 the bytes after a letter's first have the form 10xxxxxx.
bool Folgebyte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The frame of a letter (utf8, n bytes); anything the font lacks shows as '?'.
UINT Zeichen(const char* utf8, std::size_t n)
{
    // Counts letters, not bytes: "Ä" takes two bytes but is the single frame 95.
    UINT frame = 0;
    for (const char* p = kZeichen; *p; ++frame) {
        const char* start = p++;
        while (Folgebyte(*p)) ++p;
        if (static_cast<std::size_t>(p - start) == n && std::memcmp(start, utf8, n) == 0) return frame;
    }
    // The font starts with ASCII in order from the space, so '?' is frame 63 - 32 = 31.
    return '?' - ' ';
}

std::size_t Buchstaben(const std::string& utf8)
{
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return !Folgebyte(c); }));
}

}  // namespace

void Schrift::Load() { m_Sprite.LoadSprite2D(kZeichenBreite, kZeichenHoehe, "bilder/menu/schrift_24x30.png", kKey); }

void Schrift::Text(const std::string& utf8, int mitteX, int mitteY, D3DCOLOR farbe)
{
    // Frames are 24 wide but only 12 apart, hence the extra 6 to the left: three letters centred
    // on 400 start at 400 - 18 - 6 = 376.
    float x = static_cast<float>(mitteX) - static_cast<float>(Buchstaben(utf8) * kZeichenSchritt) / 2.0f -
              static_cast<float>(kZeichenBreite - kZeichenSchritt) / 2.0f;
    const float y = static_cast<float>(mitteY - kZeichenHoehe / 2);
    // The window's white ambient light keeps a letter's alpha but not its tint: unlit, it has both.
    DWORD licht = FALSE;
    g_pd3dDevice->GetRenderState(D3DRS_LIGHTING, &licht);
    g_pd3dDevice->SetRenderState(D3DRS_LIGHTING, FALSE);
    m_Sprite.SetColor(farbe);
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t n = 1;
        while (i + n < utf8.size() && Folgebyte(utf8[i + n])) ++n;
        if (utf8[i] != ' ') {
            m_Sprite.SetFrame(Zeichen(utf8.data() + i, n));
            m_Sprite.SetPosition(x, y);
            m_Sprite.Draw();
        }
        x += static_cast<float>(kZeichenSchritt);
        i += n;
    }
    g_pd3dDevice->SetRenderState(D3DRS_LIGHTING, licht);
}

std::string Schrift::Gekuerzt(const std::string& utf8, std::size_t buchstaben)
{
    if (Buchstaben(utf8) <= buchstaben) return utf8;
    std::size_t ende = 0;  // after the letters that stay, one less than allowed for the "…"
    // With 5 letters allowed, four stay and "…" is the fifth.
    for (std::size_t n = 0; n + 1 < buchstaben; ++n) {
        ++ende;
        while (ende < utf8.size() && Folgebyte(utf8[ende])) ++ende;
    }
    return utf8.substr(0, ende) + "…";
}
