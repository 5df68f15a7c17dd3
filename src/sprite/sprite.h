// Every picture of the game: an image cut into equal frames (numbered row by row), drawn as a
// textured quad (or a mesh of quads) at its top-left position, with colour, rotation, scale,
// a frame animation, a path animation and overlap tests.
#pragma once

#include "gfx/material.h"
#include "gfx/objekt.h"

#include <memory>

// One collision circle, relative to the frame's top-left corner, in pixels.
struct KollisionKreis {
    float x, y, z;
    float radius;
    bool valid;
};

// The circles of one frame: bounding, centre, then the top-left, top-right, bottom-left and
// bottom-right quarters.
struct KollisionFrame {
    static constexpr int KREISE = 6;
    KollisionKreis kreis[KREISE];
};

class Sprite {
public:
    Sprite();

    bool LoadSprite2D(UINT frameWidth, UINT frameHeight, const char* fileName, D3DCOLOR colorKey);
    bool LoadSprite2DGrid(UINT frameWidth, UINT frameHeight, const char* fileName, D3DCOLOR colorKey, UINT cells);
    void FreeMaterial();

    bool SetPosition(float x, float y);
    bool SetRotation(float angle);
    bool SetScale(float sx, float sy);
    bool SetColor(D3DCOLOR color);
    bool SetFrame(UINT frame);
    bool Draw();
    bool DrawGrid();
    // Mode 6: frame rectangles; 0: bounding circles; 1: centre circles; others: quarter circles.
    bool TestKollision(const Sprite& other, int mode) const;

    bool SetAnimation(bool pingPong, int repeats, UINT startFrame, UINT endFrame, LONGLONG intervalMs);
    void SetPathAnimation(bool pingPong, int repeats, const D3DXVECTOR3* points, int pointCount, LONGLONG intervalMs);
    void StopAnimation();
    // One step of each animation when due; true while either still runs.
    bool Animate();

    // threshold: how many percent of a circle must be solid.
    bool SetKollision(float threshold, bool exhaustive);

    UINT i_FrameWidth = 0;
    UINT i_FrameHeight = 0;
    float f_PosX = 0.0f;
    float f_PosY = 0.0f;
    float f_PosZ = 0.0f;
    UINT i_Frame = 0;
    UINT i_NumFrames = 0;

    UINT i_AnimStart = 0;
    UINT i_AnimEnd = 0;
    int i_AnimRepeats = 0;
    bool b_AnimForward = true;
    bool b_AnimPingPong = false;
    bool b_AnimRunning = false;
    LONGLONG i64_AnimInterval = 0;
    LONGLONG i64_AnimLast = 0;

    std::unique_ptr<D3DXVECTOR3[]> p_PathPoints;
    int i_PathCount = 0;
    int i_PathIndex = 0;
    int i_PathRepeats = 0;
    bool b_PathRunning = false;
    bool b_PathPingPong = false;
    bool b_PathForward = true;
    LONGLONG i64_PathInterval = 0;
    LONGLONG i64_PathLast = 0;

    std::unique_ptr<KollisionFrame[]> p_Kollision;
    UINT i_KollisionFrames = 0;  // frames the record was built for

    D3DMATRIX mat_Translation;
    D3DMATRIX mat_Rotation;
    D3DMATRIX mat_Scale;
    UINT i_Cells = 0;
    Directx3DObjekt m_Objekt;
    std::unique_ptr<DirectxMaterial> p_Material;

private:
    bool LoadFrames(UINT frameWidth, UINT frameHeight, const char* fileName, D3DCOLOR colorKey, UINT cells);
    bool DrawCells(UINT cellsPerFrame);
    void StepFrame(LONGLONG now);
    void StepPath(LONGLONG now);
    bool TestKreise(const Sprite& other, int mode) const;
    // The circles of the frame shown, or null when there are none to compare.
    const KollisionKreis* FrameKreise() const;
};
