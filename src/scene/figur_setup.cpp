#include "scene/figur_setup.h"

namespace {
constexpr D3DCOLOR kFarbschluessel = 0xFFFF00FF;  // magenta is transparent in every picture
constexpr float kKollisionSchwelle = 70.0f;       // percent of a circle that must be solid
}  // namespace

void FigurAufstellen(CFigur& figur, const FigurAufbau& aufbau)
{
    figur.b_Aktiv = true;
    figur.LoadSprite2D(aufbau.i_Breite, aufbau.i_Hoehe, aufbau.c_Bild, kFarbschluessel);
    if (aufbau.b_Kollision) figur.m_Sprite.SetKollision(kKollisionSchwelle, false);
    if (aufbau.i_Farbe) figur.m_Sprite.SetColor(*aufbau.i_Farbe);
    // A slot is reused level after level: statuses this figure does not list must not keep the
    // ranges of the one before (a fireball took an eye's animation, beyond its own frames).
    for (StatusBereich& e : figur.m_Status) e = StatusBereich{};
    for (const FigurZustand& z : aufbau.m_Zustaende) {
        figur.SetStatusBereich(z.i_Status, z.i_Erstes, z.i_Letztes, z.t_Intervall, 0.0f);
    }
    figur.Init(aufbau.f_X, aufbau.f_Y, aufbau.f_Speed, aufbau.i_NachStatus, aufbau.t_Lebensdauer, aufbau.i_Verhalten);
}
