// Drawing the controls that Win32 has no fitting class for: labels, picture
// boxes and images, and push buttons whose face is a picture.
#pragma once

#include <string>

#include "Pictures.h"
#include "Win32.h"

namespace kvod::win32 {

// Window classes of labels and of picture boxes and images; both paint
// through the screen that owns them.
extern const wchar_t* const kLabelClass;
extern const wchar_t* const kPictureClass;
extern const wchar_t* const kScreenClass;
extern const wchar_t* const kSessionClass;

// Text flags of a label: never a mnemonic, CR LF breaks the line, and a label
// that is not auto-sized wraps at blanks.
UINT labelTextFlags(bool wrap, UINT alignment);

// The size a caption takes unwrapped in the font, at least one line high.
SIZE measureCaption(HFONT font, const std::wstring& text);

// A push button face: its colour, the picture from the top-left clipped to the
// button, the raised (or pressed) rim, the caption centred, and the focus
// rectangle when it has the focus.
void drawPushButton(const DRAWITEMSTRUCT& item, const Bitmap& face, COLORREF fore, COLORREF back,
                    HFONT font, const std::wstring& caption);

}  // namespace kvod::win32
