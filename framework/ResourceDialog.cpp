/*
 * Builds a fixed-size modal dialog from its resource. The constructor sets up the window itself,
 * then walks the control list once and makes one child widget for each kind it knows, with
 * positions converted from dialog units to pixels. The widgets are children of the dialog, so Qt
 * deletes them with it.
 */
#include "framework/ResourceDialog.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "framework/ProgramIcon.h"
#include "framework/SystemFont.h"
#include "resources/DialogResource.h"

namespace morvane {
namespace {

QRect ToPixels(int x, int y, int cx, int cy) {
    constexpr int k = kDialogUnitPixels;
    return QRect(x * k, y * k, cx * k, cy * k);
}

}  // namespace

ResourceDialog::ResourceDialog(const DialogResource& resource, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QString::fromLatin1(resource.name));
    setWindowTitle(QString::fromUtf8(resource.caption));
    setModal(true);
    setFont(DialogFont());
    setFixedSize(resource.cx * kDialogUnitPixels, resource.cy * kDialogUnitPixels);
    // The resource's position counts from the owner's top left corner: at 2 pixels a unit, (10,
    // 20) opens the dialog 20 pixels right of it and 40 below. With no owner the place is left to
    // Qt.
    if (owner) move(owner->mapToGlobal(QPoint(resource.x, resource.y) * kDialogUnitPixels));
    for (const DialogControl& c : resource.controls) {
        const QRect at = ToPixels(c.x, c.y, c.cx, c.cy);
        switch (c.kind) {
        case ControlKind::LeftText:
        case ControlKind::CentredText: {
            auto* label = new QLabel(QString::fromUtf8(c.text), this);
            label->setWordWrap(true);
            label->setAlignment((c.kind == ControlKind::LeftText ? Qt::AlignLeft : Qt::AlignHCenter) |
                                Qt::AlignTop);
            label->setGeometry(at);
            break;
        }
        case ControlKind::Icon: {
            auto* icon = new QLabel(this);
            icon->setPixmap(QPixmap::fromImage(ProgramIconImage()));
            // The position is scaled but the size is not: the icon is 32 x 32 pixels whatever cx
            // and cy say.
            icon->setGeometry(at.x(), at.y(), 32, 32);
            break;
        }
        case ControlKind::BlackFrame: {
            auto* frame = new QFrame(this);
            frame->setFrameShape(QFrame::Box);
            frame->setStyleSheet(QStringLiteral("color: black"));
            frame->setGeometry(at);
            // Puts the frame beneath the widgets made before it, which it would otherwise cover.
            frame->lower();
            break;
        }
        case ControlKind::PushButton: {
            auto* button = new QPushButton(QString::fromUtf8(c.text), this);
            button->setGeometry(at);
            button->setDefault(true);
            if (c.id == 1) connect(button, &QPushButton::clicked, this, &QDialog::accept);
            break;
        }
        }
    }
}

}  // namespace morvane
