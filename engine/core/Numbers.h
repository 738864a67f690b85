// Number conversions and the colour palette the engine's steps rely on.
#pragma once

#include "ScreenLayout.h"

namespace kvod {

// The whole part of a number: its floor.
int wholePart(double x);

// The nearest whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
int nearestEven(double x);

// One of the 16 colours of the classic text-mode console palette, by index 0 to 15.
Colour paletteColour(int index);

}  // namespace kvod
