// Modal message boxes: one OK button, the icon asked for, and the program's
// name as the title of a box without one.
#include <gtest/gtest.h>

#include <QMessageBox>

#include "Fixture.h"

namespace kvod::qttest {
namespace {

TEST(MessageBox, ShowsItsTextAndTitleOrTheProgramsNameWithOneOkButton) {
    struct Case {
        const char* text;
        std::optional<std::string_view> title;
        MessageIcon icon;
        QString expectedTitle;
        QMessageBox::Icon expectedIcon;
    };
    const std::vector<Case> cases = {
        {"Вы не выбрали вариант ответа!", "Ошибка!", MessageIcon::Question, "Ошибка!",
         QMessageBox::Question},
        {"Ошибка!", "Увы!", MessageIcon::Question, "Увы!", QMessageBox::Question},
        {"Правильно!\r\nМолодец!", std::nullopt, MessageIcon::None, "Тестовая программа",
         QMessageBox::NoIcon},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Started s;
        SeenBox seen;
        answerNextBox(seen);
        s.platform.messageBox(c.text, c.title, c.icon);
        ASSERT_TRUE(seen.found) << "a modal box was up";
        EXPECT_EQ(seen.title, c.expectedTitle);
        EXPECT_EQ(seen.text, QString::fromUtf8(c.text).replace("\r\n", "\n"));
        EXPECT_EQ(seen.icon, c.expectedIcon);
        EXPECT_EQ(seen.buttons, std::vector<int>{QMessageBox::Ok});
    }
}

}  // namespace
}  // namespace kvod::qttest
