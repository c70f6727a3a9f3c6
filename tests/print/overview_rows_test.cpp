#include "overview_fixture.h"

#include "platform/basic/numbered_error.h"

namespace zelvik::print_test {
namespace {

using browse_test::kConductorTable;

struct PageCase {
    int records;
    int pages;
};

// 30 rows fill one page exactly; the next record opens the next page.
constexpr PageCase kPageCases[] = {{0, 1}, {1, 1}, {29, 1}, {30, 1}, {31, 2}, {60, 2}, {61, 3}};

// The recorded calls page by page, each ending at its page break.
std::vector<QStringList> pagesOf(const QStringList& calls) {
    std::vector<QStringList> pages(1);
    for (const QString& call : calls) {
        if (call == QLatin1String("newpage"))
            pages.emplace_back();
        else
            pages.back() << call;
    }
    pages.pop_back();
    return pages;
}

class OverviewRows : public OverviewTest {};

TEST_F(OverviewRows, PagesHoldThirtyRowsNumberedOnAcrossPagesAndEachPrintoutIsOneLandscapeJob) {
    for (const PageCase& page : kPageCases) {
        SCOPED_TRACE(page.records);
        const QString table = QStringLiteral("TABELLE %1").arg(page.records);
        createNumberedTable(table, page.records);
        core::state().aktuelle_Tabelle = table;

        const QStringList calls = recordedOverview();
        EXPECT_EQ(calls.first(), QStringLiteral("orientation 2"));
        EXPECT_EQ(calls.mid(calls.size() - 3), QStringList({"newpage", "enddoc", "orientation 1"}));
        const std::vector<QStringList> pages = pagesOf(calls);
        ASSERT_EQ(static_cast<int>(pages.size()), page.pages);
        for (int number = 1; number <= page.pages; ++number) {
            const QStringList& drawn = pages[number - 1];
            EXPECT_TRUE(drawn.contains(QStringLiteral("text 14350 10500 \"Seite %1 von %2\" Arial 9").arg(number).arg(page.pages)));
            const int first = 30 * (number - 1) + 1;
            const int rows = std::clamp(page.records - first + 1, 0, 30);
            for (int slot = 0; slot < 30; ++slot) {
                const QStringList row = rowTexts(drawn, slot);
                if (slot >= rows) {
                    EXPECT_TRUE(row.isEmpty()) << "slot " << slot;
                    continue;
                }
                ASSERT_EQ(row.size(), 11) << "slot " << slot;
                EXPECT_EQ(row[0], QString::number(first + slot));
                EXPECT_EQ(row[1], QStringLiteral("SEIL %1").arg(first + slot, 3, 10, QLatin1Char('0')));
            }
        }

        printing::takeFinishedJobs();
        printing::printer().setOrientation(1);
        print::Ausdruck_aktuelle_Seiltabelle();
        const std::vector<printing::FinishedJob> jobs = printing::takeFinishedJobs();
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(jobs[0].pages, page.pages);
        EXPECT_EQ(jobs[0].orientation, 2);
        EXPECT_EQ(printing::printer().orientation(), 1);
        EXPECT_EQ(print::printState().Druckseitenanzahl, page.pages);
    }
}

TEST_F(OverviewRows, ValuesOfNoneOrZeroPrintADashButTheDesignationsAndTheValidityPrintAsStored) {
    showRecord(kConductorTable, 0);
    const QStringList calls = recordedOverview();
    // Sorted by cross section: 0, 282.5, 500 with every other value Null.
    EXPECT_EQ(rowTexts(calls, 0), QStringList({"1", "0", "-", "DIN 48204", "0  / 0", "-", "9", "-", "-", "-", "-"}));
    EXPECT_EQ(rowTexts(calls, 1), QStringList({"2", "243-AL1/39-ST1A", "Al/St 240/40", "EN 50182", "2001  / 3",
                                                "282.5", "21.8", "979", "0.1188", "645", "80"}));
    EXPECT_EQ(rowTexts(calls, 2), QStringList({"3", "NULL-SEIL", "", "", "  / ", "500", "-", "-", "-", "-", "-"}));
}

TEST_F(OverviewRows, EachValueIsCentredOnItsColumnInTheRowFontReadBackAfterArial) {
    showRecord(kConductorTable, 0);
    RecordedPrintout output;
    output.drawing.faceForArial = QStringLiteral("Liberation Sans");
    const QStringList calls = recordedOverview(output);
    // Half an em a character in the recording: 80 twips at size 8.
    const QStringList expected = {
        "text 560 3230 \"2\" Liberation Sans 8",
        "text 1500 3230 \"243-AL1/39-ST1A\" Liberation Sans 8",
        "text 4220 3230 \"Al/St 240/40\" Liberation Sans 8",
        "text 6880 3230 \"EN 50182\" Liberation Sans 8",
        "text 8540 3230 \"2001  / 3\" Liberation Sans 8",
        "text 9700 3230 \"282.5\" Liberation Sans 8",
        "text 10740 3230 \"21.8\" Liberation Sans 8",
        "text 11780 3230 \"979\" Liberation Sans 8",
        "text 12660 3230 \"0.1188\" Liberation Sans 8",
        "text 13780 3230 \"645\" Liberation Sans 8",
        "text 14820 3230 \"80\" Liberation Sans 8",
    };
    const qsizetype first = calls.indexOf(expected.first());
    ASSERT_GE(first, 0);
    EXPECT_EQ(calls.mid(first, expected.size()), expected);
    // The frame names its face itself.
    EXPECT_TRUE(calls.contains(QStringLiteral("text 500 1000 \"LEITER A\" Arial 10")));
}

TEST_F(OverviewRows, TheKindDecidesColumnsEightToElevenForAnyTable) {
    showRecord(kConductorTable, 0);
    core::state().Tabellenart = 2;
    EXPECT_EQ(rowTexts(recordedOverview(), 1).mid(7), QStringList({"-", "979", "645", "80"}));
    core::state().Tabellenart = 3;
    const QStringList calls = recordedOverview();
    EXPECT_EQ(rowTexts(calls, 1).size(), 7);
    // Headings of columns 1 to 7 only, the frame whole.
    for (const QString& call : calls) {
        if (call.startsWith(QLatin1String("text ")) && call.section(QLatin1Char(' '), 2, 2).toInt() >= 1400 &&
            call.section(QLatin1Char(' '), 2, 2).toInt() < 2900) {
            EXPECT_LT(call.section(QLatin1Char(' '), 1, 1).toDouble(), 11400) << call.toStdString();
        }
    }
    EXPECT_EQ(calls.filter(QStringLiteral("line ")).size(), 44);
}

TEST_F(OverviewRows, TheSearchResultTablePrintsInStoredOrderUnderItsName) {
    const QString& result = core::state().Abfragetabelle_name;
    {
        db::Database database = db::Database::open(databasePath());
        conductor_db::createSeiltabelle(database, result);
        browse_test::addRecords(database, result, {overviewRecord(7), overviewRecord(2)});
    }
    core::state().aktuelle_Tabelle = result;
    core::state().Anzeigequelle = 1;
    const QStringList calls = recordedOverview();
    EXPECT_EQ(rowTexts(calls, 0).mid(0, 2), QStringList({"1", "SEIL 007"}));
    EXPECT_EQ(rowTexts(calls, 1).mid(0, 2), QStringList({"2", "SEIL 002"}));
    EXPECT_TRUE(calls.contains(QStringLiteral("text 500 1000 \"Suchergebnis / Query result\" Arial 10")));
}

TEST_F(OverviewRows, ASearchInTheCurrentTablePrintsItsHitsAndKeepsItsStatement) {
    showRecord(kConductorTable, 0);
    core::ProgramState& s = core::state();
    s.Anzeigequelle = 2;
    s.SQL_Text = QStringLiteral("SELECT * FROM [LEITER A] WHERE [Norm] like 'EN*' ORDER BY [Seilquerschnitt];");
    const QString statement = s.SQL_Text;
    const QStringList calls = recordedOverview();
    EXPECT_EQ(rowTexts(calls, 0).mid(0, 2), QStringList({"1", "243-AL1/39-ST1A"}));
    EXPECT_TRUE(rowTexts(calls, 1).isEmpty());
    EXPECT_EQ(s.SQL_Text, statement);
}

TEST_F(OverviewRows, TheBrowseStateIsLeftAsItWas) {
    showRecord(kConductorTable, 2);
    core::ProgramState& s = core::state();
    const core::ProgramState before = s;
    recordedOverview();
    EXPECT_EQ(s.aktuelle_Tabelle, before.aktuelle_Tabelle);
    EXPECT_EQ(s.SQL_Text, before.SQL_Text);
    EXPECT_EQ(s.Datensatzanzahl, before.Datensatzanzahl);
    EXPECT_EQ(s.Datensatzposition, before.Datensatzposition);
    EXPECT_EQ(s.Tabellenanzahl, before.Tabellenanzahl);
    EXPECT_EQ(form1().HScroll1.value(), 2);
}

TEST_F(OverviewRows, ATableThatCannotBeOpenedIsReportedAndPrintsNothing) {
    core::state().aktuelle_Tabelle = QStringLiteral("GIBT ES NICHT");
    browse_test::RecordedBoxes boxes;
    const QStringList calls = recordedOverview();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.startsWith(
        QStringLiteral("Error 3078 in MODUL_Print.Ausdruck_aktuelle_Seiltabelle\r\nFehler 3078 bei Zeile 4 ")));
    // Left at once: landscape stays, no job was started.
    EXPECT_EQ(calls, QStringList({"orientation 2"}));
}

TEST_F(OverviewRows, AnErrorThatLeavesDropsTheJobWithThePagesPrintedSoFar) {
    createNumberedTable(QStringLiteral("LANG"), 31);
    core::state().aktuelle_Tabelle = QStringLiteral("LANG");
    RecordedPrintout output;
    // Error 91 on the second page leaves without a message.
    output.drawing.beforeDrawing = [&output] {
        if (output.pageBreaks == 1) throw NumberedError(91, QStringLiteral("object not set"));
    };
    const QStringList calls = recordedOverview(output);
    EXPECT_EQ(calls.count(QStringLiteral("newpage")), 1);
    EXPECT_EQ(calls.mid(calls.size() - 2), QStringList({"newpage", "killdoc"}));
    EXPECT_FALSE(calls.contains(QStringLiteral("enddoc")));
    EXPECT_TRUE(output.jobs().empty());
    EXPECT_EQ(calls.count(QStringLiteral("orientation 2")), 1);
    EXPECT_EQ(core::state().Fehler_modul, QStringLiteral("MODUL_Print"));
}

TEST(OverviewPageCount, RoundsUpWithOnePageForNone) {
    for (const PageCase& page : kPageCases) EXPECT_EQ(print::overviewPageCount(page.records), page.pages) << page.records;
    EXPECT_EQ(print::overviewPageCount(32767 * 30), 32767);
}

}  // namespace
}  // namespace zelvik::print_test
