#include "framework/DialogHost.h"

#include <QMessageBox>

#include "framework/ResourceDialog.h"

namespace morvane {

void ModalDialogHost::RunModal(const DialogResource& dialog, QWidget* owner) {
    ResourceDialog box(dialog, owner);
    box.exec();
}

void ModalDialogHost::Message(QWidget* owner, const std::string& title, const std::string& text) {
    QMessageBox::warning(owner, QString::fromStdString(title), QString::fromStdString(text));
}

}  // namespace morvane
