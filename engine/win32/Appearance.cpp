#include "Appearance.h"

#include <cmath>

namespace kvod::win32 {

int screenDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen != nullptr) ReleaseDC(nullptr, screen);
    // A broken driver may report nothing usable.
    return dpi >= 48 && dpi <= 960 ? dpi : 96;
}

int twipsToPixels(int twips, int dpi) {
    return static_cast<int>(std::lround(twips * static_cast<double>(dpi) / 1440.0));
}

namespace {

int systemIndex(SystemColour role) {
    switch (role) {
        case SystemColour::ButtonFace:
            return COLOR_BTNFACE;
        case SystemColour::ButtonText:
            return COLOR_BTNTEXT;
        case SystemColour::WindowBackground:
            return COLOR_WINDOW;
        case SystemColour::WindowText:
            return COLOR_WINDOWTEXT;
        case SystemColour::Highlight:
            return COLOR_HIGHLIGHT;
        case SystemColour::Highlight3D:
            return COLOR_BTNHIGHLIGHT;
    }
    return COLOR_BTNFACE;
}

}  // namespace

COLORREF toColorRef(const Colour& colour) {
    if (colour.isSystem) return GetSysColor(systemIndex(colour.role));
    return RGB(colour.red(), colour.green(), colour.blue());
}

LOGFONTW toLogFont(const std::optional<Font>& font, int dpi) {
    const Font f = font.value_or(Font{"MS Sans Serif", 8.25, false});
    LOGFONTW lf{};
    lf.lfHeight = -static_cast<LONG>(std::lround(f.points * dpi / 72.0));
    lf.lfWeight = f.bold ? FW_BOLD : FW_NORMAL;
    lf.lfCharSet = RUSSIAN_CHARSET;
    lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
    lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    lf.lfQuality = DEFAULT_QUALITY;
    lf.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    const std::wstring face = widen(f.family);
    face.copy(lf.lfFaceName, LF_FACESIZE - 1);
    return lf;
}

std::wstring widen(std::string_view utf8) {
    if (utf8.empty()) return {};
    const int size = static_cast<int>(utf8.size());
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), n);
    return wide;
}

std::string narrow(std::wstring_view wide) {
    if (wide.empty()) return {};
    const int size = static_cast<int>(wide.size());
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), n, nullptr, nullptr);
    return utf8;
}

std::wstring literalMnemonicText(std::string_view caption) {
    std::wstring s;
    for (wchar_t c : widen(caption)) {
        s += c;
        if (c == L'&') s += L'&';
    }
    return s;
}

}  // namespace kvod::win32
