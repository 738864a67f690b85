// Screens built from a layout, read back through Win32: frame, size,
// stacking, enumeration, focus order, sizing, colours, fonts and pictures.
#include <gtest/gtest.h>

#include <array>

#include "Fixture.h"

namespace kvod::win32test {
namespace {

// A rectangle as left, top, width and height, for comparing and printing.
std::array<LONG, 4> box(const RECT& r) {
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

std::array<LONG, 4> rect(int left, int top, int width, int height) {
    return {left, top, width, height};
}

TEST(Screen, IsAFixedToolWindowOfTheClientSizeWithACloseBoxOnlyWhereTheLayoutHasOne) {
    Started s;
    ScreenLayout withBox = screen("Form1", {}, 9150, 6075);
    ScreenLayout withoutBox = screen("Form3", {}, 7800, 4905);
    withoutBox.closeBox = false;
    s.platform.createScreen(ScreenId::Form1, withBox);
    s.platform.createScreen(ScreenId::Form3, withoutBox);

    for (ScreenId id : {ScreenId::Form1, ScreenId::Form3}) {
        SCOPED_TRACE(std::string(screenName(id)));
        const HWND w = s.platform.window(id);
        const LONG style = GetWindowLongW(w, GWL_STYLE);
        const LONG exStyle = GetWindowLongW(w, GWL_EXSTYLE);
        EXPECT_TRUE(exStyle & WS_EX_TOOLWINDOW) << "narrow caption, no task-bar button";
        EXPECT_FALSE(exStyle & WS_EX_APPWINDOW);
        EXPECT_TRUE(style & WS_CAPTION);
        EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
        EXPECT_EQ((style & WS_SYSMENU) != 0, id == ScreenId::Form1) << "the close box";
        EXPECT_EQ(GetWindow(w, GW_OWNER), nullptr);
        EXPECT_FALSE(IsWindowVisible(w)) << "a screen is created hidden";
    }
    RECT client{};
    GetClientRect(s.platform.window(ScreenId::Form1), &client);
    EXPECT_EQ(box(client), rect(0, 0, s.px(9150), s.px(6075)));
    GetClientRect(s.platform.window(ScreenId::Form3), &client);
    EXPECT_EQ(box(client), rect(0, 0, s.px(7800), s.px(4905)));

    // Shown, it is centred in the work area.
    s.platform.showScreen(ScreenId::Form1);
    RECT frame{};
    GetWindowRect(s.platform.window(ScreenId::Form1), &frame);
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    EXPECT_NEAR(frame.left - area.left, area.right - frame.right, 1);
    EXPECT_NEAR(frame.top - area.top, area.bottom - frame.bottom, 1);
}

TEST(Screen, ControlsLieAtTheirTwipsPlaceAndTheFirstStoredLiesOnTop) {
    Started s;
    // A frame label a little larger than the button behind it, and three
    // labels stacked at one place as the countdown's are.
    s.platform.createScreen(ScreenId::Form1,
                            screen("Form1", {button("Command2", 2160, 1500, 3255, 360, "Начать"),
                                             label("Label32", 300, 300, 960, 300, "08-00"),
                                             label("Label31", 300, 300, 960, 300, "07-45"),
                                             label("Label30", 300, 300, 960, 300, "07-30"),
                                             label("Label4", 2145, 1470, 3285, 435)}));
    s.platform.showScreen(ScreenId::Form1);
    const HWND w = s.platform.window(ScreenId::Form1);
    const HWND command = s.platform.control(ScreenId::Form1, "Command2");
    const HWND frame = s.platform.control(ScreenId::Form1, "Label4");

    EXPECT_EQ(box(placeOf(command)), rect(s.px(2160), s.px(1500), s.px(3255), s.px(360)));
    EXPECT_EQ(box(placeOf(frame)), rect(s.px(2145), s.px(1470), s.px(3285), s.px(435)));
    EXPECT_EQ(childAt(w, s.px(2200), s.px(1600)), command);
    EXPECT_EQ(childAt(w, s.px(2150), s.px(1600)), frame) << "the frame shows left of the button";
    EXPECT_EQ(childAt(w, s.px(2200), s.px(1880)), frame) << "and below it";

    // Each hidden in turn uncovers the next, as found and as drawn.
    const int x = s.px(400);
    const int y = s.px(400);
    struct Step {
        const char* hidden;
        const char* onTop;
        COLORREF shows;
    };
    const std::vector<Step> steps = {{"", "Label32", RGB(255, 0, 0)},
                                     {"Label32", "Label31", RGB(0, 255, 0)},
                                     {"Label31", "Label30", RGB(0, 0, 255)},
                                     {"Label30", "", GetSysColor(COLOR_BTNFACE)}};
    s.platform.setBackColour(ScreenId::Form1, "Label32", Colour::rgb(255, 0, 0));
    s.platform.setBackColour(ScreenId::Form1, "Label31", Colour::rgb(0, 255, 0));
    s.platform.setBackColour(ScreenId::Form1, "Label30", Colour::rgb(0, 0, 255));
    for (const Step& step : steps) {
        if (*step.hidden != '\0') s.platform.setVisible(ScreenId::Form1, step.hidden, false);
        const HWND expected =
            *step.onTop != '\0' ? s.platform.control(ScreenId::Form1, step.onTop) : nullptr;
        EXPECT_EQ(childAt(w, x, y), expected) << "after hiding " << step.hidden;
        // Right of the caption and below it: the label's own colour.
        EXPECT_EQ(pixelAt(w, s.px(300) + 58, s.px(300) + 17), step.shows)
            << "after hiding " << step.hidden;
    }
}

TEST(Screen, EnumeratesTheStoredOrderWithClassNames) {
    Started s;
    const std::vector<Control> stored = {
        button("Command2", 0, 0, 900, 300),
        textBox("Text4", 0, 400, 900, 300),
        timer("Timer1", 500),
        label("Label33", 0, 800, 900, 300),
        option("Option1", 0, 1200, 900, 300),
        label("Label32", 0, 1600, 900, 300),
    };
    s.platform.createScreen(ScreenId::Form2, screen("Form2", stored));
    std::vector<std::pair<std::string, std::string>> seen;
    for (const ControlInfo& c : s.platform.controls(ScreenId::Form2)) {
        seen.emplace_back(c.name, c.className);
    }
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Command2", "CommandButton"}, {"Text4", "TextBox"},        {"Timer1", "Timer"},
        {"Label33", "Label"},          {"Option1", "OptionButton"}, {"Label32", "Label"},
    };
    EXPECT_EQ(seen, expected);
}

TEST(Screen, TopReadsBackInTwipsAsSetAndMovesTheWindow) {
    Started s;
    s.platform.createScreen(
        ScreenId::Form2, screen("Form2", {option("Option1", 120, 2520, 10700, 1215)}, 10905, 7020));
    for (int top : {5280, 3960, 2520, 3961}) {
        s.platform.setTop(ScreenId::Form2, "Option1", top);
        EXPECT_EQ(s.platform.top(ScreenId::Form2, "Option1"), top);
        const RECT r = placeOf(s.platform.control(ScreenId::Form2, "Option1"));
        EXPECT_EQ(r.top, s.px(top));
        EXPECT_EQ(r.left, s.px(120));
    }
}

TEST(Screen, FocusStartsOnTheFirstVisibleControlOfTheFocusOrderAndTabFollowsIt) {
    Started s;
    // Stored in the reverse of the focus order: Tab must not follow the stacking.
    ScreenLayout layout = screen(
        "Form4", {button("Command1", 720, 2280, 3495, 375, "Начать"),
                  textBox("Text3", 1680, 1680, 2895, 360), textBox("Text2", 1680, 960, 2895, 360),
                  textBox("Text1", 1680, 360, 2895, 360)});
    layout.control("Text1").visible = false;  // hidden controls are passed over
    layout.focusOrder = {"Text1", "Text2", "Text3", "Command1"};
    s.platform.createScreen(ScreenId::Form4, layout);
    s.platform.showScreen(ScreenId::Form4);
    auto name = [&](HWND h) -> std::string {
        for (const char* n : {"Text1", "Text2", "Text3", "Command1"}) {
            if (s.platform.control(ScreenId::Form4, n) == h) return n;
        }
        return "(other)";
    };
    EXPECT_EQ(name(GetFocus()), "Text2");

    auto press = [&](bool shift) {
        // Shift is read from the keyboard state, as the real key sets it.
        BYTE keys[256];
        GetKeyboardState(keys);
        keys[VK_SHIFT] = shift ? 0x80 : 0;
        SetKeyboardState(keys);
        PostMessageW(GetFocus(), WM_KEYDOWN, VK_TAB, 0);
        pumpFor(s.platform, 0.05);
        keys[VK_SHIFT] = 0;
        SetKeyboardState(keys);
        return name(GetFocus());
    };
    std::vector<std::string> forward;
    for (int i = 0; i < 3; ++i) forward.push_back(press(false));
    EXPECT_EQ(forward, (std::vector<std::string>{"Text3", "Command1", "Text2"}));
    EXPECT_EQ(press(true), "Command1") << "Shift+Tab goes back";

    // Enter presses the focused button.
    PostMessageW(GetFocus(), WM_KEYDOWN, VK_RETURN, 0);
    pumpFor(s.platform, 0.05);
    EXPECT_EQ(s.events.log, std::vector<std::string>{"click Form4 Command1"});
}

TEST(Screen, ArrowsGoThroughTheOptionsAsTheyStandAndChooseThem) {
    Started s;
    // Stored Option1 to Option3, but standing Option2, Option3, Option1 from the top.
    ScreenLayout layout = screen("Form2",
                                 {option("Option1", 120, 5280, 10700, 1100, "первый"),
                                  option("Option2", 120, 2520, 10700, 1215, "второй"),
                                  option("Option3", 120, 3960, 10700, 1100, "третий")},
                                 10905, 7020);
    s.platform.createScreen(ScreenId::Form2, layout);
    s.platform.showScreen(ScreenId::Form2);
    SetFocus(s.platform.control(ScreenId::Form2, "Option2"));
    auto press = [&](WPARAM key) {
        PostMessageW(GetFocus(), WM_KEYDOWN, key, 0);
        pumpFor(s.platform, 0.05);
        std::string chosen;
        for (const char* n : {"Option1", "Option2", "Option3"}) {
            if (s.platform.selected(ScreenId::Form2, n)) chosen += n;
        }
        if (!chosen.empty()) {
            EXPECT_EQ(s.platform.control(ScreenId::Form2, chosen), GetFocus()) << chosen;
        }
        return chosen;
    };
    std::vector<std::string> down;
    for (int i = 0; i < 3; ++i) down.push_back(press(VK_DOWN));
    EXPECT_EQ(down, (std::vector<std::string>{"Option3", "Option1", "Option2"}));
    EXPECT_EQ(press(VK_UP), "Option1");
    EXPECT_EQ(press(VK_LEFT), "Option3");
    EXPECT_EQ(press(VK_RIGHT), "Option1");
}

TEST(Screen, AutoSizedLabelTakesTheSizeOfEachCaptionKeepingItsCorner) {
    Started s;
    Control number = label("Label8", 2280, 1440, 90, 300);
    number.autoSize = true;
    number.font = Font{"MS Sans Serif", 12, true};
    s.platform.createScreen(ScreenId::Form3, screen("Form3", {number}, 7800, 4905));
    const HWND grade = s.platform.control(ScreenId::Form3, "Label8");

    s.platform.setText(ScreenId::Form3, "Label8", "15");
    const RECT two = placeOf(grade);
    EXPECT_GT(two.right - two.left, s.px(90)) << "wider than its 90 twips, so \"15\" shows whole";
    EXPECT_EQ(two.left, s.px(2280));
    EXPECT_EQ(two.top, s.px(1440));
    s.platform.setText(ScreenId::Form3, "Label8", "1\r\n2");
    const RECT lines = placeOf(grade);
    EXPECT_LT(lines.right - lines.left, two.right - two.left);
    EXPECT_GT(lines.bottom - lines.top, two.bottom - two.top) << "CR LF breaks the line";
    EXPECT_EQ(lines.left, two.left);
    EXPECT_EQ(lines.top, two.top);
}

TEST(Screen, ColoursAsDrawnRgbWithRedInTheLowByteOrSystemRoles) {
    Started s;
    Control praise = label("Label33", 0, 0, 1500, 300, "");
    praise.backColour = Colour::rgb(255, 255, 255);
    Control see = label("Label1", 0, 1500, 1500, 300, "");
    see.transparent = true;
    Control plainButton = button("Command1", 0, 600, 1500, 300);
    Control answer = option("Option1", 0, 1000, 3000, 450, "");
    answer.backColour = Colour::rgb(0, 0, 255);
    Control box = textBox("Text1", 0, 2000, 1500, 375);
    box.backColour = Colour::system(SystemColour::Highlight);
    ScreenLayout layout = screen("Form2", {praise, see, plainButton, answer, box});
    layout.background = Colour::rgb(0, 128, 0);
    s.platform.createScreen(ScreenId::Form2, layout);
    s.platform.showScreen(ScreenId::Form2);
    auto at = [&](const char* name, int x, int y) {
        return pixelAt(s.platform.control(ScreenId::Form2, name), x, y);
    };
    EXPECT_EQ(at("Label33", 50, 10), RGB(255, 255, 255));
    EXPECT_EQ(at("Label1", 50, 10), RGB(0, 128, 0)) << "a transparent label shows the screen";
    EXPECT_EQ(at("Command1", 50, 10), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(at("Option1", 150, 15), RGB(0, 0, 255));
    EXPECT_EQ(at("Text1", 60, 12), GetSysColor(COLOR_HIGHLIGHT));

    // 0x0000FF is red: red sits in the low byte.
    s.platform.setBackColour(ScreenId::Form2, "Label33", Colour{false, 0x0000FFu, {}});
    EXPECT_EQ(at("Label33", 50, 10), RGB(255, 0, 0));
}

TEST(Screen, FontsByTheirLayoutNamesSizedFromPointsAtTheScreensDpi) {
    Started s;
    const std::vector<Font> fonts = {
        {"MS Sans Serif", 9.75, true}, {"Arial", 12, true}, {"Times New Roman", 14.25, false}};
    std::vector<Control> controls;
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        controls.push_back(label("Label" + std::to_string(i), 0, 0, 900, 300, "Тест"));
        controls.back().font = fonts[i];
    }
    controls.push_back(button("Command1", 0, 400, 900, 300));  // the default font
    s.platform.createScreen(ScreenId::Form1, screen("Form1", controls));
    const int dpi = s.platform.dpi();
    auto fontOf = [&](const std::string& name) {
        LOGFONTW lf{};
        auto font = reinterpret_cast<HFONT>(
            SendMessageW(s.platform.control(ScreenId::Form1, name), WM_GETFONT, 0, 0));
        GetObjectW(font, sizeof lf, &lf);
        return lf;
    };
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        SCOPED_TRACE(fonts[i].family);
        const LOGFONTW lf = fontOf("Label" + std::to_string(i));
        const std::string& family = fonts[i].family;
        EXPECT_EQ(std::wstring(lf.lfFaceName), std::wstring(family.begin(), family.end()));
        EXPECT_EQ(lf.lfHeight, -static_cast<LONG>(fonts[i].points * dpi / 72.0 + 0.5));
        EXPECT_EQ(lf.lfWeight, fonts[i].bold ? FW_BOLD : FW_NORMAL);
        EXPECT_EQ(lf.lfCharSet, RUSSIAN_CHARSET) << "Cyrillic";
    }
    const LOGFONTW plain = fontOf("Command1");
    EXPECT_EQ(std::wstring(plain.lfFaceName), L"MS Sans Serif");
    EXPECT_EQ(plain.lfHeight, -static_cast<LONG>(8.25 * dpi / 72.0 + 0.5));
}

TEST(Screen, PicturesDrawAtTheirOwnSizeFromTheTopLeftClippedNeverScaled) {
    Started s;
    // Red left half, blue right half; the box shows only the left 30 pixels.
    Control box;
    box.kind = ControlKind::PictureBox;
    box.name = "Picture1";
    box.left = 150;
    box.top = 150;
    box.width = 450;
    box.height = 600;
    box.picture = redBlueJpeg();
    box.backColour = Colour::rgb(0, 255, 0);
    Control image = box;
    image.kind = ControlKind::Image;
    image.name = "Image1";
    image.top = 1500;
    image.picture = redDotGif();
    ScreenLayout layout = screen("Form1", {box, image});
    layout.background = Colour::rgb(255, 255, 255);
    layout.backgroundPicture = redBlueJpeg();
    s.platform.createScreen(ScreenId::Form1, layout);
    s.platform.showScreen(ScreenId::Form1);

    const HWND picture = s.platform.control(ScreenId::Form1, "Picture1");
    const RECT boxPlace = placeOf(picture);
    EXPECT_EQ(boxPlace.right - boxPlace.left, s.px(450));
    EXPECT_TRUE(similar(pixelAt(picture, s.px(450) - 1, 5), RGB(255, 0, 0)))
        << "clipped, not scaled";
    EXPECT_TRUE(similar(pixelAt(picture, 5, 30), RGB(0, 255, 0))) << "its background below";
    const HWND gif = s.platform.control(ScreenId::Form1, "Image1");
    const RECT gifPlace = placeOf(gif);
    EXPECT_EQ(gifPlace.right - gifPlace.left, 1) << "an image takes its picture's size";
    EXPECT_EQ(gifPlace.bottom - gifPlace.top, 1);
    EXPECT_TRUE(similar(pixelAt(gif, 0, 0), RGB(255, 0, 0), 0));

    const HWND w = s.platform.window(ScreenId::Form1);
    EXPECT_TRUE(similar(pixelAt(w, 79, 1), RGB(0, 0, 255))) << "background picture at the top-left";
    EXPECT_TRUE(similar(pixelAt(w, 81, 1), RGB(255, 255, 255)));
}

TEST(Screen, OptionButtonsWrapLongAnswersAndExcludeEachOther) {
    Started s;
    std::string longAnswer;
    for (int i = 0; i < 30; ++i) longAnswer += "ответ ";
    s.platform.createScreen(
        ScreenId::Form2,
        screen("Form2",
               {option("Option1", 120, 2520, 4000, 900, longAnswer),
                label("Label1", 0, 0, 900, 300), option("Option2", 120, 3960, 4000, 900, "b"),
                option("Option3", 120, 5280, 4000, 900, "c")},
               6000, 7000));
    s.platform.showScreen(ScreenId::Form2);
    const HWND first = s.platform.control(ScreenId::Form2, "Option1");
    EXPECT_TRUE(GetWindowLongW(first, GWL_STYLE) & BS_MULTILINE);
    EXPECT_EQ(GetWindowLongW(first, GWL_STYLE) & BS_TYPEMASK, BS_AUTORADIOBUTTON);

    // Clicked as a pupil does; an option apart from the others in stored
    // order still clears them.
    SendMessageW(first, BM_CLICK, 0, 0);
    EXPECT_TRUE(s.platform.selected(ScreenId::Form2, "Option1"));
    SendMessageW(s.platform.control(ScreenId::Form2, "Option3"), BM_CLICK, 0, 0);
    EXPECT_FALSE(s.platform.selected(ScreenId::Form2, "Option1"));
    EXPECT_TRUE(s.platform.selected(ScreenId::Form2, "Option3"));
    for (const char* o : {"Option1", "Option2", "Option3"}) {
        s.platform.setSelected(ScreenId::Form2, o, false);
    }
    for (const char* o : {"Option1", "Option2", "Option3"}) {
        EXPECT_FALSE(s.platform.selected(ScreenId::Form2, o)) << o;
    }
    EXPECT_TRUE(s.events.log.empty()) << "an option's click is not the engine's business";
}

}  // namespace
}  // namespace kvod::win32test
