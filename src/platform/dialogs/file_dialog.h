#pragma once

#include <QString>

#include <optional>

namespace zelvik::dialogs {

// One file dialog as asked for. The filter is written as the program writes it:
// "description|pattern|description|pattern", patterns joined by ";".
struct FileDialogRequest {
    bool save = false;
    QString title;
    QString filter;
    int filterIndex = 1;
    QString initialFolder;
    QString fileName;
    QString defaultExt;  // added to a name typed without an extension
    // A save dialog asks before it names an existing file.
    bool confirmOverwrite = false;
};

// Whatever answers file dialogs: the Qt dialog in the program, a script in tests.
class FileDialogPresenter {
public:
    virtual ~FileDialogPresenter() = default;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> present(const FileDialogRequest& request) = 0;
};

// Installs a presenter (not owned) and returns the one it replaces; nullptr
// restores the Qt dialog.
FileDialogPresenter* installFileDialogPresenter(FileDialogPresenter* presenter);

// The filter in Qt's notation: "description (pattern pattern);;...".
QString toQtFilter(const QString& filter);

// The common file dialog as the program's code uses it: set the properties,
// show it, read FileName. A cancel raises error 32755 when CancelError is set
// and leaves FileName as it was otherwise.
class FileDialog {
public:
    QString dialogTitle;
    QString filter;
    int filterIndex = 1;
    QString initDir;
    QString fileName;
    QString defaultExt;
    // The common dialog's option bits: OverwritePrompt makes a save dialog ask
    // before it names an existing file; the others are kept for the caller, the
    // dialog shown has no read-only box for them to hide.
    static constexpr int OverwritePrompt = 2;
    int flags = 0;
    bool cancelError = false;

    void showOpen();
    void showSave();
    // The chosen file's name without its folder.
    QString fileTitle() const;

private:
    void present(bool save);
};

}  // namespace zelvik::dialogs
