// The reference screens as the Qt platform builds them: what lies on top,
// where the focus starts, and the countdown's stack uncovering time after
// time as its labels are hidden in stored order.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QWidget>

#include "Fixture.h"
#include "ReferenceLayout.h"

namespace kvod::qttest {
namespace {

const reference::LayoutPictures kNoPictures{};

TEST(ReferenceScreens, HidingTheQuestionScreensLabelsInStoredOrderCountsDown) {
    Started s;
    s.platform.createScreen(ScreenId::Form2, reference::questionLayout(kNoPictures));
    s.platform.showScreen(ScreenId::Form2);
    QWidget* w = s.platform.window(ScreenId::Form2);
    const QPoint place(9240 / 15 + 32, 6600 / 15 + 10);

    auto shown = [&]() -> QString {
        auto* label = qobject_cast<QLabel*>(w->childAt(place));
        return label != nullptr ? label->text() : QString("(no label)");
    };
    std::vector<QString> times{shown()};
    for (const ControlInfo& c : s.platform.controls(ScreenId::Form2)) {
        if (c.className != "Label") continue;
        s.platform.setVisible(ScreenId::Form2, c.name, false);
        times.push_back(shown());
    }
    std::vector<QString> expected;
    for (int seconds = 480; seconds >= 15; seconds -= 15) {
        expected.push_back(QString::asprintf("%02d-%02d", seconds / 60, seconds % 60));
    }
    expected.insert(expected.begin(), "08-00");  // the hidden praise label comes first
    expected.push_back("(no label)");
    EXPECT_EQ(times, expected);
}

// A pupil at the keyboard presses each screen's buttons with Enter.
TEST(ReferenceScreens, EnterPressesEveryButtonOfEveryScreen) {
    Started s;
    const std::pair<ScreenId, ScreenLayout> screens[] = {
        {ScreenId::Form1, reference::startLayout(kNoPictures)},
        {ScreenId::Form4, reference::signInLayout()},
        {ScreenId::Form2, reference::questionLayout(kNoPictures)},
        {ScreenId::Form3, reference::resultLayout(kNoPictures)},
    };
    std::vector<std::string> pressed, expected;
    for (const auto& [id, layout] : screens) {
        s.platform.createScreen(id, layout);
        s.platform.showScreen(id);
        for (const Control& c : layout.controls) {
            if (c.kind != ControlKind::PushButton) continue;
            expected.push_back("click " + std::string(screenName(id)) + " " + c.name);
            QWidget* button = s.platform.widget(id, c.name);
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Return);
        }
    }
    for (const std::string& line : s.events.log) {
        if (line.rfind("click ", 0) == 0) pressed.push_back(line);
    }
    EXPECT_EQ(pressed, expected);
}

TEST(ReferenceScreens, TheFrameLabelsLieBehindTheirButtons) {
    Started s;
    s.platform.createScreen(ScreenId::Form1, reference::startLayout(kNoPictures));
    s.platform.createScreen(ScreenId::Form3, reference::resultLayout(kNoPictures));
    struct Case {
        ScreenId screen;
        const char* button;
        const char* frame;
    };
    for (const Case& c : {Case{ScreenId::Form1, "Command2", "Label4"},
                          Case{ScreenId::Form3, "Command2", "Label11"}}) {
        SCOPED_TRACE(c.frame);
        s.platform.showScreen(c.screen);
        QWidget* w = s.platform.window(c.screen);
        QWidget* button = s.platform.widget(c.screen, c.button);
        QWidget* frame = s.platform.widget(c.screen, c.frame);
        EXPECT_EQ(w->childAt(button->geometry().center()), button);
        EXPECT_EQ(w->childAt(frame->geometry().bottomRight()), frame);
    }
}

TEST(ReferenceScreens, TheFocusStartsWhereTheFocusOrderBegins) {
    Started s;
    struct Case {
        ScreenId screen;
        ScreenLayout layout;
        const char* first;
    };
    const std::vector<Case> cases = {
        {ScreenId::Form1, reference::startLayout(kNoPictures), "Command2"},
        {ScreenId::Form4, reference::signInLayout(), "Text1"},
        {ScreenId::Form2, reference::questionLayout(kNoPictures), "Text1"},
        {ScreenId::Form3, reference::resultLayout(kNoPictures), "Command2"},
    };
    for (const Case& c : cases) {
        s.platform.createScreen(c.screen, c.layout);
        s.platform.showScreen(c.screen);
        EXPECT_EQ(s.platform.window(c.screen)->focusWidget(), s.platform.widget(c.screen, c.first))
            << c.layout.name;
    }
}

TEST(ReferenceScreens, AnAutoSizedResultNumberShowsWholeAndAPupilLineWrapsInsideItsLabel) {
    Started s;
    s.platform.createScreen(ScreenId::Form3, reference::resultLayout(kNoPictures));
    s.platform.setText(ScreenId::Form3, "Label8", "15");
    auto* answers = qobject_cast<QLabel*>(s.platform.widget(ScreenId::Form3, "Label8"));
    EXPECT_GE(answers->width(), answers->fontMetrics().horizontalAdvance("15"));

    const std::string pupil =
        "5 \"Б\"  Константинопольский-Христорождественский  Александра-Анастасия";
    s.platform.setText(ScreenId::Form3, "Label7", pupil);
    auto* line = qobject_cast<QLabel*>(s.platform.widget(ScreenId::Form3, "Label7"));
    EXPECT_EQ(line->size(), QSize(349, 32)) << "does not widen";
    const QRect needed = line->fontMetrics().boundingRect(line->rect(), Qt::TextWordWrap,
                                                          QString::fromStdString(pupil));
    EXPECT_GT(needed.height(), line->fontMetrics().height()) << "wraps onto a second line";
    EXPECT_LE(needed.height(), line->height());
}

}  // namespace
}  // namespace kvod::qttest
