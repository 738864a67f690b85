// The question screen waiting for an answer: how much processor time test 2's
// program takes over 60 s of its countdown, and how late each countdown label
// is hidden against its due time. The program is made as its main makes it;
// a pupil signs in from a zero-time timer through the screens' own widgets.
//
// Usage: bench_idle [--whole-countdown]
// The labels are watched for the measured minute, or with --whole-countdown
// until the last one is due (8 min 15 s); the processor time is always that of
// the first minute.
#include <sys/resource.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "Engine.h"
#include "QtPlatform.h"
#include "RunProgram.h"
#include "Test2.h"

namespace {

using kvod::ScreenId;
using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds kMeasured{60};
// Past the last due time watched, so that the label due then has gone.
constexpr std::chrono::milliseconds kGrace{500};
constexpr std::chrono::seconds kSignInBound{10};
constexpr double kLabelSeconds = 15.0;

double seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

struct Usage {
    double user = 0;
    double system = 0;
    long voluntarySwitches = 0;
    long involuntarySwitches = 0;
};

Usage usageNow() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return Usage{seconds(r.ru_utime), seconds(r.ru_stime), r.ru_nvcsw, r.ru_nivcsw};
}

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "bench_idle: %s\n", why.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

// Watches the question screen from the moment it is shown: the processor time
// over the measured minute and the moment each countdown label is hidden.
class CountdownWatch final : public QObject {
  public:
    CountdownWatch(const kvod::QtPlatform& platform, bool wholeCountdown)
        : platform_(platform), wholeCountdown_(wholeCountdown) {}

    bool started() const { return started_; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!started_) {
            if (event->type() == QEvent::Show && watched == platform_.window(ScreenId::Form2)) {
                begin(watched);
            }
        } else if (event->type() == QEvent::Hide) {
            for (Label& label : labels_) {
                if (label.widget == watched && label.hiddenAt == Clock::time_point{}) {
                    label.hiddenAt = Clock::now();
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    struct Label {
        std::string name;
        int position = 0;  // 1 for the first label in stored order
        QObject* widget = nullptr;
        Clock::time_point hiddenAt{};
    };

    void begin(QObject* window) {
        started_ = true;
        shownAt_ = Clock::now();
        before_ = usageNow();
        window->removeEventFilter(this);
        qApp->removeEventFilter(this);
        // The countdown hides the labels in stored order, one every 15 s.
        int position = 0;
        for (const kvod::ControlInfo& c : platform_.controls(ScreenId::Form2)) {
            if (c.className != "Label") continue;
            QWidget* widget = platform_.widget(ScreenId::Form2, c.name);
            if (widget == nullptr) fail("no widget for " + c.name);
            widget->installEventFilter(this);
            labels_.push_back(Label{c.name, ++position, widget, {}});
        }
        QTimer::singleShot(kMeasured, Qt::PreciseTimer, this, [this] {
            measuredEnd_ = Clock::now();
            after_ = usageNow();
        });
        const auto lastDue = wholeCountdown_
                                 ? std::chrono::duration_cast<std::chrono::milliseconds>(
                                       std::chrono::duration<double>(kLabelSeconds * position))
                                 : std::chrono::milliseconds(kMeasured);
        QTimer::singleShot(lastDue + kGrace, Qt::PreciseTimer, this, [this] { report(); });
    }

    [[noreturn]] void report() const {
        const double wall = seconds(measuredEnd_ - shownAt_);
        const double user = after_.user - before_.user;
        const double system = after_.system - before_.system;
        std::printf(
            "Processor time over %.3f s of wall time: user %.3f s + system %.3f s = %.3f %% of one "
            "core\n",
            wall, user, system, 100.0 * (user + system) / wall);
        std::printf("Context switches: %ld voluntary, %ld involuntary\n",
                    after_.voluntarySwitches - before_.voluntarySwitches,
                    after_.involuntarySwitches - before_.involuntarySwitches);

        const double watched = seconds(Clock::now() - shownAt_);
        double latest = 0;
        int hidden = 0;
        bool missed = false;
        std::printf("%-8s %8s %10s %10s\n", "label", "due (s)", "hidden (s)", "late (ms)");
        for (const Label& label : labels_) {
            const double due = kLabelSeconds * label.position;
            if (due > watched) break;
            if (label.hiddenAt == Clock::time_point{}) {
                // Not on display to begin with (the praise line), or never hidden.
                const bool shownAtStart = static_cast<QWidget*>(label.widget)->isVisible();
                missed = missed || shownAtStart;
                std::printf("%-8s %8.3f %10s %10s\n", label.name.c_str(), due,
                            shownAtStart ? "MISSED" : "-", shownAtStart ? "" : "(not shown)");
                continue;
            }
            const double at = seconds(label.hiddenAt - shownAt_);
            const double late = (at - due) * 1000.0;
            latest = std::max(latest, late);
            ++hidden;
            std::printf("%-8s %8.3f %10.3f %10.3f\n", label.name.c_str(), due, at, late);
        }
        std::printf("Maximum lateness: %.3f ms over %d labels\n", latest, hidden);
        std::fflush(stdout);
        // The countdown's wait is nested in the sign-in click and ends only
        // with the run; leave from here.
        std::_Exit(missed ? 1 : 0);
    }

    const kvod::QtPlatform& platform_;
    const bool wholeCountdown_;
    bool started_ = false;
    Clock::time_point shownAt_{};
    Clock::time_point measuredEnd_{};
    Usage before_;
    Usage after_;
    std::vector<Label> labels_;
};

template <typename Widget>
Widget* find(const kvod::QtPlatform& platform, ScreenId screen, const char* control) {
    auto* widget = qobject_cast<Widget*>(platform.widget(screen, control));
    if (widget == nullptr) {
        fail(std::string(kvod::screenName(screen)) + "." + control + " is missing");
    }
    return widget;
}

void signIn(const kvod::QtPlatform& platform) {
    find<QAbstractButton>(platform, ScreenId::Form1, "Command2")->click();
    find<QLineEdit>(platform, ScreenId::Form4, "Text1")->insert(QStringLiteral("Иванова"));
    find<QLineEdit>(platform, ScreenId::Form4, "Text2")->insert(QStringLiteral("Мария"));
    find<QLineEdit>(platform, ScreenId::Form4, "Text3")->insert(QStringLiteral("5Б"));
    // Returns only when the run ends: the countdown runs inside this click.
    find<QAbstractButton>(platform, ScreenId::Form4, "Command1")->click();
}

}  // namespace

int main(int argc, char** argv) {
    const bool wholeCountdown = argc == 2 && std::string_view(argv[1]) == "--whole-countdown";
    if (argc > 1 && !wholeCountdown) {
        std::fprintf(stderr, "usage: bench_idle [--whole-countdown]\n");
        return 2;
    }
    const kvod::TestDefinition& definition = kvod::test2::definition();
    kvod::ProgramArguments arguments(definition.programName);
    QApplication application(arguments.argc(), arguments.argv());
    kvod::QtPlatform platform;
    kvod::Engine engine(definition, platform);

    CountdownWatch watch(platform, wholeCountdown);
    application.installEventFilter(&watch);
    QTimer::singleShot(0, &application, [&platform] { signIn(platform); });
    QTimer::singleShot(kSignInBound, &application, [&watch] {
        if (!watch.started()) fail("the question screen was not shown after signing in");
    });

    engine.start();
    return platform.run();
}
