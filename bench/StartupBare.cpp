// The yardstick for start-up: a bare Qt Widgets program that shows one plain
// tool window of the start screen's size, centred, and ends as soon as that
// window's first paint has been drawn.
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

namespace {

// Form1's client area: 9150 x 6075 twips at 15 twips a pixel.
constexpr int kWidth = 610;
constexpr int kHeight = 405;

class ExitAfterFirstPaint final : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Queued, so the paint in progress is finished and flushed first.
            // _Exit: what is measured ends here; tearing down is not start-up.
            QTimer::singleShot(0, [] { std::_Exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool seen_ = false;
};

}  // namespace

int main(int, char** argv) {
    int argc = 1;
    char* arguments[] = {argv[0], nullptr};
    QApplication application(argc, arguments);

    QWidget window(nullptr, Qt::Tool);
    window.setFixedSize(kWidth, kHeight);
    ExitAfterFirstPaint exitAfterFirstPaint;
    window.installEventFilter(&exitAfterFirstPaint);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        const QSize size = window.frameGeometry().size();
        window.move(area.x() + (area.width() - size.width()) / 2,
                    area.y() + (area.height() - size.height()) / 2);
    }
    window.show();
    return QApplication::exec();
}
