#include "OptionButton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

namespace kvod::qt {

namespace {

constexpr int kCaptionFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
constexpr int kGap = 4;  // between the indicator and the caption

class OptionAccessible final : public QAccessibleWidget {
  public:
    explicit OptionAccessible(OptionButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return option()->caption();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = option()->isChecked();
        return s;
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }

    void doAction(const QString& action) override {
        if (action == pressAction()) {
            option()->click();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

  private:
    OptionButton* option() const { return static_cast<OptionButton*>(widget()); }
};

QAccessibleInterface* optionAccessibleFactory(const QString& className, QObject* object) {
    if (className != QLatin1String(OptionButton::staticMetaObject.className())) return nullptr;
    auto* button = qobject_cast<OptionButton*>(object);
    return button != nullptr ? new OptionAccessible(button) : nullptr;
}

}  // namespace

void installOptionAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&optionAccessibleFactory);
        return true;
    }();
    (void)installed;
}

OptionButton::OptionButton(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setAutoExclusive(true);
    setFocusPolicy(Qt::StrongFocus);
    // Drawn as an opaque label is, in the window's roles, not the button's.
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void OptionButton::setCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    updateGeometry();
    update();
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void OptionButton::setSelected(bool selected) {
    if (selected || !isChecked()) {
        setChecked(selected);
        return;
    }
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

QSize OptionButton::indicatorSize() const {
    return {style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, this),
            style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, this)};
}

int OptionButton::captionLeft() const { return indicatorSize().width() + kGap; }

QRect OptionButton::captionRect() const {
    return QRect(captionLeft(), 0, qMax(0, width() - captionLeft()), height());
}

QSize OptionButton::sizeHint() const {
    const QSize indicator = indicatorSize();
    const QSize text = fontMetrics().size(0, caption_);
    return {captionLeft() + text.width(), qMax(indicator.height(), text.height())};
}

int OptionButton::heightForWidth(int width) const {
    const QRect room(0, 0, qMax(1, width - captionLeft()), QWIDGETSIZE_MAX);
    const int text = fontMetrics().boundingRect(room, kCaptionFlags, caption_).height();
    return qMax(indicatorSize().height(), text);
}

void OptionButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);

    QStyleOptionButton indicator;
    indicator.initFrom(this);
    indicator.state |= isChecked() ? QStyle::State_On : QStyle::State_Off;
    if (isDown()) indicator.state |= QStyle::State_Sunken;
    const QSize size = indicatorSize();
    indicator.rect = QRect(QPoint(0, (height() - size.height()) / 2), size);
    style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &indicator, &painter, this);

    // Drawn without mnemonic handling: every character shows as written.
    const QRect room = captionRect();
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    QRect drawn;
    painter.drawText(room, kCaptionFlags, caption_, &drawn);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = (caption_.isEmpty() ? indicator.rect : drawn.adjusted(-1, 0, 1, 0)) & rect();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

}  // namespace kvod::qt
