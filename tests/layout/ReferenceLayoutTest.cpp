// The reference layout as data: every control of the four screens with its
// place, texts and look, checked against tables written out independently of
// the code that builds the layouts.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "ReferenceLayout.h"

namespace kvod {

void PrintTo(const Colour& c, std::ostream* os) {
    if (c.isSystem)
        *os << "system(" << static_cast<int>(c.role) << ")";
    else
        *os << "rgb(" << c.red() << ", " << c.green() << ", " << c.blue() << ")";
}

void PrintTo(const Font& f, std::ostream* os) {
    *os << '"' << f.family << "\" " << f.points << (f.bold ? " bold" : " regular");
}

}  // namespace kvod

namespace {

using namespace kvod;
using K = ControlKind;

const reference::LayoutPictures kNoPictures{};

ScreenLayout build(const std::string& screen) {
    if (screen == "Form1") return reference::startLayout(kNoPictures);
    if (screen == "Form2") return reference::questionLayout(kNoPictures);
    if (screen == "Form3") return reference::resultLayout(kNoPictures);
    if (screen == "Form4") return reference::signInLayout();
    throw std::invalid_argument(screen);
}

// Built once per screen, so that references to its controls stay valid.
const ScreenLayout& layoutOf(const std::string& screen) {
    static std::map<std::string, ScreenLayout> built;
    auto it = built.find(screen);
    if (it == built.end()) it = built.emplace(screen, build(screen)).first;
    return it->second;
}

constexpr Colour kWhite = Colour::rgb(255, 255, 255);
constexpr Colour kMaroon = Colour::rgb(128, 0, 0);
constexpr Colour kButtonFace = Colour::system(SystemColour::ButtonFace);
constexpr Colour kButtonText = Colour::system(SystemColour::ButtonText);
constexpr Colour kWindow = Colour::system(SystemColour::WindowBackground);
constexpr Colour kWindowText = Colour::system(SystemColour::WindowText);

// ---------------------------------------------------------------------------
// Screens

struct ScreenRow {
    const char* screen;
    std::string caption;
    int width, height;
    Colour background;
    bool closeBox;
    StartPosition start;
};

TEST(ReferenceScreens, FrameCaptionSizeAndBackground) {
    const std::vector<ScreenRow> rows = {
        {"Form1", "   История Древнего мира", 9150, 6075, kWhite, true,
         StartPosition::CentreScreen},
        {"Form4", "Авторизация", 5085, 2850, kButtonFace, true, StartPosition::CentreScreen},
        {"Form2", "Form2", 10905, 7020, kWhite, true, StartPosition::CentreOwner},
        {"Form3", std::string(61, ' ') + "Результат тестирования", 7800, 4905, kWhite, false,
         StartPosition::CentreScreen},
    };
    for (const ScreenRow& row : rows) {
        SCOPED_TRACE(row.screen);
        const ScreenLayout& s = layoutOf(row.screen);
        EXPECT_EQ(s.name, row.screen);
        EXPECT_EQ(s.caption, row.caption);
        EXPECT_EQ(s.clientWidth, row.width);
        EXPECT_EQ(s.clientHeight, row.height);
        EXPECT_EQ(s.background, row.background);
        EXPECT_EQ(s.closeBox, row.closeBox);
        EXPECT_EQ(s.startPosition, row.start);
    }
}

// ---------------------------------------------------------------------------
// Stored order with kind, place and size: one row per control.

struct PlaceRow {
    const char* name;
    ControlKind kind;
    int left, top, width, height;
};

std::vector<PlaceRow> countdownPlaces() {
    std::vector<PlaceRow> rows;
    for (const char* name :
         {"Label32", "Label31", "Label30", "Label29", "Label28", "Label27", "Label26", "Label25",
          "Label24", "Label23", "Label22", "Label21", "Label20", "Label19", "Label18", "Label17",
          "Label16", "Label15", "Label14", "Label13", "Label12", "Label11", "Label10", "Label9",
          "Label8",  "Label7",  "Label6",  "Label5",  "Label3",  "Label2",  "Label1",  "Label4"})
        rows.push_back({name, K::Label, 9240, 6600, 960, 300});
    return rows;
}

std::vector<PlaceRow> expectedPlaces(const std::string& screen) {
    if (screen == "Form1")
        return {
            {"Picture1", K::PictureBox, 4680, 2280, 3855, 1815},
            {"Command2", K::PushButton, 2160, 5520, 3255, 360},
            {"Timer1", K::Timer, 0, 0, 0, 0},
            {"Label3", K::Label, 240, 1680, 4095, 3615},
            {"Label1", K::Label, 240, 240, 8655, 1095},
            {"Label2", K::Label, 4560, 1320, 2685, 300},
            {"Label4", K::Label, 2145, 5490, 3285, 435},
        };
    if (screen == "Form4")
        return {
            {"Command1", K::PushButton, 720, 2280, 3495, 375},
            {"Text3", K::TextBox, 1680, 1680, 2895, 360},
            {"Text2", K::TextBox, 1680, 960, 2895, 360},
            {"Text1", K::TextBox, 1680, 360, 2895, 360},
            {"Label3", K::Label, 120, 1680, 1215, 300},
            {"Label2", K::Label, 120, 960, 1215, 300},
            {"Label1", K::Label, 120, 360, 1215, 300},
        };
    if (screen == "Form2") {
        std::vector<PlaceRow> rows = {
            {"Command2", K::PushButton, 4560, 6480, 3015, 375},
            {"Text4", K::TextBox, 7680, 6600, 3000, 300},
            {"Text3", K::TextBox, 7920, 6600, 1200, 300},
            {"Timer1", K::Timer, 0, 0, 0, 0},
            {"Text2", K::TextBox, 600, 6480, 615, 285},
            {"Option1", K::OptionButton, 120, 2520, 10700, 1215},
            {"Option2", K::OptionButton, 120, 3960, 10700, 1100},
            {"Option3", K::OptionButton, 120, 5280, 10700, 1100},
            {"Text1", K::TextBox, 1920, 120, 8895, 2175},
            {"Label33", K::Label, 0, 6480, 4455, 375},
        };
        for (const PlaceRow& row : countdownPlaces()) rows.push_back(row);
        return rows;
    }
    return {
        {"Command1", K::PushButton, 480, 4200, 3015, 375},
        {"Command2", K::PushButton, 4080, 4215, 3255, 375},
        {"Timer1", K::Timer, 0, 0, 0, 0},
        {"Image1", K::Image, 4080, 720, 3195, 3300},
        {"Label11", K::Label, 4080, 4200, 3285, 435},
        {"Label5", K::Label, 450, 2760, 1155, 300},
        {"Label4", K::Label, 120, 2040, 2700, 300},
        {"Label3", K::Label, 120, 1440, 1875, 300},
        {"Label2", K::Label, 120, 720, 2010, 300},
        {"Label1", K::Label, 120, 120, 1680, 300},
        {"Label6", K::Label, 2400, 720, 315, 300},
        {"Label7", K::Label, 2280, 120, 5235, 480},
        {"Label8", K::Label, 2280, 1440, 90, 300},
        {"Label9", K::Label, 3120, 2040, 90, 300},
        {"Label10", K::Label, 2280, 2760, 90, 300},
    };
}

class StoredOrder : public testing::TestWithParam<std::string> {};

TEST_P(StoredOrder, EveryControlAtItsIndexWithKindPlaceAndSize) {
    const ScreenLayout& s = layoutOf(GetParam());
    const std::vector<PlaceRow> rows = expectedPlaces(GetParam());
    ASSERT_EQ(s.controls.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Control& c = s.controls[i];
        const PlaceRow& row = rows[i];
        SCOPED_TRACE(testing::Message() << "#" << i + 1 << " " << row.name);
        EXPECT_EQ(c.name, row.name);
        EXPECT_EQ(c.kind, row.kind);
        EXPECT_EQ(c.left, row.left);
        EXPECT_EQ(c.top, row.top);
        EXPECT_EQ(c.width, row.width);
        EXPECT_EQ(c.height, row.height);
    }
}

INSTANTIATE_TEST_SUITE_P(Reference, StoredOrder,
                         testing::Values("Form1", "Form4", "Form2", "Form3"),
                         [](const auto& info) { return info.param; });

TEST(ReferenceQuestionScreen, StoredOrderIsExactlyAsListed) {
    const std::vector<std::string> expected = {
        "Command2", "Text4",   "Text3",   "Timer1",  "Text2",   "Option1", "Option2",
        "Option3",  "Text1",   "Label33", "Label32", "Label31", "Label30", "Label29",
        "Label28",  "Label27", "Label26", "Label25", "Label24", "Label23", "Label22",
        "Label21",  "Label20", "Label19", "Label18", "Label17", "Label16", "Label15",
        "Label14",  "Label13", "Label12", "Label11", "Label10", "Label9",  "Label8",
        "Label7",   "Label6",  "Label5",  "Label3",  "Label2",  "Label1",  "Label4"};
    std::vector<std::string> names;
    for (const Control& c : layoutOf("Form2").controls) names.push_back(c.name);
    EXPECT_EQ(names, expected);
}

TEST(ReferenceQuestionScreen, OptionTopsAndColourAreTheOnesTheEngineRepeats) {
    const ScreenLayout& s = layoutOf("Form2");
    EXPECT_EQ(s.control("Option1").top, 2520);
    EXPECT_EQ(s.control("Option2").top, 3960);
    EXPECT_EQ(s.control("Option3").top, 5280);
    for (const char* name : {"Option1", "Option2", "Option3"})
        EXPECT_EQ(s.control(name).effectiveForeColour(), kMaroon) << name;
}

// The first label in stored order is the praise label, then the times from
// "08-00" down to "00-15" in steps of 15 seconds, the last minute in red.
TEST(ReferenceQuestionScreen, CountdownLabelsCountDownInStoredOrder) {
    const ScreenLayout& s = layoutOf("Form2");
    std::vector<const Control*> labels;
    for (const Control& c : s.controls)
        if (c.kind == K::Label) labels.push_back(&c);
    ASSERT_EQ(labels.size(), 33u);
    EXPECT_EQ(labels[0]->name, "Label33");

    for (int i = 0; i < 32; ++i) {
        const Control& c = *labels[static_cast<std::size_t>(i) + 1];
        const int seconds = 480 - 15 * i;
        char caption[6];
        std::snprintf(caption, sizeof caption, "%02d-%02d", seconds / 60, seconds % 60);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.text, caption);
        EXPECT_EQ(c.effectiveForeColour(),
                  seconds <= 60 ? Colour::rgb(255, 0, 0) : Colour::rgb(0, 0, 192));
        EXPECT_EQ(c.effectiveBackColour(), Colour::system(SystemColour::Highlight3D));
        EXPECT_EQ(c.font, (Font{"MS Sans Serif", 12, true}));
        EXPECT_EQ(c.alignment, Alignment::Centre);
        EXPECT_TRUE(c.visible);
        EXPECT_FALSE(c.transparent);
        EXPECT_FALSE(c.autoSize);
        EXPECT_EQ(c.toolTip, "");
    }
}

// The caption-less frame labels lie just behind their buttons, a little larger.
TEST(ReferenceScreens, FrameLabelsSurroundTheirButtons) {
    struct Row {
        const char* screen;
        const char* frame;
        int dLeft, dTop, dWidth, dHeight;
    };
    for (const Row& row :
         {Row{"Form1", "Label4", -15, -30, 30, 75}, Row{"Form3", "Label11", 0, -15, 30, 60}}) {
        SCOPED_TRACE(row.screen);
        const ScreenLayout& s = layoutOf(row.screen);
        const Control& button = s.control("Command2");
        const Control& frame = s.control(row.frame);
        EXPECT_EQ(frame.left - button.left, row.dLeft);
        EXPECT_EQ(frame.top - button.top, row.dTop);
        EXPECT_EQ(frame.width - button.width, row.dWidth);
        EXPECT_EQ(frame.height - button.height, row.dHeight);
        EXPECT_EQ(frame.text, "");
        EXPECT_FALSE(frame.transparent);
        EXPECT_EQ(frame.effectiveBackColour(), kButtonFace);
        // Behind the button: later in stored order.
        EXPECT_GT(&frame - s.controls.data(), &button - s.controls.data());
    }
}

// ---------------------------------------------------------------------------
// Texts and tooltips, blanks and line breaks included.

struct TextRow {
    const char* screen;
    const char* name;
    std::string text;
    std::string tip;
};

TEST(ReferenceScreens, TextsAndToolTips) {
    const std::string conditions =
        "Для выполнения теста предоставляется 8 минут, после чего тест прекращается и "
        "показывается достигнутый результат. Следите за  индикатором времени.\r\n"
        "Для выбора правильного или наиболее полного ответа используйте левую кнопку мыши.";
    const std::vector<TextRow> rows = {
        {"Form1", "Picture1", "", ""},
        {"Form1", "Command2", "Начать тестирование", "Авторизация и начало тестирования"},
        {"Form1", "Label3", conditions, "Условия выполнения"},
        {"Form1", "Label1", "Тест: \r\n\"От первобытности к цивилизации\".", "Тема"},
        {"Form1", "Label2", "15 заданий - 8 минут", "Выделенное время"},
        {"Form1", "Label4", "", ""},
        {"Form4", "Command1", "Начать тестирование", "Заполните все 3 окна"},
        {"Form4", "Text3", "", ""},
        {"Form4", "Text2", "", ""},
        {"Form4", "Text1", "", ""},
        {"Form4", "Label3", "Класс:", ""},
        {"Form4", "Label2", "Имя:", ""},
        {"Form4", "Label1", "Фамилия:", ""},
        {"Form2", "Command2", "Записать ответ", "Прежде чем щелкнуть, проверьте ответ!"},
        {"Form2", "Text4", "Время вышло!", ""},
        {"Form2", "Text3", "Время", "Остаток времени"},
        {"Form2", "Text2", "Text2", ""},
        {"Form2", "Option1", "", ""},
        {"Form2", "Option2", "", ""},
        {"Form2", "Option3", "", ""},
        {"Form2", "Text1", "", "Вопрос"},
        {"Form2", "Label33", "", ""},
        {"Form3", "Command1", "О тесте", "Тест и программа теста созданы в Велтарис г. Дорвика"},
        {"Form3", "Command2", "Выход", "Покажите результат учителю"},
        {"Form3", "Image1", "", ""},
        {"Form3", "Label11", "", ""},
        {"Form3", "Label5", "ОЦЕНКА", ""},
        {"Form3", "Label4", "Правильных ответов", ""},
        {"Form3", "Label3", "Всего ответов", ""},
        {"Form3", "Label2", "Всего вопросов", ""},
        {"Form3", "Label1", "Тестируемый", ""},
        {"Form3", "Label6", "15", ""},
        {"Form3", "Label7", "", ""},
        {"Form3", "Label8", "", ""},
        {"Form3", "Label9", "", ""},
        {"Form3", "Label10", "", ""},
    };
    for (const TextRow& row : rows) {
        SCOPED_TRACE(testing::Message() << row.screen << " " << row.name);
        const Control& c = layoutOf(row.screen).control(row.name);
        EXPECT_EQ(c.text, row.text);
        EXPECT_EQ(c.toolTip, row.tip);
    }
}

// ---------------------------------------------------------------------------
// Look: font, colours as the screen resolves them, and every property that
// differs from the default of its kind, named in a fixed order.

std::string flags(const Control& c) {
    std::string out;
    auto add = [&out](bool on, const char* word) {
        if (!on) return;
        if (!out.empty()) out += ' ';
        out += word;
    };
    add(!c.visible, "hidden");
    add(c.transparent, "transparent");
    add(c.alignment == Alignment::Centre, "centred");
    add(c.alignment == Alignment::Right, "right");
    add(c.autoSize, "autosize");
    add(!c.border, "noborder");
    add(c.multiLine, "multiline");
    add(c.verticalScrollBar, "vscroll");
    add(c.readOnly, "readonly");
    return out;
}

struct LookRow {
    const char* screen;
    const char* name;
    std::optional<Font> font;
    Colour fore, back;
    std::string flags;
};

Font sans(double points, bool bold) { return Font{"MS Sans Serif", points, bold}; }

TEST(ReferenceScreens, FontsColoursAndFlags) {
    constexpr Colour orange = Colour::rgb(192, 64, 0);
    constexpr Colour red = Colour::rgb(255, 0, 0);
    constexpr Colour green = Colour::rgb(0, 192, 0);
    constexpr Colour highlight = Colour::system(SystemColour::Highlight);
    constexpr Colour highlight3D = Colour::system(SystemColour::Highlight3D);
    const std::vector<LookRow> rows = {
        {"Form1", "Picture1", std::nullopt, kButtonText, kButtonFace, "noborder"},
        {"Form1", "Command2", sans(9.75, true), kButtonText, kButtonFace, ""},
        {"Form1", "Label3", sans(12, true), kMaroon, kButtonFace, "transparent"},
        {"Form1", "Label1", sans(12, true), kMaroon, kButtonFace, "transparent centred"},
        {"Form1", "Label2", sans(12, true), orange, kButtonFace, "transparent centred autosize"},
        {"Form1", "Label4", std::nullopt, kButtonText, kButtonFace, ""},
        {"Form4", "Command1", sans(12, false), kButtonText, kButtonFace, ""},
        {"Form4", "Text3", sans(9.75, false), kWindowText, kWindow, ""},
        {"Form4", "Text2", sans(9.75, false), kWindowText, kWindow, ""},
        {"Form4", "Text1", sans(9.75, false), kWindowText, kWindow, ""},
        {"Form4", "Label3", sans(9.75, false), kButtonText, kButtonFace, ""},
        {"Form4", "Label2", sans(9.75, false), kButtonText, kButtonFace, ""},
        {"Form4", "Label1", sans(9.75, false), kButtonText, kButtonFace, ""},
        {"Form2", "Command2", sans(9.75, true), kButtonText, kButtonFace, ""},
        {"Form2", "Text4", sans(12, true), red, kWhite, "hidden centred noborder readonly"},
        {"Form2", "Text3", sans(12, true), highlight, highlight3D, "right noborder readonly"},
        {"Form2", "Text2", std::nullopt, kWindowText, kWindow, "hidden"},
        {"Form2", "Option1", sans(12, true), kMaroon, kWhite, ""},
        {"Form2", "Option2", sans(12, true), kMaroon, kWhite, ""},
        {"Form2", "Option3", sans(12, true), kMaroon, kWhite, ""},
        {"Form2", "Text1", Font{"Times New Roman", 14.25, false}, kMaroon, kWhite,
         "noborder multiline vscroll readonly"},
        {"Form2", "Label33", Font{"Arial", 12, true}, green, kWhite, "hidden centred"},
        {"Form3", "Command1", sans(9.75, true), kButtonText, kButtonFace, ""},
        {"Form3", "Command2", sans(9.75, true), kButtonText, kButtonFace, ""},
        {"Form3", "Image1", std::nullopt, kButtonText, kButtonFace, ""},
        {"Form3", "Label11", std::nullopt, kButtonText, kButtonFace, ""},
        {"Form3", "Label5", sans(12, true), kMaroon, kButtonFace, "transparent centred autosize"},
        {"Form3", "Label4", sans(12, true), kMaroon, kButtonFace, "transparent autosize"},
        {"Form3", "Label3", sans(12, true), kMaroon, kButtonFace, "transparent autosize"},
        {"Form3", "Label2", sans(12, true), kMaroon, kButtonFace, "transparent autosize"},
        {"Form3", "Label1", sans(12, true), kMaroon, kButtonFace, "transparent autosize"},
        {"Form3", "Label6", sans(12, true), kMaroon, kButtonFace, "transparent autosize"},
        {"Form3", "Label7", sans(9.75, true), kMaroon, kButtonFace, "transparent"},
        {"Form3", "Label8", sans(12, true), kMaroon, kButtonFace, "transparent autosize"},
        {"Form3", "Label9", sans(12, true), kMaroon, kButtonFace, "transparent autosize"},
        {"Form3", "Label10", sans(12, true), kMaroon, kButtonFace, "transparent autosize"},
    };
    for (const LookRow& row : rows) {
        SCOPED_TRACE(testing::Message() << row.screen << " " << row.name);
        const Control& c = layoutOf(row.screen).control(row.name);
        EXPECT_EQ(c.font, row.font);
        EXPECT_EQ(c.effectiveForeColour(), row.fore);
        EXPECT_EQ(c.effectiveBackColour(), row.back);
        EXPECT_EQ(flags(c), row.flags);
    }
}

TEST(ReferenceScreens, TimerIntervals) {
    EXPECT_EQ(layoutOf("Form1").control("Timer1").intervalMs, 250);
    EXPECT_EQ(layoutOf("Form2").control("Timer1").intervalMs, 500);
    EXPECT_EQ(layoutOf("Form3").control("Timer1").intervalMs, 250);
}

// Each picture goes to its own controls; the plain sign-in button has none.
TEST(ReferenceScreens, PicturesGoWhereTheyBelong) {
    const Picture start{.name = "start"}, button{.name = "button"}, question{.name = "question"},
        result{.name = "result"};
    const reference::LayoutPictures pictures{&start, &button, &question, &result};

    const ScreenLayout form1 = reference::startLayout(pictures);
    const ScreenLayout form2 = reference::questionLayout(pictures);
    const ScreenLayout form3 = reference::resultLayout(pictures);
    const ScreenLayout form4 = reference::signInLayout();

    EXPECT_EQ(form1.backgroundPicture, nullptr);
    EXPECT_EQ(form1.control("Picture1").picture, &start);
    EXPECT_EQ(form1.control("Command2").picture, &button);
    EXPECT_EQ(form4.backgroundPicture, nullptr);
    EXPECT_EQ(form4.control("Command1").picture, nullptr);
    EXPECT_EQ(form2.backgroundPicture, &question);
    EXPECT_EQ(form2.control("Command2").picture, &button);
    EXPECT_EQ(form3.backgroundPicture, nullptr);
    EXPECT_EQ(form3.control("Command1").picture, &button);
    EXPECT_EQ(form3.control("Command2").picture, &button);
    EXPECT_EQ(form3.control("Image1").picture, &result);

    // No other control carries a picture.
    int withPicture = 0;
    for (const ScreenLayout* s : {&form1, &form2, &form3, &form4})
        for (const Control& c : s->controls) withPicture += c.picture != nullptr;
    EXPECT_EQ(withPicture, 6);
}

// ---------------------------------------------------------------------------
// Focus

TEST(ReferenceScreens, FocusOrders) {
    struct Row {
        const char* screen;
        std::vector<std::string> order;
    };
    const std::vector<Row> rows = {
        {"Form1", {"Command2", "Picture1"}},
        {"Form4", {"Text1", "Text2", "Text3", "Command1"}},
        {"Form2",
         {"Text1", "Option3", "Option2", "Option1", "Text2", "Text4", "Text3", "Command2"}},
        {"Form3", {"Command2", "Command1"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.screen);
        const ScreenLayout& s = layoutOf(row.screen);
        EXPECT_EQ(s.focusOrder, row.order);

        // The focus order holds every control of a kind that can take the
        // focus, each once, and nothing else.
        std::multiset<std::string> focusable;
        for (const Control& c : s.controls)
            if (c.kind == K::TextBox || c.kind == K::PushButton || c.kind == K::OptionButton ||
                c.kind == K::PictureBox)
                focusable.insert(c.name);
        EXPECT_EQ(std::multiset<std::string>(s.focusOrder.begin(), s.focusOrder.end()), focusable);
    }
}

}  // namespace
