#include "app/form1_handlers.h"

#include "core/program_state.h"
#include "core/unhandled_error.h"
#include "platform/basic/numbered_error.h"

// The import item: the user picks an Access file to import from; the import
// itself is not there yet, so the chosen name is dropped. The three sibling
// items run nothing.
namespace zelvik::app::form1_handlers {

namespace {

struct DialogTexts {
    const char* title;
    const char* fileType;
};

constexpr DialogTexts kGerman{"Zu importierende Access-Seildatei auswählen ...", "MS Access-Datenbank (*.mdb)"};
constexpr DialogTexts kEnglish{"Select path and file name for MS Access conductor data file (*.mdb) ...",
                               "MS Access-Database (*.mdb)"};

constexpr int kHideReadOnly = 4;
// The Linux counterpart of the system drive's root the dialog opens in.
constexpr const char* kInitialFolder = "/";

void prepareImportDialog(dialogs::FileDialog& dialog) {
    dialog.cancelError = true;
    const std::int16_t language = core::state().Sprache_Benutzeroberflaeche;
    if (language == 1 || language == 2) {
        const DialogTexts& texts = language == 1 ? kGerman : kEnglish;
        dialog.dialogTitle = QString::fromUtf8(texts.title);
        // The description alone would list nothing: the pattern it names goes with it.
        dialog.filter = QString::fromUtf8(texts.fileType) + QStringLiteral("|*.mdb");
    }
    dialog.filterIndex = 1;
    dialog.defaultExt = QStringLiteral("mdb");
    dialog.flags = kHideReadOnly;
    dialog.initDir = QString::fromLatin1(kInitialFolder);
    dialog.fileName = QStringLiteral("*.mdb");
}

}  // namespace

void m_Import_Tab_Plendor65_Click(Form1& form) {
    try {
        prepareImportDialog(form.CommonDialog1);
        form.CommonDialog1.showSave();
    } catch (const NumberedError& error) {
        if (error.number() == error_number::CancelPressed) return;
        core::showUnhandledError(QStringLiteral("ErrHandler_m_Import_Tab_Plendor65_Click"), error.number());
    }
}

}  // namespace zelvik::app::form1_handlers
