#include "Screen.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "Appearance.h"
#include "Controls.h"

namespace kvod::win32 {

namespace {

constexpr int kFirstControlId = 100;

HINSTANCE instance() { return GetModuleHandleW(nullptr); }

UINT textAlignment(Alignment alignment) {
    switch (alignment) {
        case Alignment::Left:
            return DT_LEFT;
        case Alignment::Centre:
            return DT_CENTER;
        case Alignment::Right:
            return DT_RIGHT;
    }
    return DT_LEFT;
}

DWORD editAlignment(Alignment alignment) {
    switch (alignment) {
        case Alignment::Left:
            return ES_LEFT;
        case Alignment::Centre:
            return ES_CENTER;
        case Alignment::Right:
            return ES_RIGHT;
    }
    return ES_LEFT;
}

DWORD screenStyle(bool closeBox) {
    // Fixed size: no sizing border, no minimise or maximise box. Without the
    // system menu there is no close box either.
    return WS_POPUP | WS_CAPTION | WS_CLIPCHILDREN | (closeBox ? WS_SYSMENU : 0u);
}

// A tool window: a narrow caption and no task-bar button.
constexpr DWORD kScreenExStyle = WS_EX_TOOLWINDOW;

template <typename T>
T* fromWindow(HWND hwnd) {
    return reinterpret_cast<T*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

// Keeps the object handed to CreateWindowEx with the window, from its first
// message on.
template <typename T>
T* attach(HWND hwnd, UINT message, LPARAM l) {
    if (message == WM_NCCREATE) {
        auto* object = static_cast<T*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
        return object;
    }
    return fromWindow<T>(hwnd);
}

}  // namespace

Screen::Screen(ScreenId id, const ScreenLayout& layout, PictureCache& pictures,
               ScreenEvents& events, int dpi)
    : id_(id), layout_(layout), pictures_(pictures), events_(events), dpi_(dpi) {
    background_ = CreateSolidBrush(toColorRef(layout_.background));
    backgroundPicture_ = pictures_.bitmap(layout_.backgroundPicture);

    const DWORD style = screenStyle(layout_.closeBox);
    RECT frame{0, 0, twipsToPixels(layout_.clientWidth, dpi_),
               twipsToPixels(layout_.clientHeight, dpi_)};
    AdjustWindowRectEx(&frame, style, FALSE, kScreenExStyle);
    window_ = CreateWindowExW(kScreenExStyle, kScreenClass, widen(layout_.caption).c_str(), style,
                              CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                              frame.bottom - frame.top, nullptr, nullptr, instance(), this);
    if (window_ == nullptr) throw std::runtime_error("cannot create the window of " + layout_.name);

    toolTip_ =
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                        WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, instance(), nullptr);
    // A maximum width makes CR LF in a tooltip break the line.
    if (toolTip_ != nullptr) SendMessageW(toolTip_, TTM_SETMAXTIPWIDTH, 0, 2000);

    items_.reserve(layout_.controls.size());
    for (const Control& c : layout_.controls) {
        byName_.emplace(c.name, items_.size());
        auto entry = std::make_unique<Item>();
        entry->screen = this;
        entry->model = c;
        items_.push_back(std::move(entry));
        build(*items_.back());
    }
    // Each one below the one before: the first stored control lies on top.
    for (const auto& i : items_) {
        if (i->hwnd == nullptr) continue;
        SetWindowPos(i->hwnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

Screen::~Screen() {
    stopTimers();
    if (window_ != nullptr) DestroyWindow(window_);
    for (const auto& i : items_) {
        if (i->font != nullptr) DeleteObject(i->font);
        if (i->backBrush != nullptr) DeleteObject(i->backBrush);
    }
    if (background_ != nullptr) DeleteObject(background_);
}

void Screen::build(Item& item) {
    const Control& c = item.model;
    const int index = static_cast<int>(byName_.at(c.name));
    if (c.kind == ControlKind::Timer) {
        item.timerId = static_cast<UINT_PTR>(index + 1);
        SetTimer(window_, item.timerId, static_cast<UINT>(std::max(0, c.intervalMs)), nullptr);
        return;
    }

    const wchar_t* cls = nullptr;
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
    DWORD exStyle = 0;
    switch (c.kind) {
        case ControlKind::Label:
            cls = kLabelClass;
            break;
        case ControlKind::TextBox:
            cls = L"EDIT";
            style |= WS_TABSTOP | editAlignment(c.alignment);
            if (c.multiLine) {
                // Without a horizontal scroll, a multi-line edit wraps at blanks.
                style |= ES_MULTILINE | ES_AUTOVSCROLL | (c.verticalScrollBar ? WS_VSCROLL : 0u);
            } else {
                style |= ES_AUTOHSCROLL;
            }
            if (c.readOnly) style |= ES_READONLY;
            if (c.border) exStyle |= WS_EX_CLIENTEDGE;
            break;
        case ControlKind::PushButton:
            cls = L"BUTTON";
            style |= WS_TABSTOP | BS_OWNERDRAW;
            break;
        case ControlKind::OptionButton:
            // No option has WS_GROUP, so all of a screen exclude each other.
            cls = L"BUTTON";
            style |= WS_TABSTOP | BS_AUTORADIOBUTTON | BS_MULTILINE | BS_VCENTER;
            break;
        case ControlKind::PictureBox:
            cls = kPictureClass;
            style |= WS_TABSTOP;
            break;
        case ControlKind::Image:
            cls = kPictureClass;
            break;
        case ControlKind::Timer:
            return;
    }
    item.picture = pictures_.bitmap(c.picture);
    int width = twipsToPixels(c.width, dpi_);
    int height = twipsToPixels(c.height, dpi_);
    if (item.picture &&
        (c.kind == ControlKind::Image || (c.kind == ControlKind::PictureBox && c.autoSize))) {
        width = item.picture.width;
        height = item.picture.height;
    }
    const int left = twipsToPixels(c.left, dpi_);
    const int top = twipsToPixels(c.top, dpi_);
    item.place = RECT{left, top, left + width, top + height};
    item.hwnd = CreateWindowExW(
        exStyle, cls, L"", style, left, top, width, height, window_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstControlId + index)), instance(), &item);
    if (item.hwnd == nullptr) throw std::runtime_error("cannot create " + c.name);
    if (cls != kLabelClass && cls != kPictureClass) {
        SetWindowLongPtrW(item.hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&item));
    }
    const LOGFONTW font = toLogFont(c.font, dpi_);
    item.font = CreateFontIndirectW(&font);
    SendMessageW(item.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(item.font), FALSE);
    applyColours(item);
    applyText(item, false);
    applyToolTip(item);
    if (c.visible) ShowWindow(item.hwnd, SW_SHOWNA);
}

void Screen::applyText(Item& item, bool captionChanged) {
    const Control& c = item.model;
    switch (c.kind) {
        case ControlKind::Label:
            // An auto-sized label keeps its left and top edge and takes the
            // size of its caption each time the caption changes; until then it
            // has the size the layout gives it.
            if (c.autoSize && captionChanged) {
                const SIZE size = measureCaption(item.font, widen(c.text));
                item.place.right = item.place.left + size.cx;
                item.place.bottom = item.place.top + size.cy;
                SetWindowPos(item.hwnd, nullptr, 0, 0, size.cx, size.cy,
                             SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            }
            SetWindowTextW(item.hwnd, widen(c.text).c_str());
            InvalidateRect(item.hwnd, nullptr, FALSE);
            break;
        case ControlKind::TextBox:
            SetWindowTextW(item.hwnd, widen(c.text).c_str());
            break;
        case ControlKind::PushButton:
        case ControlKind::OptionButton:
            SetWindowTextW(item.hwnd, literalMnemonicText(c.text).c_str());
            InvalidateRect(item.hwnd, nullptr, TRUE);
            break;
        case ControlKind::PictureBox:
        case ControlKind::Image:
        case ControlKind::Timer:
            break;
    }
}

void Screen::applyColours(Item& item) {
    if (item.backBrush != nullptr) DeleteObject(item.backBrush);
    item.backBrush = CreateSolidBrush(toColorRef(item.model.effectiveBackColour()));
    InvalidateRect(item.hwnd, nullptr, TRUE);
}

void Screen::applyToolTip(Item& item) {
    if (toolTip_ == nullptr || item.hwnd == nullptr) return;
    TTTOOLINFOW info{};
    info.cbSize = TTTOOLINFOW_V2_SIZE;
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = window_;
    info.uId = reinterpret_cast<UINT_PTR>(item.hwnd);
    SendMessageW(toolTip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    if (item.model.toolTip.empty()) return;
    std::wstring tip = widen(item.model.toolTip);
    info.lpszText = tip.data();
    SendMessageW(toolTip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

bool Screen::isVisible() const { return IsWindowVisible(window_) != FALSE; }

void Screen::show() {
    if (retired_) return;
    const bool first = !shown_;
    if (first) {
        shown_ = true;
        centre();
    }
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    SetActiveWindow(window_);
    if (first) focusFirst();
}

void Screen::hide() { ShowWindow(window_, SW_HIDE); }

void Screen::retire() {
    retired_ = true;
    stopTimers();
    hide();
}

void Screen::stopTimers() {
    for (const auto& i : items_) {
        if (i->timerId != 0) KillTimer(window_, i->timerId);
    }
}

void Screen::centre() {
    // Centred on its owner is taken as centred on the screen: the engine
    // names no owner.
    RECT area{};
    if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0)) return;
    RECT frame{};
    GetWindowRect(window_, &frame);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    SetWindowPos(window_, nullptr, area.left + (area.right - area.left - width) / 2,
                 area.top + (area.bottom - area.top - height) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::vector<HWND> Screen::tabStops() const {
    std::vector<HWND> stops;
    for (const std::string& name : layout_.focusOrder) {
        const auto found = byName_.find(name);
        if (found == byName_.end()) continue;
        const Item& i = *items_[found->second];
        if (i.hwnd != nullptr && i.model.canTakeFocus()) stops.push_back(i.hwnd);
    }
    return stops;
}

void Screen::focusFirst() {
    const std::vector<HWND> stops = tabStops();
    if (stops.empty()) return;
    lastFocus_ = stops.front();
    SetFocus(lastFocus_);
}

bool Screen::handleKey(const MSG& message) {
    if (message.message != WM_KEYDOWN || retired_) return false;
    if (message.hwnd != window_ && !IsChild(window_, message.hwnd)) return false;
    if (message.wParam == VK_TAB) {
        if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return false;
        const std::vector<HWND> stops = tabStops();
        if (stops.empty()) return true;
        const bool back = GetKeyState(VK_SHIFT) < 0;
        const HWND focus = GetFocus();
        std::size_t at = stops.size();
        for (std::size_t k = 0; k < stops.size(); ++k) {
            if (stops[k] == focus) at = k;
        }
        std::size_t next = 0;
        if (at == stops.size()) {
            next = back ? stops.size() - 1 : 0;
        } else {
            next = back ? (at + stops.size() - 1) % stops.size() : (at + 1) % stops.size();
        }
        SetFocus(stops[next]);
        if (const Item* i = itemOf(stops[next]);
            i != nullptr && i->model.kind == ControlKind::TextBox) {
            SendMessageW(stops[next], EM_SETSEL, 0, -1);
        }
        return true;
    }
    if (message.wParam == VK_UP || message.wParam == VK_DOWN || message.wParam == VK_LEFT ||
        message.wParam == VK_RIGHT) {
        // The arrows go through the options as they stand on screen, top
        // first (the placement moves them), and choose the one they reach.
        const Item* focused = itemOf(GetFocus());
        if (focused == nullptr || focused->model.kind != ControlKind::OptionButton) return false;
        std::vector<const Item*> options;
        for (const auto& other : items_) {
            if (other->model.kind == ControlKind::OptionButton && IsWindowVisible(other->hwnd)) {
                options.push_back(other.get());
            }
        }
        std::sort(options.begin(), options.end(),
                  [](const Item* a, const Item* b) { return a->model.top < b->model.top; });
        const auto at = std::find(options.begin(), options.end(), focused) - options.begin();
        const auto count = static_cast<std::ptrdiff_t>(options.size());
        const bool back = message.wParam == VK_UP || message.wParam == VK_LEFT;
        const Item* next = options[static_cast<std::size_t>((at + (back ? count - 1 : 1)) % count)];
        SetFocus(next->hwnd);
        setSelected(next->model.name, true);
        return true;
    }
    if (message.wParam == VK_RETURN) {
        const Item* i = itemOf(GetFocus());
        if (i == nullptr || i->model.kind != ControlKind::PushButton) return false;
        SendMessageW(window_, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(i->hwnd), BN_CLICKED),
                     reinterpret_cast<LPARAM>(i->hwnd));
        return true;
    }
    return false;
}

void Screen::setCaption(std::string_view caption) {
    layout_.caption = std::string(caption);
    SetWindowTextW(window_, widen(caption).c_str());
}

std::vector<ControlInfo> Screen::controls() const {
    std::vector<ControlInfo> list;
    list.reserve(items_.size());
    for (const auto& i : items_) {
        list.push_back(ControlInfo{i->model.name, std::string(className(i->model.kind))});
    }
    return list;
}

Screen::Item& Screen::item(std::string_view control) {
    const auto found = byName_.find(std::string(control));
    if (found == byName_.end()) {
        throw std::out_of_range(layout_.name + " has no control " + std::string(control));
    }
    return *items_[found->second];
}

const Screen::Item& Screen::item(std::string_view control) const {
    return const_cast<Screen*>(this)->item(control);
}

Screen::Item* Screen::itemOf(HWND hwnd) const {
    if (hwnd == nullptr) return nullptr;
    for (const auto& i : items_) {
        if (i->hwnd == hwnd) return i.get();
    }
    return nullptr;
}

HWND Screen::control(std::string_view name) const {
    const auto found = byName_.find(std::string(name));
    return found == byName_.end() ? nullptr : items_[found->second]->hwnd;
}

void Screen::setText(std::string_view control, std::string_view text) {
    Item& i = item(control);
    i.model.text = std::string(text);
    if (i.hwnd != nullptr) applyText(i, true);
}

std::string Screen::text(std::string_view control) const {
    const Item& i = item(control);
    if (i.model.kind == ControlKind::TextBox && i.hwnd != nullptr) {
        std::wstring s(static_cast<std::size_t>(GetWindowTextLengthW(i.hwnd)) + 1, L'\0');
        s.resize(
            static_cast<std::size_t>(GetWindowTextW(i.hwnd, s.data(), static_cast<int>(s.size()))));
        return narrow(s);
    }
    return i.model.text;
}

void Screen::setForeColour(std::string_view control, const Colour& colour) {
    Item& i = item(control);
    i.model.foreColour = colour;
    if (i.hwnd != nullptr) applyColours(i);
}

void Screen::setBackColour(std::string_view control, const Colour& colour) {
    Item& i = item(control);
    i.model.backColour = colour;
    if (i.hwnd != nullptr) applyColours(i);
}

void Screen::setVisible(std::string_view control, bool visible) {
    Item& i = item(control);
    i.model.visible = visible;
    if (i.hwnd == nullptr) return;
    if (visible) {
        ShowWindow(i.hwnd, SW_SHOWNA);
        return;
    }
    // Hidden without the immediate redraw, which costs milliseconds on some
    // systems and would delay the countdown's next wait; what lay beneath is
    // painted with the next paint instead.
    const RECT& place = i.place;
    SetWindowPos(
        i.hwnd, nullptr, 0, 0, 0, 0,
        SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    InvalidateRect(window_, &place, TRUE);
    // What lies beneath comes later in stored order; below the first opaque
    // control that covers the whole place nothing shows.
    std::size_t k = byName_.at(i.model.name) + 1;
    for (; k < items_.size(); ++k) {
        const Item& other = *items_[k];
        if (other.hwnd == nullptr || !other.model.visible) continue;
        RECT common{};
        if (!IntersectRect(&common, &place, &other.place)) continue;
        RECT local = common;
        OffsetRect(&local, -other.place.left, -other.place.top);
        InvalidateRect(other.hwnd, &local, TRUE);
        const bool opaque = !(other.model.kind == ControlKind::Label && other.model.transparent) &&
                            other.model.kind != ControlKind::Image;
        if (opaque && EqualRect(&common, &place)) break;
    }
}

void Screen::setTop(std::string_view control, int twips) {
    Item& i = item(control);
    i.model.top = twips;
    if (i.hwnd != nullptr) {
        OffsetRect(&i.place, 0, twipsToPixels(twips, dpi_) - i.place.top);
        SetWindowPos(i.hwnd, nullptr, i.place.left, i.place.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

int Screen::top(std::string_view control) const { return item(control).model.top; }

void Screen::setToolTip(std::string_view control, std::string_view tip) {
    Item& i = item(control);
    i.model.toolTip = std::string(tip);
    applyToolTip(i);
}

void Screen::setSelected(std::string_view control, bool selected) {
    Item& i = item(control);
    if (i.model.kind != ControlKind::OptionButton) return;
    if (selected) {
        // As a click would: the options of a screen exclude each other.
        for (const auto& other : items_) {
            if (other.get() != &i && other->model.kind == ControlKind::OptionButton) {
                SendMessageW(other->hwnd, BM_SETCHECK, BST_UNCHECKED, 0);
            }
        }
    }
    SendMessageW(i.hwnd, BM_SETCHECK, selected ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool Screen::selected(std::string_view control) const {
    const Item& i = item(control);
    return i.model.kind == ControlKind::OptionButton &&
           SendMessageW(i.hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Screen::paintBackground(HDC dc, HWND child) const {
    RECT r{};
    GetClientRect(child, &r);
    FillRect(dc, &r, background_);
    POINT origin{0, 0};
    MapWindowPoints(child, window_, &origin, 1);
    drawBitmap(dc, backgroundPicture_, -origin.x, -origin.y);
}

namespace {

// Paints into a bitmap first, so that a label redrawn every tick does not flicker.
template <typename Paint>
void paintBuffered(HWND hwnd, Paint&& paint) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT r{};
    GetClientRect(hwnd, &r);
    HDC buffer = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, std::max(1L, r.right), std::max(1L, r.bottom));
    HGDIOBJ old = SelectObject(buffer, bitmap);
    paint(buffer, r);
    BitBlt(dc, 0, 0, r.right, r.bottom, buffer, 0, 0, SRCCOPY);
    SelectObject(buffer, old);
    DeleteObject(bitmap);
    DeleteDC(buffer);
    EndPaint(hwnd, &ps);
}

}  // namespace

LRESULT Screen::paintLabel(Item& item) {
    paintBuffered(item.hwnd, [&](HDC dc, RECT r) {
        const Control& c = item.model;
        if (c.transparent) {
            paintBackground(dc, item.hwnd);
        } else {
            FillRect(dc, &r, item.backBrush);
        }
        const std::wstring text = widen(c.text);
        HGDIOBJ old = SelectObject(dc, item.font);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, toColorRef(c.effectiveForeColour()));
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r,
                  labelTextFlags(!c.autoSize, textAlignment(c.alignment)));
        SelectObject(dc, old);
    });
    return 0;
}

LRESULT Screen::paintPicture(Item& item) {
    paintBuffered(item.hwnd, [&](HDC dc, RECT r) {
        if (item.model.kind == ControlKind::PictureBox) {
            FillRect(dc, &r, item.backBrush);
        } else {
            paintBackground(dc, item.hwnd);
        }
        drawBitmap(dc, item.picture, 0, 0);
    });
    return 0;
}

LRESULT CALLBACK Screen::labelProc(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    Item* item = attach<Item>(hwnd, message, l);
    if (item != nullptr && item->hwnd == hwnd) {
        if (message == WM_PAINT) return item->screen->paintLabel(*item);
        if (message == WM_ERASEBKGND) return 1;
        if (message == WM_GETFONT) return reinterpret_cast<LRESULT>(item->font);
        if (message == WM_SETFONT) return 0;  // the font is the layout's, kept in the item
    }
    return DefWindowProcW(hwnd, message, w, l);
}

LRESULT CALLBACK Screen::pictureProc(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    Item* item = attach<Item>(hwnd, message, l);
    if (item != nullptr && item->hwnd == hwnd) {
        if (message == WM_PAINT) return item->screen->paintPicture(*item);
        if (message == WM_ERASEBKGND) return 1;
        if (message == WM_LBUTTONDOWN && item->model.kind == ControlKind::PictureBox) {
            SetFocus(hwnd);
        }
    }
    return DefWindowProcW(hwnd, message, w, l);
}

LRESULT CALLBACK Screen::windowProc(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    Screen* screen = attach<Screen>(hwnd, message, l);
    if (screen == nullptr || (screen->window_ != nullptr && screen->window_ != hwnd)) {
        return DefWindowProcW(hwnd, message, w, l);
    }
    if (screen->window_ == nullptr) screen->window_ = hwnd;
    return screen->handle(message, w, l);
}

LRESULT Screen::handle(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_ERASEBKGND: {
            HDC dc = reinterpret_cast<HDC>(w);
            RECT r{};
            GetClientRect(window_, &r);
            FillRect(dc, &r, background_);
            drawBitmap(dc, backgroundPicture_, 0, 0);
            return 1;
        }
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORBTN: {
            const Item* i = itemOf(reinterpret_cast<HWND>(l));
            if (i == nullptr) break;
            HDC dc = reinterpret_cast<HDC>(w);
            SetTextColor(dc, toColorRef(i->model.effectiveForeColour()));
            SetBkColor(dc, toColorRef(i->model.effectiveBackColour()));
            return reinterpret_cast<LRESULT>(i->backBrush);
        }
        case WM_DRAWITEM: {
            const auto* draw = reinterpret_cast<const DRAWITEMSTRUCT*>(l);
            const Item* i = itemOf(draw->hwndItem);
            if (i == nullptr) break;
            drawPushButton(*draw, i->picture, toColorRef(i->model.effectiveForeColour()),
                           toColorRef(i->model.effectiveBackColour()), i->font,
                           widen(i->model.text));
            return TRUE;
        }
        case WM_COMMAND: {
            if (HIWORD(w) != BN_CLICKED) break;
            const Item* i = itemOf(reinterpret_cast<HWND>(l));
            if (i == nullptr || i->model.kind != ControlKind::PushButton || retired_) return 0;
            // The handler may take this screen away; the name must outlive it.
            const std::string name = i->model.name;
            events_.click(id_, name);
            return 0;
        }
        case WM_TIMER: {
            if (retired_) return 0;
            for (const auto& i : items_) {
                if (i->timerId == w) {
                    const std::string name = i->model.name;
                    events_.tick(id_, name);
                    break;
                }
            }
            return 0;
        }
        case WM_SYSCOMMAND:
            // The close box, Alt+F4 and the window manager's close all come as
            // this command; the engine decides, nothing closes here.
            if ((w & 0xFFF0) == SC_CLOSE) {
                if (!retired_) events_.closeRequest(id_);
                return 0;
            }
            break;
        case WM_CLOSE:
            // A bare close comes from outside: a task manager ending the program.
            events_.terminateRequest();
            return 0;
        case WM_QUERYENDSESSION:
            events_.sessionEndRequest();
            return TRUE;
        case WM_ACTIVATE:
            if (LOWORD(w) == WA_INACTIVE) {
                const HWND focus = GetFocus();
                if (focus != nullptr && IsChild(window_, focus)) lastFocus_ = focus;
            } else if (lastFocus_ != nullptr && IsWindowVisible(lastFocus_)) {
                SetFocus(lastFocus_);
            } else {
                focusFirst();
            }
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window_, message, w, l);
}

}  // namespace kvod::win32
