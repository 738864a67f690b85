// Decodes the pictures compiled into a program, once each.
#pragma once

#include <QPixmap>
#include <unordered_map>

#include "ScreenLayout.h"

namespace kvod::qt {

class PictureCache {
  public:
    // A null pixmap for no picture or one that cannot be decoded.
    QPixmap pixmap(const Picture* picture);

  private:
    std::unordered_map<const Picture*, QPixmap> decoded_;
};

}  // namespace kvod::qt
