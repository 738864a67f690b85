#include "Engine.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Numbers.h"
#include "Praise.h"
#include "Tally.h"

namespace kvod {

namespace {

constexpr Colour kOptionText = Colour::rgb(128, 0, 0);
constexpr Colour kCorrectMark = Colour::rgb(50, 150, 5);
constexpr Colour kWrongMark = Colour::rgb(250, 118, 46);

constexpr int kTaskCount = 15;
constexpr double kLabelSeconds = 15.0;
constexpr double kTimeUpSeconds = 1.0;

// The three option slots and the tooltips that name them.
constexpr std::array<int, 3> kSlotTops = {2520, 3960, 5280};
constexpr std::array<const char*, 3> kSlotTips = {"1-й ответ", "2-й ответ", "3-й ответ"};
constexpr std::array<const char*, 3> kOptions = {"Option1", "Option2", "Option3"};

// Tops of Option1, Option2, Option3 for each placement. Option1 (the correct
// answer) goes to slot p; the option the layout has there moves to the top.
constexpr std::array<std::array<int, 3>, 3> kPlacements = {{
    {2520, 3960, 5280},
    {3960, 2520, 5280},
    {5280, 3960, 2520},
}};

std::size_t slot(ScreenId s) { return static_cast<std::size_t>(s); }

}  // namespace

class Engine::Run final : public PlatformEvents {
  public:
    Run(const TestDefinition& d, Platform& p) : def_(d), p_(p) {}

    void start() {
        p_.start(def_.programName, *this);
        show(ScreenId::Form1);
    }

    // PlatformEvents ---------------------------------------------------------

    void onClick(ScreenId s, std::string_view control) override {
        // Only a screen on display can be clicked; anything else is stale.
        if (programEnded_ || !visible_[slot(s)]) return;
        switch (s) {
            case ScreenId::Form1:
                if (control == "Command2") OpenSignIn();
                break;
            case ScreenId::Form4:
                if (control == "Command1") SignIn();
                break;
            case ScreenId::Form2:
                if (control == "Command2") RecordAnswer();
                break;
            case ScreenId::Form3:
                if (control == "Command1") ShowAbout();
                if (control == "Command2") ExitProgram();
                break;
        }
    }

    void onTimer(ScreenId s, std::string_view control) override {
        if (programEnded_ || !exists_[slot(s)] || control != "Timer1") return;
        switch (s) {
            case ScreenId::Form1:
                FlashFrame(ScreenId::Form1, "Label4");
                break;
            case ScreenId::Form3:
                FlashFrame(ScreenId::Form3, "Label11");
                break;
            case ScreenId::Form2:
                FlashLastSeconds();
                break;
            case ScreenId::Form4:
                break;
        }
    }

    void onCloseRequest(ScreenId s, CloseReason reason) override {
        if (programEnded_ || !exists_[slot(s)]) return;
        if (reason == CloseReason::Program) {
            closeByProgram(s);
            return;
        }
        switch (s) {
            case ScreenId::Form1:
                endProgram();
                return;
            case ScreenId::Form4:
                if (!signedIn_) {
                    endProgram();
                } else {
                    destroy(s);
                }
                return;
            case ScreenId::Form2:
                // A close already under way (its message box open) finishes the screen itself.
                if (aborting_) return;
                AbortTest(reason);
                if (!programEnded_) destroy(ScreenId::Form2);
                return;
            case ScreenId::Form3:
                // No close box: the result stays up until "Выход". Only the end of
                // the session or a request to terminate ends the program here.
                if (reason != CloseReason::CloseBox) endProgram();
                return;
        }
    }

  private:
    struct QuestionScreen {
        std::vector<std::string> questions, correct, wrong1, wrong2;
        RunTally tally;
    };

    // Screens ----------------------------------------------------------------

    const ScreenLayout& layoutOf(ScreenId s) const {
        switch (s) {
            case ScreenId::Form1:
                return def_.start;
            case ScreenId::Form2:
                return def_.question;
            case ScreenId::Form3:
                return def_.result;
            case ScreenId::Form4:
                return def_.signIn;
        }
        return def_.start;
    }

    // Touching a screen that does not exist creates it and runs its creation step.
    void touch(ScreenId s) {
        if (exists_[slot(s)]) return;
        p_.createScreen(s, layoutOf(s));
        exists_[slot(s)] = true;
        if (s == ScreenId::Form2) InitQuestionScreen();
    }

    void show(ScreenId s) {
        touch(s);
        if (!visible_[slot(s)]) {
            visible_[slot(s)] = true;
            p_.showScreen(s);
        }
        // Showing the question screen activates it; its activation step runs once.
        if (s == ScreenId::Form2 && !countdownStarted_) {
            countdownStarted_ = true;
            RunCountdown();
        }
    }

    void hide(ScreenId s) {
        if (!exists_[slot(s)] || !visible_[slot(s)]) return;
        visible_[slot(s)] = false;
        p_.hideScreen(s);
    }

    void destroy(ScreenId s) {
        if (!exists_[slot(s)]) return;
        exists_[slot(s)] = false;
        visible_[slot(s)] = false;
        p_.destroyScreen(s);
        if (s == ScreenId::Form2) question_.reset();
    }

    // The engine's own closing: the close request with reason 1, then the close.
    void closeByProgram(ScreenId s) {
        if (!exists_[slot(s)]) return;
        if (s == ScreenId::Form2) AbortTest(CloseReason::Program);
        destroy(s);
    }

    void leave(ScreenId s, LeaveMode mode) {
        switch (mode) {
            case LeaveMode::HideScreen:
                hide(s);
                break;
            case LeaveMode::HideAndCloseScreen:
                hide(s);
                closeByProgram(s);
                break;
            case LeaveMode::CloseScreen:
                closeByProgram(s);
                break;
        }
    }

    void endProgram() {
        programEnded_ = true;
        p_.quit();
    }

    // A step that resumes after a message box stops if the run or the program
    // ended while the box was open.
    bool interrupted() const { return programEnded_ || runEnded_; }

    // Run flow -----------------------------------------------------------------

    void OpenSignIn() {
        leave(ScreenId::Form1, def_.transitions.LeaveStart);
        show(ScreenId::Form4);
    }

    void FlashFrame(ScreenId s, std::string_view frame) {
        const float r = p_.random().next();
        p_.setBackColour(s, frame, paletteColour(nearestEven(static_cast<double>(r) * 15.0)));
    }

    void SignIn() {
        const std::string surname = p_.text(ScreenId::Form4, "Text1");
        const std::string firstName = p_.text(ScreenId::Form4, "Text2");
        const std::string className = p_.text(ScreenId::Form4, "Text3");
        const bool noSurname = surname.empty();
        const bool noFirstName = firstName.empty();
        const bool noClass = className.empty();
        if (noSurname || noFirstName || noClass) {
            p_.messageBox("Необходимо заполнить все поля: Фамилия, Имя, Класс", "Ошибка!",
                          MessageIcon::Question);
            return;
        }
        const std::string pupilLine = className + "  " + surname + "  " + firstName;
        touch(ScreenId::Form3);
        p_.setText(ScreenId::Form3, "Label7", pupilLine);
        touch(ScreenId::Form2);
        p_.setScreenCaption(ScreenId::Form2, pupilLine);
        p_.setText(ScreenId::Form2, "Text2", pupilLine);
        signedIn_ = true;
        leave(ScreenId::Form4, def_.transitions.LeaveSignIn);
        show(ScreenId::Form2);
    }

    void fillResult() {
        const RunTally& t = question_->tally;
        p_.setText(ScreenId::Form3, "Label8", countText(t.AnswerCount));
        p_.setText(ScreenId::Form3, "Label9", countText(t.CorrectCount));
        p_.setText(ScreenId::Form3, "Label10", std::to_string(t.Grade));
    }

    void ShowResult() {
        runEnded_ = true;
        fillResult();
        leave(ScreenId::Form2, def_.transitions.LeaveQuestions);
        show(ScreenId::Form3);
    }

    void AbortTest(CloseReason reason) {
        if (reason == CloseReason::Program) {
            show(ScreenId::Form3);
            return;
        }
        // Once the run has ended the result is up already; a late close of the
        // question screen only closes it.
        if (runEnded_) return;
        aborting_ = true;
        if (def_.transitions.CloseQuestions != LeaveMode::CloseScreen) hide(ScreenId::Form2);
        p_.messageBox("Вы не закончили тест!", "Ошибка!", MessageIcon::Question);
        aborting_ = false;
        if (programEnded_) return;
        runEnded_ = true;
        fillResult();
        show(ScreenId::Form3);
    }

    void ShowAbout() {
        hide(ScreenId::Form3);
        p_.messageBox("Тест и программа теста созданы в Велтарис г. Дорвика, " +
                          std::to_string(def_.aboutYear),
                      std::nullopt, MessageIcon::None);
        if (programEnded_) return;
        show(ScreenId::Form3);
    }

    void ExitProgram() {
        leave(ScreenId::Form3, def_.transitions.LeaveResult);
        endProgram();
    }

    // Drawing and placing ------------------------------------------------------

    void InitQuestionScreen() {
        question_.emplace();
        QuestionScreen& q = *question_;
        const std::size_t n = def_.bank.size();
        q.questions.assign(n + 1, std::string());
        q.correct.assign(n + 1, std::string());
        q.wrong1.assign(n + 1, std::string());
        q.wrong2.assign(n + 1, std::string());
        for (std::size_t i = 0; i < n; ++i) {
            q.questions[i] = def_.bank[i].question;
            q.correct[i] = def_.bank[i].correct;
            q.wrong1[i] = def_.bank[i].wrong1;
            q.wrong2[i] = def_.bank[i].wrong2;
        }
        p_.random().reseedFromClock();
        const float r = p_.random().next();
        q.tally.QuestionIndex =
            static_cast<std::uint8_t>(wholePart(static_cast<double>(r) * def_.blocks[0].size()));
        ShuffleOptions();
        ShowQuestion();
    }

    void DrawNextQuestion() {
        RunTally& t = question_->tally;
        for (int k = 0; k + 1 < kBlockCount; ++k) {
            if (!def_.blocks[static_cast<std::size_t>(k)].holds(t.QuestionIndex)) continue;
            const Block& next = def_.blocks[static_cast<std::size_t>(k + 1)];
            p_.random().reseedFromClock();
            const float r = p_.random().next();
            t.QuestionIndex = static_cast<std::uint8_t>(
                wholePart(static_cast<double>(r) * next.size() + next.first));
            return;
        }
    }

    void ShuffleOptions() {
        p_.random().reseedFromClock();
        const float r = p_.random().next();
        const auto& tops = kPlacements.at(static_cast<std::size_t>(wholePart(r * 3.0)));
        for (std::size_t i = 0; i < kOptions.size(); ++i)
            p_.setTop(ScreenId::Form2, kOptions[i], tops[i]);
        for (const char* option : kOptions) {
            const int top = p_.top(ScreenId::Form2, option);
            for (std::size_t s = 0; s < kSlotTops.size(); ++s) {
                if (top == kSlotTops[s]) p_.setToolTip(ScreenId::Form2, option, kSlotTips[s]);
            }
        }
    }

    void ShowQuestion() {
        const QuestionScreen& q = *question_;
        const std::size_t i = q.tally.QuestionIndex;
        p_.setText(ScreenId::Form2, "Text1", q.questions[i]);
        p_.setText(ScreenId::Form2, "Option1", q.correct[i]);
        p_.setText(ScreenId::Form2, "Option2", q.wrong1[i]);
        p_.setText(ScreenId::Form2, "Option3", q.wrong2[i]);
    }

    // Answers ------------------------------------------------------------------

    void RecordAnswer() {
        int chosen = 0;
        if (p_.selected(ScreenId::Form2, "Option1")) {
            chosen = 1;
        } else if (p_.selected(ScreenId::Form2, "Option2")) {
            chosen = 2;
        } else if (p_.selected(ScreenId::Form2, "Option3")) {
            chosen = 3;
        } else {
            p_.messageBox("Вы не выбрали вариант ответа!", "Ошибка!", MessageIcon::Question);
            return;
        }
        const bool correct = chosen == 1;
        p_.setForeColour(ScreenId::Form2, "Option1", kCorrectMark);
        if (!correct) {
            p_.setForeColour(ScreenId::Form2, kOptions[static_cast<std::size_t>(chosen - 1)],
                             kWrongMark);
        }
        if (correct) {
            p_.setVisible(ScreenId::Form2, "Label33", true);
            const float colour = p_.random().next();
            p_.setForeColour(ScreenId::Form2, "Label33",
                             paletteColour(nearestEven(static_cast<double>(colour) * 10.0)));
            p_.random().reseedFromClock();
            const float phrase = p_.random().next();
            p_.setText(ScreenId::Form2, "Label33",
                       kPraiseList.at(static_cast<std::size_t>(wholePart(phrase * 25.0))));
            p_.messageBox("Правильно!", std::nullopt, MessageIcon::None);
            if (interrupted()) return;
            p_.setVisible(ScreenId::Form2, "Label33", false);
        }
        RunTally& t = question_->tally;
        if (correct) {
            t.CorrectCount = static_cast<std::int16_t>(valueOf(t.CorrectCount) + 1);
        } else {
            p_.messageBox("Ошибка!", "Увы!", MessageIcon::Question);
            if (interrupted()) return;
            t.WrongCount = static_cast<std::int16_t>(valueOf(t.WrongCount) + 1);
        }
        t.AnswerCount = static_cast<std::int16_t>(valueOf(t.CorrectCount) + valueOf(t.WrongCount));
        ComputeGrade(t);
        for (const char* option : kOptions) p_.setForeColour(ScreenId::Form2, option, kOptionText);
        DrawNextQuestion();
        for (const char* option : kOptions) p_.setSelected(ScreenId::Form2, option, false);
        const int answers = valueOf(t.AnswerCount);
        if (answers == kTaskCount) {
            ShowResult();
            return;
        }
        p_.setScreenCaption(ScreenId::Form2, p_.text(ScreenId::Form2, "Text2") + "    задание " +
                                                 std::to_string(answers + 1) + "     из 15");
        ShuffleOptions();
        ShowQuestion();
    }

    // Countdown ----------------------------------------------------------------

    // Waits `seconds` on the monotonic clock while the pupil's events are
    // handled. Returns false once the run (or the program) has ended.
    bool wait(double seconds) {
        // One deadline for both the comparison and the platform's wait: a
        // difference of clock readings can fall a rounding step short of it.
        const double deadline = p_.now() + seconds;
        for (;;) {
            if (interrupted()) return false;
            if (p_.now() >= deadline) return true;
            p_.processEventsUntil(deadline);
        }
    }

    void RunCountdown() {
        const std::vector<ControlInfo> controls = p_.controls(ScreenId::Form2);
        for (const ControlInfo& c : controls) {
            if (c.className != "Label") continue;
            if (!wait(kLabelSeconds)) return;
            p_.setVisible(ScreenId::Form2, c.name, false);
        }
        p_.setVisible(ScreenId::Form2, "Text4", true);
        if (!wait(kTimeUpSeconds)) return;
        ShowResult();
    }

    void FlashLastSeconds() {
        const float r1 = p_.random().next();
        p_.setForeColour(ScreenId::Form2, "Label1",
                         paletteColour(nearestEven(static_cast<double>(r1) * 15.0)));
        const float r2 = p_.random().next();
        p_.setForeColour(ScreenId::Form2, "Label2",
                         paletteColour(nearestEven(static_cast<double>(r2) * 15.0)));
    }

    const TestDefinition& def_;
    Platform& p_;
    std::array<bool, 4> exists_{};
    std::array<bool, 4> visible_{};
    std::optional<QuestionScreen> question_;
    bool programEnded_ = false;
    bool signedIn_ = false;
    bool runEnded_ = false;
    bool countdownStarted_ = false;
    bool aborting_ = false;
};

Engine::Engine(const TestDefinition& definition, Platform& platform)
    : run_(std::make_unique<Run>(definition, platform)) {}

Engine::~Engine() = default;

void Engine::start() { run_->start(); }

}  // namespace kvod
