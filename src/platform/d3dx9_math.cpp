// The D3DX matrix helpers (row vectors: p' = p x M).
#include "platform/d3dx9.h"

#include <cmath>

D3DXMATRIX::D3DXMATRIX(float m11, float m12, float m13, float m14, float m21, float m22, float m23, float m24,
                       float m31, float m32, float m33, float m34, float m41, float m42, float m43, float m44)
{
    _11 = m11, _12 = m12, _13 = m13, _14 = m14;
    _21 = m21, _22 = m22, _23 = m23, _24 = m24;
    _31 = m31, _32 = m32, _33 = m33, _34 = m34;
    _41 = m41, _42 = m42, _43 = m43, _44 = m44;
}

// With row vectors the left factor acts first: p x (A * B) transforms by A, then by B.
D3DXMATRIX D3DXMATRIX::operator*(const D3DMATRIX& rhs) const
{
    D3DXMATRIX out;
    D3DXMatrixMultiply(&out, this, &rhs);
    return out;
}

// Compares exactly, with no tolerance. Zero equals negative zero, and a matrix holding a NaN is
// not equal even to itself.
bool D3DXMATRIX::operator==(const D3DMATRIX& rhs) const
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (m[i][j] != rhs.m[i][j]) return false;
    return true;
}

D3DMATRIX* D3DXMatrixIdentity(D3DMATRIX* out)
{
    *out = D3DMATRIX{};
    out->_11 = out->_22 = out->_33 = out->_44 = 1.0f;
    return out;
}

D3DMATRIX* D3DXMatrixTranslation(D3DMATRIX* out, float x, float y, float z)
{
    D3DXMatrixIdentity(out);
    // The offset sits in the fourth row because vectors are rows; it takes effect in proportion to
    // the vector's fourth component.
    out->_41 = x, out->_42 = y, out->_43 = z;
    return out;
}

D3DMATRIX* D3DXMatrixScaling(D3DMATRIX* out, float sx, float sy, float sz)
{
    D3DXMatrixIdentity(out);
    out->_11 = sx, out->_22 = sy, out->_33 = sz;
    return out;
}

D3DMATRIX* D3DXMatrixRotationX(D3DMATRIX* out, float angle)
{
    const float c = std::cos(angle), s = std::sin(angle);
    D3DXMatrixIdentity(out);
    // A positive angle turns +y towards +z: at a quarter turn (0, 1, 0) becomes about (0, 0, 1).
    out->_22 = c, out->_23 = s;
    out->_32 = -s, out->_33 = c;
    return out;
}

D3DMATRIX* D3DXMatrixRotationY(D3DMATRIX* out, float angle)
{
    const float c = std::cos(angle), s = std::sin(angle);
    D3DXMatrixIdentity(out);
    // The minus sign is in the first row here, so a positive angle turns +z towards +x.
    out->_11 = c, out->_13 = -s;
    out->_31 = s, out->_33 = c;
    return out;
}

D3DMATRIX* D3DXMatrixRotationZ(D3DMATRIX* out, float angle)
{
    const float c = std::cos(angle), s = std::sin(angle);
    D3DXMatrixIdentity(out);
    // A positive angle turns +x towards +y.
    out->_11 = c, out->_12 = s;
    out->_21 = -s, out->_22 = c;
    return out;
}

// Safe when out is one of the factors.
D3DMATRIX* D3DXMatrixMultiply(D3DMATRIX* out, const D3DMATRIX* a, const D3DMATRIX* b)
{
    // Each element needs a full row of a and column of b, so writing directly to out could
    // overwrite factors still to be read.
    D3DMATRIX r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r.m[i][j] = a->m[i][0] * b->m[0][j] + a->m[i][1] * b->m[1][j] + a->m[i][2] * b->m[2][j] +
                        a->m[i][3] * b->m[3][j];
    *out = r;
    return out;
}

D3DMATRIX* D3DXMatrixOrthoOffCenterLH(D3DMATRIX* out, float l, float r, float b, float t, float zn, float zf)
{
    D3DXMatrixIdentity(out);
    // Each axis is a scale plus an offset. For l = 0 and r = 640, x is scaled by 2 / 640 and
    // shifted by -1, so 0 gives -1 and 640 gives 1. With t = 0 and b = 480 the y scale is negative
    // and the shift is 1, which turns downward y into upward y. The two bounds of an axis must
    // differ, or the division is by zero.
    out->_11 = 2.0f / (r - l);
    out->_22 = 2.0f / (t - b);
    out->_33 = 1.0f / (zf - zn);
    out->_41 = (l + r) / (l - r);
    out->_42 = (t + b) / (b - t);
    out->_43 = zn / (zn - zf);
    return out;
}
