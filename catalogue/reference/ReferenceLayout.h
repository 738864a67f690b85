// The layout every test starts from. Each test takes these four screens and
// changes only what sets it apart (places, sizes, pictures, a few texts).
#pragma once

#include <string>

#include "ScreenLayout.h"

namespace kvod::reference {

struct LayoutPictures {
    const Picture* start = nullptr;               // Form1 Picture1
    const Picture* button = nullptr;              // face of every graphical button
    const Picture* questionBackground = nullptr;  // Form2 background
    const Picture* result = nullptr;              // Form3 Image1
};

ScreenLayout startLayout(const LayoutPictures& pictures);     // Form1
ScreenLayout signInLayout();                                  // Form4
ScreenLayout questionLayout(const LayoutPictures& pictures);  // Form2
ScreenLayout resultLayout(const LayoutPictures& pictures);    // Form3

// The start screen with an image where the reference has its picture box:
// the image stands third in stored order, after Command2 and Timer1, and
// takes no focus.
void putStartImage(ScreenLayout& start, const Picture* picture, int left, int top, int width,
                   int height, std::string toolTip);

}  // namespace kvod::reference
