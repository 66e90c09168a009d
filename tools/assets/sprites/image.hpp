// RGBA raster with premultiplied float channels, the canvas every sprite is drawn on.
#pragma once

#include <vector>

namespace sprites {

// Premultiplied colour: r, g and b are already scaled by a.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

// Straight (not premultiplied) colour as designers write it.
struct Colour {
    float r = 0, g = 0, b = 0, a = 1;

    static Colour hex(unsigned rgb, float alpha = 1.0f);
    Colour with_alpha(float alpha) const { return {r, g, b, alpha}; }
    Colour scaled(float factor) const;      // darker below 1, lighter above
    Colour mixed(Colour other, float t) const;
    Rgba premultiplied(float coverage = 1.0f) const;
};

class Image {
public:
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    const Rgba& at(int x, int y) const { return pixels_[index(x, y)]; }
    Rgba& at(int x, int y) { return pixels_[index(x, y)]; }

    // Porter-Duff "source over" of one premultiplied pixel.
    void blend(int x, int y, Rgba source);
    void fill_all(Rgba colour);

private:
    int index(int x, int y) const { return y * width_ + x; }

    int width_;
    int height_;
    std::vector<Rgba> pixels_;
};

// Draws `source` onto `target` with its top-left corner at (left, top).
void composite(Image& target, const Image& source, int left, int top);

} // namespace sprites
