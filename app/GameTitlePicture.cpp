#include "app/GameTitlePicture.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "framework/Palette.h"
#include "framework/ProgramIcon.h"

namespace morvane {
namespace {

// Where the parts of the picture go and how they look. Every pixel is one of
// the title picture's colours: no smoothing, so the drawing is the same on
// every machine with the same font.
struct Lettering {
    QRectF box;  // the letters are stretched to fill it
    Rgb fill, outline, shadow;
    double shear;  // leans the letters to the right when negative
    bool bold;
    double outlineWidth;
};

constexpr QPointF kShadowOffset{3.0, 3.0};
constexpr QPointF kBallCentre{161.0, 61.0};
constexpr double kBallRadius = 48.0;

const Lettering kTopWord{{6, 8, 100, 40}, colour::Red, colour::White, colour::DarkGrey, 0.0, false, 3.0};
const Lettering kBottomWord{{6, 63, 100, 46}, colour::Yellow, colour::Red, colour::Maroon, 0.0, false, 3.0};
const Lettering kBallWord{{144, 34, 42, 56}, colour::White, colour::Black, colour::Maroon, -0.18, true, 3.0};

QColor Colour(Rgb rgb) { return QColor::fromRgb(rgb); }

// The text's outline, stretched and leaned into `style.box`.
QPainterPath LetterShapes(const std::string& text, const Lettering& style) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(style.bold);
    font.setPixelSize(100);
    QPainterPath path;
    path.addText(0, 0, font, QString::fromStdString(text));
    path = QTransform().shear(style.shear, 0).map(path);
    const QRectF from = path.boundingRect();
    const QRectF& to = style.box;
    QTransform fit;
    fit.translate(to.left(), to.top());
    fit.scale(to.width() / from.width(), to.height() / from.height());
    fit.translate(-from.left(), -from.top());
    return fit.map(path);
}

// The letters with their outline, over a shadow of both.
void DrawLettering(QPainter& p, const std::string& text, const Lettering& style) {
    const QPainterPath letters = LetterShapes(text, style);
    QPainterPathStroker stroker;
    stroker.setWidth(style.outlineWidth);
    stroker.setJoinStyle(Qt::RoundJoin);
    const QPainterPath outlined = stroker.createStroke(letters).united(letters);
    p.fillPath(outlined.translated(kShadowOffset), Colour(style.shadow));
    p.fillPath(outlined, Colour(style.outline));
    p.fillPath(letters, Colour(style.fill));
}

// A red ball, darker to the lower right, with a white gleam at the upper left.
void DrawBall(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Colour(colour::Maroon));
    p.drawEllipse(kBallCentre, kBallRadius, kBallRadius);
    p.setBrush(Colour(colour::Red));
    p.drawEllipse(kBallCentre - QPointF(4, 4), kBallRadius - 5, kBallRadius - 5);
    p.setBrush(Colour(colour::White));
    p.save();
    p.translate(kBallCentre + QPointF(-31, -25));
    p.rotate(-40);
    p.drawEllipse(QPointF(0, 0), 8, 4);
    p.restore();
}

// "Lotto Max" is LOTTO over MAX; a one-word title stands alone on the top line.
std::pair<std::string, std::string> Words(const Game& game) {
    std::string title = game.title;
    for (char& c : title) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const auto blank = title.find(' ');
    if (blank == std::string::npos) return {title, {}};
    return {title.substr(0, blank), title.substr(blank + 1)};
}

// Another game's picture, `scale` times the size of Lotto Super 7's.
QImage DrawnTitlePicture(const Game& game, int scale) {
    QImage picture(TitlePictureImage().size() * scale, QImage::Format_RGB32);
    picture.fill(Colour(colour::Black));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (scale != 1) p.scale(scale, scale);
    const auto [top, bottom] = Words(game);
    DrawLettering(p, top, kTopWord);
    if (!bottom.empty()) DrawLettering(p, bottom, kBottomWord);
    // The ball bears how many numbers a draw has, as Lotto Super 7's bears its 7.
    DrawBall(p);
    DrawLettering(p, std::to_string(game.drawn), kBallWord);
    return picture;
}

}  // namespace

QImage GameTitlePicture(const Game& game) {
    if (game.id == GameId::Super7) return TitlePictureImage();
    return DrawnTitlePicture(game, 1);
}

QImage SharpGameTitlePicture(const Game& game) {
    QImage picture = game.id == GameId::Super7 ? DoubledKeepingEdges(TitlePictureImage()) : DrawnTitlePicture(game, 2);
    picture.setDevicePixelRatio(2.0);
    return picture;
}

QImage DoubledKeepingEdges(const QImage& picture) {
    const QImage from = picture.convertToFormat(QImage::Format_RGB32);
    const int w = from.width(), h = from.height();
    QImage to(w * 2, h * 2, QImage::Format_RGB32);
    // A pixel beyond the picture's edge is taken as the pixel at the edge.
    const auto at = [&](int x, int y) { return from.pixel(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1)); };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const QRgb p = at(x, y), above = at(x, y - 1), below = at(x, y + 1);
            const QRgb left = at(x - 1, y), right = at(x + 1, y);
            const bool edge = above != below && left != right;
            to.setPixel(2 * x, 2 * y, edge && left == above ? above : p);
            to.setPixel(2 * x + 1, 2 * y, edge && above == right ? right : p);
            to.setPixel(2 * x, 2 * y + 1, edge && left == below ? left : p);
            to.setPixel(2 * x + 1, 2 * y + 1, edge && below == right ? right : p);
        }
    }
    return to;
}

}  // namespace morvane
