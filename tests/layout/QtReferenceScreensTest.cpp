// The four reference screens as the Qt platform builds them: places in
// pixels, stacking, enumeration, focus, auto-sizing and wrapping, captions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "QtPlatform.h"
#include "ReferenceLayout.h"
#include "RunProgram.h"

void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << " x " << s.height(); }
void PrintTo(const QPoint& p, std::ostream* os) { *os << "(" << p.x() << ", " << p.y() << ")"; }

namespace {

using namespace kvod;

class NoEvents final : public PlatformEvents {
  public:
    void onClick(ScreenId, std::string_view) override {}
    void onTimer(ScreenId, std::string_view) override {}
    void onCloseRequest(ScreenId, CloseReason) override {}
};

const reference::LayoutPictures kNoPictures{};

struct ScreenCase {
    ScreenId id;
    ScreenLayout layout;
};

std::vector<ScreenCase> referenceScreens() {
    return {{ScreenId::Form1, reference::startLayout(kNoPictures)},
            {ScreenId::Form4, reference::signInLayout()},
            {ScreenId::Form2, reference::questionLayout(kNoPictures)},
            {ScreenId::Form3, reference::resultLayout(kNoPictures)}};
}

int px(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

class QtReference : public testing::Test {
  protected:
    void SetUp() override { platform.start("kvod_test", events); }

    QWidget* create(ScreenId id, const ScreenLayout& layout) {
        platform.createScreen(id, layout);
        return platform.window(id);
    }

    QWidget* show(ScreenId id, const ScreenLayout& layout) {
        QWidget* window = create(id, layout);
        platform.showScreen(id);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        return window;
    }

    QWidget* widget(ScreenId id, std::string_view name) {
        QWidget* w = platform.widget(id, name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // The name of the control that a click at this point of the client area
    // would reach: the topmost visible one.
    std::string topmostAt(ScreenId id, int xPx, int yPx) {
        QWidget* window = platform.window(id);
        QWidget* w = window->childAt(xPx, yPx);
        while (w != nullptr && w->parentWidget() != window) w = w->parentWidget();
        return w != nullptr ? w->objectName().toStdString() : std::string();
    }

    std::string focused(ScreenId id) {
        QWidget* w = platform.window(id)->focusWidget();
        return w != nullptr ? w->objectName().toStdString() : std::string();
    }

    NoEvents events;
    QtPlatform platform;
};

// ---------------------------------------------------------------------------
// Places and the window

TEST_F(QtReference, EveryControlAndClientAreaInPixels) {
    for (const ScreenCase& screen : referenceScreens()) {
        SCOPED_TRACE(screen.layout.name);
        QWidget* window = create(screen.id, screen.layout);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->size(),
                  QSize(px(screen.layout.clientWidth), px(screen.layout.clientHeight)));
        EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "fixed size";
        EXPECT_EQ(window->windowFlags().testFlag(Qt::WindowCloseButtonHint),
                  screen.layout.closeBox);
        EXPECT_EQ(window->windowType(), Qt::Tool);

        for (const Control& c : screen.layout.controls) {
            if (c.kind == ControlKind::Timer) continue;
            SCOPED_TRACE(c.name);
            QWidget* w = widget(screen.id, c.name);
            if (w == nullptr) continue;
            EXPECT_EQ(w->pos(), QPoint(px(c.left), px(c.top)));
            // An auto-sized label takes the size of its caption (checked below).
            if (!c.autoSize) {
                EXPECT_EQ(w->size(), QSize(px(c.width), px(c.height)));
            }
            EXPECT_EQ(w->isHidden(), !c.visible);
        }
    }
}

TEST_F(QtReference, KindsInEnumerationOrder) {
    struct Row {
        ScreenId id;
        std::vector<std::string> classes;
    };
    const std::vector<std::string> countdown(32, "Label");
    std::vector<std::string> form2 = {
        "CommandButton", "TextBox",      "TextBox",      "Timer",   "TextBox",
        "OptionButton",  "OptionButton", "OptionButton", "TextBox", "Label"};
    form2.insert(form2.end(), countdown.begin(), countdown.end());
    const std::vector<Row> rows = {
        {ScreenId::Form1,
         {"PictureBox", "CommandButton", "Timer", "Label", "Label", "Label", "Label"}},
        {ScreenId::Form4,
         {"CommandButton", "TextBox", "TextBox", "TextBox", "Label", "Label", "Label"}},
        {ScreenId::Form2, form2},
        {ScreenId::Form3,
         {"CommandButton", "CommandButton", "Timer", "Image", "Label", "Label", "Label", "Label",
          "Label", "Label", "Label", "Label", "Label", "Label", "Label"}},
    };
    const std::vector<ScreenCase> screens = referenceScreens();
    for (std::size_t s = 0; s < screens.size(); ++s) {
        SCOPED_TRACE(screens[s].layout.name);
        create(screens[s].id, screens[s].layout);
        const std::vector<ControlInfo> listed = platform.controls(screens[s].id);
        ASSERT_EQ(listed.size(), screens[s].layout.controls.size());
        std::vector<std::string> classes;
        for (std::size_t i = 0; i < listed.size(); ++i) {
            EXPECT_EQ(listed[i].name, screens[s].layout.controls[i].name);
            classes.push_back(listed[i].className);
        }
        EXPECT_EQ(classes, rows[s].classes);
    }
}

TEST_F(QtReference, CaptionsKeepTheirLeadingBlanks) {
    for (const ScreenCase& screen : referenceScreens()) create(screen.id, screen.layout);
    EXPECT_EQ(platform.window(ScreenId::Form3)->windowTitle(),
              QString(61, QLatin1Char(' ')) + QStringLiteral("Результат тестирования"));
    EXPECT_EQ(platform.window(ScreenId::Form1)->windowTitle(),
              QStringLiteral("   История Древнего мира"));
}

// On two lines, the first ending in its blank.
TEST_F(QtReference, StartTitleShowsOnTwoLines) {
    create(ScreenId::Form1, reference::startLayout(kNoPictures));
    auto* title = qobject_cast<QLabel*>(widget(ScreenId::Form1, "Label1"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Тест: \n\"От первобытности к цивилизации\"."));
    EXPECT_EQ(title->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

// ---------------------------------------------------------------------------
// Backgrounds as drawn, sampled where nothing else is painted: the screens'
// colours, opaque controls in their own colour, transparent labels showing
// the screen beneath them.

TEST_F(QtReference, BackgroundsAsDrawn) {
    const QPalette palette = QApplication::palette();
    const QColor white(255, 255, 255);
    const QColor buttonFace = palette.color(QPalette::Button);
    const QColor highlight3D = palette.color(QPalette::Light);
    const QColor window = palette.color(QPalette::Base);
    struct Row {
        ScreenId id;
        int x, y;
        const char* what;
        QColor expected;
    };
    const std::vector<Row> rows = {
        {ScreenId::Form1, 600, 395, "screen", white},
        {ScreenId::Form1, 285, 340, "Label3, transparent", white},
        {ScreenId::Form1, 143, 380, "Label4, the frame", buttonFace},
        {ScreenId::Form4, 330, 10, "screen", buttonFace},
        {ScreenId::Form4, 280, 36, "Text1", window},
        {ScreenId::Form2, 724, 300, "screen", white},
        {ScreenId::Form2, 400, 120, "Text1", white},
        {ScreenId::Form2, 530, 442, "Text3", highlight3D},
        {ScreenId::Form2, 618, 442, "Label32", highlight3D},
        {ScreenId::Form3, 510, 10, "screen", white},
        {ScreenId::Form3, 495, 35, "Label7, transparent", white},
        {ScreenId::Form3, 489, 290, "Label11, the frame", buttonFace},
    };
    for (const ScreenCase& screen : referenceScreens()) create(screen.id, screen.layout);
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << screenName(row.id) << " " << row.what << " at " << row.x << "," << row.y);
        const QImage image = platform.window(row.id)->grab().toImage();
        EXPECT_EQ(image.pixelColor(row.x, row.y).name().toStdString(),
                  row.expected.name().toStdString());
    }
}

// The options show their own white, not the button face.
TEST_F(QtReference, OptionsAreDrawnOnWhite) {
    create(ScreenId::Form2, reference::questionLayout(kNoPictures));
    const QImage image = platform.window(ScreenId::Form2)->grab().toImage();
    for (int y : {240, 330, 415}) {
        SCOPED_TRACE(y);
        EXPECT_EQ(image.pixelColor(400, y).name().toStdString(), "#ffffff");
    }
}

// ---------------------------------------------------------------------------
// Stacking: the first control in stored order lies on top.

TEST_F(QtReference, FrameLabelsLieBehindTheirButtons) {
    create(ScreenId::Form1, reference::startLayout(kNoPictures));
    create(ScreenId::Form3, reference::resultLayout(kNoPictures));
    struct Row {
        ScreenId id;
        int x, y;
        const char* expected;
    };
    // Form1: Command2 at (144, 368) 217 x 24 inside Label4 at (143, 366) 219 x 29.
    // Form3: Command2 at (272, 281) 217 x 25 inside Label11 at (272, 280) 219 x 29.
    const std::vector<Row> rows = {
        {ScreenId::Form1, 250, 380, "Command2"}, {ScreenId::Form1, 250, 367, "Label4"},
        {ScreenId::Form1, 250, 393, "Label4"},   {ScreenId::Form1, 143, 380, "Label4"},
        {ScreenId::Form1, 361, 380, "Label4"},   {ScreenId::Form3, 380, 290, "Command2"},
        {ScreenId::Form3, 380, 280, "Label11"},  {ScreenId::Form3, 489, 290, "Label11"},
        {ScreenId::Form3, 380, 307, "Label11"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << screenName(row.id) << " at " << row.x << "," << row.y);
        EXPECT_EQ(topmostAt(row.id, row.x, row.y), row.expected);
    }
}

// All 32 time labels lie at one place; hiding the visible top one uncovers
// the next time down.
TEST_F(QtReference, CountdownShowsTheNextTimeAsLabelsAreHidden) {
    const ScreenLayout layout = reference::questionLayout(kNoPictures);
    create(ScreenId::Form2, layout);
    const int x = px(9240) + 10, y = px(6600) + 10;

    std::vector<std::string> shown;
    for (const Control& c : layout.controls) {
        if (c.kind != ControlKind::Label || !c.visible) continue;
        const std::string top = topmostAt(ScreenId::Form2, x, y);
        shown.push_back(top.empty() ? "" : platform.text(ScreenId::Form2, top));
        platform.setVisible(ScreenId::Form2, c.name, false);
    }
    std::vector<std::string> expected;
    for (int seconds = 480; seconds >= 15; seconds -= 15) {
        char caption[6];
        std::snprintf(caption, sizeof caption, "%02d-%02d", seconds / 60, seconds % 60);
        expected.emplace_back(caption);
    }
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(topmostAt(ScreenId::Form2, x, y), "");  // nothing left but the background
}

TEST_F(QtReference, TimeUpBoxCoversTheTimeAndTheCountdown) {
    create(ScreenId::Form2, reference::questionLayout(kNoPictures));
    const int countdownX = px(9240) + 10, timeX = px(7920) + 10, y = px(6600) + 10;
    EXPECT_EQ(topmostAt(ScreenId::Form2, countdownX, y), "Label32");
    EXPECT_EQ(topmostAt(ScreenId::Form2, timeX, y), "Text3");

    platform.setVisible(ScreenId::Form2, "Text4", true);
    EXPECT_EQ(topmostAt(ScreenId::Form2, countdownX, y), "Text4");
    EXPECT_EQ(topmostAt(ScreenId::Form2, timeX, y), "Text4");
}

// In the reference the button sits below the bottom option; moved up into it
// (the tests differ in the button's top) the button, stored first, stays on top.
TEST_F(QtReference, AnswerButtonLiesOverTheOptions) {
    ScreenLayout layout = reference::questionLayout(kNoPictures);
    EXPECT_EQ(layout.control("Option3").top + layout.control("Option3").height,
              6380);  // 100 twips above Command2
    layout.control("Command2").top = 6000;
    create(ScreenId::Form2, layout);
    const int x = px(4560) + 50;
    EXPECT_EQ(topmostAt(ScreenId::Form2, x, px(6000) + 5), "Command2");
    EXPECT_EQ(topmostAt(ScreenId::Form2, x, px(6000) - 5), "Option3");
}

// ---------------------------------------------------------------------------
// Focus

TEST_F(QtReference, SignInOpensInTheSurnameBoxAndTabsToNameClassButton) {
    show(ScreenId::Form4, reference::signInLayout());
    std::vector<std::string> visited = {focused(ScreenId::Form4)};
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(focused(ScreenId::Form4));
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"Text1", "Text2", "Text3", "Command1", "Text1"}));
}

TEST_F(QtReference, EachScreenOpensWithTheFocusOnItsFirstControl) {
    struct Row {
        ScreenId id;
        ScreenLayout layout;
        const char* expected;
    };
    const std::vector<Row> rows = {
        {ScreenId::Form1, reference::startLayout(kNoPictures), "Command2"},
        {ScreenId::Form2, reference::questionLayout(kNoPictures), "Text1"},
        {ScreenId::Form3, reference::resultLayout(kNoPictures), "Command2"},  // "Выход"
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.layout.name);
        show(row.id, row.layout);
        EXPECT_EQ(focused(row.id), row.expected);
        platform.hideScreen(row.id);
    }
}

// The tab chain follows the focus order and passes over the hidden boxes,
// Text2 and Text4 until the time is up.
TEST_F(QtReference, QuestionScreenTabChainSkipsHiddenBoxes) {
    show(ScreenId::Form2, reference::questionLayout(kNoPictures));
    QWidget* start = platform.window(ScreenId::Form2)->focusWidget();
    ASSERT_NE(start, nullptr);
    std::vector<std::string> chain;
    QWidget* w = start;
    do {
        if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus))
            chain.push_back(w->objectName().toStdString());
        w = w->nextInFocusChain();
    } while (w != start);
    EXPECT_EQ(chain, (std::vector<std::string>{"Text1", "Option3", "Option2", "Option1", "Text3",
                                               "Command2"}));
}

// ---------------------------------------------------------------------------
// Sizing and wrapping

struct NumberLabel {
    const char* name;
    int left, top;
};
const NumberLabel kNumberLabels[] = {
    {"Label8", 2280, 1440}, {"Label9", 3120, 2040}, {"Label10", 2280, 2760}};

// An auto-sized label keeps the layout's size until its caption first changes.
TEST_F(QtReference, EmptyNumberLabelsStartAtTheirLayoutSize) {
    create(ScreenId::Form3, reference::resultLayout(kNoPictures));
    for (const NumberLabel& row : kNumberLabels) {
        SCOPED_TRACE(row.name);
        QWidget* label = widget(ScreenId::Form3, row.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->size(), QSize(px(90), px(300)));
    }
}

// "15" is shown whole: the label widens from its 90 twips to its text and
// keeps its left and top edge.
TEST_F(QtReference, NumberLabelsGrowToShowTheirValue) {
    create(ScreenId::Form3, reference::resultLayout(kNoPictures));
    for (const NumberLabel& row : kNumberLabels) {
        SCOPED_TRACE(row.name);
        QWidget* label = widget(ScreenId::Form3, row.name);
        ASSERT_NE(label, nullptr);
        platform.setText(ScreenId::Form3, row.name, "15");
        const QFontMetrics metrics(label->font());
        EXPECT_GT(label->width(), px(90));
        EXPECT_GE(label->width(), metrics.horizontalAdvance(QStringLiteral("15")));
        EXPECT_GE(label->height(), metrics.height());
        EXPECT_EQ(label->pos(), QPoint(px(row.left), px(row.top)));
    }
}

TEST_F(QtReference, LongPupilLineWrapsInsideItsLabel) {
    create(ScreenId::Form3, reference::resultLayout(kNoPictures));
    auto* label = qobject_cast<QLabel*>(widget(ScreenId::Form3, "Label7"));
    ASSERT_NE(label, nullptr);
    const std::string line = "5А  Римского-Корсакова-Задунайская  Александра-Виктория";
    platform.setText(ScreenId::Form3, "Label7", line);

    const QFontMetrics metrics(label->font());
    ASSERT_GT(metrics.horizontalAdvance(QString::fromStdString(line)), px(5235))
        << "the line must be wider than the label";
    EXPECT_EQ(label->size(), QSize(px(5235), px(480)));
    EXPECT_TRUE(label->wordWrap());
    const int needed = label->heightForWidth(label->width());
    EXPECT_GT(needed, metrics.height()) << "a second line";
    EXPECT_LE(needed, px(480)) << "both lines inside the label";
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no display.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    // No option of the command line reaches Qt.
    kvod::ProgramArguments arguments("layout_qt_test");
    QApplication app(arguments.argc(), arguments.argv());
    return RUN_ALL_TESTS();
}
