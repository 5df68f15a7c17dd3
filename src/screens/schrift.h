// The screens' own lettering: one letter a frame of the font picture, set side by side and
// tinted, for the texts a generated picture cannot know (keys, messages).
#pragma once

#include "platform/d3d9.h"
#include "sprite/sprite.h"

#include <string>

// The lettering's colours on the screens' pages: plain, chosen, a message.
constexpr D3DCOLOR kSchriftHell = 0xFFFFF6E0;
constexpr D3DCOLOR kSchriftGewaehlt = 0xFFFFD04A;
constexpr D3DCOLOR kSchriftMeldung = 0xFFFFB0A0;

class Schrift {
public:
    void Load();
    // Centred on (mitteX, mitteY); a letter the font lacks shows as '?'.
    void Text(const std::string& utf8, int mitteX, int mitteY, D3DCOLOR farbe);
    // At most that many letters: a longer text ends in "…" (a file's name, a message).
    static std::string Gekuerzt(const std::string& utf8, std::size_t buchstaben);

    Sprite m_Sprite;  // one letter a frame
};
