#pragma once
#include <string>

class QWidget;

namespace morvane {

struct DialogResource;

// Shows modal dialogs. The program runs them for real; tests substitute a
// host that closes them at once.
class DialogHost {
public:
    virtual ~DialogHost() = default;
    // Shows the dialog modally, owned by `owner`; returns when it is closed.
    virtual void RunModal(const DialogResource& dialog, QWidget* owner) = 0;
    // A message box with one OK button.
    virtual void Message(QWidget* owner, const std::string& title, const std::string& text) = 0;
};

class ModalDialogHost : public DialogHost {
public:
    void RunModal(const DialogResource& dialog, QWidget* owner) override;
    void Message(QWidget* owner, const std::string& title, const std::string& text) override;
};

}  // namespace morvane
