// Whole runs of test 2 on the scripted platform, with the definition the
// program kvod_2 is built from: its bank, its blocks, its screens and texts.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Bank.h"
#include "Fixture.h"
#include "Test2.h"

namespace kvod {
namespace {

using fixture::countdownShown;
using fixture::Harness;
using fixture::onDisplay;
using fixture::recordsOf;
using Change = ScriptedPlatform::Change;
using S = ScreenId;

// How the course divides test 2's bank: task k is drawn from block k.
struct Range {
    int first, last;
};
constexpr Range kBlocks[15] = {{0, 4},   {5, 14},  {15, 23}, {24, 33}, {34, 39},
                               {40, 47}, {48, 55}, {56, 66}, {67, 73}, {74, 77},
                               {78, 81}, {82, 85}, {86, 89}, {90, 93}, {94, 101}};

const std::string kPupil = "5Б  Иванова  Анна";  // class, surname, first name
const std::string kResultCaption = std::string(61, ' ') + "Результат тестирования";
const std::string kCredit = "Тест и программа теста созданы в Велтарис г. Дорвика, 2013";

std::string taskCaption(int task) {
    return task == 1 ? kPupil : kPupil + "    задание " + std::to_string(task) + "     из 15";
}

void signIn(ScriptedPlatform& p) { p.signIn("Иванова", "Анна", "5Б"); }

// Checks task `task` as the question screen shows it: its question is one of
// its block's, byte for byte, and the options carry that entry's answers just
// as they are stored. Returns the entry, or -1 when the question matches none.
int checkTask(const ScriptedPlatform& p, int task) {
    const std::string question = p.control(S::Form2, "Text1").text;
    const Range block = kBlocks[task - 1];
    int entry = -1;
    for (int i = block.first; i <= block.last; ++i) {
        if (question == test2::kBank[i].question) entry = i;
    }
    EXPECT_NE(entry, -1) << "task " << task << " shows \"" << question
                         << "\", which is no question of entries " << block.first << " to "
                         << block.last << " as stored";
    if (entry < 0) return entry;
    const BankEntry& e = test2::kBank[entry];
    EXPECT_EQ(p.control(S::Form2, "Option1").text, e.correct) << "entry " << entry;
    EXPECT_EQ(p.control(S::Form2, "Option2").text, e.wrong1) << "entry " << entry;
    EXPECT_EQ(p.control(S::Form2, "Option3").text, e.wrong2) << "entry " << entry;
    EXPECT_EQ(p.screen(S::Form2).caption, taskCaption(task));
    return entry;
}

struct RunCase {
    const char* name;
    std::set<int> wrongTasks;  // answered with a wrong option; the others right
    const char *answers, *correct, *grade;
};

const RunCase kRunCases[] = {
    {"eleven right", {3, 7, 10, 14}, "15", "11", "7"},
    {"all right", {}, "15", "15", "10"},
    {"all wrong", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, "15", "", "0"},
    {"thirteen right", {1, 15}, "15", "13", "8"},
};

TEST(Test2Run, FromStartThroughFifteenTasksToAboutAndExit) {
    for (const RunCase& row : kRunCases) {
        SCOPED_TRACE(row.name);
        Harness h(test2::definition());
        auto& p = h.platform;
        p.probe([&] {
            EXPECT_EQ(onDisplay(p), std::vector<S>{S::Form1});
            EXPECT_EQ(p.screen(S::Form1).caption, "   История Древнего мира");
        });
        p.click(S::Form1, "Command2");
        p.probe([&] {
            EXPECT_EQ(onDisplay(p), std::vector<S>{S::Form4});
            EXPECT_EQ(p.screen(S::Form4).caption, "Авторизация");
        });
        p.type(S::Form4, "Text1", "Иванова").type(S::Form4, "Text2", "Анна");
        p.type(S::Form4, "Text3", "5Б").click(S::Form4, "Command1");

        std::vector<int> shown;
        for (int task = 1; task <= 15; ++task) {
            p.after(2).probe([&p, &shown, task] {
                ASSERT_EQ(onDisplay(p), std::vector<S>{S::Form2}) << "task " << task;
                shown.push_back(checkTask(p, task));
            });
            // Option2 or Option3 hold the wrong answers wherever they stand.
            const bool wrong = row.wrongTasks.count(task) > 0;
            p.select(S::Form2, wrong ? (task % 2 ? "Option2" : "Option3") : "Option1");
            p.click(S::Form2, "Command2");
        }
        p.probe([&] {
            EXPECT_EQ(onDisplay(p), std::vector<S>{S::Form3});
            EXPECT_EQ(p.screen(S::Form3).caption, kResultCaption);
            EXPECT_EQ(p.control(S::Form3, "Label7").text, kPupil);
            EXPECT_EQ(p.control(S::Form3, "Label6").text, "15");
            EXPECT_EQ(p.control(S::Form3, "Label8").text, row.answers);
            EXPECT_EQ(p.control(S::Form3, "Label9").text, row.correct);
            EXPECT_EQ(p.control(S::Form3, "Label10").text, row.grade);
            // Test 2 only hides the screens it leaves.
            for (S s : {S::Form1, S::Form4, S::Form2}) EXPECT_TRUE(p.screen(s).exists);
        });
        p.after(3).click(S::Form3, "Command1").holdBox(2);
        p.after(1).probe([&] { EXPECT_TRUE(onDisplay(p).empty()) << "while About is open"; });
        p.after(2).probe([&] {
            EXPECT_EQ(onDisplay(p), std::vector<S>{S::Form3});
            EXPECT_EQ(p.control(S::Form3, "Label9").text, row.correct);
        });
        p.click(S::Form3, "Command2");
        p.after(5).click(S::Form3, "Command1");  // nothing is left to click
        h.play();

        ASSERT_EQ(shown.size(), 15u);
        EXPECT_EQ(std::set<int>(shown.begin(), shown.end()).size(), 15u) << "an entry came twice";

        ASSERT_EQ(p.boxes().size(), 16u);
        for (int task = 1; task <= 15; ++task) {
            const auto& box = p.boxes()[task - 1];
            SCOPED_TRACE("box after task " + std::to_string(task));
            if (row.wrongTasks.count(task)) {
                EXPECT_EQ(box.text, "Ошибка!");
                EXPECT_EQ(box.shownTitle, "Увы!");
                EXPECT_EQ(box.icon, MessageIcon::Question);
            } else {
                EXPECT_EQ(box.text, "Правильно!");
                EXPECT_FALSE(box.title.has_value());
                EXPECT_EQ(box.shownTitle, "kvod_2");
                EXPECT_EQ(box.icon, MessageIcon::None);
            }
        }
        const auto& about = p.boxes().back();
        EXPECT_EQ(about.text, kCredit);
        EXPECT_FALSE(about.title.has_value());
        EXPECT_EQ(about.shownTitle, "kvod_2");
        EXPECT_EQ(about.icon, MessageIcon::None);

        EXPECT_TRUE(p.quitCalled());
        EXPECT_EQ(p.records().back().change, Change::Quit);
        EXPECT_TRUE(onDisplay(p).empty());
        EXPECT_TRUE(recordsOf(p, Change::Destroy).empty());
    }
}

// A wait of the countdown that never ends would hang the suite; while one of
// these lives, a run that outlasts ten seconds of real time ends the process
// with a message instead.
class Watchdog {
  public:
    Watchdog()
        : thread_([this] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, std::chrono::seconds(10), [this] { return finished_; })) {
                  std::fputs("\nFAIL: the run did not end within 10 s of real time\n", stderr);
                  std::fflush(stderr);
                  std::_Exit(1);
              }
          }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

  private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread thread_;  // last: it starts once the rest is ready
};

TEST(Test2Run, LeftAloneTheTimeRunsOutAt495AndTheResultFollowsAt496) {
    // The pupil signs in at once, or after 1.4 s: then the ends of the waits
    // are no whole binary fractions, and a wait's end is met only up to rounding.
    for (double signedIn : {0.0, 1.4}) {
        SCOPED_TRACE("signed in at " + std::to_string(signedIn) + " s");
        Harness h(test2::definition());
        auto& p = h.platform;
        p.at(signedIn);
        signIn(p);
        struct Moment {
            double t;  // from the question screen's coming up
            const char* shows;
        };
        const Moment moments[] = {{1, "08-00"},           {29.9, "08-00"},  {30.1, "07-45"},
                                  {436, "01-00"},         {451, "00-45"},   {466, "00-30"},
                                  {481, "00-15"},         {494.9, "00-15"}, {495.1, "Время вышло!"},
                                  {495.9, "Время вышло!"}};
        for (const Moment& m : moments) {
            p.at(signedIn + m.t).probe([&p, m] {
                ASSERT_EQ(onDisplay(p), std::vector<S>{S::Form2}) << m.t;
                EXPECT_EQ(countdownShown(p), m.shows) << "at " << m.t << " s";
            });
        }
        p.at(signedIn + 496.1).probe([&] {
            EXPECT_EQ(onDisplay(p), std::vector<S>{S::Form3});
            EXPECT_EQ(p.control(S::Form3, "Label7").text, kPupil);
            EXPECT_EQ(p.control(S::Form3, "Label8").text, "");
            EXPECT_EQ(p.control(S::Form3, "Label9").text, "");
            EXPECT_EQ(p.control(S::Form3, "Label10").text, "0");
            EXPECT_TRUE(p.screen(S::Form2).exists) << "test 2 hides the question screen";
        });
        p.at(signedIn + 600).click(S::Form3, "Command2");
        {
            Watchdog watchdog;
            h.play();
        }
        EXPECT_TRUE(p.boxes().empty());
        const auto shown = recordsOf(p, Change::Show, S::Form3);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NEAR(shown[0].time, signedIn + 496.0, 1e-9);
        EXPECT_TRUE(p.quitCalled());
    }
}

// Runs that differ in their timing draw differently; enough of them bring every
// entry of the bank on screen, each with every blank it is stored with. The
// moments are whole 64ths of a second, whose sums are exact: the ends of the
// waits play no part here (the time-out test above takes care of them).
double sixtyFourths(double seconds) { return std::floor(seconds * 64) / 64; }

TEST(Test2Run, EveryEntryComesUpAndShowsExactlyAsStored) {
    std::set<int> seen;
    int runs = 0;
    for (; runs < 400 && seen.size() < test2::kBank.size(); ++runs) {
        Harness h(test2::definition());
        auto& p = h.platform;
        // Task 1 is drawn at sign-in, from the clock of that moment.
        p.after(sixtyFourths(1 + std::fmod(0.7548776 * runs, 1.0) * 10));
        signIn(p);
        for (int task = 1; task <= 15; ++task) {
            const double pause =
                sixtyFourths(0.5 + std::fmod(0.6180339 * runs + 0.137 * task, 1.0));
            p.after(pause).probe([&p, &seen, task] { seen.insert(checkTask(p, task)); });
            p.select(S::Form2, "Option1").click(S::Form2, "Command2");
        }
        h.play();
        ASSERT_EQ(p.control(S::Form3, "Label9").text, "15") << "run " << runs;
        if (::testing::Test::HasFailure()) break;
    }
    seen.erase(-1);
    EXPECT_EQ(seen.size(), test2::kBank.size()) << "after " << runs << " runs";
}

}  // namespace
}  // namespace kvod
