// What the pupil's run needs of the X server beyond xdotool, with no window
// manager at hand:
//
//   x11_pupil close WINDOW_ID   asks the window to close as its close box does
//                               (the WM_DELETE_WINDOW message)
//   x11_pupil pixel WINDOW_ID X Y  prints the colour of one pixel of the
//                               window as #rrggbb
//   x11_pupil selections        prints the owners of the PRIMARY and CLIPBOARD
//                               selections, "none" for one nobody holds
//   x11_pupil keys TEXT         gives every character of TEXT that no key
//                               yields a spare key of its own, for good, and
//                               prints the key names that type TEXT with
//                               "xdotool key"
//
// xdotool types a character that no key yields by remapping a key for that
// one stroke; a program that reads the new mapping late sees the wrong
// character. Keys mapped before the program starts are in its keymap.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

int closeWindow(Display* display, const char* id) {
    const Window window = std::strtoul(id, nullptr, 0);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    return XSendEvent(display, window, False, NoEventMask, &event) != 0 ? 0 : 1;
}

// The code points of a UTF-8 text.
std::vector<unsigned long> codePoints(const std::string& text) {
    std::vector<unsigned long> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        unsigned long point = length == 1 ? c : c & (0x3Fu >> (length - 1));
        for (int k = 1; k < length && i + k < text.size(); ++k) {
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        }
        points.push_back(point);
        i += length;
    }
    return points;
}

int mapKeys(Display* display, const char* text) {
    int low = 0, high = 0;
    XDisplayKeycodes(display, &low, &high);
    int perCode = 0;
    KeySym* map = XGetKeyboardMapping(display, low, high - low + 1, &perCode);
    std::set<KeySym> present;
    std::vector<int> spare;
    for (int code = low; code <= high; ++code) {
        bool empty = true;
        for (int k = 0; k < perCode; ++k) {
            const KeySym s = map[(code - low) * perCode + k];
            if (s != NoSymbol) {
                present.insert(s);
                empty = false;
            }
        }
        if (empty) spare.push_back(code);
    }
    XFree(map);
    std::string names;
    for (unsigned long point : codePoints(text)) {
        // The keyboard has its ASCII keys; others get a Unicode keysym.
        const KeySym symbol = point < 0x80 ? point : 0x01000000ul | point;
        // Names of ASCII keysyms are Xlib's own; others it would allocate.
        const char* name = point < 0x80 ? XKeysymToString(symbol) : nullptr;
        char unicodeName[16];
        if (name == nullptr) {
            std::snprintf(unicodeName, sizeof unicodeName, "U%04lX", point);
            name = unicodeName;
        }
        names += (names.empty() ? "" : " ") + std::string(name);
        if (point < 0x80 || present.count(symbol) != 0) continue;
        if (spare.empty()) {
            std::fprintf(stderr, "x11_pupil: no spare key left\n");
            return 1;
        }
        KeySym both[2] = {symbol, symbol};  // with Shift or without
        XChangeKeyboardMapping(display, spare.back(), 2, both, 1);
        spare.pop_back();
        present.insert(symbol);
    }
    XSync(display, False);
    std::printf("%s\n", names.c_str());
    return 0;
}

int pixel(Display* display, const char* id, const char* x, const char* y) {
    const Window window = std::strtoul(id, nullptr, 0);
    XImage* image =
        XGetImage(display, window, std::atoi(x), std::atoi(y), 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) return 1;
    XColor colour{};
    colour.pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    XQueryColor(display, attributes.colormap, &colour);
    std::printf("#%02x%02x%02x\n", colour.red >> 8, colour.green >> 8, colour.blue >> 8);
    return 0;
}

int selections(Display* display) {
    for (const char* name : {"PRIMARY", "CLIPBOARD"}) {
        const Window owner = XGetSelectionOwner(display, XInternAtom(display, name, False));
        if (owner == None) {
            std::printf("%s none\n", name);
        } else {
            std::printf("%s 0x%lx\n", name, owner);
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    const bool known = (command == "close" && argc == 3) || (command == "keys" && argc == 3) ||
                       (command == "pixel" && argc == 5) || (command == "selections" && argc == 2);
    if (!known) {
        std::fprintf(stderr,
                     "usage: x11_pupil close WINDOW_ID | keys TEXT | pixel WINDOW_ID X Y | "
                     "selections\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "x11_pupil: no display\n");
        return 1;
    }
    int status = 0;
    if (command == "close") status = closeWindow(display, argv[2]);
    if (command == "keys") status = mapKeys(display, argv[2]);
    if (command == "pixel") status = pixel(display, argv[2], argv[3], argv[4]);
    if (command == "selections") status = selections(display);
    XCloseDisplay(display);
    return status;
}
