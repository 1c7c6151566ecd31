#pragma once
#include <QImage>

namespace morvane {

const QImage& ProgramIconImage();    // the 32 x 32 icon "MV"
const QImage& TitlePictureImage();   // the 214 x 120 title picture

}  // namespace morvane
