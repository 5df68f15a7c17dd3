#include "sprite/sprite.h"

#include "gfx/errors.h"

#include <string>

Sprite::Sprite() : mat_Translation(MatrixIdentity()), mat_Rotation(MatrixIdentity()), mat_Scale(MatrixIdentity()) {}

bool Sprite::LoadSprite2D(UINT frameWidth, UINT frameHeight, const char* fileName, D3DCOLOR colorKey)
{
    if (!LoadFrames(frameWidth, frameHeight, fileName, colorKey, 1)) return false;
    i_Cells = 1;
    return true;
}

bool Sprite::LoadSprite2DGrid(UINT frameWidth, UINT frameHeight, const char* fileName, D3DCOLOR colorKey, UINT cells)
{
    i_Cells = cells;
    return LoadFrames(frameWidth, frameHeight, fileName, colorKey, cells);
}

// A flat sprite is the one-cell case of the grid: each frame is cells x cells quads.
bool Sprite::LoadFrames(UINT frameWidth, UINT frameHeight, const char* fileName, D3DCOLOR colorKey, UINT cells)
{
    f_PosX = 0.0f;
    f_PosY = 0.0f;
    // A new picture has no collision circles until they are fitted to it: a reused monster slot
    // must not hit with the circles of the figure it held in the level before.
    p_Kollision.reset();
    i_KollisionFrames = 0;

    FreeMaterial();
    p_Material = std::make_unique<DirectxMaterial>();
    p_Material->SetMaterialColor(1.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    p_Material->SetEmissive(0.0f, 0.0f, 0.0f, 0.0f);
    p_Material->SetMaterial(true);
    if (!p_Material->LoadMaterial(fileName, D3DX_DEFAULT, D3DX_FILTER_NONE, D3DX_DEFAULT, colorKey)) {
        ErrorOut("DirectxMaterial::LoadSprite2D (Fehler bei Laden der Grafik");
        // The hit tests go by the frame: a key without its picture can still be taken.
        i_FrameWidth = frameWidth;
        i_FrameHeight = frameHeight;
        return false;
    }

    UINT texW = 0, texH = 0, imgW = 0, imgH = 0;
    p_Material->GetTexturInfo(0, &texH, &texW);
    p_Material->GetTexturInfo(&imgH, &imgW);

    // A zero frame size holds no frames, and zero cells no geometry, rather than dividing by zero.
    const UINT columns = frameWidth > 0 ? imgW / frameWidth : 0;
    const UINT rows = frameHeight > 0 ? imgH / frameHeight : 0;
    i_NumFrames = columns * rows;
    // A picture smaller than one frame is named, for nothing of it is ever drawn; it gets no
    // geometry either (empty buffers would only be reported once more).
    if (i_NumFrames == 0 && frameWidth > 0 && frameHeight > 0) {
        const std::string text = std::string("Sprite::LoadSprite2D (") + fileName +
                                 " ist kleiner als ein Einzelbild von " + std::to_string(frameWidth) + "x" +
                                 std::to_string(frameHeight) + ")";
        ErrorOut(text.c_str());
        i_FrameWidth = frameWidth;
        i_FrameHeight = frameHeight;
        return true;
    }

    // The whole image is shared out over the frames, even when it is not a multiple of them.
    const double du = i_NumFrames > 0 ? (double(imgW) / texW) * (1.0 / columns) : 0.0;
    const double dv = i_NumFrames > 0 ? (double(imgH) / texH) * (1.0 / rows) : 0.0;
    const UINT cw = cells > 0 ? frameWidth / cells : 0;
    const UINT ch = cells > 0 ? frameHeight / cells : 0;
    const double cu = cells > 0 ? du / cells : 0.0;
    const double cv = cells > 0 ? dv / cells : 0.0;
    const UINT cellCount = cells * cells * i_NumFrames;

    m_Objekt.NewVertexarray(4 * cellCount);
    UINT c = 0;
    for (UINT k = 0; k < i_NumFrames; ++k) {
        const double u0 = (k % columns) * du;
        const double v0 = (k / columns) * dv;
        for (UINT i = 0; i < cells; ++i) {
            for (UINT j = 0; j < cells; ++j, ++c) {
                const float x0 = float(j * cw), x1 = float((j + 1) * cw);
                const float y0 = float(i * ch), y1 = float((i + 1) * ch);
                const float tu0 = float(u0 + j * cu), tu1 = float(u0 + (j + 1) * cu);
                const float tv0 = float(v0 + i * cv), tv1 = float(v0 + (i + 1) * cv);
                m_Objekt.SetPoint(4 * c + 0, x0, y0, 0.0f, 0xFFFFFFFF, tu0, tv0, tu0, tv0);
                m_Objekt.SetPoint(4 * c + 1, x1, y0, 0.0f, 0xFFFFFFFF, tu1, tv0, tu1, tv0);
                m_Objekt.SetPoint(4 * c + 2, x0, y1, 0.0f, 0xFFFFFFFF, tu0, tv1, tu0, tv1);
                m_Objekt.SetPoint(4 * c + 3, x1, y1, 0.0f, 0xFFFFFFFF, tu1, tv1, tu1, tv1);
            }
        }
    }
    m_Objekt.CreateVertexBuffer();
    m_Objekt.CopyInVertexBuffer(0, 4 * cellCount - 1);

    m_Objekt.NewIndexarray(6 * cellCount);
    static constexpr WORD kQuad[6] = {0, 1, 2, 1, 2, 3};
    for (c = 0; c < cellCount; ++c) {
        for (UINT n = 0; n < 6; ++n) m_Objekt.SetInIndexarray(6 * c + n, WORD(4 * c + kQuad[n]));
    }
    m_Objekt.CreateIndexBuffer();
    m_Objekt.CopyInIndexBuffer(0, 6 * cellCount - 1);

    i_FrameWidth = frameWidth;
    i_FrameHeight = frameHeight;
    return true;
}

// Geometry and frame count stay; without a material, drawing does nothing.
void Sprite::FreeMaterial() { p_Material.reset(); }

bool Sprite::SetPosition(float x, float y)
{
    f_PosX = x;
    f_PosY = y;
    // Kept twice: m_Objekt's copy is for drawing, the sprite's own is what the circle test reads.
    // The depth stays as the last path animation left it.
    mat_Translation = MatrixTranslation(D3DXVECTOR3(x, y, f_PosZ));
    m_Objekt.mat_Translation = mat_Translation;
    return true;
}

bool Sprite::SetRotation(float angle)
{
    const float w = float(i_FrameWidth), h = float(i_FrameHeight);
    // Turns about the frame's centre: shift the centre to the origin, rotate, shift back. A 100x40
    // frame moves by (-50, -20) first. Call again after loading another frame size.
    mat_Rotation = MatrixMultiply(MatrixMultiply(MatrixTranslation(D3DXVECTOR3(-w / 2, -h / 2, 0.0f)),
                                                 MatrixRotation(0.0f, 0.0f, angle)),
                                  MatrixTranslation(D3DXVECTOR3(w / 2, h / 2, 0.0f)));
    m_Objekt.mat_Rotation = mat_Rotation;
    return true;
}

bool Sprite::SetScale(float sx, float sy)
{
    // Unlike the rotation, this has no shift to the centre, so the frame grows from its top-left
    // corner. The zero depth factor costs nothing, as every vertex has z = 0.
    mat_Scale = MatrixScaling(D3DXVECTOR3(sx, sy, 0.0f));
    m_Objekt.mat_Scale = mat_Scale;
    return true;
}

// Colours every vertex the sprite holds: for a flat sprite that is 4 per frame. Going by the
// array itself keeps a sprite without geometry (nothing loaded yet) silent.
bool Sprite::SetColor(D3DCOLOR color)
{
    if (m_Objekt.points == nullptr || m_Objekt.i_count == 0) return true;
    // All frames take the colour, so it survives a change of frame.
    for (UINT i = 0; i < m_Objekt.i_count; ++i) m_Objekt.SetPointColor(i, color);
    m_Objekt.CopyInVertexBuffer(0, m_Objekt.i_count - 1);
    return true;
}

bool Sprite::SetFrame(UINT frame)
{
    i_Frame = frame;
    return true;
}

// For sprites from LoadSprite2D. One loaded as a grid needs DrawGrid, since the start index
// depends on the cells per frame.
bool Sprite::Draw() { return DrawCells(1); }

bool Sprite::DrawGrid() { return DrawCells(i_Cells * i_Cells); }

bool Sprite::DrawCells(UINT cellsPerFrame)
{
    // SetFrame checks no range; a frame past the end is skipped here.
    if (p_Material == nullptr || i_Frame >= i_NumFrames) return true;
    p_Material->SetTexture(0);
    // Six indices and two triangles per cell: frame 3 of a 2x2 grid starts at index 6 * 4 * 3 = 72
    // and draws 8 triangles.
    m_Objekt.Render(6 * cellsPerFrame * i_Frame, 2 * cellsPerFrame);
    return true;
}

bool Sprite::TestKollision(const Sprite& other, int mode) const
{
    if (mode != 6) return TestKreise(other, mode);

    // Each frame covers [x + 1, x + w] by [y + 1, y + h]: touching edges do not overlap.
    const float ax = f_PosX, ay = f_PosY, aw = float(i_FrameWidth), ah = float(i_FrameHeight);
    const float bx = other.f_PosX, by = other.f_PosY, bw = float(other.i_FrameWidth), bh = float(other.i_FrameHeight);
    if (bx + bw < ax + 1) return false;
    if (by + bh < ay + 1) return false;
    // With a at 0 and 10 wide, b at 10 gives 11 > 10 and misses, while b at 9 overlaps. Rotation
    // and scale play no part.
    if (bx + 1 > ax + aw) return false;
    if (by + 1 > ay + ah) return false;
    return true;
}
