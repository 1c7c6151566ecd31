#pragma once
#include <optional>
#include <string>

class QPrinter;
class QWidget;

namespace morvane {

struct DialogResource;

enum class SaveChoice { Save, Discard, Cancel };

// Shows modal dialogs. The program runs them for real; tests substitute a
// host that closes them at once.
class DialogHost {
public:
    virtual ~DialogHost() = default;
    // Shows the dialog modally, owned by `owner`; returns when it is closed.
    virtual void RunModal(const DialogResource& dialog, QWidget* owner) = 0;
    // A message box with one OK button.
    virtual void Message(QWidget* owner, const std::string& title, const std::string& text) = 0;
    // The same for good news, as the tickets' wins: an information box, not a warning.
    virtual void Inform(QWidget* owner, const std::string& title, const std::string& text) = 0;
    // A question answered Save, Discard or Cancel; Escape and the box's close answer Cancel.
    virtual SaveChoice AskToSave(QWidget* owner, const std::string& title,
                                 const std::string& question) = 0;
    // A question answered by `action` (true) or Cancel (false); Escape answers Cancel.
    virtual bool Confirm(QWidget* owner, const std::string& title, const std::string& question,
                         const std::string& action) = 0;
    // A line of text typed by the user; nothing when the dialog is cancelled.
    virtual std::optional<std::string> AskText(QWidget* owner, const std::string& title,
                                               const std::string& label) = 0;
    // The file to save to, proposed as `suggested` and of the types `filter`
    // names ("PNG picture (*.png)"); nothing when the dialog is cancelled.
    virtual std::optional<std::string> AskSaveFile(QWidget* owner, const std::string& title,
                                                   const std::string& suggested,
                                                   const std::string& filter) = 0;
    // An existing file to open, of the types `filter` names ("Results files
    // (*.csv *.zip)"); nothing when the dialog is cancelled.
    virtual std::optional<std::string> AskOpenFile(QWidget* owner, const std::string& title,
                                                   const std::string& filter) = 0;
    // Sets up `printer` as the user chooses; false when the dialog is cancelled.
    virtual bool AskPrinter(QWidget* owner, QPrinter& printer) = 0;
};

// Shows nothing: for drawing a screen with no one to answer (rendering,
// benchmarks). A question is answered Cancel, so nothing is decided for the user.
class SilentDialogHost : public DialogHost {
public:
    void RunModal(const DialogResource&, QWidget*) override {}
    void Message(QWidget*, const std::string&, const std::string&) override {}
    void Inform(QWidget*, const std::string&, const std::string&) override {}
    SaveChoice AskToSave(QWidget*, const std::string&, const std::string&) override {
        return SaveChoice::Cancel;
    }
    bool Confirm(QWidget*, const std::string&, const std::string&, const std::string&) override {
        return false;
    }
    std::optional<std::string> AskText(QWidget*, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> AskSaveFile(QWidget*, const std::string&, const std::string&,
                                           const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> AskOpenFile(QWidget*, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    bool AskPrinter(QWidget*, QPrinter&) override { return false; }
};

class ModalDialogHost : public DialogHost {
public:
    void RunModal(const DialogResource& dialog, QWidget* owner) override;
    void Message(QWidget* owner, const std::string& title, const std::string& text) override;
    void Inform(QWidget* owner, const std::string& title, const std::string& text) override;
    SaveChoice AskToSave(QWidget* owner, const std::string& title,
                         const std::string& question) override;
    bool Confirm(QWidget* owner, const std::string& title, const std::string& question,
                 const std::string& action) override;
    std::optional<std::string> AskText(QWidget* owner, const std::string& title,
                                       const std::string& label) override;
    std::optional<std::string> AskSaveFile(QWidget* owner, const std::string& title,
                                           const std::string& suggested,
                                           const std::string& filter) override;
    std::optional<std::string> AskOpenFile(QWidget* owner, const std::string& title,
                                           const std::string& filter) override;
    bool AskPrinter(QWidget* owner, QPrinter& printer) override;
};

}  // namespace morvane
