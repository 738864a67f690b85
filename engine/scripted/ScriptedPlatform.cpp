#include "ScriptedPlatform.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace kvod {

namespace {
std::string colourText(Colour c) {
    return c.isSystem ? "system:" + std::to_string(static_cast<int>(c.role))
                      : std::to_string(c.value);
}
}  // namespace

bool ScriptedPlatform::Action::passesBox() const {
    return kind == Kind::Probe || kind == Kind::EndSession ||
           (kind == Kind::Close && reason != CloseReason::CloseBox);
}

ScriptedPlatform::Random::Random(ScriptedPlatform& owner)
    : owner_(owner),
      generator_([&owner] { return owner.seedClock_ ? owner.seedClock_() : owner.now(); }) {}

float ScriptedPlatform::Random::next() {
    ++owner_.draws_;
    if (!queued.empty()) {
        const float r = queued.front();
        queued.pop_front();
        return r;
    }
    return generator_.next();
}

void ScriptedPlatform::Random::reseedFromClock() {
    ++owner_.reseeds_;
    owner_.record(Change::Reseed, ScreenId::Form1);
    generator_.reseedFromClock();
}

ScriptedPlatform::ScriptedPlatform() : random_(*this) {}

double ScriptedPlatform::now() const {
    if (creep_ > 0) {
        std::uniform_real_distribution<double> step(0.5 * creep_, 1.5 * creep_);
        now_ += step(creepSteps_);
    }
    return now_;
}

void ScriptedPlatform::creepClock(double startSeconds, double stepSeconds) {
    now_ = startSeconds;
    lastActionTime_ = startSeconds;
    creep_ = stepSeconds;
}

void ScriptedPlatform::seedFrom(std::function<double()> clock) { seedClock_ = std::move(clock); }

// Script ---------------------------------------------------------------------

ScriptedPlatform& ScriptedPlatform::after(double seconds) {
    nextDelay_ = seconds;
    nextAbsolute_.reset();
    return *this;
}

ScriptedPlatform& ScriptedPlatform::at(double seconds) {
    nextAbsolute_ = seconds;
    return *this;
}

ScriptedPlatform& ScriptedPlatform::push(Action a) {
    a.absolute = nextAbsolute_;
    a.delay = nextDelay_;
    nextAbsolute_.reset();
    nextDelay_ = 0;
    actions_.push_back(std::move(a));
    return *this;
}

ScriptedPlatform& ScriptedPlatform::type(ScreenId screen, std::string control, std::string text) {
    Action a;
    a.kind = Kind::Type;
    a.screen = screen;
    a.control = std::move(control);
    a.text = std::move(text);
    return push(std::move(a));
}

ScriptedPlatform& ScriptedPlatform::select(ScreenId screen, std::string option) {
    Action a;
    a.kind = Kind::Select;
    a.screen = screen;
    a.control = std::move(option);
    return push(std::move(a));
}

ScriptedPlatform& ScriptedPlatform::click(ScreenId screen, std::string control) {
    Action a;
    a.kind = Kind::Click;
    a.screen = screen;
    a.control = std::move(control);
    return push(std::move(a));
}

ScriptedPlatform& ScriptedPlatform::close(ScreenId screen, CloseReason reason) {
    Action a;
    a.kind = Kind::Close;
    a.screen = screen;
    a.reason = reason;
    return push(std::move(a));
}

ScriptedPlatform& ScriptedPlatform::endSession(CloseReason reason) {
    Action a;
    a.kind = Kind::EndSession;
    a.reason = reason;
    return push(std::move(a));
}

ScriptedPlatform& ScriptedPlatform::holdBox(double seconds) {
    Action a;
    a.kind = Kind::HoldBox;
    a.seconds = seconds;
    return push(std::move(a));
}

ScriptedPlatform& ScriptedPlatform::probe(std::function<void()> check) {
    Action a;
    a.kind = Kind::Probe;
    a.check = std::move(check);
    return push(std::move(a));
}

ScriptedPlatform& ScriptedPlatform::signIn(std::string surname, std::string firstName,
                                           std::string className) {
    click(ScreenId::Form1, "Command2");
    type(ScreenId::Form4, "Text1", std::move(surname));
    type(ScreenId::Form4, "Text2", std::move(firstName));
    type(ScreenId::Form4, "Text3", std::move(className));
    return click(ScreenId::Form4, "Command1");
}

void ScriptedPlatform::queueRandom(std::vector<float> values) {
    random_.queued.insert(random_.queued.end(), values.begin(), values.end());
}

// Playing the script ------------------------------------------------------------

double ScriptedPlatform::dueOf(const Action& a) const {
    const double due = a.absolute ? *a.absolute : lastActionTime_ + a.delay;
    return std::max(due, now_);
}

void ScriptedPlatform::advanceTo(double t) {
    // Timers tick in time order while the clock moves on.
    for (;;) {
        ControlState* nextTimer = nullptr;
        ScreenId owner = ScreenId::Form1;
        for (auto& [id, s] : screens_) {
            if (!s.exists) continue;
            for (ControlState& c : s.controls) {
                if (c.kind != ControlKind::Timer || c.intervalMs <= 0 || c.nextTick > t) continue;
                if (nextTimer == nullptr || c.nextTick < nextTimer->nextTick) {
                    nextTimer = &c;
                    owner = id;
                }
            }
        }
        if (nextTimer == nullptr || quit_) break;
        now_ = std::max(now_, nextTimer->nextTick);
        nextTimer->nextTick += nextTimer->intervalMs / 1000.0;
        const std::string name = nextTimer->name;
        events_->onTimer(owner, name);
    }
    now_ = std::max(now_, t);
}

void ScriptedPlatform::perform(Action a) {
    lastActionTime_ = now_;
    auto stale = [&](const char* what) { record(Change::Ignored, a.screen, a.control, what); };
    switch (a.kind) {
        case Kind::Probe:
            a.check();
            return;
        case Kind::HoldBox:
            stale("no box open");
            return;
        case Kind::EndSession: {
            std::vector<ScreenId> order;
            for (const auto& [id, s] : screens_)
                if (s.exists && s.visible) order.push_back(id);
            for (const auto& [id, s] : screens_)
                if (s.exists && !s.visible) order.push_back(id);
            for (ScreenId id : order) {
                if (quit_) return;
                if (screens_[id].exists) events_->onCloseRequest(id, a.reason);
            }
            return;
        }
        case Kind::Close: {
            const ScreenState& s = screenState(a.screen);
            if (!s.exists || (a.reason == CloseReason::CloseBox && !s.visible)) {
                stale("screen not on display");
                return;
            }
            events_->onCloseRequest(a.screen, a.reason);
            return;
        }
        case Kind::Type:
        case Kind::Select:
        case Kind::Click:
            break;
    }
    const ScreenState& s = screenState(a.screen);
    if (!s.exists || !s.visible) {
        stale("screen not on display");
        return;
    }
    ControlState& c = controlState(a.screen, a.control);
    if (!c.visible) {
        stale("control hidden");
        return;
    }
    if (a.kind == Kind::Type) {
        c.text = a.text;
        record(Change::Text, a.screen, a.control, a.text);
    } else if (a.kind == Kind::Select) {
        setSelected(a.screen, a.control, true);
    } else {
        events_->onClick(a.screen, a.control);
    }
}

int ScriptedPlatform::run() {
    while (!quit_ && !actions_.empty()) {
        Action a = std::move(actions_.front());
        actions_.pop_front();
        advanceTo(dueOf(a));
        if (quit_) break;
        perform(std::move(a));
    }
    return 0;
}

void ScriptedPlatform::processEventsUntil(double deadline) {
    if (quit_) return;
    while (!actions_.empty() && actions_.front().kind == Kind::HoldBox) {
        perform(std::move(actions_.front()));
        actions_.pop_front();
    }
    if (!actions_.empty()) {
        const double due = dueOf(actions_.front());
        if (due <= deadline) {
            Action a = std::move(actions_.front());
            actions_.pop_front();
            advanceTo(due);
            if (!quit_) perform(std::move(a));
            return;
        }
    }
    advanceTo(std::max(deadline, now_));
}

void ScriptedPlatform::messageBox(std::string_view text, std::optional<std::string_view> title,
                                  MessageIcon icon) {
    if (quit_) return;
    Box box;
    box.opened = now_;
    box.text = std::string(text);
    if (title) box.title = std::string(*title);
    box.shownTitle = title ? std::string(*title) : programName_;
    box.icon = icon;
    const std::size_t index = boxes_.size();
    boxes_.push_back(box);

    // A box not held by the script is closed at once, before anything else.
    std::optional<double> until;
    if (!actions_.empty() && actions_.front().kind == Kind::HoldBox) {
        until = now_ + actions_.front().seconds;
        lastActionTime_ = now_;
        actions_.pop_front();
    }
    ++modalDepth_;
    // While a held box is open only checks and requests from outside the
    // screens get through; clicks wait until it is closed.
    while (until && !quit_ && !actions_.empty() && actions_.front().passesBox() &&
           dueOf(actions_.front()) <= *until) {
        Action a = std::move(actions_.front());
        actions_.pop_front();
        advanceTo(dueOf(a));
        if (quit_) break;
        perform(std::move(a));
    }
    if (until && !quit_) advanceTo(*until);
    --modalDepth_;
    boxes_[index].closed = now_;
    lastActionTime_ = now_;
}

void ScriptedPlatform::quit() {
    quit_ = true;
    for (auto& [id, s] : screens_) s.visible = false;
    record(Change::Quit, ScreenId::Form1);
}

// Screens and controls ------------------------------------------------------------

void ScriptedPlatform::start(std::string_view programName, PlatformEvents& events) {
    programName_ = std::string(programName);
    events_ = &events;
}

ScriptedPlatform::ScreenState& ScriptedPlatform::screenState(ScreenId id) { return screens_[id]; }

const ScriptedPlatform::ScreenState& ScriptedPlatform::screen(ScreenId id) const {
    static const ScreenState none;
    auto it = screens_.find(id);
    return it == screens_.end() ? none : it->second;
}

ScriptedPlatform::ControlState& ScriptedPlatform::controlState(ScreenId id, std::string_view name) {
    return const_cast<ControlState&>(std::as_const(*this).controlState(id, name));
}

const ScriptedPlatform::ControlState& ScriptedPlatform::controlState(ScreenId id,
                                                                     std::string_view name) const {
    const ScreenState& s = screen(id);
    if (!s.exists) {
        throw std::logic_error("touched " + std::string(name) + " of " +
                               std::string(screenName(id)) + ", which does not exist");
    }
    for (const ControlState& c : s.controls) {
        if (c.name == name) return c;
    }
    throw std::logic_error(std::string(screenName(id)) + " has no control " + std::string(name));
}

const ScriptedPlatform::ControlState& ScriptedPlatform::control(ScreenId id,
                                                                std::string_view name) const {
    return controlState(id, name);
}

void ScriptedPlatform::record(Change change, ScreenId screen, std::string_view control,
                              std::string value) {
    records_.push_back(Record{now_, change, screen, std::string(control), std::move(value)});
}

void ScriptedPlatform::createScreen(ScreenId id, const ScreenLayout& layout) {
    ScreenState& s = screens_[id];
    if (s.exists) throw std::logic_error(std::string(screenName(id)) + " created twice");
    s = ScreenState{};
    s.exists = true;
    s.caption = layout.caption;
    for (const Control& c : layout.controls) {
        ControlState state;
        state.name = c.name;
        state.kind = c.kind;
        state.text = c.text;
        state.visible = c.visible;
        state.left = c.left;
        state.top = c.top;
        state.fore = c.effectiveForeColour();
        state.back = c.effectiveBackColour();
        state.toolTip = c.toolTip;
        state.intervalMs = c.intervalMs;
        state.nextTick = now_ + c.intervalMs / 1000.0;
        s.controls.push_back(std::move(state));
    }
    record(Change::Create, id);
}

void ScriptedPlatform::destroyScreen(ScreenId id) {
    ScreenState& s = screenState(id);
    if (!s.exists) throw std::logic_error(std::string(screenName(id)) + " destroyed twice");
    s.exists = false;
    s.visible = false;
    record(Change::Destroy, id);
}

void ScriptedPlatform::showScreen(ScreenId id) {
    ScreenState& s = screenState(id);
    if (!s.exists) throw std::logic_error("showed " + std::string(screenName(id)) + " unmade");
    s.visible = true;
    record(Change::Show, id);
}

void ScriptedPlatform::hideScreen(ScreenId id) {
    ScreenState& s = screenState(id);
    if (!s.exists) throw std::logic_error("hid " + std::string(screenName(id)) + " unmade");
    s.visible = false;
    record(Change::Hide, id);
}

void ScriptedPlatform::setScreenCaption(ScreenId id, std::string_view caption) {
    ScreenState& s = screenState(id);
    if (!s.exists) throw std::logic_error("captioned " + std::string(screenName(id)) + " unmade");
    s.caption = std::string(caption);
    record(Change::Caption, id, {}, s.caption);
}

std::vector<ControlInfo> ScriptedPlatform::controls(ScreenId id) const {
    std::vector<ControlInfo> list;
    for (const ControlState& c : screen(id).controls) {
        list.push_back(ControlInfo{c.name, std::string(className(c.kind))});
    }
    return list;
}

void ScriptedPlatform::setText(ScreenId id, std::string_view control, std::string_view text) {
    controlState(id, control).text = std::string(text);
    record(Change::Text, id, control, std::string(text));
}

std::string ScriptedPlatform::text(ScreenId id, std::string_view control) const {
    return controlState(id, control).text;
}

void ScriptedPlatform::setForeColour(ScreenId id, std::string_view control, Colour colour) {
    controlState(id, control).fore = colour;
    record(Change::ForeColour, id, control, colourText(colour));
}

void ScriptedPlatform::setBackColour(ScreenId id, std::string_view control, Colour colour) {
    controlState(id, control).back = colour;
    record(Change::BackColour, id, control, colourText(colour));
}

void ScriptedPlatform::setVisible(ScreenId id, std::string_view control, bool visible) {
    controlState(id, control).visible = visible;
    record(Change::Visible, id, control, visible ? "1" : "0");
}

void ScriptedPlatform::setTop(ScreenId id, std::string_view control, int twips) {
    controlState(id, control).top = twips;
    record(Change::Top, id, control, std::to_string(twips));
}

int ScriptedPlatform::top(ScreenId id, std::string_view control) const {
    return controlState(id, control).top;
}

void ScriptedPlatform::setToolTip(ScreenId id, std::string_view control, std::string_view tip) {
    controlState(id, control).toolTip = std::string(tip);
    record(Change::ToolTip, id, control, std::string(tip));
}

void ScriptedPlatform::setSelected(ScreenId id, std::string_view control, bool selected) {
    ControlState& c = controlState(id, control);
    // Option buttons of a screen form one group.
    if (selected && c.kind == ControlKind::OptionButton) {
        for (ControlState& other : screenState(id).controls) {
            if (other.kind == ControlKind::OptionButton) other.selected = false;
        }
    }
    c.selected = selected;
    record(Change::Selected, id, control, selected ? "1" : "0");
}

bool ScriptedPlatform::selected(ScreenId id, std::string_view control) const {
    return controlState(id, control).selected;
}

}  // namespace kvod
