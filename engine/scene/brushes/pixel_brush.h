#pragma once

namespace orvane::engine {

/// Turns a cell's distance from a stroke into a value, and blends that into the cell.
class PixelBrush {
public:
    /// How the value fades with the ratio r: not at all, or by 1 - r, 1 - r² or 1 - r⁴.
    enum class DropOff { BLOCK = 0, X = 1, X2 = 2, X4 = 3 };
    enum class BlendMode { ADDITIVE = 0 };

    DropOff dropOff = DropOff::BLOCK;
    BlendMode blendMode = BlendMode::ADDITIVE;
    float value = 1;  ///< At full strength.
    float min = 0;    ///< A blended cell is clamped to min..max.
    float max = 1;

    /// `ratio` is 0 on the stroke's axis and 1 at its rim.
    void Draw(float& existingValue, float ratio) const;

    /// The ratio within 0..1; 0 for one that is not finite.
    static float PrimeDropOffValues(float ratio);
    static float BlockDropOff(float ratio, float value);
    static float XDropOff(float ratio, float value);
    static float X2DropOff(float ratio, float value);
    static float X4DropOff(float ratio, float value);
    void AdditiveBlend(float& existingValue, float drawValue) const;
};

}  // namespace orvane::engine
