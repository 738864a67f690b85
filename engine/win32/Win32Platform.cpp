#include "Win32Platform.h"

#include <mmsystem.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

#include "Appearance.h"
#include "Controls.h"
#include "Generator.h"
#include "Pictures.h"
#include "Screen.h"

namespace kvod {

namespace {

// Messages of the program window to itself.
constexpr UINT kTerminateMessage = WM_APP + 1;
constexpr UINT kFreeMessage = WM_APP + 2;

double systemClockSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

HINSTANCE instance() { return GetModuleHandleW(nullptr); }

void registerClass(const wchar_t* name, WNDPROC procedure) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = procedure;
    wc.hInstance = instance();
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.lpszClassName = name;
    RegisterClassExW(&wc);
}

BOOL CALLBACK endMessageBox(HWND hwnd, LPARAM) {
    wchar_t cls[16] = {};
    GetClassNameW(hwnd, cls, 16);
    if (std::wstring_view(cls) == L"#32770") EndDialog(hwnd, IDOK);
    return TRUE;
}

}  // namespace

class Win32Platform::Impl final : public win32::ScreenEvents {
  public:
    Impl() : random_(&systemClockSeconds) {
        // Sizes come from twips at the real dpi; the system must not scale
        // the windows a second time.
        SetProcessDPIAware();
        comReady_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
        InitCommonControlsEx(&controls);
        // Waits and timers to the millisecond rather than the 15.6 ms tick.
        timeBeginPeriod(1);
        LARGE_INTEGER frequency{};
        QueryPerformanceFrequency(&frequency);
        ticksPerSecond_ = static_cast<double>(frequency.QuadPart);
        dpi_ = win32::screenDpi();

        static const bool registered = [] {
            registerClass(win32::kScreenClass, &win32::Screen::windowProc);
            registerClass(win32::kLabelClass, &win32::Screen::labelProc);
            registerClass(win32::kPictureClass, &win32::Screen::pictureProc);
            registerClass(win32::kSessionClass, &Impl::programProc);
            return true;
        }();
        (void)registered;
        // A hidden top-level window, not a message-only one: only top-level
        // windows hear of the session ending.
        program_ = CreateWindowExW(WS_EX_TOOLWINDOW, win32::kSessionClass, L"", WS_POPUP, 0, 0, 0,
                                   0, nullptr, nullptr, instance(), this);
    }

    ~Impl() {
        retired_.clear();
        screens_.clear();
        if (program_ != nullptr) DestroyWindow(program_);
        timeEndPeriod(1);
        if (comReady_) CoUninitialize();
    }

    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    // ScreenEvents ------------------------------------------------------------

    void click(ScreenId screen, std::string_view control) override {
        deliver([&](PlatformEvents& e) { e.onClick(screen, control); });
    }
    void tick(ScreenId screen, std::string_view control) override {
        deliver([&](PlatformEvents& e) { e.onTimer(screen, control); });
    }
    void closeRequest(ScreenId screen) override {
        deliver([&](PlatformEvents& e) { e.onCloseRequest(screen, CloseReason::CloseBox); });
    }
    // A task manager closes every top-level window of the program at once;
    // the burst becomes one request to every screen.
    void terminateRequest() override {
        if (terminatePending_ || quitting_) return;
        terminatePending_ = true;
        PostMessageW(program_, kTerminateMessage, 0, 0);
    }
    // Every top-level window is asked in turn; the first question is enough.
    void sessionEndRequest() override {
        if (sessionEnding_ || quitting_) return;
        sessionEnding_ = true;
        requestCloseAll(CloseReason::SessionEnd);
    }

    void requestCloseAll(CloseReason reason) {
        std::vector<ScreenId> order;
        for (bool visible : {true, false}) {
            for (const auto& [id, screen] : screens_) {
                if (screen->isVisible() == visible) order.push_back(id);
            }
        }
        for (ScreenId id : order) {
            // An earlier request may have taken this screen away.
            if (quitting_ || screens_.count(id) == 0) continue;
            deliver([&](PlatformEvents& e) { e.onCloseRequest(id, reason); });
        }
    }

    // Screens -----------------------------------------------------------------

    win32::Screen& screen(ScreenId id) const {
        const auto found = screens_.find(id);
        if (found == screens_.end()) {
            throw std::out_of_range(std::string(screenName(id)) + " does not exist");
        }
        return *found->second;
    }

    const win32::Screen* find(ScreenId id) const {
        const auto found = screens_.find(id);
        return found == screens_.end() ? nullptr : found->second.get();
    }

    void create(ScreenId id, const ScreenLayout& layout) {
        retire(id);
        screens_[id] = std::make_unique<win32::Screen>(id, layout, pictures_, *this, dpi_);
    }

    void retire(ScreenId id) {
        const auto found = screens_.find(id);
        if (found == screens_.end()) return;
        found->second->retire();
        retired_.push_back(std::move(found->second));
        screens_.erase(found);
        freeRetiredSoon();
    }

    // Boxes, waiting, running ---------------------------------------------------

    void messageBox(std::string_view text, std::optional<std::string_view> title,
                    MessageIcon icon) {
        if (quitting_) return;
        const UINT flags = MB_OK | MB_TASKMODAL | MB_SETFOREGROUND |
                           (icon == MessageIcon::Question ? MB_ICONQUESTION : 0u);
        MessageBoxW(nullptr, win32::widen(text).c_str(),
                    win32::widen(title ? *title : programName_).c_str(), flags);
    }

    void processEventsUntil(double deadline) {
        if (quitting_) return;
        if (pumpPending(deadline)) return;
        const double remaining = deadline - now();
        if (remaining <= 0) return;
        // Whole milliseconds, never past the deadline, except that less than
        // one is waited as one.
        const double wholeMs = std::floor(remaining * 1000.0);
        const DWORD timeout = static_cast<DWORD>(std::clamp(wholeMs, 1.0, 86400000.0));
        MsgWaitForMultipleObjectsEx(0, nullptr, timeout, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        pumpPending(deadline);
    }

    double now() const {
        LARGE_INTEGER counter{};
        QueryPerformanceCounter(&counter);
        return static_cast<double>(counter.QuadPart) / ticksPerSecond_;
    }

    int run() {
        while (!quitting_) {
            if (!pumpPending(-1)) {
                MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
            }
        }
        retired_.clear();
        return 0;
    }

    void quit() {
        if (quitting_) return;
        quitting_ = true;
        for (auto& [id, screen] : screens_) {
            screen->stopTimers();
            screen->hide();
        }
        EnumThreadWindows(GetCurrentThreadId(), &endMessageBox, 0);
        PostMessageW(program_, WM_NULL, 0, 0);  // wakes a waiting run()
    }

    std::string programName_;
    PlatformEvents* events_ = nullptr;
    Generator random_;
    HWND program_ = nullptr;
    int dpi_ = 96;

  private:
    // Handles what is queued, until the queue is empty or, when a deadline is
    // given, that deadline has passed. True when anything was handled.
    bool pumpPending(double deadline) {
        bool any = false;
        MSG message;
        while (!quitting_ && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            any = true;
            if (message.message != WM_QUIT) dispatch(message);
            if (deadline >= 0 && now() >= deadline) break;
        }
        return any;
    }

    void dispatch(const MSG& message) {
        if (message.message == WM_KEYDOWN) {
            const HWND root = GetAncestor(message.hwnd, GA_ROOT);
            for (const auto& [id, screen] : screens_) {
                if (screen->window() == root && screen->handleKey(message)) return;
            }
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }

    template <typename Call>
    void deliver(Call&& call) {
        if (quitting_ || events_ == nullptr) return;
        ++depth_;
        call(*events_);
        --depth_;
        if (depth_ == 0) freeRetiredSoon();
    }

    // A retired screen is freed only when none of our handlers is running,
    // so no window of it is inside its own procedure.
    void freeRetiredSoon() {
        if (retired_.empty() || freeScheduled_) return;
        freeScheduled_ = true;
        PostMessageW(program_, kFreeMessage, 0, 0);
    }

    static LRESULT CALLBACK programProc(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
        if (message == WM_NCCREATE) {
            auto* impl = static_cast<Impl*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(impl));
        }
        auto* impl = reinterpret_cast<Impl*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (impl == nullptr) return DefWindowProcW(hwnd, message, w, l);
        switch (message) {
            case kTerminateMessage:
                impl->terminatePending_ = false;
                impl->requestCloseAll(CloseReason::Terminate);
                return 0;
            case kFreeMessage:
                impl->freeScheduled_ = false;
                if (impl->depth_ == 0) impl->retired_.clear();
                return 0;
            case WM_CLOSE:
                impl->terminateRequest();
                return 0;
            case WM_QUERYENDSESSION:
                impl->sessionEndRequest();
                return TRUE;
            case WM_ENDSESSION:
                if (w == FALSE) impl->sessionEnding_ = false;  // the log-off was cancelled
                return 0;
            default:
                return DefWindowProcW(hwnd, message, w, l);
        }
    }

    win32::PictureCache pictures_;
    std::map<ScreenId, std::unique_ptr<win32::Screen>> screens_;
    std::vector<std::unique_ptr<win32::Screen>> retired_;
    double ticksPerSecond_ = 1.0;
    int depth_ = 0;
    bool comReady_ = false;
    bool freeScheduled_ = false;
    bool terminatePending_ = false;
    bool sessionEnding_ = false;
    bool quitting_ = false;
};

Win32Platform::Win32Platform() : impl_(std::make_unique<Impl>()) {}

Win32Platform::~Win32Platform() = default;

void Win32Platform::start(std::string_view programName, PlatformEvents& events) {
    impl_->programName_ = std::string(programName);
    impl_->events_ = &events;
}

void Win32Platform::createScreen(ScreenId screen, const ScreenLayout& layout) {
    impl_->create(screen, layout);
}

void Win32Platform::destroyScreen(ScreenId screen) { impl_->retire(screen); }

void Win32Platform::showScreen(ScreenId screen) { impl_->screen(screen).show(); }

void Win32Platform::hideScreen(ScreenId screen) { impl_->screen(screen).hide(); }

void Win32Platform::setScreenCaption(ScreenId screen, std::string_view caption) {
    impl_->screen(screen).setCaption(caption);
}

std::vector<ControlInfo> Win32Platform::controls(ScreenId screen) const {
    return impl_->screen(screen).controls();
}

void Win32Platform::setText(ScreenId screen, std::string_view control, std::string_view text) {
    impl_->screen(screen).setText(control, text);
}

std::string Win32Platform::text(ScreenId screen, std::string_view control) const {
    return impl_->screen(screen).text(control);
}

void Win32Platform::setForeColour(ScreenId screen, std::string_view control, Colour colour) {
    impl_->screen(screen).setForeColour(control, colour);
}

void Win32Platform::setBackColour(ScreenId screen, std::string_view control, Colour colour) {
    impl_->screen(screen).setBackColour(control, colour);
}

void Win32Platform::setVisible(ScreenId screen, std::string_view control, bool visible) {
    impl_->screen(screen).setVisible(control, visible);
}

void Win32Platform::setTop(ScreenId screen, std::string_view control, int twips) {
    impl_->screen(screen).setTop(control, twips);
}

int Win32Platform::top(ScreenId screen, std::string_view control) const {
    return impl_->screen(screen).top(control);
}

void Win32Platform::setToolTip(ScreenId screen, std::string_view control, std::string_view tip) {
    impl_->screen(screen).setToolTip(control, tip);
}

void Win32Platform::setSelected(ScreenId screen, std::string_view control, bool selected) {
    impl_->screen(screen).setSelected(control, selected);
}

bool Win32Platform::selected(ScreenId screen, std::string_view control) const {
    return impl_->screen(screen).selected(control);
}

void Win32Platform::messageBox(std::string_view text, std::optional<std::string_view> title,
                               MessageIcon icon) {
    impl_->messageBox(text, title, icon);
}

void Win32Platform::processEventsUntil(double deadlineSeconds) {
    impl_->processEventsUntil(deadlineSeconds);
}

double Win32Platform::now() const { return impl_->now(); }

RandomSource& Win32Platform::random() { return impl_->random_; }

int Win32Platform::run() { return impl_->run(); }

void Win32Platform::quit() { impl_->quit(); }

HWND Win32Platform::window(ScreenId screen) const {
    const win32::Screen* s = impl_->find(screen);
    return s != nullptr ? s->window() : nullptr;
}

HWND Win32Platform::control(ScreenId screen, std::string_view name) const {
    const win32::Screen* s = impl_->find(screen);
    return s != nullptr ? s->control(name) : nullptr;
}

HWND Win32Platform::programWindow() const { return impl_->program_; }

int Win32Platform::dpi() const { return impl_->dpi_; }

}  // namespace kvod
