#include "QtPlatform.h"

#include <QApplication>
#include <QMessageBox>
#include <QSessionManager>
#include <QTimer>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>

#include "Appearance.h"
#include "Generator.h"
#include "OptionButton.h"
#include "Pictures.h"
#include "Screen.h"
#include "TerminationSignal.h"

namespace kvod {

namespace {

double systemClockSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

class QtPlatform::Impl final : public qt::ScreenEvents {
  public:
    Impl()
        : random_(&systemClockSeconds),
          termination_([this] { requestCloseAll(CloseReason::Terminate); }) {
        qt::installOptionAccessibility();
        QApplication::setQuitOnLastWindowClosed(false);
#if QT_CONFIG(sessionmanager)
        QObject::connect(qApp, &QGuiApplication::commitDataRequest, &context_,
                         [this](QSessionManager& manager) {
                             const bool interact = manager.allowsInteraction();
                             requestCloseAll(CloseReason::SessionEnd);
                             if (interact) manager.release();
                         });
#endif
    }

    ~Impl() {
        retired_.clear();
        screens_.clear();
    }

    // ScreenEvents: what the screens report, handed to the engine unless the
    // program is ending.
    void click(ScreenId screen, std::string_view control) override {
        deliver([&](PlatformEvents& e) { e.onClick(screen, control); });
    }
    void tick(ScreenId screen, std::string_view control) override {
        deliver([&](PlatformEvents& e) { e.onTimer(screen, control); });
    }
    void closeRequest(ScreenId screen) override {
        deliver([&](PlatformEvents& e) { e.onCloseRequest(screen, CloseReason::CloseBox); });
    }

    void requestCloseAll(CloseReason reason) {
        std::vector<ScreenId> order;
        for (bool visible : {true, false}) {
            for (const auto& [id, screen] : screens_) {
                if (screen->isVisible() == visible) order.push_back(id);
            }
        }
        for (ScreenId id : order) {
            // An earlier request may have taken this screen away.
            if (quitting_ || screens_.count(id) == 0) continue;
            deliver([&](PlatformEvents& e) { e.onCloseRequest(id, reason); });
        }
    }

    qt::Screen& screen(ScreenId id) const {
        const auto found = screens_.find(id);
        if (found == screens_.end()) {
            throw std::out_of_range(std::string(screenName(id)) + " does not exist");
        }
        return *found->second;
    }

    const qt::Screen* find(ScreenId id) const {
        const auto found = screens_.find(id);
        return found == screens_.end() ? nullptr : found->second.get();
    }

    void create(ScreenId id, const ScreenLayout& layout) {
        retire(id);
        screens_[id] = std::make_unique<qt::Screen>(id, layout, pictures_, *this);
    }

    void retire(ScreenId id) {
        const auto found = screens_.find(id);
        if (found == screens_.end()) return;
        found->second->retire();
        retired_.push_back(std::move(found->second));
        screens_.erase(found);
        freeRetiredSoon();
    }

    void messageBox(std::string_view text, std::optional<std::string_view> title,
                    MessageIcon icon) {
        if (quitting_) return;
        QMessageBox box;
        box.setTextFormat(Qt::PlainText);
        box.setText(qt::displayText(text));
        box.setWindowTitle(qt::literalWindowTitle(title ? *title : programName_));
        box.setIcon(icon == MessageIcon::Question ? QMessageBox::Question : QMessageBox::NoIcon);
        box.setStandardButtons(QMessageBox::Ok);
        box.setWindowModality(Qt::ApplicationModal);
        openBoxes_.push_back(&box);
        box.exec();
        openBoxes_.erase(std::find(openBoxes_.begin(), openBoxes_.end(), &box));
    }

    void processEventsUntil(double deadline) {
        if (quitting_) return;
        const double remaining = deadline - now();
        if (remaining <= 0) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            return;
        }
        // The timer's event ends the wait at the deadline if nothing else
        // arrives first. Timers count whole milliseconds, so it is armed for
        // the whole milliseconds left, never past the deadline, and the last
        // fraction of a millisecond is slept off: a wait ends neither up to a
        // millisecond late each time nor in a busy loop.
        const double wholeMs = std::floor(remaining * 1000.0);
        if (wholeMs < 1.0) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            std::this_thread::sleep_for(std::chrono::duration<double>(deadline - now()));
            return;
        }
        QTimer wake;
        wake.setSingleShot(true);
        wake.setTimerType(Qt::PreciseTimer);
        wake.start(static_cast<int>(std::min(wholeMs, 86400000.0)));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }

    double now() const {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }

    int run() {
        int code = 0;
        if (!quitting_) code = QApplication::exec();
        retired_.clear();
        return code;
    }

    void quit() {
        if (quitting_) return;
        quitting_ = true;
        for (auto& [id, screen] : screens_) {
            screen->stopTimers();
            screen->hide();
        }
        for (QMessageBox* box : openBoxes_) box->done(QMessageBox::Ok);
        QCoreApplication::exit(0);
    }

    std::string programName_;
    PlatformEvents* events_ = nullptr;
    Generator random_;

  private:
    template <typename Call>
    void deliver(Call&& call) {
        if (quitting_ || events_ == nullptr) return;
        ++depth_;
        call(*events_);
        --depth_;
        if (depth_ == 0) freeRetiredSoon();
    }

    // A retired screen is freed only when none of our handlers is running,
    // so no widget of it can be on the stack.
    void freeRetiredSoon() {
        if (retired_.empty() || freeScheduled_) return;
        freeScheduled_ = true;
        QTimer::singleShot(0, &context_, [this] {
            freeScheduled_ = false;
            if (depth_ == 0) retired_.clear();
        });
    }

    QObject context_;
    qt::PictureCache pictures_;
    std::map<ScreenId, std::unique_ptr<qt::Screen>> screens_;
    std::vector<std::unique_ptr<qt::Screen>> retired_;
    std::vector<QMessageBox*> openBoxes_;
    qt::TerminationSignal termination_;
    int depth_ = 0;
    bool freeScheduled_ = false;
    bool quitting_ = false;
};

QtPlatform::QtPlatform() : impl_(std::make_unique<Impl>()) {}

QtPlatform::~QtPlatform() = default;

void QtPlatform::start(std::string_view programName, PlatformEvents& events) {
    impl_->programName_ = std::string(programName);
    impl_->events_ = &events;
}

void QtPlatform::createScreen(ScreenId screen, const ScreenLayout& layout) {
    impl_->create(screen, layout);
}

void QtPlatform::destroyScreen(ScreenId screen) { impl_->retire(screen); }

void QtPlatform::showScreen(ScreenId screen) { impl_->screen(screen).show(); }

void QtPlatform::hideScreen(ScreenId screen) { impl_->screen(screen).hide(); }

void QtPlatform::setScreenCaption(ScreenId screen, std::string_view caption) {
    impl_->screen(screen).setCaption(caption);
}

std::vector<ControlInfo> QtPlatform::controls(ScreenId screen) const {
    return impl_->screen(screen).controls();
}

void QtPlatform::setText(ScreenId screen, std::string_view control, std::string_view text) {
    impl_->screen(screen).setText(control, text);
}

std::string QtPlatform::text(ScreenId screen, std::string_view control) const {
    return impl_->screen(screen).text(control);
}

void QtPlatform::setForeColour(ScreenId screen, std::string_view control, Colour colour) {
    impl_->screen(screen).setForeColour(control, colour);
}

void QtPlatform::setBackColour(ScreenId screen, std::string_view control, Colour colour) {
    impl_->screen(screen).setBackColour(control, colour);
}

void QtPlatform::setVisible(ScreenId screen, std::string_view control, bool visible) {
    impl_->screen(screen).setVisible(control, visible);
}

void QtPlatform::setTop(ScreenId screen, std::string_view control, int twips) {
    impl_->screen(screen).setTop(control, twips);
}

int QtPlatform::top(ScreenId screen, std::string_view control) const {
    return impl_->screen(screen).top(control);
}

void QtPlatform::setToolTip(ScreenId screen, std::string_view control, std::string_view tip) {
    impl_->screen(screen).setToolTip(control, tip);
}

void QtPlatform::setSelected(ScreenId screen, std::string_view control, bool selected) {
    impl_->screen(screen).setSelected(control, selected);
}

bool QtPlatform::selected(ScreenId screen, std::string_view control) const {
    return impl_->screen(screen).selected(control);
}

void QtPlatform::messageBox(std::string_view text, std::optional<std::string_view> title,
                            MessageIcon icon) {
    impl_->messageBox(text, title, icon);
}

void QtPlatform::processEventsUntil(double deadlineSeconds) {
    impl_->processEventsUntil(deadlineSeconds);
}

double QtPlatform::now() const { return impl_->now(); }

RandomSource& QtPlatform::random() { return impl_->random_; }

int QtPlatform::run() { return impl_->run(); }

void QtPlatform::quit() { impl_->quit(); }

void QtPlatform::requestCloseAll(CloseReason reason) { impl_->requestCloseAll(reason); }

QWidget* QtPlatform::window(ScreenId screen) const {
    const qt::Screen* s = impl_->find(screen);
    return s != nullptr ? s->window() : nullptr;
}

QWidget* QtPlatform::widget(ScreenId screen, std::string_view control) const {
    const qt::Screen* s = impl_->find(screen);
    return s != nullptr ? s->widget(control) : nullptr;
}

}  // namespace kvod
