// The one place that includes the Windows headers, so that every file of the
// platform sees them configured alike.
#pragma once

#include <windows.h>
// After windows.h, which the others need first.
#include <commctrl.h>
#include <objbase.h>
