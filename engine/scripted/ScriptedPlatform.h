// A platform for tests: a virtual monotonic clock, a random source the test
// can set, a queue of pupil actions played against the engine, and a record
// of every message box, screen change and control change. A whole eight-minute
// run plays in milliseconds.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Generator.h"
#include "Platform.h"

namespace kvod {

class ScriptedPlatform final : public Platform {
  public:
    struct ControlState {
        std::string name;
        ControlKind kind = ControlKind::Label;
        std::string text;
        bool visible = true;
        int left = 0, top = 0;
        Colour fore, back;
        std::string toolTip;
        bool selected = false;
        int intervalMs = 0;
        double nextTick = 0;
    };

    struct ScreenState {
        bool exists = false;
        bool visible = false;
        std::string caption;
        std::vector<ControlState> controls;
    };

    struct Box {
        double opened = 0;
        double closed = 0;
        std::string text;
        std::optional<std::string> title;  // as the engine gave it
        std::string shownTitle;            // what the box shows in its caption bar
        MessageIcon icon = MessageIcon::None;
    };

    enum class Change {
        Create,
        Show,
        Hide,
        Destroy,
        Caption,
        Text,
        ForeColour,
        BackColour,
        Visible,
        Top,
        ToolTip,
        Selected,
        Reseed,
        Quit,
        Ignored,
    };

    struct Record {
        double time = 0;
        Change change = Change::Create;
        ScreenId screen = ScreenId::Form1;
        std::string control;
        std::string value;
    };

    ScriptedPlatform();

    // The script. Each action runs when its time has come and the engine is
    // waiting for events (or at top level). after() times the next action from
    // the moment the previous one ran; at() gives an absolute virtual time.
    ScriptedPlatform& after(double seconds);
    ScriptedPlatform& at(double seconds);
    ScriptedPlatform& type(ScreenId screen, std::string control, std::string text);
    ScriptedPlatform& select(ScreenId screen, std::string option);
    ScriptedPlatform& click(ScreenId screen, std::string control);
    // A close request for one screen. Close-box requests need the screen on
    // display; the others reach a hidden screen too and pass an open box.
    ScriptedPlatform& close(ScreenId screen, CloseReason reason);
    // The session ends: every existing screen gets the request, visible ones first.
    ScriptedPlatform& endSession(CloseReason reason);
    // The next message box stays open this long.
    ScriptedPlatform& holdBox(double seconds);
    // Runs a check at its time; also while a box is open.
    ScriptedPlatform& probe(std::function<void()> check);

    // Sign in with the three fields and start answering: a convenience script.
    ScriptedPlatform& signIn(std::string surname, std::string firstName, std::string className);

    // Values returned by the random source before it falls back to the generator.
    void queueRandom(std::vector<float> values);

    // The clock starts at startSeconds and, besides moving as the script says,
    // creeps forward on every read by a step of about stepSeconds (half to one
    // and a half times it), as a real clock moves while code runs between two
    // reads. Call before the run.
    void creepClock(double startSeconds, double stepSeconds);
    // Reseeds read this clock instead of the virtual one.
    void seedFrom(std::function<double()> clock);

    // What happened.
    const std::vector<Box>& boxes() const { return boxes_; }
    const std::vector<Record>& records() const { return records_; }
    const ScreenState& screen(ScreenId id) const;
    const ControlState& control(ScreenId id, std::string_view name) const;
    bool quitCalled() const { return quit_; }
    bool boxOpen() const { return modalDepth_ > 0; }
    int reseeds() const { return reseeds_; }
    int draws() const { return draws_; }
    std::size_t pendingActions() const { return actions_.size(); }

    // Platform ---------------------------------------------------------------
    void start(std::string_view programName, PlatformEvents& events) override;
    void createScreen(ScreenId screen, const ScreenLayout& layout) override;
    void destroyScreen(ScreenId screen) override;
    void showScreen(ScreenId screen) override;
    void hideScreen(ScreenId screen) override;
    void setScreenCaption(ScreenId screen, std::string_view caption) override;
    std::vector<ControlInfo> controls(ScreenId screen) const override;
    void setText(ScreenId screen, std::string_view control, std::string_view text) override;
    std::string text(ScreenId screen, std::string_view control) const override;
    void setForeColour(ScreenId screen, std::string_view control, Colour colour) override;
    void setBackColour(ScreenId screen, std::string_view control, Colour colour) override;
    void setVisible(ScreenId screen, std::string_view control, bool visible) override;
    void setTop(ScreenId screen, std::string_view control, int twips) override;
    int top(ScreenId screen, std::string_view control) const override;
    void setToolTip(ScreenId screen, std::string_view control, std::string_view tip) override;
    void setSelected(ScreenId screen, std::string_view control, bool selected) override;
    bool selected(ScreenId screen, std::string_view control) const override;
    void messageBox(std::string_view text, std::optional<std::string_view> title,
                    MessageIcon icon) override;
    void processEventsUntil(double deadlineSeconds) override;
    double now() const override;
    RandomSource& random() override { return random_; }
    int run() override;
    void quit() override;

  private:
    enum class Kind { Type, Select, Click, Close, EndSession, HoldBox, Probe };
    struct Action {
        Kind kind = Kind::Probe;
        std::optional<double> absolute;
        double delay = 0;
        ScreenId screen = ScreenId::Form1;
        std::string control;
        std::string text;
        CloseReason reason = CloseReason::CloseBox;
        double seconds = 0;
        std::function<void()> check;
        bool passesBox() const;
    };

    class Random final : public RandomSource {
      public:
        explicit Random(ScriptedPlatform& owner);
        float next() override;
        void reseedFromClock() override;
        std::deque<float> queued;

      private:
        ScriptedPlatform& owner_;
        Generator generator_;
    };

    ScriptedPlatform& push(Action a);
    double dueOf(const Action& a) const;
    void advanceTo(double t);
    void perform(Action a);
    ScreenState& screenState(ScreenId id);
    ControlState& controlState(ScreenId id, std::string_view name);
    const ControlState& controlState(ScreenId id, std::string_view name) const;
    void record(Change change, ScreenId screen, std::string_view control = {},
                std::string value = {});

    PlatformEvents* events_ = nullptr;
    std::string programName_;
    mutable double now_ = 0;
    double creep_ = 0;
    mutable std::minstd_rand creepSteps_;
    std::function<double()> seedClock_;
    double lastActionTime_ = 0;
    std::deque<Action> actions_;
    std::optional<double> nextAbsolute_;
    double nextDelay_ = 0;
    std::map<ScreenId, ScreenState> screens_;
    std::vector<Box> boxes_;
    std::vector<Record> records_;
    Random random_;
    int modalDepth_ = 0;
    int reseeds_ = 0;
    int draws_ = 0;
    bool quit_ = false;
};

}  // namespace kvod
