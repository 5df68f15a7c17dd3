// One texture loaded from a picture file and one lighting material, put on the device.
#pragma once

#include "gfx/directx_interface.h"

#include <string>

class DirectxMaterial : public DirectXinterface {
public:
    DirectxMaterial();
    ~DirectxMaterial();

    void SetDiffuse(float r, float g, float b, float a);
    void SetAmbient(float r, float g, float b, float a);
    void SetSpecular(float r, float g, float b, float a);
    void SetEmissive(float r, float g, float b, float a);
    void SetPower(float power);
    // Diffuse, ambient, specular and emissive all (r, g, b, a).
    void SetMaterialColor(float r, float g, float b, float a, float power);
    // The device's material: m_Material when use is true, none when false.
    bool SetMaterial(bool use);

    bool LoadMaterial(const char* fileName, UINT mipLevels, DWORD filter, DWORD mipFilter, D3DCOLOR colorKey);
    // Height and width of texture level `level`, in texels.
    bool GetTexturInfo(UINT level, UINT* height, UINT* width);
    // Height and width of the picture in the file, in pixels.
    bool GetTexturInfo(UINT* height, UINT* width);

    // Stages 0 .. 16 pass the check; the device has 16 (0 .. 15).
    bool SetTexture(int number);
    bool KillTexture(int number);

    IDirect3DTexture9* p_Texture;
    std::string c_Dateiname;
    D3DMATERIAL9 m_Material;
    D3DSURFACE_DESC m_TexturDesc;
    D3DXIMAGE_INFO m_BildInfo;
};
