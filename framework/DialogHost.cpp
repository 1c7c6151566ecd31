/*
 * Puts questions and messages to the user through Qt dialogs and hands any answer back as a plain
 * C++ value. Each method builds its dialog or calls a static Qt function, blocks until the user
 * closes it, and then turns the result, where there is one, into an enum, a bool or an optional.
 * Texts cross between std::string and QString as UTF-8. The host keeps no state between calls, so
 * everything a dialog needs comes in as arguments.
 */
#include "framework/DialogHost.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QMessageBox>
#include <QPushButton>

#include "framework/ResourceDialog.h"

namespace morvane {

void ModalDialogHost::RunModal(const DialogResource& dialog, QWidget* owner) {
    ResourceDialog box(dialog, owner);
    box.exec();
}

namespace {

// The text can quote names from a file, so it is never read as rich text.
void ShowMessage(QMessageBox::Icon icon, QWidget* owner, const std::string& title, const std::string& text) {
    QMessageBox box(icon, QString::fromStdString(title), QString::fromStdString(text), QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

void ModalDialogHost::Message(QWidget* owner, const std::string& title, const std::string& text) {
    ShowMessage(QMessageBox::Warning, owner, title, text);
}

void ModalDialogHost::Inform(QWidget* owner, const std::string& title, const std::string& text) {
    ShowMessage(QMessageBox::Information, owner, title, text);
}

SaveChoice ModalDialogHost::AskToSave(QWidget* owner, const std::string& title,
                                      const std::string& question) {
    QMessageBox box(QMessageBox::Question, QString::fromStdString(title),
                    QString::fromStdString(question),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, owner);
    // Left to itself, Qt guesses the format and could take part of the question for markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    // exec() returns the standard button that closed the box. Anything but Save or Discard counts
    // as Cancel, so Discard is returned only when it was pressed.
    switch (box.exec()) {
    case QMessageBox::Save: return SaveChoice::Save;
    case QMessageBox::Discard: return SaveChoice::Discard;
    default: return SaveChoice::Cancel;
    }
}

bool ModalDialogHost::Confirm(QWidget* owner, const std::string& title, const std::string& question,
                              const std::string& action) {
    QMessageBox box(QMessageBox::Question, QString::fromStdString(title),
                    QString::fromStdString(question), QMessageBox::Cancel, owner);
    box.setTextFormat(Qt::PlainText);
    // A button with its own wording has no standard button value, so its pointer is kept and
    // compared with clickedButton() after exec(). The box owns the button, so the comparison has
    // to happen while the box lives.
    QPushButton* yes = box.addButton(QString::fromStdString(action), QMessageBox::AcceptRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == yes;
}

std::optional<std::string> ModalDialogHost::AskText(QWidget* owner, const std::string& title,
                                                    const std::string& label) {
    bool accepted = false;
    const QString text = QInputDialog::getText(owner, QString::fromStdString(title),
                                               QString::fromStdString(label), QLineEdit::Normal,
                                               QString(), &accepted);
    // The flag, not the text, tells a cancel: OK on an empty line gives an empty string, and so
    // does a line of spaces after trimming, while Cancel gives nothing.
    if (!accepted) return std::nullopt;
    return text.trimmed().toStdString();
}

std::optional<std::string> ModalDialogHost::AskSaveFile(QWidget* owner, const std::string& title,
                                                        const std::string& suggested,
                                                        const std::string& filter) {
    const QString file = QFileDialog::getSaveFileName(owner, QString::fromStdString(title),
                                                      QString::fromStdString(suggested),
                                                      QString::fromStdString(filter));
    // A cancelled file dialog comes back from Qt as an empty name.
    if (file.isEmpty()) return std::nullopt;
    return file.toStdString();
}

std::optional<std::string> ModalDialogHost::AskOpenFile(QWidget* owner, const std::string& title,
                                                        const std::string& filter) {
    const QString file = QFileDialog::getOpenFileName(owner, QString::fromStdString(title), QString(),
                                                      QString::fromStdString(filter));
    if (file.isEmpty()) return std::nullopt;
    return file.toStdString();
}

bool ModalDialogHost::AskPrinter(QWidget* owner, QPrinter& printer) {
    QPrintDialog dialog(&printer, owner);
    // The dialog puts the choices into the caller's own printer, which is why it is given the
    // address.
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace morvane
