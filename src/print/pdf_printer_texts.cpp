#include "print/pdf_printer_texts.h"

#include "core/interface_text.h"
#include "platform/printing/pdf_printer.h"

namespace zelvik::print {

namespace {

constexpr core::InterfaceText kDialogTitle{"PDF-Datei speichern", "Save PDF file"};
// Qt shows each as "description (*.pdf)".
constexpr core::InterfaceText kFilter{"PDF-Dateien|*.pdf", "PDF files|*.pdf"};
constexpr core::InterfaceText kNotWrittenBefore{"Die Datei", "The file"};
constexpr core::InterfaceText kNotWrittenAfter{"konnte nicht geschrieben werden !", "could not be written !"};
constexpr core::InterfaceText kAllTables{"Seildatenbank", "Conductor database"};
constexpr core::InterfaceText kTestPrint{"Testausdruck", "Test print"};

QString text(const core::InterfaceText& text) {
    return core::inInterfaceLanguage(text).value_or(QString::fromUtf8(text.english));
}

}  // namespace

QString allTablesPdfName() { return text(kAllTables); }

QString testPrintPdfName() { return text(kTestPrint); }

void preparePdfPrinter(const QString& printoutName) {
    printing::setPdfPrinterTexts({text(kDialogTitle), text(kFilter),
                                  printing::fileNameFrom(printoutName) + QStringLiteral(".pdf"),
                                  text(kNotWrittenBefore), text(kNotWrittenAfter)});
}

}  // namespace zelvik::print
