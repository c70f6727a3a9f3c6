#include "conductor_db/hand_over.h"

#include "conductor_db/hand_over_record.h"
#include "core/program_state.h"
#include "main_window/form1.h"
#include "platform/basic/conversions.h"
#include "platform/basic/record_file.h"
#include "platform/dialogs/message_box.h"
#include "platform/profile/profile_file.h"
#include "platform/system/program_end.h"

#include <optional>

namespace zelvik::conductor_db {

namespace {

constexpr int kQuestionStyle = dialogs::box::YesNo + dialogs::box::Exclamation;  // 52

struct LanguageTexts {
    const char* questionBeforeTitle;
    const char* questionAfterTitle;
    const char* questionTitle;
    const char* failureBeforePath;
    const char* failureAfterPath;
    const char* nothingShown;
};

constexpr LanguageTexts kGerman{
    "Das aktuell angezeigte Seil wurde \r\n"
    "zur Übergabe an andere Programme gespeichert. \r\n"
    "Wollen Sie das Programm \r\n",
    " nun beenden ?\r\n",
    "Seil übergeben",
    "Die Übergabedatei\r\n",
    "\r\nkonnte nicht geschrieben werden !",
    "Es wird kein Seil angezeigt, das übergeben werden könnte.",
};

constexpr LanguageTexts kEnglish{
    "The presently viewed conductor is saved\r\n"
    "for hand over to other applications\r\n"
    "Do you want to close the application:\r\n",
    "",
    "Hand over conductor",
    "The hand-over file\r\n",
    "\r\ncould not be written !",
    "No conductor is shown that could be handed over.",
};

const LanguageTexts* textsFor(std::int16_t language) {
    if (language == 1) return &kGerman;
    if (language == 2) return &kEnglish;
    return nullptr;
}

QString formCaption(form1_refs::ControlRef label) { return label(form1()).caption(); }

QString keyValue(const SeildatenKey& key) {
    if (key.column == columns::Id::conductor_type) return QString::number(core::state().Leiterart);
    return Trim(formCaption(columns::column(key.column).controls.displayLabel));
}

void writeSeildatenSection() {
    const QString& iniFile = core::state().INI_Datei;
    const QString section = QString::fromLatin1(kSeildatenSection);
    for (const SeildatenKey& key : kSeildatenKeys)
        profile::writeProfileString(iniFile, section, QString::fromLatin1(key.key), keyValue(key));
}

// Messages of the hand-over's own; other languages than German get English.
const LanguageTexts& messageTexts() {
    const LanguageTexts* texts = textsFor(core::state().Sprache_Benutzeroberflaeche);
    return texts ? *texts : kEnglish;
}

void reportUnwrittenFile(const QString& path) {
    const LanguageTexts& texts = messageTexts();
    dialogs::MsgBox(QString::fromUtf8(texts.failureBeforePath) + path + QString::fromUtf8(texts.failureAfterPath),
                    dialogs::box::Critical, QString::fromUtf8(texts.questionTitle));
}

// With no record shown the labels hold no conductor, and handing them over
// would overwrite the last real hand-over with dashes and zeros.
bool recordShown() { return Trim(form1().Bezeichnung20(1).caption()) != QLatin1String("0"); }

void reportNothingShown() {
    const LanguageTexts& texts = messageTexts();
    dialogs::MsgBox(QString::fromUtf8(texts.nothingShown), dialogs::box::Ok + dialogs::box::Exclamation,
                    QString::fromUtf8(texts.questionTitle));
}

// The answer to the closing question; other languages keep the message text as it stands.
int askWhetherToEnd() {
    core::ProgramState& s = core::state();
    std::optional<QString> title;
    if (const LanguageTexts* texts = textsFor(s.Sprache_Benutzeroberflaeche)) {
        s.Meldungstext = QString::fromUtf8(texts->questionBeforeTitle) + s.Programmtitel +
                         QString::fromUtf8(texts->questionAfterTitle);
        title = QString::fromUtf8(texts->questionTitle);
    }
    s.MsgBox_Antwort = static_cast<std::int16_t>(dialogs::MsgBox(s.Meldungstext, kQuestionStyle, title));
    return s.MsgBox_Antwort;
}

}  // namespace

void Seil_uebergeben() {
    if (!recordShown()) {
        reportNothingShown();
        return;
    }
    const core::ProgramState& s = core::state();
    const QByteArray record = einseilDatensatz(formCaption, s.Leiterart, s.Leiteroberflaeche);
    if (!writeFirstRecord(s.Einseildatei_pfad, record)) {
        reportUnwrittenFile(s.Einseildatei_pfad);
        return;
    }
    writeSeildatenSection();
    if (askWhetherToEnd() != dialogs::box::AnswerNo) endProgram();
}

}  // namespace zelvik::conductor_db
