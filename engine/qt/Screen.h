// One screen built from its layout: the window, its controls in stored order
// and its timers, reached by control name.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Platform.h"
#include "ScreenLayout.h"

class QTimer;
class QWidget;

namespace kvod::qt {

class PictureCache;
class ScreenWindow;

// Where a screen reports what happens to it.
class ScreenEvents {
  public:
    virtual void click(ScreenId screen, std::string_view control) = 0;
    virtual void tick(ScreenId screen, std::string_view control) = 0;
    virtual void closeRequest(ScreenId screen) = 0;

  protected:
    ~ScreenEvents() = default;
};

class Screen {
  public:
    Screen(ScreenId id, const ScreenLayout& layout, PictureCache& pictures, ScreenEvents& events);
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    ScreenId id() const { return id_; }
    QWidget* window() const;
    bool isVisible() const;

    void show();
    void hide();
    // Takes the screen out of the program while a handler of it may still be
    // running: it vanishes, its timers stop, it reports nothing again. The
    // widgets stay alive until the Screen is deleted.
    void retire();
    // Stops the timers of a program that is ending.
    void stopTimers();

    void setCaption(std::string_view caption);

    std::vector<ControlInfo> controls() const;
    QWidget* widget(std::string_view control) const;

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

  private:
    struct Item {
        Control model;              // the layout's values, kept up to date
        QWidget* widget = nullptr;  // none for a timer
        QTimer* timer = nullptr;
    };

    Item& item(std::string_view control);
    const Item& item(std::string_view control) const;
    void build(Item& item, PictureCache& pictures);
    void applyText(Item& item, bool captionChanged);
    void applyColours(Item& item);
    void applyToolTip(Item& item);
    void placeFocusForFirstShow();
    void centre();

    ScreenId id_;
    ScreenLayout layout_;
    ScreenEvents& events_;
    std::unique_ptr<ScreenWindow> window_;
    std::vector<Item> items_;  // stored order
    std::unordered_map<std::string, std::size_t> byName_;
    bool shown_ = false;
    bool retired_ = false;
};

}  // namespace kvod::qt
