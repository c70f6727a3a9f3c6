#include "print/pdf_printer_texts.h"

#include "core/interface_text.h"
#include "core/program_state.h"
#include "main_window/form1.h"
#include "platform/printing/pdf_printer.h"

namespace zelvik::print {

namespace {

using core::textInLanguage;

constexpr core::InterfaceText kDialogTitle{"PDF-Datei speichern", "Save PDF file"};
// Qt shows each as "description (*.pdf)".
constexpr core::InterfaceText kFilter{"PDF-Dateien|*.pdf", "PDF files|*.pdf"};
constexpr core::InterfaceText kNotWrittenBefore{"Die Datei", "The file"};
constexpr core::InterfaceText kNotWrittenAfter{"konnte nicht geschrieben werden !", "could not be written !"};
constexpr core::InterfaceText kPermissionDenied{
    "Zugriff verweigert: Sie dürfen in diesen Ordner bzw. diese Datei nicht schreiben.",
    "Permission denied: you may not write to this folder or file."};
constexpr core::InterfaceText kReadOnlyDisk{"Zugriff verweigert: Der Datenträger ist schreibgeschützt.",
                                            "Permission denied: the disk is read-only."};
constexpr core::InterfaceText kMissingFolder{"Der Ordner existiert nicht.", "The folder does not exist."};
constexpr core::InterfaceText kFolderName{"Der Name bezeichnet einen Ordner, keine Datei.",
                                          "The name is that of a folder, not of a file."};
constexpr core::InterfaceText kNameTooLong{"Der Dateiname ist zu lang.", "The file name is too long."};
constexpr core::InterfaceText kDiskFull{"Nicht genügend Speicherplatz auf dem Datenträger.",
                                        "Not enough space on disk."};
constexpr core::InterfaceText kAllTables{"Seildatenbank", "Conductor database"};
constexpr core::InterfaceText kTestPrint{"Testausdruck", "Test print"};
constexpr core::InterfaceText kDataSheet{"Datenblatt", "Data sheet"};

}  // namespace

QString allTablesPdfName() { return textInLanguage(kAllTables); }

QString testPrintPdfName() { return textInLanguage(kTestPrint); }

QString dataSheetPdfName() {
    const core::ProgramState& s = core::state();
    const QString designation = form1().Bezeichnung1.caption();
    if (s.Datensatzanzahl != 0 && !printing::fileNameFrom(designation).isEmpty()) return designation;
    if (!printing::fileNameFrom(s.aktuelle_Tabelle).isEmpty()) return s.aktuelle_Tabelle;
    return textInLanguage(kDataSheet);
}

void preparePdfPrinter(const QString& printoutName) {
    const printing::WriteFailureCauses causes{textInLanguage(kPermissionDenied), textInLanguage(kReadOnlyDisk),
                                              textInLanguage(kMissingFolder),    textInLanguage(kFolderName),
                                              textInLanguage(kNameTooLong),      textInLanguage(kDiskFull)};
    printing::setPdfPrinterTexts({textInLanguage(kDialogTitle), textInLanguage(kFilter),
                                  printing::fileNameFrom(printoutName) + QStringLiteral(".pdf"),
                                  textInLanguage(kNotWrittenBefore), textInLanguage(kNotWrittenAfter), causes});
}

}  // namespace zelvik::print
