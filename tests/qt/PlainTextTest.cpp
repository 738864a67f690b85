// Every text is shown as written: nothing is read as markup, a mnemonic, the
// window title's modified marker or a placeholder for QString::arg.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QTextDocument>
#include <QWindow>

#include "Fixture.h"

namespace kvod::qttest {
namespace {

std::vector<std::string> trickyTexts() {
    std::string longText;
    for (int i = 0; i < 400; ++i) longText += "Древний мир ";
    return {"<b>x</b>",          "<img src=x>", "Фамилия & Имя", "&Выход",     "100%1 %2",
            "Итог [*] и [*][*]", longText,      "     ",         "a&&b <br> c"};
}

QString accessibleName(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

QString accessibleDescription(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

TEST(PlainText, EveryTextShowsAsWrittenOnEverySurface) {
    for (const std::string& text : trickyTexts()) {
        SCOPED_TRACE(text.substr(0, 40));
        const QString literal = QString::fromStdString(text);
        Started s;
        ScreenLayout layout = screen("Form2", {label("Label1", 0, 0, 3000, 600, text),
                                               button("Command2", 0, 900, 3000, 375, text),
                                               option("Option1", 0, 1500, 3000, 1100, text),
                                               textBox("Text1", 0, 2700, 3000, 375, text)});
        layout.caption = text;
        for (const char* name : {"Label1", "Command2", "Option1", "Text1"})
            layout.control(name).toolTip = text;
        s.platform.createScreen(ScreenId::Form2, layout);
        s.platform.showScreen(ScreenId::Form2);

        EXPECT_EQ(s.platform.window(ScreenId::Form2)->windowHandle()->title(), literal);

        auto* label = qobject_cast<QLabel*>(s.platform.widget(ScreenId::Form2, "Label1"));
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_EQ(label->text(), literal);

        for (const char* name : {"Command2", "Option1"}) {
            auto* b = qobject_cast<QAbstractButton*>(s.platform.widget(ScreenId::Form2, name));
            EXPECT_EQ(accessibleName(b), literal) << name;
            EXPECT_TRUE(b->shortcut().isEmpty()) << name << " has no keyboard shortcut";
        }

        QTextDocument tip;
        tip.setHtml(label->toolTip());
        EXPECT_EQ(tip.toPlainText(), literal) << "tooltip";
        // Assistive technology reads the tooltip's text, not the markup that
        // keeps it literal on screen.
        for (const char* name : {"Label1", "Command2", "Option1", "Text1"}) {
            EXPECT_EQ(accessibleDescription(s.platform.widget(ScreenId::Form2, name)), literal)
                << name;
        }

        for (const char* name : {"Label1", "Command2", "Option1", "Text1"}) {
            EXPECT_EQ(s.platform.text(ScreenId::Form2, name), text) << name << " reads back";
        }

        // Set at run time, as the engine does.
        s.platform.setScreenCaption(ScreenId::Form2, text + "!");
        EXPECT_EQ(s.platform.window(ScreenId::Form2)->windowHandle()->title(), literal + "!");
        s.platform.setToolTip(ScreenId::Form2, "Option1", text + "!");
        EXPECT_EQ(accessibleDescription(s.platform.widget(ScreenId::Form2, "Option1")),
                  literal + "!");

        SeenBox seen;
        answerNextBox(seen);
        s.platform.messageBox(text, text, MessageIcon::None);
        ASSERT_TRUE(seen.found);
        EXPECT_TRUE(seen.plainText);
        EXPECT_EQ(seen.text, literal);
        EXPECT_EQ(seen.title, literal);
    }
}

TEST(PlainText, ALineBreakInACaptionIsCrLf) {
    Started s;
    s.platform.createScreen(
        ScreenId::Form1,
        screen("Form1", {label("Label1", 0, 0, 3000, 600, "Тест: \r\n\"От первобытности\".")}));
    auto* label = qobject_cast<QLabel*>(s.platform.widget(ScreenId::Form1, "Label1"));
    EXPECT_EQ(label->text(), "Тест: \n\"От первобытности\".");
    EXPECT_EQ(s.platform.text(ScreenId::Form1, "Label1"), "Тест: \r\n\"От первобытности\".");
}

}  // namespace
}  // namespace kvod::qttest
