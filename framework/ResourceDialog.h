#pragma once
#include <QDialog>

namespace morvane {

struct DialogResource;

// Dialog units are converted to pixels at a fixed ratio.
inline constexpr int kDialogUnitPixels = 2;

// A modal dialog built from its resource: static texts, an icon, a frame and
// the OK button, which closes it.
class ResourceDialog : public QDialog {
public:
    ResourceDialog(const DialogResource& resource, QWidget* owner);
};

}  // namespace morvane
