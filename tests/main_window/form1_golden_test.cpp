#include "main_window/form1.h"
#include "platform/forms/form_dump.h"
#include "platform/forms/form_manager.h"
#include "support/golden_file.h"
#include "support/qstring_printer.h"


#include <gtest/gtest.h>

namespace zelvik {
namespace {

// The window as designed: built, but neither loaded nor started, so that no
// handler has changed a property yet.
TEST(Form1Golden, TheWindowAsDesignedMatchesItsDesign) {
    Form1 designed;
    const QStringList actual = forms::dumpForm(designed);
    testing::expectSameLines(actual, testing::golden(__FILE__, "form1_designed.txt", actual));
}

TEST(Form1Golden, AnotherPageInFrontChangesOnlyTheTabControlsPage) {
    Form1 designed;
    const QStringList onFirstPage = forms::dumpForm(designed);
    designed.SSTab3.setTab(2);
    const QStringList onThirdPage = forms::dumpForm(designed);
    testing::expectSameLines(onThirdPage, testing::golden(__FILE__, "form1_third_page.txt", onThirdPage));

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
