#include "ReferenceLayout.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace kvod::reference {

namespace {

constexpr Colour kWhite = Colour::rgb(255, 255, 255);
constexpr Colour kMaroon = Colour::rgb(128, 0, 0);  // the text colour of most of the test
constexpr Colour kRed = Colour::rgb(255, 0, 0);
constexpr Colour kCountdownBlue = Colour::rgb(0, 0, 192);
constexpr Colour kPraiseGreen = Colour::rgb(0, 192, 0);
constexpr Colour kTimeOrange = Colour::rgb(192, 64, 0);
constexpr Colour kHighlight = Colour::system(SystemColour::Highlight);
constexpr Colour kHighlight3D = Colour::system(SystemColour::Highlight3D);

enum Weight : bool { Regular = false, Bold = true };

Font sansSerif(double points, Weight weight) { return Font{"MS Sans Serif", points, weight}; }

// Builds one control a property at a time, so that each control of a screen
// reads as one row: kind, name and place first, then what differs from the
// defaults of its kind.
class Make {
  public:
    Make(ControlKind kind, std::string name, int left, int top, int width, int height) {
        c_.kind = kind;
        c_.name = std::move(name);
        c_.left = left;
        c_.top = top;
        c_.width = width;
        c_.height = height;
    }

    Make& hidden() {
        c_.visible = false;
        return *this;
    }
    Make& text(std::string text) {
        c_.text = std::move(text);
        return *this;
    }
    Make& font(Font font) {
        c_.font = std::move(font);
        return *this;
    }
    Make& fore(Colour colour) {
        c_.foreColour = colour;
        return *this;
    }
    Make& back(Colour colour) {
        c_.backColour = colour;
        return *this;
    }
    Make& transparent() {
        c_.transparent = true;
        return *this;
    }
    Make& centred() {
        c_.alignment = Alignment::Centre;
        return *this;
    }
    Make& rightAligned() {
        c_.alignment = Alignment::Right;
        return *this;
    }
    Make& autoSize() {
        c_.autoSize = true;
        return *this;
    }
    Make& noBorder() {
        c_.border = false;
        return *this;
    }
    Make& multiLine() {
        c_.multiLine = true;
        return *this;
    }
    Make& verticalScrollBar() {
        c_.verticalScrollBar = true;
        return *this;
    }
    Make& readOnly() {
        c_.readOnly = true;
        return *this;
    }
    Make& picture(const Picture* picture) {
        c_.picture = picture;
        return *this;
    }
    Make& tip(std::string tip) {
        c_.toolTip = std::move(tip);
        return *this;
    }

    operator Control() const { return c_; }

  private:
    Control c_;
};

Make label(std::string name, int left, int top, int width, int height) {
    return Make(ControlKind::Label, std::move(name), left, top, width, height);
}
Make textBox(std::string name, int left, int top, int width, int height) {
    return Make(ControlKind::TextBox, std::move(name), left, top, width, height);
}
Make button(std::string name, int left, int top, int width, int height) {
    return Make(ControlKind::PushButton, std::move(name), left, top, width, height);
}

// A timer is never drawn, so it has no place.
Control timer(std::string name, int intervalMs) {
    Control c;
    c.kind = ControlKind::Timer;
    c.name = std::move(name);
    c.intervalMs = intervalMs;
    return c;
}

// The option buttons share everything but their name, top and height. The
// engine places them at these tops and reads the tops back.
Control option(std::string name, int top, int height) {
    return Make(ControlKind::OptionButton, std::move(name), 120, top, 10700, height)
        .font(sansSerif(12, Bold))
        .fore(kMaroon)
        .back(kWhite);
}

// The countdown labels all lie at one place; the first in stored order is on
// top, so hiding it uncovers the next time down.
struct CountdownEntry {
    const char* name;
    const char* caption;
};

constexpr std::array<CountdownEntry, 32> kCountdown{{
    {"Label32", "08-00"}, {"Label31", "07-45"}, {"Label30", "07-30"}, {"Label29", "07-15"},
    {"Label28", "07-00"}, {"Label27", "06-45"}, {"Label26", "06-30"}, {"Label25", "06-15"},
    {"Label24", "06-00"}, {"Label23", "05-45"}, {"Label22", "05-30"}, {"Label21", "05-15"},
    {"Label20", "05-00"}, {"Label19", "04-45"}, {"Label18", "04-30"}, {"Label17", "04-15"},
    {"Label16", "04-00"}, {"Label15", "03-45"}, {"Label14", "03-30"}, {"Label13", "03-15"},
    {"Label12", "03-00"}, {"Label11", "02-45"}, {"Label10", "02-30"}, {"Label9", "02-15"},
    {"Label8", "02-00"},  {"Label7", "01-45"},  {"Label6", "01-30"},  {"Label5", "01-15"},
    {"Label3", "01-00"},  {"Label2", "00-45"},  {"Label1", "00-30"},  {"Label4", "00-15"},
}};

Control countdownLabel(const CountdownEntry& entry) {
    // The last minute is shown in red. Captions are "MM-SS", so they compare as times.
    const bool lastMinute = std::string_view(entry.caption) <= "01-00";
    return label(entry.name, 9240, 6600, 960, 300)
        .text(entry.caption)
        .font(sansSerif(12, Bold))
        .fore(lastMinute ? kRed : kCountdownBlue)
        .back(kHighlight3D)
        .centred();
}

// The sign-in screen's entry boxes and their labels.
Control entryBox(std::string name, int top) {
    return textBox(std::move(name), 1680, top, 2895, 360).font(sansSerif(9.75, Regular));
}
Control entryLabel(std::string name, int top, std::string caption) {
    return label(std::move(name), 120, top, 1215, 300)
        .text(std::move(caption))
        .font(sansSerif(9.75, Regular));
}

// Every label of the result screen but the button frame: maroon on what lies
// beneath it.
Make resultLabel(std::string name, int left, int top, int width, int height) {
    return label(std::move(name), left, top, width, height)
        .font(sansSerif(12, Bold))
        .fore(kMaroon)
        .transparent();
}

const std::string kConditions =
    "Для выполнения теста предоставляется 8 минут, после чего тест прекращается и "
    "показывается достигнутый результат. Следите за  индикатором времени.\r\n"
    "Для выбора правильного или наиболее полного ответа используйте левую кнопку мыши.";

const std::string kTitle = "Тест: \r\n\"От первобытности к цивилизации\".";

}  // namespace

ScreenLayout startLayout(const LayoutPictures& pictures) {
    ScreenLayout s;
    s.name = "Form1";
    s.caption = "   История Древнего мира";
    s.clientWidth = 9150;
    s.clientHeight = 6075;
    s.background = kWhite;
    s.closeBox = true;
    s.startPosition = StartPosition::CentreScreen;
    s.controls = {
        // The picture is a pixel column wider than the box and is clipped, not scaled.
        Make(ControlKind::PictureBox, "Picture1", 4680, 2280, 3855, 1815)
            .noBorder()
            .picture(pictures.start),
        button("Command2", 2160, 5520, 3255, 360)
            .text("Начать тестирование")
            .font(sansSerif(9.75, Bold))
            .picture(pictures.button)
            .tip("Авторизация и начало тестирования"),
        timer("Timer1", 250),
        label("Label3", 240, 1680, 4095, 3615)
            .text(kConditions)
            .font(sansSerif(12, Bold))
            .fore(kMaroon)
            .transparent()
            .tip("Условия выполнения"),
        label("Label1", 240, 240, 8655, 1095)
            .text(kTitle)
            .font(sansSerif(12, Bold))
            .fore(kMaroon)
            .transparent()
            .centred()
            .tip("Тема"),
        label("Label2", 4560, 1320, 2685, 300)
            .text("15 заданий - 8 минут")
            .font(sansSerif(12, Bold))
            .fore(kTimeOrange)
            .transparent()
            .centred()
            .autoSize()
            .tip("Выделенное время"),
        // Behind Command2, a little larger: its edge frames the button once the
        // timer colours it.
        label("Label4", 2145, 5490, 3285, 435),
    };
    s.focusOrder = {"Command2", "Picture1"};
    return s;
}

ScreenLayout signInLayout() {
    ScreenLayout s;
    s.name = "Form4";
    s.caption = "Авторизация";
    s.clientWidth = 5085;
    s.clientHeight = 2850;
    s.background = Colour::system(SystemColour::ButtonFace);
    s.closeBox = true;
    s.startPosition = StartPosition::CentreScreen;
    s.controls = {
        button("Command1", 720, 2280, 3495, 375)
            .text("Начать тестирование")
            .font(sansSerif(12, Regular))
            .tip("Заполните все 3 окна"),
        entryBox("Text3", 1680),  // class
        entryBox("Text2", 960),   // first name
        entryBox("Text1", 360),   // surname
        entryLabel("Label3", 1680, "Класс:"),
        entryLabel("Label2", 960, "Имя:"),
        entryLabel("Label1", 360, "Фамилия:"),
    };
    s.focusOrder = {"Text1", "Text2", "Text3", "Command1"};
    return s;
}

ScreenLayout questionLayout(const LayoutPictures& pictures) {
    ScreenLayout s;
    s.name = "Form2";
    s.caption = "Form2";  // replaced by the pupil line before the screen is first shown
    s.clientWidth = 10905;
    s.clientHeight = 7020;
    s.background = kWhite;
    s.backgroundPicture = pictures.questionBackground;
    s.closeBox = true;
    s.startPosition = StartPosition::CentreOwner;
    s.controls = {
        button("Command2", 4560, 6480, 3015, 375)
            .text("Записать ответ")
            .font(sansSerif(9.75, Bold))
            .picture(pictures.button)
            .tip("Прежде чем щелкнуть, проверьте ответ!"),
        // Shown when the time is up; it then covers Text3 and the countdown labels.
        textBox("Text4", 7680, 6600, 3000, 300)
            .hidden()
            .text("Время вышло!")
            .font(sansSerif(12, Bold))
            .fore(kRed)
            .back(kWhite)
            .noBorder()
            .centred()
            .readOnly(),
        textBox("Text3", 7920, 6600, 1200, 300)
            .text("Время")
            .font(sansSerif(12, Bold))
            .fore(kHighlight)
            .back(kHighlight3D)
            .noBorder()
            .rightAligned()
            .readOnly()
            .tip("Остаток времени"),
        timer("Timer1", 500),
        // Keeps the pupil line for the captions of the later tasks.
        textBox("Text2", 600, 6480, 615, 285).hidden().text("Text2"),
        option("Option1", 2520, 1215),
        option("Option2", 3960, 1100),
        option("Option3", 5280, 1100),
        textBox("Text1", 1920, 120, 8895, 2175)  // the question
            .font(Font{"Times New Roman", 14.25, Regular})
            .fore(kMaroon)
            .back(kWhite)
            .noBorder()
            .multiLine()
            .verticalScrollBar()
            .readOnly()
            .tip("Вопрос"),
        label("Label33", 0, 6480, 4455, 375)  // the praise phrase after a correct answer
            .hidden()
            .font(Font{"Arial", 12, Bold})
            .fore(kPraiseGreen)
            .back(kWhite)
            .centred(),
    };
    for (const CountdownEntry& entry : kCountdown) s.controls.push_back(countdownLabel(entry));
    s.focusOrder = {"Text1", "Option3", "Option2", "Option1",
                    "Text2", "Text4",   "Text3",   "Command2"};
    return s;
}

ScreenLayout resultLayout(const LayoutPictures& pictures) {
    ScreenLayout s;
    s.name = "Form3";
    s.caption = std::string(61, ' ') + "Результат тестирования";
    s.clientWidth = 7800;
    s.clientHeight = 4905;
    s.background = kWhite;
    s.closeBox = false;
    s.startPosition = StartPosition::CentreScreen;
    s.controls = {
        button("Command1", 480, 4200, 3015, 375)
            .text("О тесте")
            .font(sansSerif(9.75, Bold))
            .picture(pictures.button)
            .tip("Тест и программа теста созданы в Велтарис г. Дорвика"),
        button("Command2", 4080, 4215, 3255, 375)
            .text("Выход")
            .font(sansSerif(9.75, Bold))
            .picture(pictures.button)
            .tip("Покажите результат учителю"),
        timer("Timer1", 250),
        Make(ControlKind::Image, "Image1", 4080, 720, 3195, 3300).picture(pictures.result),
        // Behind Command2, a little larger: its edge frames the button once the
        // timer colours it.
        label("Label11", 4080, 4200, 3285, 435),
        resultLabel("Label5", 450, 2760, 1155, 300).text("ОЦЕНКА").centred().autoSize(),
        resultLabel("Label4", 120, 2040, 2700, 300).text("Правильных ответов").autoSize(),
        resultLabel("Label3", 120, 1440, 1875, 300).text("Всего ответов").autoSize(),
        resultLabel("Label2", 120, 720, 2010, 300).text("Всего вопросов").autoSize(),
        resultLabel("Label1", 120, 120, 1680, 300).text("Тестируемый").autoSize(),
        resultLabel("Label6", 2400, 720, 315, 300).text("15").autoSize(),
        // The pupil line: a fixed box that wraps a long line onto a second one.
        resultLabel("Label7", 2280, 120, 5235, 480).font(sansSerif(9.75, Bold)),
        // Answers given, correct answers and the grade: empty and narrow until
        // the run's numbers are written, then sized to them.
        resultLabel("Label8", 2280, 1440, 90, 300).autoSize(),
        resultLabel("Label9", 3120, 2040, 90, 300).autoSize(),
        resultLabel("Label10", 2280, 2760, 90, 300).autoSize(),
    };
    s.focusOrder = {"Command2", "Command1"};
    return s;
}

void putStartImage(ScreenLayout& start, const Picture* picture, int left, int top, int width,
                   int height, std::string toolTip) {
    std::erase_if(start.controls, [](const Control& c) { return c.name == "Picture1"; });
    std::erase(start.focusOrder, std::string("Picture1"));
    const Control image = Make(ControlKind::Image, "Image1", left, top, width, height)
                              .picture(picture)
                              .tip(std::move(toolTip));
    start.controls.insert(start.controls.begin() + 2, image);
}

}  // namespace kvod::reference
