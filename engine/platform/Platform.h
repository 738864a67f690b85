// The services the engine runs on. The engine includes nothing of a toolkit or
// of the operating system; every window, timer, clock and message box comes
// through this interface. Implementations: the Qt one for the real screens and
// the scripted one for tests.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ScreenLayout.h"

namespace kvod {

enum class ScreenId { Form1, Form2, Form3, Form4 };

std::string_view screenName(ScreenId id);

enum class CloseReason {
    CloseBox = 0,    // the user's close box (or a window-manager shortcut)
    Program = 1,     // the engine closes the screen itself
    SessionEnd = 2,  // the user logs off or the system shuts down
    Terminate = 3,   // the process was asked to terminate
};

enum class MessageIcon { None, Question };

// One entry of a screen's enumeration.
struct ControlInfo {
    std::string name;
    std::string className;
};

// What the platform reports to the engine. Every call happens on the one
// user-interface thread, possibly nested inside another step's wait.
class PlatformEvents {
  public:
    virtual ~PlatformEvents() = default;
    virtual void onClick(ScreenId screen, std::string_view control) = 0;
    virtual void onTimer(ScreenId screen, std::string_view control) = 0;
    // A close request from outside the engine. Nothing is closed unless the
    // engine calls destroyScreen; the platform never closes a screen by itself.
    virtual void onCloseRequest(ScreenId screen, CloseReason reason) = 0;
};

// Uniform single-precision numbers in [0, 1).
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual float next() = 0;
    virtual void reseedFromClock() = 0;
};

class Platform {
  public:
    virtual ~Platform() = default;

    // Called once before anything else: the program's name (title of every
    // message box without a title of its own) and where events go.
    virtual void start(std::string_view programName, PlatformEvents& events) = 0;

    // Screens. createScreen builds the screen hidden, from its layout, and
    // starts its timers. destroyScreen takes it away for good: it vanishes,
    // its timers stop and no event of it is reported again. It may be called
    // from inside one of the screen's own event steps.
    virtual void createScreen(ScreenId screen, const ScreenLayout& layout) = 0;
    virtual void destroyScreen(ScreenId screen) = 0;
    virtual void showScreen(ScreenId screen) = 0;  // modeless
    virtual void hideScreen(ScreenId screen) = 0;
    virtual void setScreenCaption(ScreenId screen, std::string_view caption) = 0;

    // Controls, reached by screen and name. An empty colour value never occurs:
    // colours set at run time are always 24-bit values.
    virtual std::vector<ControlInfo> controls(ScreenId screen) const = 0;
    virtual void setText(ScreenId screen, std::string_view control, std::string_view text) = 0;
    virtual std::string text(ScreenId screen, std::string_view control) const = 0;
    virtual void setForeColour(ScreenId screen, std::string_view control, Colour colour) = 0;
    virtual void setBackColour(ScreenId screen, std::string_view control, Colour colour) = 0;
    virtual void setVisible(ScreenId screen, std::string_view control, bool visible) = 0;
    virtual void setTop(ScreenId screen, std::string_view control, int twips) = 0;
    virtual int top(ScreenId screen, std::string_view control) const = 0;
    virtual void setToolTip(ScreenId screen, std::string_view control, std::string_view tip) = 0;
    virtual void setSelected(ScreenId screen, std::string_view control, bool selected) = 0;
    virtual bool selected(ScreenId screen, std::string_view control) const = 0;

    // A modal box with one OK button; returns when it has been closed.
    virtual void messageBox(std::string_view text, std::optional<std::string_view> title,
                            MessageIcon icon) = 0;

    // Processes every pending event, nested. If none is pending, blocks until
    // one arrives or the monotonic clock reaches the deadline, whichever is
    // first; never spins. It may return a fraction of a millisecond before the
    // deadline: the caller compares the clock itself and comes back.
    virtual void processEventsUntil(double deadlineSeconds) = 0;

    // Monotonic seconds with fractions; unaffected by the time of day.
    virtual double now() const = 0;

    virtual RandomSource& random() = 0;

    // Runs the event loop until quit. Returns the program's exit code.
    virtual int run() = 0;
    // Ends the program at once: every screen and box vanishes, no timer ticks
    // and no event is reported again, and run() returns.
    virtual void quit() = 0;
};

}  // namespace kvod
