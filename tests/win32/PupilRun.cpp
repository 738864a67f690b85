// One pupil's whole run of a real Windows program, driven from outside as a
// pupil would through the mouse and the keyboard: the start screen, sign-in,
// fifteen answers, the result screen, "О тесте" and "Выход". Windows are found
// by the captions of the test's own layouts and clicked at their controls'
// places; the program is started and watched as a process of its own.
//
//   pupil_run N PROGRAM.exe
//
// Exits 0 when the run went through and the program ended with status 0.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "Win32.h"

namespace {

using kvod::ScreenLayout;

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "FAIL: %s\n", why.c_str());
    std::exit(1);
}

std::wstring widen(const std::string& s) {
    const int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    std::wstring w(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), w.data(), n);
    return w;
}

std::string narrow(const std::wstring& w) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0,
                                      nullptr, nullptr);
    std::string s(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr,
                        nullptr);
    return s;
}

std::wstring titleOf(HWND hwnd) {
    std::wstring s(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    s.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, s.data(), static_cast<int>(s.size()))));
    return s;
}

PROCESS_INFORMATION program{};

bool programAlive() { return WaitForSingleObject(program.hProcess, 0) == WAIT_TIMEOUT; }

struct Search {
    std::vector<std::wstring> titles;
    HWND found = nullptr;
};

BOOL CALLBACK match(HWND hwnd, LPARAM l) {
    auto& search = *reinterpret_cast<Search*>(l);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid != program.dwProcessId || !IsWindowVisible(hwnd)) return TRUE;
    for (const std::wstring& t : search.titles) {
        if (titleOf(hwnd) == t) {
            search.found = hwnd;
            return FALSE;
        }
    }
    return TRUE;
}

HWND visibleWindow(const std::vector<std::wstring>& titles) {
    Search search{titles, nullptr};
    EnumWindows(&match, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND awaitWindow(const std::vector<std::wstring>& titles, int seconds = 15) {
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(seconds) * 1000;
    for (;;) {
        if (HWND h = visibleWindow(titles)) return h;
        if (!programAlive())
            fail("the program ended while waiting for \"" + narrow(titles[0]) + "\"");
        if (GetTickCount64() > deadline) fail("no window \"" + narrow(titles[0]) + "\" came up");
        Sleep(50);
    }
}

void awaitGone(const std::wstring& title, int seconds = 15) {
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(seconds) * 1000;
    while (visibleWindow({title}) != nullptr) {
        if (GetTickCount64() > deadline) fail("window \"" + narrow(title) + "\" stays on display");
        Sleep(50);
    }
}

void send(std::vector<INPUT> inputs) {
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    Sleep(80);
}

INPUT mouse(DWORD flags) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flags;
    return in;
}

INPUT key(WORD vk, wchar_t unicode, bool up) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = unicode;
    in.ki.dwFlags = (unicode != 0 ? KEYEVENTF_UNICODE : 0u) | (up ? KEYEVENTF_KEYUP : 0u);
    return in;
}

// Clicks at a point of a window's client area given in twips.
void clickAt(HWND window, int xTwips, int yTwips) {
    const int dpi = GetDeviceCaps(GetDC(nullptr), LOGPIXELSY);
    POINT p{MulDiv(xTwips, dpi, 1440), MulDiv(yTwips, dpi, 1440)};
    ClientToScreen(window, &p);
    SetCursorPos(p.x, p.y);
    Sleep(50);
    send({mouse(MOUSEEVENTF_LEFTDOWN), mouse(MOUSEEVENTF_LEFTUP)});
    Sleep(100);
}

void clickControl(HWND window, const ScreenLayout& layout, const char* name) {
    const kvod::Control& c = layout.control(name);
    clickAt(window, c.left + c.width / 2, c.top + c.height / 2);
}

void type(const std::string& text) {
    for (wchar_t c : widen(text)) send({key(0, c, false), key(0, c, true)});
}

void pressEnter(HWND window) {
    SetForegroundWindow(window);
    Sleep(100);
    send({key(VK_RETURN, 0, false), key(VK_RETURN, 0, true)});
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) fail("usage: pupil_run TEST_NUMBER PROGRAM.exe");
    const int number = std::atoi(argv[1]);
    const kvod::TestDefinition* d = nullptr;
    for (const kvod::TestDefinition* t : kvod::catalogue::all()) {
        if (t->testNumber == number) d = t;
    }
    if (d == nullptr) fail("the catalogue has no test " + std::string(argv[1]));

    // Under wine the build hands over a Unix path; its root is drive Z:.
    std::wstring path = widen(argv[2]);
    if (!path.empty() && path[0] == L'/') {
        for (wchar_t& c : path) c = c == L'/' ? L'\\' : c;
        path = L"Z:" + path;
    }
    std::wstring command = L"\"" + path + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &program)) {
        fail("cannot start " + std::string(argv[2]));
    }

    const std::string surname = "Иванова";
    const std::string firstName = "Анна";
    const std::string className = "5Б";
    const std::string pupil = className + "  " + surname + "  " + firstName;
    const std::wstring programName = widen(d->programName);

    HWND start = awaitWindow({widen(d->start.caption)}, 30);
    Sleep(300);
    clickControl(start, d->start, "Command2");

    HWND signIn = awaitWindow({widen(d->signIn.caption)});
    awaitGone(widen(d->start.caption));
    Sleep(300);
    for (const auto& [box, text] : {std::pair{"Text1", surname}, std::pair{"Text2", firstName},
                                    std::pair{"Text3", className}}) {
        clickControl(signIn, d->signIn, box);
        type(text);
    }
    clickControl(signIn, d->signIn, "Command1");

    // The question screen's title is the pupil line for task 1, then carries
    // the number of the task on display.
    const int slotTops[] = {2520, 3960, 5280};
    int right = 0;
    int wrong = 0;
    for (int task = 1; task <= 15; ++task) {
        const std::string title =
            task == 1 ? pupil : pupil + "    задание " + std::to_string(task) + "     из 15";
        HWND question = awaitWindow({widen(title)});
        if (task == 1) {
            awaitGone(widen(d->signIn.caption));
            Sleep(300);
        }
        // An option in each of the three places in turn; which one is right
        // depends on the draw.
        clickAt(question, 720, slotTops[task % 3] + 300);
        clickControl(question, d->question, "Command2");
        HWND box = awaitWindow({programName, L"Увы!", L"Ошибка!"});
        const std::wstring seen = titleOf(box);
        if (seen == programName) {
            ++right;
        } else if (seen == L"Увы!") {
            ++wrong;
        } else {
            fail("task " + std::to_string(task) + ": the click on an option was not taken");
        }
        pressEnter(box);
        awaitGone(seen);
    }
    std::printf("answered 15 tasks: %d right, %d wrong\n", right, wrong);

    const std::wstring resultTitle = widen(d->result.caption);
    HWND result = awaitWindow({resultTitle});
    awaitGone(widen(pupil), 5);
    Sleep(300);
    clickControl(result, d->result, "Command1");  // "О тесте"
    HWND about = awaitWindow({programName});
    if (visibleWindow({resultTitle}) != nullptr) {
        fail("the result screen stays on display under the About box");
    }
    pressEnter(about);
    result = awaitWindow({resultTitle});
    Sleep(200);
    clickControl(result, d->result, "Command2");  // "Выход"

    if (WaitForSingleObject(program.hProcess, 10000) != WAIT_OBJECT_0) {
        TerminateProcess(program.hProcess, 1);
        fail("the program is still running 10 s after \"Выход\"");
    }
    DWORD status = 1;
    GetExitCodeProcess(program.hProcess, &status);
    if (status != 0) fail("the program ended with status " + std::to_string(status));
    std::printf("the program ended with status 0 after \"Выход\"\n");
    return 0;
}
