#include "ScreenLayout.h"

#include <stdexcept>
#include <utility>

namespace kvod {

std::string_view className(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label:
            return "Label";
        case ControlKind::TextBox:
            return "TextBox";
        case ControlKind::PushButton:
            return "CommandButton";
        case ControlKind::OptionButton:
            return "OptionButton";
        case ControlKind::PictureBox:
            return "PictureBox";
        case ControlKind::Image:
            return "Image";
        case ControlKind::Timer:
            return "Timer";
    }
    return "";
}

namespace {
bool isTextBox(ControlKind kind) { return kind == ControlKind::TextBox; }
}  // namespace

Colour Control::effectiveForeColour() const {
    if (foreColour) return *foreColour;
    return Colour::system(isTextBox(kind) ? SystemColour::WindowText : SystemColour::ButtonText);
}

Colour Control::effectiveBackColour() const {
    if (backColour) return *backColour;
    return Colour::system(isTextBox(kind) ? SystemColour::WindowBackground
                                          : SystemColour::ButtonFace);
}

bool Control::canTakeFocus() const {
    switch (kind) {
        case ControlKind::TextBox:
        case ControlKind::PushButton:
        case ControlKind::OptionButton:
        case ControlKind::PictureBox:
            return visible;
        case ControlKind::Label:
        case ControlKind::Image:
        case ControlKind::Timer:
            return false;
    }
    return false;
}

const Control* ScreenLayout::find(std::string_view controlName) const {
    for (const Control& c : controls) {
        if (c.name == controlName) return &c;
    }
    return nullptr;
}

const Control& ScreenLayout::control(std::string_view controlName) const {
    if (const Control* c = find(controlName)) return *c;
    throw std::out_of_range(name + " has no control " + std::string(controlName));
}

Control& ScreenLayout::control(std::string_view controlName) {
    return const_cast<Control&>(std::as_const(*this).control(controlName));
}

}  // namespace kvod
