// The widgets a screen is built from where Qt's own do not draw what the
// layouts ask for.
#pragma once

#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <functional>

namespace kvod::qt {

// A picture box or an image: the picture at its own size from the top-left
// corner, clipped to the widget, never scaled.
class PictureView final : public QWidget {
  public:
    PictureView(QWidget* parent, QPixmap picture);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap picture_;
};

// A push button whose face is a picture, drawn from the top-left at its own
// size, with the caption over it. Without a picture it is drawn plainly.
// Enter presses it when it has the focus, as Space does.
class PictureButton final : public QPushButton {
  public:
    PictureButton(QWidget* parent, QPixmap face);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QPixmap face_;
};

// The window of one screen: a fixed-size tool window whose background colour
// and optional picture lie beneath all controls. A request to close it is
// never granted here; it is handed on, and the engine decides.
class ScreenWindow final : public QWidget {
  public:
    ScreenWindow(bool closeBox, QPixmap background);

    void onCloseRequest(std::function<void()> handler) { closeRequest_ = std::move(handler); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QPixmap background_;
    std::function<void()> closeRequest_;
};

}  // namespace kvod::qt
