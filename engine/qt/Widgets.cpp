#include "Widgets.h"

#include <qdrawutil.h>

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <utility>

namespace kvod::qt {

PictureView::PictureView(QWidget* parent, QPixmap picture)
    : QWidget(parent), picture_(std::move(picture)) {}

void PictureView::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

PictureButton::PictureButton(QWidget* parent, QPixmap face)
    : QPushButton(parent), face_(std::move(face)) {
    setAutoDefault(false);
}

void PictureButton::paintEvent(QPaintEvent* event) {
    if (face_.isNull()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    painter.fillRect(rect(), palette().color(QPalette::Button));
    painter.drawPixmap(0, 0, face_);
    qDrawWinButton(&painter, rect(), palette(), isDown() || isChecked(), nullptr);

    option.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.drawControl(QStyle::CE_PushButtonLabel, option);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(4, 4, -4, -4);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void PictureButton::keyPressEvent(QKeyEvent* event) {
    // Outside a dialog Qt presses a button with Space only; the desktops the
    // screens come from press the focused button with either Enter key too.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!event->isAutoRepeat()) click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

namespace {

Qt::WindowFlags toolWindowFlags(bool closeBox) {
    Qt::WindowFlags flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox) flags |= Qt::WindowCloseButtonHint;
    return flags;
}

}  // namespace

ScreenWindow::ScreenWindow(bool closeBox, QPixmap background)
    : QWidget(nullptr, toolWindowFlags(closeBox)), background_(std::move(background)) {
    setAutoFillBackground(true);
}

void ScreenWindow::paintEvent(QPaintEvent*) {
    if (background_.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, background_);
}

void ScreenWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    // The handler may take this screen away; it must not destroy itself
    // while it runs.
    const auto handler = closeRequest_;
    if (handler) handler();
}

}  // namespace kvod::qt
