#include "Numbers.h"

#include <array>
#include <cmath>

namespace kvod {

int wholePart(double x) { return static_cast<int>(std::floor(x)); }

int nearestEven(double x) {
    const double down = std::floor(x);
    const double fraction = x - down;
    if (fraction > 0.5) return static_cast<int>(down) + 1;
    if (fraction < 0.5) return static_cast<int>(down);
    const int d = static_cast<int>(down);
    return (d % 2 == 0) ? d : d + 1;
}

Colour paletteColour(int index) {
    static constexpr std::array<Colour, 16> kPalette = {
        Colour::rgb(0, 0, 0),       Colour::rgb(0, 0, 128),     Colour::rgb(0, 128, 0),
        Colour::rgb(0, 128, 128),   Colour::rgb(128, 0, 0),     Colour::rgb(128, 0, 128),
        Colour::rgb(128, 128, 0),   Colour::rgb(192, 192, 192), Colour::rgb(128, 128, 128),
        Colour::rgb(0, 0, 255),     Colour::rgb(0, 255, 0),     Colour::rgb(0, 255, 255),
        Colour::rgb(255, 0, 0),     Colour::rgb(255, 0, 255),   Colour::rgb(255, 255, 0),
        Colour::rgb(255, 255, 255),
    };
    return kPalette.at(static_cast<std::size_t>(index));
}

}  // namespace kvod
