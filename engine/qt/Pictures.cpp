#include "Pictures.h"

#include <QImage>

namespace kvod::qt {

QPixmap PictureCache::pixmap(const Picture* picture) {
    if (picture == nullptr || picture->data == nullptr || picture->size == 0) return {};
    auto found = decoded_.find(picture);
    if (found != decoded_.end()) return found->second;
    const char* format = picture->format == PictureFormat::Gif ? "GIF" : "JPEG";
    const QImage image = QImage::fromData(picture->data, static_cast<int>(picture->size), format);
    return decoded_.emplace(picture, QPixmap::fromImage(image)).first->second;
}

}  // namespace kvod::qt
