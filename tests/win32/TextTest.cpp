// Every text shows as written, and message boxes: one OK button, the icon
// asked for, and the program's name as the title of a box without one.
#include <gtest/gtest.h>

#include "Fixture.h"

namespace kvod::win32test {
namespace {

BOOL CALLBACK collectToolTips(HWND h, LPARAM out) {
    wchar_t cls[64] = {};
    GetClassNameW(h, cls, 64);
    if (std::wstring(cls) == TOOLTIPS_CLASSW)
        reinterpret_cast<std::vector<HWND>*>(out)->push_back(h);
    return TRUE;
}

std::string toolTipOf(HWND control) {
    const HWND window = GetParent(control);
    std::vector<HWND> tips;
    EnumThreadWindows(GetCurrentThreadId(), &collectToolTips, reinterpret_cast<LPARAM>(&tips));
    for (HWND t : tips) {
        if (GetWindow(t, GW_OWNER) != window) continue;
        wchar_t buffer[8192] = {};
        TTTOOLINFOW info{};
        info.cbSize = TTTOOLINFOW_V2_SIZE;
        info.hwnd = window;
        info.uId = reinterpret_cast<UINT_PTR>(control);
        info.lpszText = buffer;
        SendMessageW(t, TTM_GETTEXTW, 8192, reinterpret_cast<LPARAM>(&info));
        const LONG style = GetWindowLongW(t, GWL_STYLE);
        if (!(style & TTS_NOPREFIX)) return "(tooltip strips \"&\")";
        std::wstring w(buffer);
        if (w.empty()) return {};
        const int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr,
                                          0, nullptr, nullptr);
        std::string s(static_cast<std::size_t>(n), '\0');
        WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr,
                            nullptr);
        return s;
    }
    return "(no tooltip)";
}

std::string doubledAmpersands(const std::string& text) {
    std::string s;
    for (char c : text) {
        s += c;
        if (c == '&') s += '&';
    }
    return s;
}

TEST(PlainText, EveryTextShowsAsWrittenOnEverySurface) {
    std::string longText;
    // Long enough to wrap everywhere; a tooltip reads back at most 1023 characters.
    for (int i = 0; i < 60; ++i) longText += "Древний мир ";
    const std::vector<std::string> texts = {"<b>x</b>", "Фамилия & Имя", "&Выход", "100%1 %2",
                                            "Итог [*]", longText,        "     ",  "a&&b\r\nc"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        Started s;
        ScreenLayout layout = screen("Form2", {label("Label1", 0, 0, 3000, 600, text),
                                               button("Command2", 0, 900, 3000, 375, text),
                                               option("Option1", 0, 1500, 3000, 1100, text),
                                               textBox("Text1", 0, 2700, 3000, 375, text)});
        layout.caption = text;
        layout.control("Label1").toolTip = text;
        s.platform.createScreen(ScreenId::Form2, layout);
        s.platform.showScreen(ScreenId::Form2);
        auto control = [&](const char* name) { return s.platform.control(ScreenId::Form2, name); };

        EXPECT_EQ(windowText(s.platform.window(ScreenId::Form2)), text) << "caption";
        EXPECT_EQ(windowText(control("Text1")), text);
        // Buttons read "&x" as a shortcut; doubled, every "&" shows as itself.
        EXPECT_EQ(windowText(control("Command2")), doubledAmpersands(text));
        EXPECT_EQ(windowText(control("Option1")), doubledAmpersands(text));
        EXPECT_EQ(toolTipOf(control("Label1")), text);
        for (const char* name : {"Label1", "Command2", "Option1", "Text1"}) {
            EXPECT_EQ(s.platform.text(ScreenId::Form2, name), text) << name << " reads back";
        }

        s.platform.setScreenCaption(ScreenId::Form2, text + "!");
        EXPECT_EQ(windowText(s.platform.window(ScreenId::Form2)), text + "!");
        s.platform.setToolTip(ScreenId::Form2, "Label1", text + "?");
        EXPECT_EQ(toolTipOf(control("Label1")), text + "?");

        SeenBox seen;
        answerNextBox(seen);
        s.platform.messageBox(text, text, MessageIcon::None);
        ASSERT_TRUE(seen.found);
        EXPECT_TRUE(seen.textIsLiteral);
        EXPECT_EQ(seen.text, text);
        EXPECT_EQ(seen.title, text);
    }
}

TEST(MessageBox, ShowsItsTextAndTitleOrTheProgramsNameWithOneOkButton) {
    struct Case {
        const char* text;
        std::optional<std::string_view> title;
        MessageIcon icon;
        const char* expectedTitle;
    };
    const std::vector<Case> cases = {
        {"Вы не выбрали вариант ответа!", "Ошибка!", MessageIcon::Question, "Ошибка!"},
        {"Правильно!\r\nМолодец!", std::nullopt, MessageIcon::None, "Тестовая программа"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Started s;
        SeenBox seen;
        answerNextBox(seen);
        s.platform.messageBox(c.text, c.title, c.icon);
        ASSERT_TRUE(seen.found) << "a modal box was up";
        EXPECT_EQ(seen.title, c.expectedTitle);
        EXPECT_EQ(seen.text, c.text);
        EXPECT_EQ(seen.questionIcon, c.icon == MessageIcon::Question);
        EXPECT_EQ(seen.buttons, std::vector<std::string>{"OK"});
    }
}

}  // namespace
}  // namespace kvod::win32test
