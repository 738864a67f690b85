#include "Platform.h"

namespace kvod {

std::string_view screenName(ScreenId id) {
    switch (id) {
        case ScreenId::Form1:
            return "Form1";
        case ScreenId::Form2:
            return "Form2";
        case ScreenId::Form3:
            return "Form3";
        case ScreenId::Form4:
            return "Form4";
    }
    return "";
}

}  // namespace kvod
