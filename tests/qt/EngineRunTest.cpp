// One run of the engine on the real screens, driven as a pupil would: start,
// sign in, close the question screen while the countdown waits, read the
// result and exit. Every screen is closed on leaving it, so screens are taken
// away from inside their own click and close handlers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <array>
#include <cstdlib>

#include "Engine.h"
#include "Fixture.h"
#include "ReferenceLayout.h"

namespace kvod::qttest {
namespace {

TestDefinition closingDefinition() {
    static const std::array<BankEntry, 15> bank = [] {
        static std::array<std::string, 60> texts;
        std::array<BankEntry, 15> entries{};
        for (int i = 0; i < 15; ++i) {
            const std::string n = std::to_string(i + 1);
            texts[4 * i] = "Вопрос " + n;
            texts[4 * i + 1] = "Верный ответ " + n;
            texts[4 * i + 2] = "Первый неверный " + n;
            texts[4 * i + 3] = "Второй неверный " + n;
            entries[i] = {texts[4 * i].c_str(), texts[4 * i + 1].c_str(), texts[4 * i + 2].c_str(),
                          texts[4 * i + 3].c_str()};
        }
        return entries;
    }();
    TestDefinition d;
    d.testNumber = 10;
    d.programName = "Тест по истории";
    const reference::LayoutPictures none{};
    d.start = reference::startLayout(none);
    d.signIn = reference::signInLayout();
    d.question = reference::questionLayout(none);
    d.result = reference::resultLayout(none);
    d.bank = bank;
    for (int i = 0; i < kBlockCount; ++i) d.blocks[i] = Block{i, i};
    d.aboutYear = 2014;
    d.transitions = {LeaveMode::HideAndCloseScreen, LeaveMode::CloseScreen, LeaveMode::CloseScreen,
                     LeaveMode::CloseScreen, LeaveMode::CloseScreen};
    return d;
}

TEST(EngineRun, ClosingTheQuestionScreenEndsTheRunAndExitEndsTheProgram) {
    const TestDefinition definition = closingDefinition();
    QtPlatform platform;
    Engine engine(definition, platform);
    engine.start();

    std::vector<std::string> steps;
    std::vector<QString> boxes;
    QString grade;
    bool closedQuestions = false;
    auto visible = [&](ScreenId id) {
        QWidget* w = platform.window(id);
        return w != nullptr && w->isVisible();
    };
    auto click = [&](ScreenId id, const char* name) {
        qobject_cast<QPushButton*>(platform.widget(id, name))->click();
    };

    // One step of the pupil at a time, looking at what is on display. A step
    // runs as a posted call, as a real click arrives as an event: the
    // steps nested inside it (the countdown) leave the pupil's timer free.
    QTimer pupil;
    bool stepPending = false;
    auto step = [&] {
        stepPending = false;
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxes.push_back(box->windowHandle()->title() + ": " + box->text());
            box->button(QMessageBox::Ok)->click();
        } else if (visible(ScreenId::Form1)) {
            steps.push_back("start");
            click(ScreenId::Form1, "Command2");
        } else if (visible(ScreenId::Form4)) {
            steps.push_back("sign in");
            for (auto [field, text] :
                 {std::pair{"Text1", "Иванов"}, {"Text2", "Пётр"}, {"Text3", "5"}}) {
                qobject_cast<QLineEdit*>(platform.widget(ScreenId::Form4, field))->setText(text);
            }
            click(ScreenId::Form4, "Command1");
        } else if (visible(ScreenId::Form2) && !closedQuestions) {
            steps.push_back("close questions");
            closedQuestions = true;
            platform.window(ScreenId::Form2)->windowHandle()->close();
        } else if (visible(ScreenId::Form3)) {
            steps.push_back("exit");
            grade = qobject_cast<QLabel*>(platform.widget(ScreenId::Form3, "Label10"))->text();
            click(ScreenId::Form3, "Command2");
        }
    };
    QObject::connect(&pupil, &QTimer::timeout, [&] {
        if (stepPending) return;
        stepPending = true;
        QTimer::singleShot(0, &pupil, step);
    });
    pupil.start(20);
    QTimer::singleShot(20000, [&] {  // a hung run fails rather than hangs
        ADD_FAILURE() << "the run hung after " << steps.size() << " steps";
        std::abort();
    });

    const double begin = platform.now();
    EXPECT_EQ(platform.run(), 0);
    EXPECT_LT(platform.now() - begin, 15);
    EXPECT_EQ(steps, (std::vector<std::string>{"start", "sign in", "close questions", "exit"}));
    EXPECT_EQ(boxes, std::vector<QString>{"Ошибка!: Вы не закончили тест!"});
    EXPECT_EQ(grade, "0");
    for (ScreenId id : {ScreenId::Form1, ScreenId::Form4, ScreenId::Form2, ScreenId::Form3}) {
        EXPECT_FALSE(visible(id)) << screenName(id);
    }
}

}  // namespace
}  // namespace kvod::qttest
