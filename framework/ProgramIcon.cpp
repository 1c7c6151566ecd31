/*
 * Decodes each built-in XPM picture on its first request and returns that same image afterwards.
 */
#include "framework/ProgramIcon.h"

#include "resources/Icon.xpm"
#include "resources/TitlePicture.xpm"

namespace morvane {

const QImage& ProgramIconImage() {
    static const QImage image(icon_xpm);
    return image;
}

const QImage& TitlePictureImage() {
    static const QImage image(title_picture_xpm);
    return image;
}

}  // namespace morvane
