#include "Screen.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextDocument>
#include <QTextOption>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <stdexcept>

#include "Appearance.h"
#include "OptionButton.h"
#include "Pictures.h"
#include "Widgets.h"

namespace kvod::qt {

namespace {

Qt::Alignment horizontal(Alignment alignment) {
    switch (alignment) {
        case Alignment::Left:
            return Qt::AlignLeft;
        case Alignment::Centre:
            return Qt::AlignHCenter;
        case Alignment::Right:
            return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

QRect pixelRect(const Control& c) {
    return QRect(twipsToPixels(c.left), twipsToPixels(c.top), twipsToPixels(c.width),
                 twipsToPixels(c.height));
}

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

QLabel* makeLabel(QWidget* parent, const Control& c) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(horizontal(c.alignment) | Qt::AlignTop);
    label->setWordWrap(!c.autoSize);
    label->setAutoFillBackground(!c.transparent);
    return label;
}

QWidget* makeTextBox(QWidget* parent, const Control& c) {
    if (c.multiLine) {
        auto* box = new QPlainTextEdit(parent);
        box->setReadOnly(c.readOnly);
        if (c.readOnly) {
            box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        }
        if (!c.border) box->setFrameShape(QFrame::NoFrame);
        box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setVerticalScrollBarPolicy(c.verticalScrollBar ? Qt::ScrollBarAlwaysOn
                                                            : Qt::ScrollBarAlwaysOff);
        QTextOption option = box->document()->defaultTextOption();
        option.setAlignment(horizontal(c.alignment));
        option.setWrapMode(QTextOption::WordWrap);
        box->document()->setDefaultTextOption(option);
        return box;
    }
    auto* box = new QLineEdit(parent);
    box->setReadOnly(c.readOnly);
    box->setFrame(c.border);
    box->setAlignment(horizontal(c.alignment) | Qt::AlignVCenter);
    return box;
}

}  // namespace

Screen::Screen(ScreenId id, const ScreenLayout& layout, PictureCache& pictures,
               ScreenEvents& events)
    : id_(id),
      layout_(layout),
      events_(events),
      window_(std::make_unique<ScreenWindow>(layout.closeBox,
                                             pictures.pixmap(layout.backgroundPicture))) {
    window_->setFixedSize(twipsToPixels(layout_.clientWidth), twipsToPixels(layout_.clientHeight));
    setColour(window_.get(), QPalette::Window, toQColor(layout_.background));
    setCaption(layout_.caption);
    window_->onCloseRequest([this] {
        if (!retired_) events_.closeRequest(id_);
    });

    items_.reserve(layout_.controls.size());
    for (const Control& c : layout_.controls) {
        byName_.emplace(c.name, items_.size());
        items_.push_back(Item{c, nullptr, nullptr});
        build(items_.back(), pictures);
    }
    // The first stored control lies on top of every later one.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->widget != nullptr) it->widget->raise();
    }

    QWidget* previous = nullptr;
    for (const std::string& name : layout_.focusOrder) {
        QWidget* w = widget(name);
        if (w == nullptr || w->focusPolicy() == Qt::NoFocus) continue;
        if (previous != nullptr) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

Screen::~Screen() = default;

void Screen::build(Item& item, PictureCache& pictures) {
    const Control& c = item.model;
    QWidget* parent = window_.get();
    QWidget* w = nullptr;
    switch (c.kind) {
        case ControlKind::Label:
            w = makeLabel(parent, c);
            break;
        case ControlKind::TextBox:
            w = makeTextBox(parent, c);
            break;
        case ControlKind::PushButton: {
            auto* button = new PictureButton(parent, pictures.pixmap(c.picture));
            QObject::connect(button, &QPushButton::clicked, button, [this, name = c.name] {
                if (!retired_) events_.click(id_, name);
            });
            w = button;
            break;
        }
        case ControlKind::OptionButton: {
            auto* option = new OptionButton(parent);
            option->setAutoFillBackground(true);
            w = option;
            break;
        }
        case ControlKind::PictureBox:
        case ControlKind::Image: {
            const QPixmap picture = pictures.pixmap(c.picture);
            auto* view = new PictureView(parent, picture);
            const bool box = c.kind == ControlKind::PictureBox;
            view->setAutoFillBackground(box);
            view->setFocusPolicy(box ? Qt::StrongFocus : Qt::NoFocus);
            w = view;
            break;
        }
        case ControlKind::Timer: {
            auto* timer = new QTimer(parent);
            timer->setTimerType(Qt::PreciseTimer);
            timer->setInterval(c.intervalMs);
            QObject::connect(timer, &QTimer::timeout, timer, [this, name = c.name] {
                if (!retired_) events_.tick(id_, name);
            });
            timer->start();
            item.timer = timer;
            return;
        }
    }
    item.widget = w;
    w->setObjectName(QString::fromStdString(c.name));
    w->setGeometry(pixelRect(c));
    w->setFont(toQFont(c.font));
    applyToolTip(item);
    applyColours(item);
    applyText(item, false);
    if (c.picture != nullptr &&
        (c.kind == ControlKind::Image || (c.kind == ControlKind::PictureBox && c.autoSize))) {
        const QPixmap picture = pictures.pixmap(c.picture);
        if (!picture.isNull()) w->resize(picture.size());
    }
    if (!c.visible) w->hide();
}

void Screen::applyText(Item& item, bool captionChanged) {
    const Control& c = item.model;
    switch (c.kind) {
        case ControlKind::Label: {
            auto* label = static_cast<QLabel*>(item.widget);
            label->setText(displayText(c.text));
            // An auto-sized label keeps its left and top edge and takes the
            // size of its caption each time the caption changes; until then it
            // has the size the layout gives it.
            if (c.autoSize && captionChanged) label->resize(label->sizeHint());
            break;
        }
        case ControlKind::TextBox:
            if (auto* box = qobject_cast<QPlainTextEdit*>(item.widget)) {
                box->setPlainText(displayText(c.text));
            } else {
                static_cast<QLineEdit*>(item.widget)->setText(fromUtf8(c.text));
            }
            break;
        case ControlKind::PushButton:
            static_cast<QPushButton*>(item.widget)->setText(literalMnemonicText(c.text));
            break;
        case ControlKind::OptionButton:
            static_cast<OptionButton*>(item.widget)->setCaption(displayText(c.text));
            break;
        case ControlKind::PictureBox:
        case ControlKind::Image:
        case ControlKind::Timer:
            break;
    }
}

void Screen::applyColours(Item& item) {
    const Control& c = item.model;
    const QColor fore = toQColor(c.effectiveForeColour());
    const QColor back = toQColor(c.effectiveBackColour());
    switch (c.kind) {
        case ControlKind::TextBox:
            setColour(item.widget, QPalette::Text, fore);
            setColour(item.widget, QPalette::Base, back);
            break;
        case ControlKind::PushButton:
            setColour(item.widget, QPalette::ButtonText, fore);
            setColour(item.widget, QPalette::Button, back);
            break;
        case ControlKind::Label:
        case ControlKind::OptionButton:
        case ControlKind::PictureBox:
            setColour(item.widget, QPalette::WindowText, fore);
            setColour(item.widget, QPalette::Window, back);
            break;
        case ControlKind::Image:
        case ControlKind::Timer:
            break;
    }
}

QWidget* Screen::window() const { return window_.get(); }

bool Screen::isVisible() const { return window_->isVisible(); }

void Screen::show() {
    if (retired_) return;
    if (!shown_) {
        shown_ = true;
        centre();
        placeFocusForFirstShow();
    }
    window_->show();
    window_->activateWindow();
}

void Screen::hide() { window_->hide(); }

void Screen::retire() {
    retired_ = true;
    stopTimers();
    window_->hide();
}

void Screen::stopTimers() {
    for (Item& i : items_) {
        if (i.timer != nullptr) i.timer->stop();
    }
}

void Screen::centre() {
    // Centred on its owner is taken as centred on the screen: the engine
    // names no owner.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    // A scale of zero or one that is not a number leaves the geometry empty
    // or at the ends of the integer range; such a screen has no centre.
    const QRect area = screen->availableGeometry();
    const QSize size = window_->frameGeometry().size();
    if (!area.isValid() || !size.isValid()) return;
    // From the corners in 64 bits: QRect's own width can overflow here.
    const auto centred = [](qint64 first, qint64 last, qint64 length) {
        const qint64 start = first + (last - first + 1 - length) / 2;
        return static_cast<int>(std::clamp<qint64>(start, INT_MIN, INT_MAX));
    };
    window_->move(centred(area.left(), area.right(), size.width()),
                  centred(area.top(), area.bottom(), size.height()));
}

void Screen::placeFocusForFirstShow() {
    for (const std::string& name : layout_.focusOrder) {
        QWidget* w = widget(name);
        if (w == nullptr || w->isHidden() || !w->isEnabled() ||
            !(w->focusPolicy() & Qt::TabFocus)) {
            continue;
        }
        w->setFocus(Qt::OtherFocusReason);
        return;
    }
}

void Screen::setCaption(std::string_view caption) {
    window_->setWindowTitle(literalWindowTitle(caption));
    layout_.caption = std::string(caption);
}

std::vector<ControlInfo> Screen::controls() const {
    std::vector<ControlInfo> list;
    list.reserve(items_.size());
    for (const Item& i : items_) {
        list.push_back(ControlInfo{i.model.name, std::string(className(i.model.kind))});
    }
    return list;
}

Screen::Item& Screen::item(std::string_view control) {
    const auto found = byName_.find(std::string(control));
    if (found == byName_.end()) {
        throw std::out_of_range(layout_.name + " has no control " + std::string(control));
    }
    return items_[found->second];
}

const Screen::Item& Screen::item(std::string_view control) const {
    return const_cast<Screen*>(this)->item(control);
}

QWidget* Screen::widget(std::string_view control) const {
    const auto found = byName_.find(std::string(control));
    return found == byName_.end() ? nullptr : items_[found->second].widget;
}

void Screen::setText(std::string_view control, std::string_view text) {
    Item& i = item(control);
    i.model.text = std::string(text);
    if (i.widget != nullptr) applyText(i, true);
}

std::string Screen::text(std::string_view control) const {
    const Item& i = item(control);
    if (i.model.kind == ControlKind::TextBox) {
        if (auto* box = qobject_cast<QPlainTextEdit*>(i.widget)) {
            QString s = box->toPlainText();
            s.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
            return s.toStdString();
        }
        return static_cast<QLineEdit*>(i.widget)->text().toStdString();
    }
    return i.model.text;
}

void Screen::setForeColour(std::string_view control, const Colour& colour) {
    Item& i = item(control);
    i.model.foreColour = colour;
    if (i.widget != nullptr) applyColours(i);
}

void Screen::setBackColour(std::string_view control, const Colour& colour) {
    Item& i = item(control);
    i.model.backColour = colour;
    if (i.widget != nullptr) applyColours(i);
}

void Screen::setVisible(std::string_view control, bool visible) {
    Item& i = item(control);
    i.model.visible = visible;
    if (i.widget != nullptr) i.widget->setVisible(visible);
}

void Screen::setTop(std::string_view control, int twips) {
    Item& i = item(control);
    i.model.top = twips;
    if (i.widget != nullptr) i.widget->move(i.widget->x(), twipsToPixels(twips));
}

int Screen::top(std::string_view control) const { return item(control).model.top; }

void Screen::setToolTip(std::string_view control, std::string_view tip) {
    Item& i = item(control);
    i.model.toolTip = std::string(tip);
    if (i.widget != nullptr) applyToolTip(i);
}

void Screen::applyToolTip(Item& item) {
    item.widget->setToolTip(literalToolTip(item.model.toolTip));
    // The markup that keeps the tooltip literal would reach assistive
    // technology as it stands; it reads the plain text instead.
    item.widget->setAccessibleDescription(displayText(item.model.toolTip));
}

void Screen::setSelected(std::string_view control, bool selected) {
    if (auto* option = qobject_cast<OptionButton*>(item(control).widget)) {
        option->setSelected(selected);
    }
}

bool Screen::selected(std::string_view control) const {
    auto* option = qobject_cast<OptionButton*>(item(control).widget);
    return option != nullptr && option->isChecked();
}

}  // namespace kvod::qt
