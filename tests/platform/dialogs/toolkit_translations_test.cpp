#include "platform/dialogs/message_box.h"
#include "platform/dialogs/qt_message_box.h"
#include "platform/dialogs/toolkit_translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace zelvik::dialogs {
namespace {

bool germanTranslationInstalled() {
    return QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).exists(QStringLiteral("qtbase_de.qm"));
}

// The texts of the Yes and No buttons of the exit question, as the user reads them.
QStringList yesNoButtonTexts() {
    QStringList texts;
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (shown == nullptr)
            return;
        for (const QMessageBox::StandardButton button : {QMessageBox::Yes, QMessageBox::No})
            texts << shown->button(button)->text().remove(QLatin1Char('&'));
        shown->button(QMessageBox::No)->click();
    });
    const int answer = showQtMessageBox(MessageBoxRequest{QStringLiteral("Wollen Sie das Programm wirklich beenden?"),
                                                          box::YesNo + box::Question, applicationTitle});
    EXPECT_EQ(answer, box::AnswerNo);
    return texts;
}

class ToolkitTranslations : public testing::Test {
protected:
    // Later tests meet the toolkit in English again.
    void TearDown() override { installToolkitTranslations(QLocale::c()); }
};

TEST_F(ToolkitTranslations, UnderTheCLocaleTheButtonsSpeakEnglish) {
    EXPECT_FALSE(installToolkitTranslations(QLocale::c()));
    EXPECT_EQ(yesNoButtonTexts(), (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
}

TEST_F(ToolkitTranslations, UnderAGermanLocaleTheButtonsSpeakGerman) {
    if (!germanTranslationInstalled())
        GTEST_SKIP() << "the toolkit's German translation is not installed";
    EXPECT_TRUE(installToolkitTranslations(QLocale(QLocale::German, QLocale::Germany)));
    EXPECT_EQ(yesNoButtonTexts(), (QStringList{QStringLiteral("Ja"), QStringLiteral("Nein")}));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);

    // A later choice replaces the earlier one.
    installToolkitTranslations(QLocale::c());
    EXPECT_EQ(yesNoButtonTexts(), (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
}

// What the program does at its start, under the locale the process was started
// with (the tests also run it under LC_ALL=de_DE.UTF-8 and LC_ALL=C): the
// desktop's first language (LANGUAGE, else the locale) picks the translation.
TEST_F(ToolkitTranslations, FollowTheSystemLocale) {
    const QLocale first(QLocale::system().uiLanguages().value(0, QStringLiteral("C")));
    QStringList expected;
    if (first.language() == QLocale::German && germanTranslationInstalled())
        expected = {QStringLiteral("Ja"), QStringLiteral("Nein")};
    else if (first.language() == QLocale::C || first.language() == QLocale::English)
        expected = {QStringLiteral("Yes"), QStringLiteral("No")};
    else
        GTEST_SKIP() << "no expectation for the language " << first.name().toStdString();
    installToolkitTranslations();
    EXPECT_EQ(yesNoButtonTexts(), expected);
}

}  // namespace
}  // namespace zelvik::dialogs
