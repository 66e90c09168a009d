#pragma once
// Drawing calls shared by images, texts and particles: a texture (or part of it) on a
// transformed rectangle, and filled triangles.
#include <vector>

#include "engine/core/math.h"
#include "engine/sdl/draw_geometry.h"

typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Texture SDL_Texture;

namespace eng::sdl {

struct SourceRect {
    int x = 0, y = 0, w = 0, h = 0; // pixels of the texture, y down; w 0: the whole texture
};

struct TextureDraw {
    SDL_Texture* texture = nullptr;
    SourceRect source;
    Color tint;                // multiplies the texture's colour and alpha
    bool pixelSnap = false;    // axis-aligned and near its natural size: land on whole pixels
};

// Draws the texture on the local rectangle [localMin, localMax] under `localToPixel`.
// Rotations and flips go through SDL_RenderCopyEx, skews through textured triangles.
void DrawTexture(SDL_Renderer* renderer, const TextureDraw& draw, const Affine2& localToPixel, Vec2 localMin,
                 Vec2 localMax);

// The local rectangle filled with one colour.
void FillRect(SDL_Renderer* renderer, const Affine2& localToPixel, Vec2 localMin, Vec2 localMax, Color color);

// Filled triangles (three points each, in pixels) in one colour.
void FillTriangles(SDL_Renderer* renderer, const std::vector<Vec2>& triangles, Color color);
// The same with an alpha factor per vertex (strokes with soft edges).
void FillTriangles(SDL_Renderer* renderer, const std::vector<StrokeVertex>& triangles, Color color);

// A colour channel in [0, 1] as a byte.
unsigned char ToByte(float channel);

} // namespace eng::sdl
