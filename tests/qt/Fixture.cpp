#include "Fixture.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>

namespace kvod::qttest {

namespace {

std::string describe(ScreenId screen) { return std::string(screenName(screen)); }

Control make(ControlKind kind, std::string name, int left, int top, int width, int height,
             std::string text) {
    Control c;
    c.kind = kind;
    c.name = std::move(name);
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.text = std::move(text);
    return c;
}

}  // namespace

void RecordingEvents::onClick(ScreenId screen, std::string_view control) {
    log.push_back("click " + describe(screen) + " " + std::string(control));
    if (whenClicked) whenClicked(screen, control);
}

void RecordingEvents::onTimer(ScreenId screen, std::string_view control) {
    log.push_back("tick " + describe(screen) + " " + std::string(control));
}

void RecordingEvents::onCloseRequest(ScreenId screen, CloseReason reason) {
    log.push_back("close " + describe(screen) + " " + std::to_string(static_cast<int>(reason)));
    if (whenCloseRequested) whenCloseRequested(screen, reason);
}

int RecordingEvents::count(const std::string& line) const {
    return static_cast<int>(std::count(log.begin(), log.end(), line));
}

Started::Started() { platform.start("Тестовая программа", events); }

Control label(std::string name, int left, int top, int width, int height, std::string text) {
    return make(ControlKind::Label, std::move(name), left, top, width, height, std::move(text));
}
Control button(std::string name, int left, int top, int width, int height, std::string text) {
    return make(ControlKind::PushButton, std::move(name), left, top, width, height,
                std::move(text));
}
Control option(std::string name, int left, int top, int width, int height, std::string text) {
    return make(ControlKind::OptionButton, std::move(name), left, top, width, height,
                std::move(text));
}
Control textBox(std::string name, int left, int top, int width, int height, std::string text) {
    return make(ControlKind::TextBox, std::move(name), left, top, width, height, std::move(text));
}
Control timer(std::string name, int intervalMs) {
    Control c = make(ControlKind::Timer, std::move(name), 0, 0, 0, 0, {});
    c.intervalMs = intervalMs;
    return c;
}

ScreenLayout screen(std::string name, std::vector<Control> controls, int width, int height) {
    ScreenLayout layout;
    layout.name = std::move(name);
    layout.caption = layout.name;
    layout.clientWidth = width;
    layout.clientHeight = height;
    layout.controls = std::move(controls);
    return layout;
}

EncodedPicture EncodedPicture::jpeg(int widthPx, int heightPx, QColor left, QColor right) {
    QImage image(widthPx, heightPx, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, widthPx / 2, heightPx, left);
    painter.fillRect(widthPx / 2, 0, widthPx - widthPx / 2, heightPx, right);
    painter.end();
    EncodedPicture p;
    QBuffer buffer(&p.bytes_);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 100);
    p.picture_ = Picture{"fixture_jpeg", PictureFormat::Jpeg, widthPx, heightPx, nullptr, 0};
    return p;
}

EncodedPicture EncodedPicture::gif() {
    static const unsigned char redPixel[] = {'G',  'I',  'F',  '8',  '9',  'a',  0x01, 0x00, 0x01,
                                             0x00, 0x80, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00,
                                             0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01,
                                             0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
    EncodedPicture p;
    p.bytes_ = QByteArray(reinterpret_cast<const char*>(redPixel), sizeof redPixel);
    p.picture_ = Picture{"fixture_gif", PictureFormat::Gif, 1, 1, nullptr, 0};
    return p;
}

const Picture* EncodedPicture::get() const {
    // Pointed at the bytes only here, so that copies stay valid.
    picture_.data = reinterpret_cast<const unsigned char*>(bytes_.constData());
    picture_.size = static_cast<std::size_t>(bytes_.size());
    return &picture_;
}

void answerNextBox(SeenBox& seen) {
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;  // the caller's check of `found` fails
        seen.found = true;
        seen.title = box->windowHandle() != nullptr ? box->windowHandle()->title() : QString();
        seen.text = box->text();
        seen.plainText = box->textFormat() == Qt::PlainText;
        seen.icon = box->icon();
        for (QAbstractButton* b : box->buttons()) seen.buttons.push_back(box->standardButton(b));
        box->button(QMessageBox::Ok)->click();
    });
}

void pumpFor(QtPlatform& platform, double seconds) {
    const double deadline = platform.now() + seconds;
    while (platform.now() < deadline) platform.processEventsUntil(deadline);
}

QColor pixelAt(QWidget* widget, int x, int y) {
    return widget->grab(QRect(x, y, 1, 1)).toImage().pixelColor(0, 0);
}

bool near(QColor a, QColor b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

}  // namespace kvod::qttest
