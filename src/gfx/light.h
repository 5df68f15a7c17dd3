// One point light of the device's fixed-function lighting, in its own device light slot.
#pragma once

#include "gfx/directx_interface.h"

// Hands out light slots 0, 1, 2, ... in construction order; never counts down.
extern DWORD g_iLightCount;

class DirectxLight : public DirectXinterface {
public:
    DirectxLight();

    bool SwitchLight(bool on);
    // Diffuse, ambient, position (view pixels), attenuation 0/1/2, range.
    bool SetPonit(float dr, float dg, float db, float ar, float ag, float ab, float x, float y, float z, float att0,
                  float att1, float att2, float range);

    DWORD i_Index;
    bool b_An;
    D3DLIGHT9 m_Licht;
};
