// The real screens on plain Win32: the Platform for the Windows programs.
// One per process, on the thread that made it.
#pragma once

#include <memory>

#include "Platform.h"
#include "Win32.h"

namespace kvod {

class Win32Platform final : public Platform {
  public:
    Win32Platform();
    ~Win32Platform() override;
    Win32Platform(const Win32Platform&) = delete;
    Win32Platform& operator=(const Win32Platform&) = delete;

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

    // The windows behind a screen, for looking at them; null when the screen
    // or control does not exist.
    HWND window(ScreenId screen) const;
    HWND control(ScreenId screen, std::string_view name) const;
    // The hidden window that stands for the program as a whole.
    HWND programWindow() const;
    // Pixels per inch the screens are built for.
    int dpi() const;

  private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace kvod
