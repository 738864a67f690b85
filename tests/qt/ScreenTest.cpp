// Screens built from a layout: frame, size, stacking, enumeration, focus,
// sizing, colours and pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QWidget>

#include "Fixture.h"

namespace kvod::qttest {
namespace {

TEST(Screen, IsAFixedToolWindowOfTheClientSizeWithACloseBoxOnlyWhereTheLayoutHasOne) {
    Started s;
    ScreenLayout withBox = screen("Form1", {}, 9150, 6075);
    ScreenLayout withoutBox = screen("Form3", {}, 7800, 4905);
    withoutBox.closeBox = false;
    s.platform.createScreen(ScreenId::Form1, withBox);
    s.platform.createScreen(ScreenId::Form3, withoutBox);

    for (ScreenId id : {ScreenId::Form1, ScreenId::Form3}) {
        QWidget* w = s.platform.window(id);
        const Qt::WindowFlags flags = w->windowFlags();
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
        EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
        EXPECT_EQ(bool(flags & Qt::WindowCloseButtonHint), id == ScreenId::Form1);
        EXPECT_EQ(w->minimumSize(), w->maximumSize());
        EXPECT_FALSE(w->isVisible()) << "a screen is created hidden";
    }
    EXPECT_EQ(s.platform.window(ScreenId::Form1)->size(), QSize(610, 405));
    EXPECT_EQ(s.platform.window(ScreenId::Form3)->size(), QSize(520, 327));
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
    QWidget* w = s.platform.window(ScreenId::Form1);
    QWidget* command = s.platform.widget(ScreenId::Form1, "Command2");
    QWidget* frame = s.platform.widget(ScreenId::Form1, "Label4");

    EXPECT_EQ(command->geometry(), QRect(144, 100, 217, 24));
    EXPECT_EQ(frame->geometry(), QRect(143, 98, 219, 29));
    EXPECT_EQ(w->childAt(150, 110), command);
    EXPECT_EQ(w->childAt(143, 110), frame) << "the frame shows left of the button";
    EXPECT_EQ(w->childAt(150, 125), frame) << "and below it";

    const QPoint stack(30, 30);
    for (const char* hidden : {"", "Label32", "Label31"}) {
        if (*hidden != '\0') s.platform.setVisible(ScreenId::Form1, hidden, false);
        auto* top = qobject_cast<QLabel*>(w->childAt(stack));
        ASSERT_NE(top, nullptr);
        const QString expected = *hidden == '\0'                    ? "08-00"
                                 : std::string(hidden) == "Label32" ? "07-45"
                                                                    : "07-30";
        EXPECT_EQ(top->text(), expected) << "after hiding " << hidden;
    }
}

TEST(Screen, EnumeratesTheStoredOrderWithClassNamesWhateverOrderQtKeeps) {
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

    const std::vector<ControlInfo> listed = s.platform.controls(ScreenId::Form2);
    std::vector<std::pair<std::string, std::string>> seen;
    for (const ControlInfo& c : listed) seen.emplace_back(c.name, c.className);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Command2", "CommandButton"}, {"Text4", "TextBox"},        {"Timer1", "Timer"},
        {"Label33", "Label"},          {"Option1", "OptionButton"}, {"Label32", "Label"},
    };
    EXPECT_EQ(seen, expected);
}

TEST(Screen, TopReadsBackInTwipsAsSetAndMovesTheWidget) {
    Started s;
    s.platform.createScreen(
        ScreenId::Form2, screen("Form2", {option("Option1", 120, 2520, 10700, 1215)}, 10905, 7020));
    for (int top : {5280, 3960, 2520, 3961}) {
        s.platform.setTop(ScreenId::Form2, "Option1", top);
        EXPECT_EQ(s.platform.top(ScreenId::Form2, "Option1"), top);
        EXPECT_EQ(s.platform.widget(ScreenId::Form2, "Option1")->y(), qRound(top / 15.0));
    }
}

TEST(Screen, FirstShownWithTheFocusOnTheFirstVisibleControlOfTheFocusOrder) {
    Started s;
    ScreenLayout layout = screen(
        "Form4", {button("Command1", 720, 2280, 3495, 375, "Начать"),
                  textBox("Text3", 1680, 1680, 2895, 360), textBox("Text2", 1680, 960, 2895, 360),
                  textBox("Text1", 1680, 360, 2895, 360)});
    layout.control("Text1").visible = false;  // hidden controls are passed over
    layout.focusOrder = {"Text1", "Text2", "Text3", "Command1"};
    s.platform.createScreen(ScreenId::Form4, layout);
    s.platform.showScreen(ScreenId::Form4);

    QWidget* w = s.platform.window(ScreenId::Form4);
    EXPECT_EQ(w->focusWidget(), s.platform.widget(ScreenId::Form4, "Text2"));
    std::vector<QString> tabbing;
    for (QWidget* x = w->focusWidget()->nextInFocusChain(); x != w->focusWidget();
         x = x->nextInFocusChain()) {
        if ((x->focusPolicy() & Qt::TabFocus) && x->isVisible()) tabbing.push_back(x->objectName());
    }
    EXPECT_EQ(tabbing, (std::vector<QString>{"Text3", "Command1"}));
}

TEST(Screen, AutoSizedLabelTakesTheSizeOfEachCaptionKeepingItsCorner) {
    Started s;
    Control number = label("Label8", 2280, 1440, 90, 300);
    number.autoSize = true;
    number.font = Font{"MS Sans Serif", 12, true};
    Control pupil = label("Label7", 2280, 120, 5235, 480);
    s.platform.createScreen(ScreenId::Form3, screen("Form3", {number, pupil}, 7800, 4905));
    auto* grade = qobject_cast<QLabel*>(s.platform.widget(ScreenId::Form3, "Label8"));
    auto* line = qobject_cast<QLabel*>(s.platform.widget(ScreenId::Form3, "Label7"));

    s.platform.setText(ScreenId::Form3, "Label8", "15");
    const QSize two = grade->size();
    EXPECT_GT(two.width(), 6) << "wider than its 90 twips, so \"15\" shows whole";
    EXPECT_EQ(grade->pos(), QPoint(152, 96));
    s.platform.setText(ScreenId::Form3, "Label8", "1\r\n2");
    EXPECT_LT(grade->width(), two.width());
    EXPECT_GT(grade->height(), two.height()) << "CR LF breaks the line";
    EXPECT_EQ(grade->pos(), QPoint(152, 96));

    // A label that is not auto-sized wraps at blanks and keeps its size.
    s.platform.setText(ScreenId::Form3, "Label7",
                       std::string(60, 'x') + " " + std::string(60, 'y'));
    EXPECT_TRUE(line->wordWrap());
    EXPECT_EQ(line->size(), QSize(349, 32));
}

TEST(Screen, ColoursAreRgbWithRedInTheLowByteOrRolesOfTheApplicationPalette) {
    Started s;
    Control praise = label("Label33", 0, 0, 900, 300, "Правильно!");
    praise.foreColour = Colour::rgb(0, 192, 0);
    praise.backColour = Colour::rgb(255, 255, 255);
    Control time = textBox("Text3", 0, 400, 900, 300, "Время");
    time.foreColour = Colour::system(SystemColour::Highlight);
    time.backColour = Colour::system(SystemColour::Highlight3D);
    Control plainBox = textBox("Text1", 0, 800, 900, 300);
    Control plainButton = button("Command1", 0, 1200, 900, 300);
    Control answer = option("Option1", 0, 1600, 3000, 600);
    answer.backColour = Colour::rgb(255, 255, 255);
    ScreenLayout layout = screen("Form2", {praise, time, plainBox, plainButton, answer});
    layout.background = Colour::rgb(0, 0, 0);
    s.platform.createScreen(ScreenId::Form2, layout);
    const QPalette app = QApplication::palette();
    auto palette = [&](const char* name) {
        return s.platform.widget(ScreenId::Form2, name)->palette();
    };

    EXPECT_EQ(palette("Label33").color(QPalette::WindowText), QColor(0, 192, 0));
    EXPECT_EQ(palette("Label33").color(QPalette::Window), QColor(255, 255, 255));
    EXPECT_EQ(palette("Text3").color(QPalette::Text), app.color(QPalette::Highlight));
    EXPECT_EQ(palette("Text3").color(QPalette::Base), app.color(QPalette::Light));
    EXPECT_EQ(palette("Text1").color(QPalette::Text), app.color(QPalette::Text));
    EXPECT_EQ(palette("Text1").color(QPalette::Base), app.color(QPalette::Base));
    EXPECT_EQ(palette("Command1").color(QPalette::ButtonText), app.color(QPalette::ButtonText));
    EXPECT_EQ(palette("Command1").color(QPalette::Button), app.color(QPalette::Button));

    // As drawn: the opaque praise label and the option on the black screen.
    EXPECT_EQ(pixelAt(s.platform.widget(ScreenId::Form2, "Label33"), 58, 18), QColor(Qt::white));
    EXPECT_EQ(pixelAt(s.platform.widget(ScreenId::Form2, "Option1"), 198, 38), QColor(Qt::white));

    s.platform.setBackColour(ScreenId::Form2, "Label33", Colour{false, 0x0000FFu, {}});
    s.platform.setForeColour(ScreenId::Form2, "Label33", Colour{false, 0xFF0000u, {}});
    EXPECT_EQ(palette("Label33").color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(palette("Label33").color(QPalette::WindowText), QColor(0, 0, 255));
}

TEST(Screen, FontsAreMetricCompatibleFamiliesSizedInPixelsAt96Dpi) {
    Started s;
    struct Case {
        const char* layoutFamily;
        double points;
        bool bold;
        QString family;
        int pixels;
    };
    const Case cases[] = {
        {"MS Sans Serif", 9.75, true, "Liberation Sans", 13},
        {"Arial", 12, true, "Liberation Sans", 16},
        {"Times New Roman", 14.25, false, "Liberation Serif", 19},
    };
    std::vector<Control> controls;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        controls.push_back(label("Label" + std::to_string(i), 0, 0, 900, 300, "Тест"));
        controls.back().font = Font{cases[i].layoutFamily, cases[i].points, cases[i].bold};
    }
    s.platform.createScreen(ScreenId::Form1, screen("Form1", controls));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const QFont f = s.platform.widget(ScreenId::Form1, "Label" + std::to_string(i))->font();
        EXPECT_EQ(f.families().value(0), cases[i].family);
        EXPECT_EQ(f.pixelSize(), cases[i].pixels);
        EXPECT_EQ(f.bold(), cases[i].bold);
        EXPECT_EQ(QFontInfo(f).family(), cases[i].family) << "installed";
    }
}

TEST(Screen, PicturesDrawAtTheirOwnSizeFromTheTopLeftClippedNeverScaled) {
    Started s;
    // Red left half, blue right half; the box shows only the left 30 pixels.
    const EncodedPicture wide = EncodedPicture::jpeg(80, 20, Qt::red, Qt::blue);
    const EncodedPicture dot = EncodedPicture::gif();
    Control box = {};
    box.kind = ControlKind::PictureBox;
    box.name = "Picture1";
    box.left = 150;
    box.top = 150;
    box.width = 450;
    box.height = 600;
    box.picture = wide.get();
    box.backColour = Colour::rgb(0, 255, 0);
    Control image = box;
    image.kind = ControlKind::Image;
    image.name = "Image1";
    image.top = 1500;
    image.picture = dot.get();
    ScreenLayout layout = screen("Form1", {box, image});
    layout.background = Colour::rgb(255, 255, 255);
    layout.backgroundPicture = wide.get();
    s.platform.createScreen(ScreenId::Form1, layout);

    QWidget* picture = s.platform.widget(ScreenId::Form1, "Picture1");
    EXPECT_EQ(picture->size(), QSize(30, 40));
    EXPECT_TRUE(near(pixelAt(picture, 29, 5), Qt::red)) << "clipped, not scaled";
    EXPECT_TRUE(near(pixelAt(picture, 5, 30), Qt::green)) << "its background below";
    QWidget* gif = s.platform.widget(ScreenId::Form1, "Image1");
    EXPECT_EQ(gif->size(), QSize(1, 1)) << "an image takes its picture's size";
    EXPECT_TRUE(near(pixelAt(gif, 0, 0), Qt::red, 0));

    QWidget* w = s.platform.window(ScreenId::Form1);
    EXPECT_TRUE(near(pixelAt(w, 79, 1), Qt::blue)) << "background picture at the top-left";
    EXPECT_TRUE(near(pixelAt(w, 81, 1), Qt::white));
}

}  // namespace
}  // namespace kvod::qttest
