// An option button whose caption wraps at blanks to the button's width, which
// QRadioButton cannot do. It behaves as a radio button: a click or the space
// key selects it, the option buttons of one window exclude each other, and it
// is announced to assistive technology as a radio button.
#pragma once

#include <QAbstractButton>
#include <QString>

namespace kvod::qt {

class OptionButton final : public QAbstractButton {
    Q_OBJECT

  public:
    explicit OptionButton(QWidget* parent);

    // Kept apart from QAbstractButton::text, which would turn "&" into a
    // shortcut.
    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }

    // Every option of a window may be cleared at once, which an exclusive
    // group refuses by itself.
    void setSelected(bool selected);

    // Where the caption is drawn, wrapped.
    QRect captionRect() const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QSize indicatorSize() const;
    int captionLeft() const;

    QString caption_;
};

// Makes Qt's accessibility ask us for the interface of an OptionButton.
// Safe to call more than once.
void installOptionAccessibility();

}  // namespace kvod::qt
