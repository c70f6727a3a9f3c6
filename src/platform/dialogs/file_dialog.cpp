#include "platform/dialogs/file_dialog.h"

#include "platform/basic/numbered_error.h"
#include "platform/dialogs/activation_return.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include <utility>

namespace zelvik::dialogs {
namespace {

class QtFileDialogPresenter : public FileDialogPresenter {
public:
    std::optional<QString> present(const FileDialogRequest& request) override {
        QFileDialog dialog(nullptr, request.title, request.initialFolder, toQtFilter(request.filter));
        dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        // The common dialog asks before overwriting only when told to.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
        const QStringList filters = dialog.nameFilters();
        if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
            dialog.selectNameFilter(filters.at(request.filterIndex - 1));
        if (!request.defaultExt.isEmpty())
            dialog.setDefaultSuffix(request.defaultExt);
        if (!request.fileName.isEmpty())
            dialog.selectFile(request.fileName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().constFirst();
    }
};

FileDialogPresenter*& installed() {
    static FileDialogPresenter* presenter = nullptr;
    return presenter;
}

FileDialogPresenter& current() {
    static QtFileDialogPresenter qtPresenter;
    return installed() ? *installed() : qtPresenter;
}

}  // namespace

FileDialogPresenter* installFileDialogPresenter(FileDialogPresenter* presenter) {
    return std::exchange(installed(), presenter);
}

QString toQtFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts.at(i + 1);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        entries << QStringLiteral("%1 (%2)").arg(parts.at(i), patterns.trimmed());
    }
    return entries.join(QStringLiteral(";;"));
}

void FileDialog::showOpen() { present(false); }
void FileDialog::showSave() { present(true); }

QString FileDialog::fileTitle() const { return QFileInfo(fileName).fileName(); }

void FileDialog::present(bool save) {
    const FileDialogRequest request{save,     dialogTitle, filter,
                                    filterIndex, initDir, fileName,
                                    defaultExt, save && (flags & OverwritePrompt) != 0};
    const ActivationReturn activationBack;
    const std::optional<QString> chosen = current().present(request);
    if (!chosen) {
        if (cancelError)
            throw NumberedError(error_number::CancelPressed, QStringLiteral("Cancel was selected."));
        return;
    }
    fileName = *chosen;
    if (!defaultExt.isEmpty() && QFileInfo(fileName).suffix().isEmpty())
        fileName += QLatin1Char('.') + defaultExt;
}

}  // namespace zelvik::dialogs
