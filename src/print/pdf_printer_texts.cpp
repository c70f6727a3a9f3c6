#include "print/pdf_printer_texts.h"

#include "core/interface_text.h"
#include "platform/printing/pdf_printer.h"

namespace zelvik::print {

namespace {

using core::textInLanguage;

constexpr core::InterfaceText kDialogTitle{"PDF-Datei speichern", "Save PDF file"};
// Qt shows each as "description (*.pdf)".
constexpr core::InterfaceText kFilter{"PDF-Dateien|*.pdf", "PDF files|*.pdf"};
constexpr core::InterfaceText kNotWrittenBefore{"Die Datei", "The file"};
constexpr core::InterfaceText kNotWrittenAfter{"konnte nicht geschrieben werden !", "could not be written !"};
constexpr core::InterfaceText kAllTables{"Seildatenbank", "Conductor database"};
constexpr core::InterfaceText kTestPrint{"Testausdruck", "Test print"};

}  // namespace

QString allTablesPdfName() { return textInLanguage(kAllTables); }

QString testPrintPdfName() { return textInLanguage(kTestPrint); }

void preparePdfPrinter(const QString& printoutName) {
    printing::setPdfPrinterTexts({textInLanguage(kDialogTitle), textInLanguage(kFilter),
                                  printing::fileNameFrom(printoutName) + QStringLiteral(".pdf"),
                                  textInLanguage(kNotWrittenBefore), textInLanguage(kNotWrittenAfter)});
}

}  // namespace zelvik::print
