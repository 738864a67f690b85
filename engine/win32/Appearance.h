// How layout values become Win32 values: twips to pixels at the screen's dpi,
// colours, fonts, and UTF-8 texts as the wide strings the system shows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ScreenLayout.h"
#include "Win32.h"

namespace kvod::win32 {

// Pixels per logical inch of the screen; the program is dpi-aware, so this is
// the real figure and twips keep their size on a high-dpi screen.
int screenDpi();

// 1440 twips make an inch.
int twipsToPixels(int twips, int dpi);

// A 24-bit value (red in the low byte, as COLORREF has it) or a role of the
// system colour scheme.
COLORREF toColorRef(const Colour& colour);

// The layouts' families by their own names: Windows maps them to the fonts it
// has ("MS Sans Serif" to its TrueType successor). Cyrillic throughout. No
// font given: "MS Sans Serif" 8.25.
LOGFONTW toLogFont(const std::optional<Font>& font, int dpi);

std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view wide);

// Buttons turn "&x" into a keyboard shortcut and hide the "&"; doubled it
// shows as written.
std::wstring literalMnemonicText(std::string_view caption);

}  // namespace kvod::win32
