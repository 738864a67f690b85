#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Fixture.h"
#include "Praise.h"

namespace kvod {
namespace {

using fixture::Harness;
using fixture::recordsOf;
using Change = ScriptedPlatform::Change;
using S = ScreenId;

const Colour kNormal = Colour::rgb(128, 0, 0);
const Colour kGreen = Colour::rgb(50, 150, 5);
const Colour kOrange = Colour::rgb(250, 118, 46);
const float kLargestBelowOne = std::nextafter(1.0f, 0.0f);

TEST(RecordAnswer, WithoutAChoiceChangesNothing) {
    Harness h(fixture::definition());
    auto& p = h.platform;
    p.signIn("Иванов", "Пётр", "5Б");
    std::size_t recordsBefore = 0;
    p.probe([&] { recordsBefore = p.records().size(); });
    p.click(S::Form2, "Command2");
    p.probe([&] {
        ASSERT_EQ(p.boxes().size(), 1u);
        EXPECT_EQ(p.boxes()[0].text, "Вы не выбрали вариант ответа!");
        EXPECT_EQ(p.boxes()[0].shownTitle, "Ошибка!");
        EXPECT_EQ(p.boxes()[0].icon, MessageIcon::Question);
        EXPECT_EQ(p.records().size(), recordsBefore) << "no control changed";
        EXPECT_EQ(p.screen(S::Form2).caption, "5Б  Иванов  Пётр");
    });
    p.after(1000).probe([&] { EXPECT_EQ(p.control(S::Form3, "Label8").text, ""); });
    h.play();
}

TEST(RecordAnswer, MarksShowOnlyWhileTheBoxIsOpen) {
    struct Row {
        const char* chosen;
        const char* boxText;
        const char* title;
        MessageIcon icon;
    };
    const Row rows[] = {{"Option1", "Правильно!", "kvod_fixture", MessageIcon::None},
                        {"Option2", "Ошибка!", "Увы!", MessageIcon::Question},
                        {"Option3", "Ошибка!", "Увы!", MessageIcon::Question}};
    for (const Row& row : rows) {
        Harness h(fixture::definition());
        auto& p = h.platform;
        const bool right = std::string(row.chosen) == "Option1";
        p.signIn("Иванов", "Пётр", "5Б");
        p.select(S::Form2, row.chosen).click(S::Form2, "Command2").holdBox(2);
        p.after(1).probe([&] {
            ASSERT_TRUE(p.boxOpen());
            EXPECT_EQ(p.control(S::Form2, "Option1").fore, kGreen);
            const auto& praise = p.control(S::Form2, "Label33");
            EXPECT_EQ(praise.visible, right);
            if (right) {
                EXPECT_NE(std::find(kPraiseList.begin(), kPraiseList.end(), praise.text),
                          kPraiseList.end());
            } else {
                EXPECT_EQ(p.control(S::Form2, row.chosen).fore, kOrange);
            }
        });
        p.after(2).probe([&] {
            for (const char* o : {"Option1", "Option2", "Option3"}) {
                EXPECT_EQ(p.control(S::Form2, o).fore, kNormal) << o;
                EXPECT_FALSE(p.control(S::Form2, o).selected) << o;
            }
            EXPECT_FALSE(p.control(S::Form2, "Label33").visible);
            EXPECT_EQ(p.screen(S::Form2).caption, "5Б  Иванов  Пётр    задание 2     из 15");
        });
        p.after(1000).probe([] {});
        h.play();
        SCOPED_TRACE(row.chosen);
        ASSERT_EQ(p.boxes().size(), 1u);
        EXPECT_EQ(p.boxes()[0].text, row.boxText);
        EXPECT_EQ(p.boxes()[0].shownTitle, row.title);
        EXPECT_EQ(p.boxes()[0].icon, row.icon);
        EXPECT_EQ(p.control(S::Form3, "Label8").text, "1");
        EXPECT_EQ(p.control(S::Form3, "Label9").text, right ? "1" : "");
        EXPECT_EQ(p.control(S::Form3, "Label10").text, "1");
    }
}

TEST(RecordAnswer, GradeAndCountsForEveryNumberOfCorrectAnswers) {
    const char* grades[16] = {"0", "1", "2", "2", "3", "3", "4", "5",
                              "5", "6", "7", "7", "8", "8", "9", "10"};
    for (int correct = 0; correct <= 15; ++correct) {
        Harness h(fixture::definition());
        auto& p = h.platform;
        p.signIn("Иванов", "Пётр", "5Б");
        for (int i = 0; i < 15; ++i) {
            // Right answers and wrong ones interleaved, the wrong ones in both wrong options.
            const bool right = i % 15 < correct;
            p.select(S::Form2, right ? "Option1" : (i % 2 ? "Option2" : "Option3"));
            p.click(S::Form2, "Command2");
        }
        h.play();
        EXPECT_EQ(p.control(S::Form3, "Label8").text, "15");
        EXPECT_EQ(p.control(S::Form3, "Label9").text, correct ? std::to_string(correct) : "");
        EXPECT_EQ(p.control(S::Form3, "Label10").text, grades[correct]) << correct;
        // The 15th answer leaves the caption of task 15 and places no new task.
        EXPECT_EQ(p.screen(S::Form2).caption, "5Б  Иванов  Пётр    задание 15     из 15");
        EXPECT_EQ(recordsOf(p, Change::Text, S::Form2, "Text1").size(), 15u);
    }
}

TEST(Reseeding, HappensBeforeEachDrawThatNeedsIt) {
    struct Row {
        int earlier;  // answers recorded before the one measured
        const char* option;
        int reseeds;
    };
    const Row rows[] = {
        {0, "Option1", 3}, {0, "Option2", 2}, {14, "Option1", 1}, {14, "Option3", 0}};
    for (const Row& row : rows) {
        Harness h(fixture::definition());
        auto& p = h.platform;
        p.signIn("Иванов", "Пётр", "5Б");
        for (int i = 0; i < row.earlier; ++i)
            p.select(S::Form2, "Option2").click(S::Form2, "Command2");
        int before = 0;
        p.probe([&] { before = p.reseeds(); });
        p.select(S::Form2, row.option).click(S::Form2, "Command2");
        p.probe([&] {
            EXPECT_EQ(p.reseeds() - before, row.reseeds) << row.earlier << " " << row.option;
        });
        h.play();
        if (row.earlier == 0) {
            EXPECT_EQ(before, 2) << "the question screen's creation";
        }
    }
}

TEST(Praise, ColourAndPhraseAtTheGeneratorsExtremes) {
    struct Row {
        float r;
        Colour colour;
        std::size_t phrase;
    };
    const Row rows[] = {{0.0f, Colour::rgb(0, 0, 0), 0},
                        {kLargestBelowOne, Colour::rgb(0, 255, 0), 24},
                        {0.25f, Colour::rgb(0, 128, 0), 6},        // 2.5 goes to the even 2
                        {0.75f, Colour::rgb(128, 128, 128), 18}};  // 7.5 goes to 8
    for (const Row& row : rows) {
        Harness h(fixture::definition());
        auto& p = h.platform;
        p.signIn("Иванов", "Пётр", "5Б");
        p.select(S::Form2, "Option1");
        p.probe([&] { p.queueRandom({row.r, row.r}); });
        p.click(S::Form2, "Command2").holdBox(1);
        p.probe([&] {
            EXPECT_EQ(p.control(S::Form2, "Label33").fore, row.colour) << row.r;
            EXPECT_EQ(p.control(S::Form2, "Label33").text, kPraiseList[row.phrase]) << row.r;
        });
        p.after(1000).probe([] {});
        h.play();
    }
}

// Each phrase as the pupil must see it, blanks included, drawn at the middle
// of its share of [0, 1).
TEST(Praise, EveryPhraseReadsAsWritten) {
    const char* const phrases[25] = {"Ну, конечно!",
                                     "В яблочко!  ",
                                     "Прекрасно!",
                                     "Абсолютно точно!",
                                     "Гениально!  ",
                                     "Вы не ошиблись! ",
                                     "Да, действительно это так!",
                                     "Вы на верном пути",
                                     "Полностью с Вами согласен!",
                                     "Молодец! Так держать.",
                                     "Интуиция Вас не подвела!",
                                     "Я тоже так думаю!",
                                     "Знание - сила!  ",
                                     "Совершенно верно!",
                                     "Здорово!",
                                     "Экстра-класс!",
                                     "Великолепно!",
                                     "Удивительно!",
                                     "Круто!",
                                     "Обалденно!",
                                     "Бесподобно!",
                                     "Браво!",
                                     "Хвалю!",
                                     "Молодцом!",
                                     "Впечатляюще!"};
    for (int i = 0; i < 25; ++i) {
        Harness h(fixture::definition());
        auto& p = h.platform;
        p.signIn("Иванов", "Пётр", "5Б");
        p.select(S::Form2, "Option1");
        p.probe([&] { p.queueRandom({0.3f, (static_cast<float>(i) + 0.5f) / 25.0f}); });
        p.click(S::Form2, "Command2").holdBox(1);
        p.probe([&] { EXPECT_EQ(p.control(S::Form2, "Label33").text, phrases[i]) << i; });
        p.after(1).close(S::Form2, CloseReason::CloseBox);
        h.play();
    }
}

}  // namespace
}  // namespace kvod
