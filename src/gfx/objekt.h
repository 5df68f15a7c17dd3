// One piece of geometry: vertex and index arrays, their device buffers, and the scale,
// rotation, translation and world matrices; draws runs of its indices as triangle lists.
// Also the small matrix functions the sprites use.
#pragma once

#include "gfx/directx_interface.h"

// 44 bytes, the layout D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_DIFFUSE | D3DFVF_TEX2 describes.
struct DirectxVertex {
    float x, y, z;
    float nx, ny, nz;
    DWORD color;  // A8R8G8B8
    float tu1, tv1;
    float tu2, tv2;
};
static_assert(sizeof(DirectxVertex) == 44);

D3DMATRIX MatrixIdentity();
D3DMATRIX MatrixTranslation(const D3DXVECTOR3& v);
D3DMATRIX MatrixScaling(const D3DXVECTOR3& v);
D3DMATRIX MatrixRotationX(float angle);
D3DMATRIX MatrixRotationY(float angle);
D3DMATRIX MatrixRotationZ(float angle);
// RotationZ(az) x RotationX(ax) x RotationY(ay).
D3DMATRIX MatrixRotation(float ax, float ay, float az);
D3DMATRIX MatrixMultiply(const D3DMATRIX& a, const D3DMATRIX& b);

class Directx3DObjekt : public DirectXinterface {
public:
    Directx3DObjekt();
    ~Directx3DObjekt();

    void NewVertexarray(UINT count);
    void NewIndexarray(UINT count);
    // A colour of 0 keeps the vertex's colour.
    bool SetPoint(UINT position, float x, float y, float z, DWORD color, float tu1, float tv1, float tu2, float tv2);
    bool SetPointColor(UINT position, DWORD color);
    bool SetInIndexarray(UINT position, WORD value);
    bool CreateVertexBuffer();
    bool CreateIndexBuffer();
    // Entries start .. end (inclusive) into the same places of the buffer; (0, 0) = all.
    bool CopyInVertexBuffer(UINT start, UINT end);
    bool CopyInIndexBuffer(UINT start, UINT end);
    // primitiveCount triangles from the index run at startIndex, with World = Scale x Rotation x Translation.
    HRESULT Render(UINT startIndex, UINT primitiveCount);

    DWORD dw_FVF;
    int i_stride;
    UINT i_count;
    DirectxVertex* points;
    IDirect3DVertexBuffer9* p_VertexBuffer;
    UINT i_countIndex;
    WORD* index;
    IDirect3DIndexBuffer9* p_IndexBuffer;
    D3DMATRIX mat_Scale;
    D3DMATRIX mat_Rotation;
    D3DMATRIX mat_Translation;
    D3DMATRIX mat_World;

private:
    UINT i_VertexBufferCount = 0;  // entries the device buffers hold
    UINT i_IndexBufferCount = 0;
};
