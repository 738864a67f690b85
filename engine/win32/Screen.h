// One screen built from its layout: a fixed-size tool window, its controls as
// child windows in stored order and its timers, reached by control name.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Pictures.h"
#include "Platform.h"
#include "ScreenLayout.h"
#include "Win32.h"

namespace kvod::win32 {

// Where a screen reports what happens to it.
class ScreenEvents {
  public:
    virtual void click(ScreenId screen, std::string_view control) = 0;
    virtual void tick(ScreenId screen, std::string_view control) = 0;
    // The close box, Alt+F4 or the window manager's close.
    virtual void closeRequest(ScreenId screen) = 0;
    // A close sent from outside the program (a task manager, taskkill).
    virtual void terminateRequest() = 0;
    // The session is ending (log-off, shut-down).
    virtual void sessionEndRequest() = 0;

  protected:
    ~ScreenEvents() = default;
};

class Screen {
  public:
    Screen(ScreenId id, const ScreenLayout& layout, PictureCache& pictures, ScreenEvents& events,
           int dpi);
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    ScreenId id() const { return id_; }
    HWND window() const { return window_; }
    bool isVisible() const;

    void show();
    void hide();
    // Takes the screen out of the program while a handler of it may still be
    // running: it vanishes, its timers stop, it reports nothing again. The
    // windows stay until the Screen is deleted.
    void retire();
    void stopTimers();

    void setCaption(std::string_view caption);

    std::vector<ControlInfo> controls() const;
    HWND control(std::string_view name) const;

    void setText(std::string_view control, std::string_view text);
    std::string text(std::string_view control) const;
    void setForeColour(std::string_view control, const Colour& colour);
    void setBackColour(std::string_view control, const Colour& colour);
    void setVisible(std::string_view control, bool visible);
    void setTop(std::string_view control, int twips);
    int top(std::string_view control) const;
    void setToolTip(std::string_view control, std::string_view tip);
    void setSelected(std::string_view control, bool selected);
    bool selected(std::string_view control) const;

    // Keyboard handling the message loop hands over: Tab and Shift+Tab follow
    // the layout's focus order, Enter presses the focused push button. True
    // when the key was taken.
    bool handleKey(const MSG& message);

    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM w, LPARAM l);
    static LRESULT CALLBACK labelProc(HWND window, UINT message, WPARAM w, LPARAM l);
    static LRESULT CALLBACK pictureProc(HWND window, UINT message, WPARAM w, LPARAM l);

  private:
    struct Item {
        Screen* screen = nullptr;
        Control model;  // the layout's values, kept up to date
        HWND hwnd = nullptr;
        RECT place{};  // in the window's client pixels, kept with every move
        UINT_PTR timerId = 0;
        HFONT font = nullptr;
        HBRUSH backBrush = nullptr;
        Bitmap picture;
    };

    LRESULT handle(UINT message, WPARAM w, LPARAM l);
    LRESULT paintLabel(Item& item);
    LRESULT paintPicture(Item& item);
    // The screen's colour and picture as they lie under a child window.
    void paintBackground(HDC dc, HWND child) const;

    Item& item(std::string_view control);
    const Item& item(std::string_view control) const;
    Item* itemOf(HWND hwnd) const;
    void build(Item& item);
    void applyText(Item& item, bool captionChanged);
    void applyColours(Item& item);
    void applyToolTip(Item& item);
    void focusFirst();
    void centre();
    std::vector<HWND> tabStops() const;

    ScreenId id_;
    ScreenLayout layout_;
    PictureCache& pictures_;
    ScreenEvents& events_;
    int dpi_;
    HWND window_ = nullptr;
    HWND toolTip_ = nullptr;
    HBRUSH background_ = nullptr;
    Bitmap backgroundPicture_;
    std::vector<std::unique_ptr<Item>> items_;  // stored order
    std::unordered_map<std::string, std::size_t> byName_;
    HWND lastFocus_ = nullptr;
    bool shown_ = false;
    bool retired_ = false;
};

}  // namespace kvod::win32
