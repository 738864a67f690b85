// The real screens: the Platform on Qt Widgets. Needs a QApplication that
// outlives it.
#pragma once

#include <memory>

#include "Platform.h"

class QWidget;

namespace kvod {

class QtPlatform final : public Platform {
  public:
    QtPlatform();
    ~QtPlatform() override;
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    void start(std::string_view programName, PlatformEvents& events) override;

    void createScreen(ScreenId screen, const ScreenLayout& layout) override;
    void destroyScreen(ScreenId screen) override;
    void showScreen(ScreenId screen) override;
    void hideScreen(ScreenId screen) override;
    void setScreenCaption(ScreenId screen, std::string_view caption) override;

    std::vector<ControlInfo> controls(ScreenId screen) const override;
    void setText(ScreenId screen, std::string_view control, std::string_view text) override;
    std::string text(ScreenId screen, std::string_view control) const override;
    void setForeColour(ScreenId screen, std::string_view control, Colour colour) override;
    void setBackColour(ScreenId screen, std::string_view control, Colour colour) override;
    void setVisible(ScreenId screen, std::string_view control, bool visible) override;
    void setTop(ScreenId screen, std::string_view control, int twips) override;
    int top(ScreenId screen, std::string_view control) const override;
    void setToolTip(ScreenId screen, std::string_view control, std::string_view tip) override;
    void setSelected(ScreenId screen, std::string_view control, bool selected) override;
    bool selected(ScreenId screen, std::string_view control) const override;

    void messageBox(std::string_view text, std::optional<std::string_view> title,
                    MessageIcon icon) override;

    void processEventsUntil(double deadlineSeconds) override;
    double now() const override;
    RandomSource& random() override;

    int run() override;
    void quit() override;

    // Hands a close request from outside the program (the session ending,
    // SIGTERM, SIGINT or SIGHUP) to every existing screen, the visible ones
    // first.
    void requestCloseAll(CloseReason reason);

    // The widgets behind a screen, for looking at them; null when the screen
    // or control does not exist.
    QWidget* window(ScreenId screen) const;
    QWidget* widget(ScreenId screen, std::string_view control) const;

  private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace kvod
