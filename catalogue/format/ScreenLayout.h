// How one screen looks when it is created: its frame, size, background and
// its controls in stored order. Places and sizes are in twips (15 per pixel
// at 96 dpi); the platform converts when it builds the real window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvod {

enum class PictureFormat { Jpeg, Gif };

// A picture compiled into the program: the encoded file and what the layout
// states about it.
struct Picture {
    std::string name;  // a short identifier, e.g. "test2_start"
    PictureFormat format = PictureFormat::Jpeg;
    int widthPx = 0;
    int heightPx = 0;
    const unsigned char* data = nullptr;  // the encoded image file
    std::size_t size = 0;
};

// Roles of the system colour scheme that layouts use.
enum class SystemColour {
    ButtonFace,
    ButtonText,
    WindowBackground,
    WindowText,
    Highlight,
    Highlight3D,
};

// Either a 24-bit value (red + 256 * green + 65536 * blue) or a role of the
// system scheme, resolved by the platform from its palette.
struct Colour {
    bool isSystem = false;
    std::uint32_t value = 0;  // when !isSystem
    SystemColour role = SystemColour::ButtonFace;

    static constexpr Colour rgb(int r, int g, int b) {
        return Colour{false,
                      static_cast<std::uint32_t>(r) + 256u * static_cast<std::uint32_t>(g) +
                          65536u * static_cast<std::uint32_t>(b),
                      SystemColour::ButtonFace};
    }
    static constexpr Colour system(SystemColour role) { return Colour{true, 0, role}; }
    constexpr int red() const { return static_cast<int>(value & 0xFFu); }
    constexpr int green() const { return static_cast<int>((value >> 8) & 0xFFu); }
    constexpr int blue() const { return static_cast<int>((value >> 16) & 0xFFu); }
    friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

struct Font {
    std::string family;  // "MS Sans Serif", "Times New Roman" or "Arial"
    double points = 8.25;
    bool bold = false;
    friend bool operator==(const Font&, const Font&) = default;
};

enum class ControlKind { Label, TextBox, PushButton, OptionButton, PictureBox, Image, Timer };

// The class name a screen's enumeration reports for each kind. Labels report
// exactly "Label"; the countdown relies on it.
std::string_view className(ControlKind kind);

enum class Alignment { Left, Centre, Right };

struct Control {
    std::string name;
    ControlKind kind = ControlKind::Label;
    int left = 0, top = 0, width = 0, height = 0;  // twips
    bool visible = true;
    std::string text;  // caption of a label or button, text of a text box; CR LF breaks lines
    std::optional<Font> font;               // unset: the toolkit's default font
    std::optional<Colour> foreColour;       // unset: the default of its kind
    std::optional<Colour> backColour;       // unset: the default of its kind
    bool transparent = false;               // labels: show what lies beneath
    Alignment alignment = Alignment::Left;  // labels and text boxes
    bool autoSize = false;                  // labels and picture boxes
    bool border = true;                     // text boxes: the ordinary sunken border
    bool multiLine = false;                 // text boxes
    bool verticalScrollBar = false;         // text boxes
    bool readOnly = false;                  // text boxes
    const Picture* picture = nullptr;       // buttons, picture boxes, images
    std::string toolTip;
    int intervalMs = 0;  // timers

    // Defaults of the kind where the layout gives no colour.
    Colour effectiveForeColour() const;
    Colour effectiveBackColour() const;
    bool canTakeFocus() const;
};

enum class StartPosition { CentreScreen, CentreOwner };

struct ScreenLayout {
    std::string name;     // "Form1", "Form2", "Form3" or "Form4"
    std::string caption;  // leading blanks included
    int clientWidth = 0;  // twips
    int clientHeight = 0;
    Colour background = Colour::system(SystemColour::ButtonFace);
    const Picture* backgroundPicture = nullptr;  // drawn at its own size from the top-left
    bool closeBox = true;  // every screen is a fixed tool window; only the close box varies
    StartPosition startPosition = StartPosition::CentreScreen;
    std::vector<Control> controls;        // stored order: enumeration order, first on top
    std::vector<std::string> focusOrder;  // control names

    // Throws std::out_of_range for a name the layout lacks.
    Control& control(std::string_view controlName);
    const Control& control(std::string_view controlName) const;
    const Control* find(std::string_view controlName) const;
};

}  // namespace kvod
