#include "app/program_main.h"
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

class Form1Golden : public testing::Test {
protected:
    void TearDown() override {
        form1Slot().reset();
        forms::collectRetiredForms();
    }
};

TEST_F(Form1Golden, TheWindowAsStartedMatchesItsDesign) {
    Main();
    const QStringList actual = forms::dumpForm(form1());
    expectSameLines(actual, golden("form1_started.txt", actual));
}

TEST_F(Form1Golden, AnotherPageInFrontChangesOnlyTheTabControlsPage) {
    Main();
    const QStringList onFirstPage = forms::dumpForm(form1());
    form1().SSTab3.userSelectTab(2);
    const QStringList onThirdPage = forms::dumpForm(form1());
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
