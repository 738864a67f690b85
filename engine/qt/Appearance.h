// How layout values become Qt values: twips to pixels, colours, fonts, and
// texts that Qt must show literally.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>
#include <string_view>

#include "ScreenLayout.h"

namespace kvod::qt {

// 15 twips make one pixel at 96 dpi; Qt's device-independent pixels keep that
// proportion on a high-DPI screen.
int twipsToPixels(int twips);

// A 24-bit value (red in the low byte) or a role of the application palette.
QColor toQColor(const Colour& colour);

// The layouts' families mapped to installed metric-compatible ones, sized in
// pixels (points at 96 dpi) so that text keeps its proportion to the twips.
// No font given: the classic default, "MS Sans Serif" 8.25.
QFont toQFont(const std::optional<Font>& font);

QString fromUtf8(std::string_view text);

// CR LF ends a line; Qt wants a bare LF.
QString displayText(std::string_view text);

// Qt reads "[*]" in a window title as the modified marker; doubled it shows
// as written.
QString literalWindowTitle(std::string_view title);

// Buttons turn "&x" into a keyboard shortcut; doubled, "&" shows as itself.
QString literalMnemonicText(std::string_view caption);

// Tooltips guess rich text from the text itself; handing them escaped rich
// text makes every character show as written, blanks and line breaks too.
QString literalToolTip(std::string_view tip);

}  // namespace kvod::qt
