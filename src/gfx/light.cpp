/*
 * Holds one point light's values and sends them to its device slot; SetPonit supplies the data,
 * and SwitchLight separately turns the slot on or off.
 */
#include "gfx/light.h"

DWORD g_iLightCount = 0;

DirectxLight::DirectxLight() : i_Index(g_iLightCount++), b_An(false), m_Licht{} { m_Licht.Type = D3DLIGHT_POINT; }

bool DirectxLight::SwitchLight(bool on)
{
    if (g_pd3dDevice == nullptr || FAILED(g_pd3dDevice->LightEnable(i_Index, on ? TRUE : FALSE)))
        return ErrorBox("DirectxLight::SwitchLight");
    b_An = on;
    return true;
}

bool DirectxLight::SetPonit(float dr, float dg, float db, float ar, float ag, float ab, float x, float y, float z,
                            float att0, float att1, float att2, float range)
{
    m_Licht.Type = D3DLIGHT_POINT;
    m_Licht.Diffuse = {dr, dg, db, 1.0f};
    m_Licht.Ambient.r = ar;
    m_Licht.Ambient.g = ag;
    m_Licht.Ambient.b = ab;
    m_Licht.Position = {x, y, z};
    // Brightness at distance d is divided by att0 + att1 * d + att2 * d * d and is zero past
    // range; factors 1, 0 and 0.01 at d = 10 halve it.
    m_Licht.Attenuation0 = att0;
    m_Licht.Attenuation1 = att1;
    m_Licht.Attenuation2 = att2;
    m_Licht.Range = range;
    if (g_pd3dDevice == nullptr || FAILED(g_pd3dDevice->SetLight(i_Index, &m_Licht)))
        return ErrorBox("DirectxLight::SetPonit");
    return true;
}
