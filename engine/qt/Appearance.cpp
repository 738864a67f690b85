#include "Appearance.h"

#include <QApplication>
#include <QPalette>
#include <QStringList>
#include <cmath>

namespace kvod::qt {

int twipsToPixels(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

namespace {

QPalette::ColorRole paletteRole(SystemColour role) {
    switch (role) {
        case SystemColour::ButtonFace:
            return QPalette::Button;
        case SystemColour::ButtonText:
            return QPalette::ButtonText;
        case SystemColour::WindowBackground:
            return QPalette::Base;
        case SystemColour::WindowText:
            return QPalette::Text;
        case SystemColour::Highlight:
            return QPalette::Highlight;
        case SystemColour::Highlight3D:
            return QPalette::Light;
    }
    return QPalette::Button;
}

QStringList installedFamilies(const std::string& family) {
    if (family == "Times New Roman") return {"Liberation Serif", "DejaVu Serif"};
    // "MS Sans Serif" and "Arial" share their metrics with Liberation Sans.
    return {"Liberation Sans", "DejaVu Sans"};
}

}  // namespace

QColor toQColor(const Colour& colour) {
    if (colour.isSystem) return QApplication::palette().color(paletteRole(colour.role));
    return QColor(colour.red(), colour.green(), colour.blue());
}

QFont toQFont(const std::optional<Font>& font) {
    const Font f = font.value_or(Font{"MS Sans Serif", 8.25, false});
    QFont q;
    q.setFamilies(installedFamilies(f.family));
    q.setPixelSize(static_cast<int>(std::lround(f.points * 96.0 / 72.0)));
    q.setBold(f.bold);
    q.setItalic(false);
    q.setUnderline(false);
    q.setStrikeOut(false);
    return q;
}

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString displayText(std::string_view text) {
    QString s = fromUtf8(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

QString literalWindowTitle(std::string_view title) {
    QString s = fromUtf8(title);
    s.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    return s;
}

QString literalMnemonicText(std::string_view caption) {
    QString s = displayText(caption);
    s.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return s;
}

QString literalToolTip(std::string_view tip) {
    if (tip.empty()) return {};
    QString escaped = displayText(tip).toHtmlEscaped();
    escaped.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return QStringLiteral("<p style='white-space:pre'>") + escaped + QStringLiteral("</p>");
}

}  // namespace kvod::qt
