// Small layouts, a recording engine and ways of reading Win32 windows back,
// for the tests of the native screens.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Platform.h"
#include "ScreenLayout.h"
#include "Win32Platform.h"

namespace kvod::win32test {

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

struct Started {
    Started();
    Win32Platform platform;
    RecordingEvents events;
    // Twips to the platform's pixels.
    int px(int twips) const;
};

Control label(std::string name, int left, int top, int width, int height, std::string text = {});
Control button(std::string name, int left, int top, int width, int height, std::string text = {});
Control option(std::string name, int left, int top, int width, int height, std::string text = {});
Control textBox(std::string name, int left, int top, int width, int height, std::string text = {});
Control timer(std::string name, int intervalMs);

ScreenLayout screen(std::string name, std::vector<Control> controls, int width = 6000,
                    int height = 4500);

// Pumps events for a while, as a waiting step does.
void pumpFor(Win32Platform& platform, double seconds);

// A child window's rectangle in its parent's client pixels.
RECT placeOf(HWND child);

// The topmost visible child of the window at a client point.
HWND childAt(HWND window, int x, int y);

std::string windowText(HWND hwnd);

// Colour of a client pixel as the screen shows it once pending paints are
// done; the window is brought to the top first.
COLORREF pixelAt(HWND hwnd, int x, int y);
bool similar(COLORREF a, COLORREF b, int tolerance = 40);

// What a modal message box showed, recorded by answerNextBox.
struct SeenBox {
    bool found = false;
    std::string title;
    std::string text;
    bool textIsLiteral = false;  // its text control draws "&" as itself
    bool questionIcon = false;
    std::vector<std::string> buttons;
};

// Arranges for the next message box of this thread to be recorded and closed
// with OK as soon as it is up; call before opening it.
void answerNextBox(SeenBox& seen);

// Tiny pictures whose bytes live in the program.
const Picture* redBlueJpeg();  // 80 x 20, left half red, right half blue
const Picture* redDotGif();    // 1 x 1 red

}  // namespace kvod::win32test
