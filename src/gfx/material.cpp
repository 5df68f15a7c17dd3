/*
 * Loads a picture into a texture and binds it, with a set of material colours, to the shared
 * device. The colour setters change only m_Material; drawing sees them after the next
 * SetMaterial(true). LoadMaterial fills the texture and the picture's data, which SetTexture and
 * the two GetTexturInfo calls then rely on. Failures go through ErrorBox and return false.
 */
#include "gfx/material.h"

DirectxMaterial::DirectxMaterial() : p_Texture(nullptr), m_Material{}, m_TexturDesc{}, m_BildInfo{}
{
    // A width of -1 marks that no picture is loaded yet; the second GetTexturInfo tests for it.
    m_BildInfo.Width = static_cast<UINT>(-1);
}

DirectxMaterial::~DirectxMaterial()
{
    // Gives back this object's own reference; a stage still holding the texture has its own.
    if (p_Texture != nullptr) p_Texture->Release();
}

void DirectxMaterial::SetDiffuse(float r, float g, float b, float a) { m_Material.Diffuse = {r, g, b, a}; }
void DirectxMaterial::SetAmbient(float r, float g, float b, float a) { m_Material.Ambient = {r, g, b, a}; }
void DirectxMaterial::SetSpecular(float r, float g, float b, float a) { m_Material.Specular = {r, g, b, a}; }
void DirectxMaterial::SetEmissive(float r, float g, float b, float a) { m_Material.Emissive = {r, g, b, a}; }
void DirectxMaterial::SetPower(float power) { m_Material.Power = power; }

void DirectxMaterial::SetMaterialColor(float r, float g, float b, float a, float power)
{
    SetDiffuse(r, g, b, a);
    SetAmbient(r, g, b, a);
    SetSpecular(r, g, b, a);
    SetEmissive(r, g, b, a);
    SetPower(power);
}

bool DirectxMaterial::SetMaterial(bool use)
{
    if (g_pd3dDevice == nullptr || FAILED(g_pd3dDevice->SetMaterial(use ? &m_Material : nullptr)))
        return ErrorBox("DirectxMaterial::SetMaterial");
    return true;
}

// A second load replaces the texture and gives the old one back.
bool DirectxMaterial::LoadMaterial(const char* fileName, UINT mipLevels, DWORD filter, DWORD mipFilter,
                                   D3DCOLOR colorKey)
{
    // Loaded into locals first, so a failed load leaves the old texture, picture data and name
    // untouched.
    IDirect3DTexture9* texture = nullptr;
    D3DXIMAGE_INFO info;
    // D3DX_DEFAULT takes the size from the file rounded up to powers of two: a 300 x 200 picture
    // becomes a 512 x 256 texture, while info keeps 300 x 200.
    if (g_pd3dDevice == nullptr || fileName == nullptr ||
        FAILED(D3DXCreateTextureFromFileExA(g_pd3dDevice, fileName, D3DX_DEFAULT, D3DX_DEFAULT, mipLevels, 0,
                                            D3DFMT_UNKNOWN, D3DPOOL_MANAGED, filter, mipFilter, colorKey, &info,
                                            nullptr, &texture)))
        return ErrorBox("DirectxMaterial::LoadMaterial (Fehler beim Laden der Textur)");
    if (p_Texture != nullptr) p_Texture->Release();
    p_Texture = texture;
    m_BildInfo = info;
    c_Dateiname = fileName;
    return true;
}

bool DirectxMaterial::GetTexturInfo(UINT level, UINT* height, UINT* width)
{
    if (p_Texture == nullptr || FAILED(p_Texture->GetLevelDesc(level, &m_TexturDesc)))
        return ErrorBox("DirectxMaterial::GetTexturInfo (Fehler bei der Texturinfomation");
    *height = m_TexturDesc.Height;
    *width = m_TexturDesc.Width;
    return true;
}

bool DirectxMaterial::GetTexturInfo(UINT* height, UINT* width)
{
    if (m_BildInfo.Width == static_cast<UINT>(-1))
        return ErrorBox("DirectxMaterial::GetTexturInfo (Fehler bei der Bild Infomation");
    *height = m_BildInfo.Height;
    *width = m_BildInfo.Width;
    return true;
}

bool DirectxMaterial::SetTexture(int number)
{
    // Without a texture the stage is cleared, so the next draw does not pick up a texture bound
    // earlier.
    if (p_Texture == nullptr) return KillTexture(number);
    if (number < 0 || number > 16) return ErrorBox("DirectxMaterial::SetTexture (-1>number<17)");
    if (g_pd3dDevice == nullptr || FAILED(g_pd3dDevice->SetTexture(static_cast<DWORD>(number), p_Texture)))
        return ErrorBox("DirectxMaterial::SetTexture");
    return true;
}

bool DirectxMaterial::KillTexture(int number)
{
    if (number < 0 || number > 16) return ErrorBox("DirectxMaterial::KillTexture (-1>number<17)");
    if (g_pd3dDevice == nullptr || FAILED(g_pd3dDevice->SetTexture(static_cast<DWORD>(number), nullptr)))
        return ErrorBox("DirectxMaterial::KillTexture");
    return true;
}
