// The JPEG and GIF pictures compiled into the program, decoded in memory by
// the Windows Imaging Component into bitmaps with an alpha channel (a GIF's
// transparent colour stays transparent).
#pragma once

#include <map>

#include "ScreenLayout.h"
#include "Win32.h"

namespace kvod::win32 {

struct Bitmap {
    HBITMAP handle = nullptr;  // 32-bit, premultiplied alpha, top-down
    int width = 0;
    int height = 0;
    explicit operator bool() const { return handle != nullptr; }
};

// Draws the bitmap at its own size with its top-left corner at (x, y); what
// lies outside the device context's clip region is cut off, never scaled.
void drawBitmap(HDC dc, const Bitmap& bitmap, int x, int y);

class PictureCache {
  public:
    PictureCache() = default;
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // An empty bitmap for no picture or one that does not decode.
    Bitmap bitmap(const Picture* picture);

  private:
    std::map<const Picture*, Bitmap> decoded_;
};

}  // namespace kvod::win32
