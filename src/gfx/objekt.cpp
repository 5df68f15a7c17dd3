/*
 * Draws an indexed triangle list from vertex and index arrays that are kept in main memory and
 * copied to device buffers. The order is: make the arrays, fill them, create the two buffers, copy
 * the arrays into them, then Render. A changed array shows only after it is copied again, and one
 * made larger also needs a new buffer. Render places the object by its scale, rotation and
 * translation matrices, which the free matrix functions can build.
 */
#include "gfx/objekt.h"

#include <cstdio>
#include <cstring>

D3DMATRIX MatrixIdentity()
{
    D3DMATRIX m;
    // D3DX returns the address of m; the dereference copies the matrix out before the local goes
    // away. The other helpers rely on the same.
    return *D3DXMatrixIdentity(&m);
}

D3DMATRIX MatrixTranslation(const D3DXVECTOR3& v)
{
    D3DMATRIX m;
    return *D3DXMatrixTranslation(&m, v.x, v.y, v.z);
}

D3DMATRIX MatrixScaling(const D3DXVECTOR3& v)
{
    D3DMATRIX m;
    return *D3DXMatrixScaling(&m, v.x, v.y, v.z);
}

D3DMATRIX MatrixRotationX(float angle)
{
    D3DMATRIX m;
    return *D3DXMatrixRotationX(&m, angle);
}

D3DMATRIX MatrixRotationY(float angle)
{
    D3DMATRIX m;
    return *D3DXMatrixRotationY(&m, angle);
}

D3DMATRIX MatrixRotationZ(float angle)
{
    D3DMATRIX m;
    return *D3DXMatrixRotationZ(&m, angle);
}

D3DMATRIX MatrixRotation(float ax, float ay, float az)
{
    // Vectors multiply from the left, so the turn about z comes first, then x, then y, with angles
    // in radians. With az and ax at 90 degrees, (1, 0, 0) goes to (0, 1, 0) and then to (0, 0, 1).
    return MatrixMultiply(MatrixMultiply(MatrixRotationZ(az), MatrixRotationX(ax)), MatrixRotationY(ay));
}

D3DMATRIX MatrixMultiply(const D3DMATRIX& a, const D3DMATRIX& b)
{
    D3DMATRIX m;
    return *D3DXMatrixMultiply(&m, &a, &b);
}

// A count of -1, the largest UINT, means no array was made yet; the Create methods test for it.
// mat_Scale must be declared before the other matrices, since members are initialised in
// declaration order and these copy it.
Directx3DObjekt::Directx3DObjekt()
    : dw_FVF(D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_DIFFUSE | D3DFVF_TEX2),
      i_stride(sizeof(DirectxVertex)),
      i_count(static_cast<UINT>(-1)),
      points(nullptr),
      p_VertexBuffer(nullptr),
      i_countIndex(static_cast<UINT>(-1)),
      index(nullptr),
      p_IndexBuffer(nullptr),
      mat_Scale(MatrixIdentity()),
      mat_Rotation(mat_Scale),
      mat_Translation(mat_Scale),
      mat_World(mat_Scale)
{
}

Directx3DObjekt::~Directx3DObjekt()
{
    delete[] points;
    delete[] index;
    if (p_VertexBuffer != nullptr) p_VertexBuffer->Release();
    if (p_IndexBuffer != nullptr) p_IndexBuffer->Release();
}

void Directx3DObjekt::NewVertexarray(UINT count)
{
    // The old entries are dropped, not carried over, and the device buffer keeps its size until
    // CreateVertexBuffer.
    delete[] points;
    points = new DirectxVertex[count];
    i_count = count;
}

void Directx3DObjekt::NewIndexarray(UINT count)
{
    delete[] index;
    index = new WORD[count];
    i_countIndex = count;
}

bool Directx3DObjekt::SetPoint(UINT position, float x, float y, float z, DWORD color, float tu1, float tv1, float tu2,
                               float tv2)
{
    if (points == nullptr) return ErrorBox("Directx3DObjekt::SetPoint (points==NULL)");
    if (position >= i_count) return ErrorBox("Directx3DObjekt::SetPoint (position>i_count)");
    DirectxVertex& v = points[position];
    v.x = x, v.y = y, v.z = z;
    v.nx = 0.0f, v.ny = 0.0f, v.nz = 1.0f;
    // Colour 0 means keep the colour the entry has; SetPointColor can store a real 0.
    if (color != 0) v.color = color;
    v.tu1 = tu1, v.tv1 = tv1, v.tu2 = tu2, v.tv2 = tv2;
    return true;
}

// Out of range would write past the array; it is refused like SetPoint's.
bool Directx3DObjekt::SetPointColor(UINT position, DWORD color)
{
    if (points == nullptr) return ErrorBox("Directx3DObjekt::SetPoint (points==NULL)");
    if (position >= i_count) return ErrorBox("Directx3DObjekt::SetPoint (position>i_count)");
    points[position].color = color;
    return true;
}

bool Directx3DObjekt::SetInIndexarray(UINT position, WORD value)
{
    if (points == nullptr || index == nullptr) return ErrorBox("Directx3DObjekt::SetInIndexarray (points==NULL)");
    if (position >= i_countIndex) return ErrorBox("Directx3DObjekt::SetPoint (postion>i_countIndex)");
    // The value is not compared with i_count here; CopyInIndexBuffer does that when the indices go
    // to the device.
    index[position] = value;
    return true;
}

// A buffer made again replaces the old one, which is given back.
bool Directx3DObjekt::CreateVertexBuffer()
{
    if (i_count == static_cast<UINT>(-1)) return ErrorBox("Directx3DObjekt::CreateVertexBuffer (Vertexarray false)");
    IDirect3DVertexBuffer9* buffer = nullptr;
    if (g_pd3dDevice == nullptr || FAILED(g_pd3dDevice->CreateVertexBuffer(i_count * static_cast<UINT>(i_stride), 0,
                                                                           dw_FVF, D3DPOOL_MANAGED, &buffer, nullptr)))
        return ErrorBox("Directx3DObjekt::CreateVertexBuffer() - Fehler beim Initalisieren des Vertextbuffers");
    // Only a successful creation gets here, so after a failure the old buffer and its count stay
    // in use.
    if (p_VertexBuffer != nullptr) p_VertexBuffer->Release();
    p_VertexBuffer = buffer;
    i_VertexBufferCount = i_count;
    return true;
}

bool Directx3DObjekt::CreateIndexBuffer()
{
    if (i_countIndex == static_cast<UINT>(-1)) return ErrorBox("Directx3DObjekt::CreateIndexBuffer (Indexarray false)");
    IDirect3DIndexBuffer9* buffer = nullptr;
    // Each index takes two bytes: two triangles with 6 indices need 12.
    if (g_pd3dDevice == nullptr ||
        FAILED(g_pd3dDevice->CreateIndexBuffer(i_countIndex * 2, 0, D3DFMT_INDEX16, D3DPOOL_MANAGED, &buffer, nullptr)))
        return ErrorBox("Directx3DObjekt::CreateIndexBuffer() - Fehler beim Initalisieren des Indexbuffers");
    if (p_IndexBuffer != nullptr) p_IndexBuffer->Release();
    p_IndexBuffer = buffer;
    i_IndexBufferCount = i_countIndex;
    return true;
}

// Entries the device buffer does not hold (the array was made larger after the buffer) are
// left out rather than written past its end.
bool Directx3DObjekt::CopyInVertexBuffer(UINT start, UINT end)
{
    if (points == nullptr) return ErrorBox("Directx3DObjekt::CopyInVertexBuffer (points==NULL)");
    UINT count = i_count;
    // Both ends are inclusive, and 0, 0 stands for the whole array, so entry 0 cannot be copied
    // alone. With 4 vertices, 1 and 2 give count 3 and copy entries 1 and 2.
    if (start != 0 || end != 0) {
        if (start >= i_count) return ErrorBox("Directx3DObjekt::CopyInVertexBuffer (start>i_count)");
        if (end >= i_count || start > end) return ErrorBox("Directx3DObjekt::CopyInVertexBuffer (start>end)");
        count = end + 1;
    }
    void* data = nullptr;
    if (p_VertexBuffer == nullptr || FAILED(p_VertexBuffer->Lock(0, 0, &data, D3DLOCK_NOSYSLOCK)))
        return ErrorBox("Directx3DObjekt::CopyInVertexBuffer (not Look Vertextbuffer)");
    const UINT last = count < i_VertexBufferCount ? count : i_VertexBufferCount;
    // With start past the buffer's end, last - start would wrap to a huge unsigned size. For an
    // array of 10 and a buffer of 4, range 2 to 8 copies entries 2 and 3, while range 5 to 8
    // copies none and still returns true.
    if (start < last)
        std::memcpy(static_cast<DirectxVertex*>(data) + start, points + start, (last - start) * sizeof(DirectxVertex));
    p_VertexBuffer->Unlock();
    return true;
}

bool Directx3DObjekt::CopyInIndexBuffer(UINT start, UINT end)
{
    if (points == nullptr || index == nullptr) return ErrorBox("Directx3DObjekt::CopyInIndexBuffer (points==NULL)");
    UINT count = i_countIndex;
    if (start != 0 || end != 0) {
        if (start >= i_countIndex) return ErrorBox("Directx3DObjekt::CopyInIndexBuffer (start>i_countIndex)");
        if (end >= i_countIndex) return ErrorBox("Directx3DObjekt::CopyInIndexBuffer (end>i_countIndex)");
        if (start > end) return ErrorBox("Directx3DObjekt::CopyInIndexBuffer (start>end)");
        count = end + 1;
    }
    void* data = nullptr;
    if (p_IndexBuffer == nullptr || FAILED(p_IndexBuffer->Lock(0, 0, &data, D3DLOCK_NOSYSLOCK))) return false;
    WORD* target = static_cast<WORD*>(data);
    const UINT last = count < i_IndexBufferCount ? count : i_IndexBufferCount;
    for (UINT i = start; i < last; ++i) {
        // An index beyond the vertex array is reported and skipped: its place in the buffer is not
        // written, the rest is still copied and the result stays true.
        if (index[i] >= i_count) {
            char text[96];
            std::snprintf(text, sizeof text, "Directx3DObjekt::CopyInIndexBuffer (index[%u]<=i_count)", i);
            ErrorBox(text);
            continue;
        }
        target[i] = index[i];
    }
    p_IndexBuffer->Unlock();
    return true;
}

HRESULT Directx3DObjekt::Render(UINT startIndex, UINT primitiveCount)
{
    // Scale acts first, then rotation, then translation: without rotation, x = 1 with scale 2 and
    // shift 10 lands at 12, where shifting first would give 22.
    mat_World = MatrixMultiply(MatrixMultiply(mat_Scale, mat_Rotation), mat_Translation);
    if (g_pd3dDevice == nullptr) return D3DERR_INVALIDCALL;
    g_pd3dDevice->SetTransform(D3DTS_WORLD, &mat_World);
    g_pd3dDevice->SetFVF(dw_FVF);
    g_pd3dDevice->SetStreamSource(0, p_VertexBuffer, 0, static_cast<UINT>(i_stride));
    g_pd3dDevice->SetIndices(p_IndexBuffer);
    // startIndex counts indices but primitiveCount counts triangles: 6 and 2 read indices 6 to 11.
    // Texture and material are whatever the device has set at this moment.
    return g_pd3dDevice->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, i_count, startIndex, primitiveCount);
}
