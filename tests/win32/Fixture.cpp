#include "Fixture.h"

#include <algorithm>
#include <cstdlib>

#include "win32_platform_test_pictures.h"

namespace kvod::win32test {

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

std::string narrow(const std::wstring& wide) {
    if (wide.empty()) return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                      nullptr, 0, nullptr, nullptr);
    std::string s(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), s.data(), n,
                        nullptr, nullptr);
    return s;
}

std::wstring className(HWND hwnd) {
    wchar_t name[64] = {};
    GetClassNameW(hwnd, name, 64);
    return name;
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

int Started::px(int twips) const {
    return static_cast<int>(twips * static_cast<double>(platform.dpi()) / 1440.0 + 0.5);
}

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

void pumpFor(Win32Platform& platform, double seconds) {
    const double deadline = platform.now() + seconds;
    while (platform.now() < deadline) platform.processEventsUntil(deadline);
}

RECT placeOf(HWND child) {
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

HWND childAt(HWND window, int x, int y) {
    HWND found = ChildWindowFromPointEx(window, POINT{x, y}, CWP_SKIPINVISIBLE);
    return found == window ? nullptr : found;
}

std::string windowText(HWND hwnd) {
    std::wstring s(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    s.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, s.data(), static_cast<int>(s.size()))));
    return narrow(s);
}

COLORREF pixelAt(HWND hwnd, int x, int y) {
    const HWND root = GetAncestor(hwnd, GA_ROOT);
    SetWindowPos(root, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Only what is pending is painted: a change that forgot to ask for its
    // repaint shows as the stale pixels it left.
    RedrawWindow(root, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    MSG m;
    for (int i = 0; i < 20; ++i) {
        while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
        Sleep(10);
    }
    POINT p{x, y};
    ClientToScreen(hwnd, &p);
    HDC dc = GetDC(nullptr);
    const COLORREF colour = GetPixel(dc, p.x, p.y);
    ReleaseDC(nullptr, dc);
    return colour;
}

bool similar(COLORREF a, COLORREF b, int tolerance) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance &&
           std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

namespace {

SeenBox* pending = nullptr;
int attempts = 0;

BOOL CALLBACK findBox(HWND hwnd, LPARAM found) {
    if (className(hwnd) == L"#32770" && IsWindowVisible(hwnd)) {
        *reinterpret_cast<HWND*>(found) = hwnd;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK readBoxChild(HWND child, LPARAM) {
    SeenBox& seen = *pending;
    if (!IsWindowVisible(child)) return TRUE;
    const std::wstring cls = className(child);
    const LONG style = GetWindowLongW(child, GWL_STYLE);
    if (cls == L"Button") {
        seen.buttons.push_back(windowText(child));
    } else if (cls == L"Static" && (style & SS_TYPEMASK) == SS_ICON) {
        if (SendMessageW(child, STM_GETICON, 0, 0) != 0) seen.questionIcon = true;
    } else if (cls == L"Static" && GetDlgCtrlID(child) == 0xFFFF) {
        seen.text = windowText(child);
        seen.textIsLiteral = (style & SS_NOPREFIX) != 0;
    }
    return TRUE;
}

void CALLBACK lookForBox(HWND, UINT, UINT_PTR id, DWORD) {
    HWND box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), &findBox, reinterpret_cast<LPARAM>(&box));
    if (box == nullptr && ++attempts < 200) return;
    KillTimer(nullptr, id);
    if (box == nullptr || pending == nullptr) return;
    SeenBox& seen = *pending;
    seen.found = true;
    seen.title = windowText(box);
    EnumChildWindows(box, &readBoxChild, 0);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    pending = nullptr;
}

}  // namespace

void answerNextBox(SeenBox& seen) {
    pending = &seen;
    attempts = 0;
    SetTimer(nullptr, 0, 20, &lookForBox);
}

namespace {

Picture makePicture(const char* name, PictureFormat format, int w, int h, const unsigned char* data,
                    std::size_t size) {
    return Picture{name, format, w, h, data, size};
}

const unsigned char kRedPixelGif[] = {'G',  'I',  'F',  '8',  '9',  'a',  0x01, 0x00, 0x01,
                                      0x00, 0x80, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00,
                                      0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01,
                                      0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};

}  // namespace

const Picture* redBlueJpeg() {
    static const Picture p = makePicture("red_blue", PictureFormat::Jpeg, 80, 20,
                                         kvod::win32test::kRedBlueJpg, sizeof kRedBlueJpg);
    return &p;
}

const Picture* redDotGif() {
    static const Picture p =
        makePicture("red_dot", PictureFormat::Gif, 1, 1, kRedPixelGif, sizeof kRedPixelGif);
    return &p;
}

}  // namespace kvod::win32test
