#include "Controls.h"

#include <algorithm>

namespace kvod::win32 {

const wchar_t* const kLabelClass = L"KvodLabel";
const wchar_t* const kPictureClass = L"KvodPicture";
const wchar_t* const kScreenClass = L"KvodScreen";
const wchar_t* const kSessionClass = L"KvodSession";

UINT labelTextFlags(bool wrap, UINT alignment) {
    return DT_NOPREFIX | DT_TOP | alignment | (wrap ? DT_WORDBREAK : 0u);
}

SIZE measureCaption(HFONT font, const std::wstring& text) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    RECT r{0, 0, 0, 0};
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    if (!text.empty()) {
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_NOPREFIX);
    }
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return SIZE{r.right - r.left, std::max<LONG>(r.bottom - r.top, metrics.tmHeight)};
}

void drawPushButton(const DRAWITEMSTRUCT& item, const Bitmap& face, COLORREF fore, COLORREF back,
                    HFONT font, const std::wstring& caption) {
    HDC dc = item.hDC;
    RECT r = item.rcItem;
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    const bool focused = (item.itemState & ODS_FOCUS) != 0;

    HBRUSH brush = CreateSolidBrush(back);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
    drawBitmap(dc, face, r.left, r.top);
    RestoreDC(dc, saved);
    DrawEdge(dc, &r, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);

    if (!caption.empty()) {
        HGDIOBJ old = SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, fore);
        RECT text = r;
        InflateRect(&text, -4, -2);
        if (pressed) OffsetRect(&text, 1, 1);
        RECT measured = text;
        const UINT flags = DT_NOPREFIX | DT_CENTER | DT_WORDBREAK;
        DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &measured,
                  flags | DT_CALCRECT);
        const int height = measured.bottom - measured.top;
        text.top += std::max(0L, ((text.bottom - text.top) - height) / 2);
        DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text, flags);
        SelectObject(dc, old);
    }
    if (focused) {
        RECT focus = r;
        InflateRect(&focus, -4, -4);
        DrawFocusRect(dc, &focus);
    }
}

}  // namespace kvod::win32
