// Whole runs of every program on the scripted platform, with the definition
// the program is built from: its bank, its blocks, its screens, its name and
// year, and the way it leaves each screen, which the expectations take from
// the test's facts rather than from the definition.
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

#include "Catalogue.h"
#include "CatalogueFacts.h"
#include "Fixture.h"

namespace kvod {
// Names the definition in failure messages.
static void PrintTo(const TestDefinition* d, std::ostream* os) { *os << d->programName; }

namespace {

using fixture::countdownShown;
using fixture::Harness;
using fixture::onDisplay;
using fixture::recordsOf;
using Change = ScriptedPlatform::Change;
using S = ScreenId;

const std::string kPupil = "5Б  Иванова  Анна";  // class, surname, first name
const std::string kNotFinished = "Вы не закончили тест!";

std::string taskCaption(int task) {
    return task == 1 ? kPupil : kPupil + "    задание " + std::to_string(task) + "     из 15";
}

void signIn(ScriptedPlatform& p) { p.signIn("Иванова", "Анна", "5Б"); }

class ProgramRun : public testing::TestWithParam<const TestDefinition*> {
  protected:
    const TestDefinition& definition() const { return *GetParam(); }
    const facts::TestFacts& expected() const {
        const facts::TestFacts* f = facts::of(definition().testNumber);
        if (f == nullptr) throw std::logic_error("a definition of no known test");
        return *f;
    }

    // Checks task `task` as the question screen shows it: one entry of its
    // block, question and answers byte for byte as stored (several entries of
    // a block may share a question, so all four texts must match). Returns the
    // entry, or -1 when none matches.
    int checkTask(const ScriptedPlatform& p, int task) const {
        const auto& bank = definition().bank;
        const Block block = expected().blocks[task - 1];
        const std::string question = p.control(S::Form2, "Text1").text;
        const std::string o1 = p.control(S::Form2, "Option1").text;
        const std::string o2 = p.control(S::Form2, "Option2").text;
        const std::string o3 = p.control(S::Form2, "Option3").text;
        int entry = -1;
        for (int i = block.first; i <= block.last && i < static_cast<int>(bank.size()); ++i) {
            const BankEntry& e = bank[i];
            if (question == e.question && o1 == e.correct && o2 == e.wrong1 && o3 == e.wrong2) {
                entry = i;
            }
        }
        EXPECT_NE(entry, -1) << "task " << task << " shows \"" << question << "\" with \"" << o1
                             << "\", \"" << o2 << "\", \"" << o3 << "\": no entry of "
                             << block.first << " to " << block.last << " as stored";
        EXPECT_EQ(p.screen(S::Form2).caption, taskCaption(task));
        return entry;
    }

    // How a screen was left, as the records tell: hidden, then closed, or
    // only one of the two, as its mode says. `otherHides` counts hides that
    // are no leaving (the result screen under the About message).
    static void expectLeft(const ScriptedPlatform& p, S screen, LeaveMode mode,
                           std::size_t otherHides = 0) {
        SCOPED_TRACE(std::string(screenName(screen)) + " left");
        const auto hides = recordsOf(p, Change::Hide, screen);
        const auto destroys = recordsOf(p, Change::Destroy, screen);
        EXPECT_EQ(hides.size(), otherHides + (mode == LeaveMode::CloseScreen ? 0u : 1u));
        EXPECT_EQ(destroys.size(), mode == LeaveMode::HideScreen ? 0u : 1u);
        if (mode == LeaveMode::HideAndCloseScreen && !hides.empty() && !destroys.empty()) {
            EXPECT_LE(hides.back().time, destroys.front().time) << "hidden before it is closed";
        }
    }
};

struct RunCase {
    const char* name;
    std::set<int> wrongTasks;  // answered with a wrong option; the others right
    const char *correct, *grade;
};

const RunCase kRunCases[] = {
    {"eleven right", {3, 7, 10, 14}, "11", "7"},
    {"all right", {}, "15", "10"},
    {"all wrong", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, "", "0"},
    {"thirteen right", {1, 15}, "13", "8"},
};

TEST_P(ProgramRun, FromStartThroughFifteenTasksToAboutAndExit) {
    const facts::TestFacts& t = expected();
    const ScreenTransition& modes = t.transitions;
    for (const RunCase& row : kRunCases) {
        SCOPED_TRACE(row.name);
        Harness h(definition());
        auto& p = h.platform;
        p.probe([&] {
            EXPECT_EQ(onDisplay(p), std::vector<S>{S::Form1});
            EXPECT_EQ(p.screen(S::Form1).caption, t.startCaption);
        });
        p.click(S::Form1, "Command2");
        p.probe([&] {
            EXPECT_EQ(onDisplay(p), std::vector<S>{S::Form4});
            EXPECT_EQ(p.screen(S::Form4).caption, "Авторизация");
            // Left hidden, or closed without ending the program.
            EXPECT_EQ(p.screen(S::Form1).exists, modes.LeaveStart == LeaveMode::HideScreen);
            EXPECT_FALSE(p.quitCalled());
        });
        p.type(S::Form4, "Text1", "Иванова").type(S::Form4, "Text2", "Анна");
        p.type(S::Form4, "Text3", "5Б").click(S::Form4, "Command1");

        std::vector<int> shown;
        for (int task = 1; task <= 15; ++task) {
            p.after(2).probe([&, task] {
                ASSERT_EQ(onDisplay(p), std::vector<S>{S::Form2}) << "task " << task;
                shown.push_back(checkTask(p, task));
                if (task == 1) {
                    // Closed from inside its own click step, the rest of which still ran.
                    EXPECT_EQ(p.screen(S::Form4).exists,
                              modes.LeaveSignIn == LeaveMode::HideScreen);
                    EXPECT_EQ(p.control(S::Form3, "Label7").text, kPupil);
                    EXPECT_FALSE(p.screen(S::Form3).visible);
                }
            });
            // Option2 or Option3 hold the wrong answers wherever they stand.
            const bool wrong = row.wrongTasks.count(task) > 0;
            p.select(S::Form2, wrong ? (task % 2 ? "Option2" : "Option3") : "Option1");
            p.click(S::Form2, "Command2");
        }
        p.probe([&] {
            EXPECT_EQ(onDisplay(p), std::vector<S>{S::Form3});
            EXPECT_EQ(p.screen(S::Form3).caption, t.resultCaption);
            EXPECT_EQ(p.control(S::Form3, "Label7").text, kPupil);
            EXPECT_EQ(p.control(S::Form3, "Label6").text, "15");
            EXPECT_EQ(p.control(S::Form3, "Label8").text, "15");
            EXPECT_EQ(p.control(S::Form3, "Label9").text, row.correct);
            EXPECT_EQ(p.control(S::Form3, "Label10").text, row.grade);
            EXPECT_EQ(p.screen(S::Form2).exists, modes.LeaveQuestions == LeaveMode::HideScreen);
            EXPECT_EQ(p.screen(S::Form1).exists, modes.LeaveStart == LeaveMode::HideScreen);
            EXPECT_EQ(p.screen(S::Form4).exists, modes.LeaveSignIn == LeaveMode::HideScreen);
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

        // Fifteen answers and the About message: the engine's own close of the
        // question screen only showed the result.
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
                EXPECT_EQ(box.shownTitle, t.program);
                EXPECT_EQ(box.icon, MessageIcon::None);
            }
        }
        const auto& about = p.boxes().back();
        EXPECT_EQ(about.text, t.credit());
        EXPECT_FALSE(about.title.has_value());
        EXPECT_EQ(about.shownTitle, t.program);
        EXPECT_EQ(about.icon, MessageIcon::None);
        EXPECT_EQ(recordsOf(p, Change::Show, S::Form3).size(), 2u) << "after the run and About";

        expectLeft(p, S::Form1, modes.LeaveStart);
        expectLeft(p, S::Form4, modes.LeaveSignIn);
        expectLeft(p, S::Form2, modes.LeaveQuestions);
        expectLeft(p, S::Form3, modes.LeaveResult, 1);
        EXPECT_TRUE(p.quitCalled());
        EXPECT_EQ(recordsOf(p, Change::Quit).size(), 1u);
        EXPECT_EQ(p.records().back().change, Change::Quit);
        EXPECT_TRUE(onDisplay(p).empty());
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

TEST_P(ProgramRun, LeftAloneTheTimeRunsOutAt495AndTheResultFollowsAt496) {
    const facts::TestFacts& t = expected();
    // The pupil signs in at once, or after 1.4 s: then the ends of the waits
    // are no whole binary fractions, and a wait's end is met only up to rounding.
    for (double signedIn : {0.0, 1.4}) {
        SCOPED_TRACE("signed in at " + std::to_string(signedIn) + " s");
        Harness h(definition());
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
        });
        p.at(signedIn + 600).click(S::Form3, "Command2");
        {
            Watchdog watchdog;
            h.play();
        }
        EXPECT_TRUE(p.boxes().empty()) << "the engine's close of the question screen shows no box";
        const auto shown = recordsOf(p, Change::Show, S::Form3);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NEAR(shown[0].time, signedIn + 496.0, 1e-9);
        expectLeft(p, S::Form2, t.transitions.LeaveQuestions);
        EXPECT_TRUE(p.quitCalled());
    }
}

// Closed by the pupil after two answers: the question screen goes before the
// message, or stays under it where the test closes it without hiding it.
TEST_P(ProgramRun, ClosingTheQuestionScreenEarlyShowsTheTallySoFar) {
    const bool staysUnderTheBox = expected().transitions.CloseQuestions == LeaveMode::CloseScreen;
    Harness h(definition());
    auto& p = h.platform;
    signIn(p);
    p.after(2).select(S::Form2, "Option1").click(S::Form2, "Command2");
    p.after(2).select(S::Form2, "Option2").click(S::Form2, "Command2");
    p.after(5).close(S::Form2, CloseReason::CloseBox).holdBox(2);
    p.after(1).probe([&] {
        ASSERT_TRUE(p.boxOpen());
        EXPECT_EQ(p.boxes().back().text, kNotFinished);
        EXPECT_EQ(onDisplay(p), staysUnderTheBox ? std::vector<S>{S::Form2} : std::vector<S>{});
    });
    p.after(2).probe([&] {
        EXPECT_EQ(onDisplay(p), std::vector<S>{S::Form3});
        EXPECT_FALSE(p.screen(S::Form2).exists);
        EXPECT_EQ(p.control(S::Form3, "Label8").text, "2");
        EXPECT_EQ(p.control(S::Form3, "Label9").text, "1");
    });
    p.after(100).click(S::Form3, "Command2");
    h.play();
    ASSERT_EQ(p.boxes().size(), 3u);
    EXPECT_EQ(p.boxes()[2].shownTitle, "Ошибка!");
    EXPECT_EQ(p.boxes()[2].icon, MessageIcon::Question);
    EXPECT_EQ(recordsOf(p, Change::Show, S::Form3).size(), 1u);
    EXPECT_EQ(recordsOf(p, Change::Hide, S::Form2).size(), staysUnderTheBox ? 0u : 1u);
    EXPECT_TRUE(p.quitCalled());
}

TEST_P(ProgramRun, ClosingTheStartOrTheSignInScreenEndsTheProgram) {
    {
        Harness h(definition());
        h.platform.after(1).close(S::Form1, CloseReason::CloseBox);
        h.platform.after(1).click(S::Form1, "Command2");
        h.play();
        EXPECT_TRUE(h.platform.quitCalled());
        EXPECT_FALSE(h.platform.screen(S::Form4).exists);
    }
    {
        Harness h(definition());
        auto& p = h.platform;
        p.click(S::Form1, "Command2").type(S::Form4, "Text1", "Иванова");
        p.close(S::Form4, CloseReason::CloseBox);
        h.play();
        EXPECT_TRUE(p.quitCalled());
        EXPECT_TRUE(onDisplay(p).empty());
        EXPECT_FALSE(p.screen(S::Form2).exists);
        EXPECT_TRUE(p.boxes().empty());
    }
}

// Runs that differ in their timing draw differently; enough of them bring every
// entry of the bank on screen, each with every blank it is stored with. The
// moments are whole 64ths of a second, whose sums are exact: the ends of the
// waits play no part here (the time-out test above takes care of them).
double sixtyFourths(double seconds) { return std::floor(seconds * 64) / 64; }

TEST_P(ProgramRun, EveryEntryComesUpAndShowsExactlyAsStored) {
    const std::size_t n = definition().bank.size();
    std::set<int> seen;
    int runs = 0;
    for (; runs < 400 && seen.size() < n; ++runs) {
        Harness h(definition());
        auto& p = h.platform;
        // Task 1 is drawn at sign-in, from the clock of that moment.
        p.after(sixtyFourths(1 + std::fmod(0.7548776 * runs, 1.0) * 10));
        signIn(p);
        for (int task = 1; task <= 15; ++task) {
            const double pause =
                sixtyFourths(0.5 + std::fmod(0.6180339 * runs + 0.137 * task, 1.0));
            p.after(pause).probe([&, task] { seen.insert(checkTask(p, task)); });
            p.select(S::Form2, "Option1").click(S::Form2, "Command2");
        }
        h.play();
        ASSERT_EQ(p.control(S::Form3, "Label9").text, "15") << "run " << runs;
        if (HasFailure()) break;
    }
    seen.erase(-1);
    EXPECT_EQ(seen.size(), n) << "after " << runs << " runs";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ProgramRun, testing::ValuesIn(catalogue::all()),
                         [](const auto& info) { return info.param->programName; });

}  // namespace
}  // namespace kvod
