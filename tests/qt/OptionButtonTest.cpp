// The wrapping option button: behaves and is announced as a radio button.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QFontMetrics>
#include <QTest>

#include "Fixture.h"
#include "OptionButton.h"

namespace kvod::qttest {
namespace {

ScreenLayout threeOptions() {
    std::vector<Control> options;
    for (int i = 1; i <= 3; ++i) {
        options.push_back(option("Option" + std::to_string(i), 120, 1000 + 1400 * i, 10700, 1100,
                                 "Ответ " + std::to_string(i)));
        options.back().font = Font{"MS Sans Serif", 12, true};
    }
    return screen("Form2", options, 10905, 7020);
}

std::vector<bool> selection(QtPlatform& p) {
    return {p.selected(ScreenId::Form2, "Option1"), p.selected(ScreenId::Form2, "Option2"),
            p.selected(ScreenId::Form2, "Option3")};
}

TEST(OptionButton, ClickOrSpaceSelectsOneAndClearsTheOthersAndAllCanBeCleared) {
    Started s;
    s.platform.createScreen(ScreenId::Form2, threeOptions());
    s.platform.showScreen(ScreenId::Form2);
    auto widget = [&](const char* name) { return s.platform.widget(ScreenId::Form2, name); };

    QTest::mouseClick(widget("Option2"), Qt::LeftButton);
    EXPECT_EQ(selection(s.platform), (std::vector<bool>{false, true, false}));
    widget("Option3")->setFocus();
    QTest::keyClick(widget("Option3"), Qt::Key_Space);
    EXPECT_EQ(selection(s.platform), (std::vector<bool>{false, false, true}));

    s.platform.setSelected(ScreenId::Form2, "Option1", true);
    EXPECT_EQ(selection(s.platform), (std::vector<bool>{true, false, false}));
    for (const char* name : {"Option1", "Option2", "Option3"}) {
        s.platform.setSelected(ScreenId::Form2, name, false);
    }
    EXPECT_EQ(selection(s.platform), (std::vector<bool>{false, false, false}));
    QTest::mouseClick(widget("Option1"), Qt::LeftButton);
    EXPECT_EQ(selection(s.platform), (std::vector<bool>{true, false, false}))
        << "still one group after being cleared";
    EXPECT_TRUE(s.events.log.empty()) << "an option's click has no step of its own";
}

TEST(OptionButton, IsAnnouncedAsARadioButtonWithItsCheckedState) {
    Started s;
    s.platform.createScreen(ScreenId::Form2, threeOptions());
    QAccessibleInterface* a =
        QAccessible::queryAccessibleInterface(s.platform.widget(ScreenId::Form2, "Option1"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::RadioButton);
    EXPECT_TRUE(a->state().checkable);
    EXPECT_FALSE(a->state().checked);
    EXPECT_EQ(a->text(QAccessible::Name), "Ответ 1");

    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(a->state().checked);
    EXPECT_TRUE(s.platform.selected(ScreenId::Form2, "Option1"));
}

TEST(OptionButton, ALongAnswerWrapsWhollyInsideItsButton) {
    Started s;
    s.platform.createScreen(ScreenId::Form2, threeOptions());
    std::string answer =
        "Потому что древние люди жили общинами, совместно добывали пищу, охотились на крупных "
        "животных и делили добычу поровну между всеми";
    ASSERT_EQ(QString::fromStdString(answer).size(), 129);
    s.platform.setText(ScreenId::Form2, "Option2", answer);

    auto* option = qobject_cast<qt::OptionButton*>(s.platform.widget(ScreenId::Form2, "Option2"));
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->size(), QSize(713, 73));
    const QFontMetrics metrics(option->font());
    const QString caption = QString::fromStdString(answer);
    ASSERT_GT(metrics.horizontalAdvance(caption), option->width()) << "too long for one line";
    const QRect room = option->captionRect();
    const QRect wrapped =
        metrics.boundingRect(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption);
    EXPECT_TRUE(option->rect().contains(wrapped));
    EXPECT_GE(wrapped.height(), 2 * metrics.height());
    EXPECT_LE(option->heightForWidth(option->width()), option->height());
}

}  // namespace
}  // namespace kvod::qttest
