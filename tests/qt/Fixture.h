// Small layouts and a recording engine for the tests of the Qt screens.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Platform.h"
#include "QtPlatform.h"
#include "ScreenLayout.h"

namespace kvod::qttest {

// What the platform reported, one line per event, e.g. "click Form1 Command1",
// "tick Form1 Timer1", "close Form2 3".
class RecordingEvents final : public PlatformEvents {
  public:
    void onClick(ScreenId screen, std::string_view control) override;
    void onTimer(ScreenId screen, std::string_view control) override;
    void onCloseRequest(ScreenId screen, CloseReason reason) override;

    std::vector<std::string> log;
    int count(const std::string& line) const;

    // Run inside the report, after it has been logged.
    std::function<void(ScreenId, std::string_view)> whenClicked;
    std::function<void(ScreenId, CloseReason)> whenCloseRequested;
};

// A platform started with a recording engine.
struct Started {
    Started();
    QtPlatform platform;
    RecordingEvents events;
};

Control label(std::string name, int left, int top, int width, int height, std::string text = {});
Control button(std::string name, int left, int top, int width, int height, std::string text = {});
Control option(std::string name, int left, int top, int width, int height, std::string text = {});
Control textBox(std::string name, int left, int top, int width, int height, std::string text = {});
Control timer(std::string name, int intervalMs);

ScreenLayout screen(std::string name, std::vector<Control> controls, int width = 6000,
                    int height = 4500);

// A picture whose bytes live as long as the object.
class EncodedPicture {
  public:
    // widthPx x heightPx, the left half `left`, the right half `right`.
    static EncodedPicture jpeg(int widthPx, int heightPx, QColor left, QColor right);
    // A 1 x 1 pixel pure red GIF.
    static EncodedPicture gif();
    const Picture* get() const;

  private:
    QByteArray bytes_;
    mutable Picture picture_;
};

// What a modal box showed, recorded by answerNextBox.
struct SeenBox {
    bool found = false;
    QString title;  // as the window system shows it
    QString text;
    bool plainText = false;
    int icon = -1;             // QMessageBox::Icon
    std::vector<int> buttons;  // QMessageBox::StandardButton of each
};

// Arranges for the next modal message box to be recorded and closed with OK
// as soon as it is up; call before opening it.
void answerNextBox(SeenBox& seen);

// Pumps events for a while, as a waiting step does.
void pumpFor(QtPlatform& platform, double seconds);

// Colour of one pixel of a widget as it would be drawn now.
QColor pixelAt(QWidget* widget, int x, int y);

bool near(QColor a, QColor b, int tolerance = 40);

}  // namespace kvod::qttest

// Readable failure messages for Qt strings.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
