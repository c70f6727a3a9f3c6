#include "main_window/form1.h"
#include "platform/forms/form_dump.h"
#include "platform/forms/form_manager.h"
#include "support/qstring_printer.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>

#include <gtest/gtest.h>

namespace zelvik {
namespace {

QString goldenPath(const char* name) {
    return QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(QStringLiteral("golden/") + QLatin1String(name));
}

// The golden file's lines; with ZELVIK_UPDATE_GOLDEN set, the actual lines are
// written into it instead, to be checked by hand.
QStringList golden(const char* name, const QStringList& actual) {
    QFile file(goldenPath(name));
    if (qEnvironmentVariableIsSet("ZELVIK_UPDATE_GOLDEN")) {
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write((actual.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        return actual;
    }
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot read ") + file.fileName()};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void expectSameLines(const QStringList& actual, const QStringList& expected) {
    EXPECT_EQ(actual.size(), expected.size());
    for (qsizetype i = 0; i < std::min(actual.size(), expected.size()); ++i)
        EXPECT_EQ(actual[i], expected[i]) << "line " << i + 1;
}

// The window as designed: built, but neither loaded nor started, so that no
// handler has changed a property yet.
TEST(Form1Golden, TheWindowAsDesignedMatchesItsDesign) {
    Form1 designed;
    const QStringList actual = forms::dumpForm(designed);
    expectSameLines(actual, golden("form1_designed.txt", actual));
}

TEST(Form1Golden, AnotherPageInFrontChangesOnlyTheTabControlsPage) {
    Form1 designed;
    const QStringList onFirstPage = forms::dumpForm(designed);
    designed.SSTab3.setTab(2);
    const QStringList onThirdPage = forms::dumpForm(designed);
    expectSameLines(onThirdPage, golden("form1_third_page.txt", onThirdPage));

    ASSERT_EQ(onFirstPage.size(), onThirdPage.size());
    QStringList changed;
    for (qsizetype i = 0; i < onFirstPage.size(); ++i) {
        if (onFirstPage[i] != onThirdPage[i])
            changed << onThirdPage[i].section(QLatin1Char(' '), 0, 0);
    }
    EXPECT_EQ(changed, QStringList{QStringLiteral("Form1.SSTab3")});
}

}  // namespace
}  // namespace zelvik
