#pragma once

#include <bitset>
#include <cstddef>

// The black pixels of the 16 × 16 scratch picture after one character cell was drawn into it.
class GlyphBitmap
{
public:
    static constexpr int Size = 16;

    // Column p, row q, both 0..15.
    bool dot(int p, int q) const { return m_dots.test(index(p, q)); }
    void setDot(int p, int q) { m_dots.set(index(p, q)); }

    bool operator==(const GlyphBitmap &) const = default;

private:
    static std::size_t index(int p, int q) { return static_cast<std::size_t>(q * Size + p); }

    std::bitset<Size * Size> m_dots;
};
