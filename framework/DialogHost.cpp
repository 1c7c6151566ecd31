#include "framework/DialogHost.h"

#include <QMessageBox>

#include "framework/ResourceDialog.h"

namespace morvane {

void ModalDialogHost::RunModal(const DialogResource& dialog, QWidget* owner) {
    ResourceDialog box(dialog, owner);
    box.exec();
}

void ModalDialogHost::Message(QWidget* owner, const std::string& title, const std::string& text) {
    // The text can quote names from a file, so it is never read as rich text.
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace morvane
