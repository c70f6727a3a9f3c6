#pragma once

// The overview printouts recorded call by call (page breaks, ends of jobs
// and orientations among the drawing calls), and tables of many records.

#include "sheet_fixture.h"

#include "conductor_db/seiltabelle.h"
#include "print/overview_output.h"
#include "print/print_state.h"
#include "print/table_overview.h"

namespace zelvik::print_test {

// A recording that, like a printer substituting a face, can name another
// face when asked which one "Arial" became.
class ReadBackSurface : public testing::RecordingSurface {
public:
    QString fontName() const override {
        return !faceForArial.isEmpty() && font().name == QLatin1String("Arial") ? faceForArial
                                                                                  : RecordingSurface::fontName();
    }
    QString faceForArial;
};

// The printer's paging as lines among the drawing calls: "orientation N",
// and, as on the printer, "newpage", "enddoc" and "killdoc" only while a job
// is open (a job opens at the first drawing).
class RecordedPrintout : public print::OverviewOutput {
public:
    printing::DrawingSurface& surface() override { return drawing; }
    void setOrientation(int orientation) override { note(QStringLiteral("orientation %1").arg(orientation)); }
    void newPage() override {
        ++pageBreaks;
        flush();
        if (jobOpen_) note(QStringLiteral("newpage"));
    }
    void endDoc() override {
        flush();
        if (jobOpen_) note(QStringLiteral("enddoc"));
        jobOpen_ = false;
    }
    void killDoc() override {
        flush();
        if (jobOpen_) note(QStringLiteral("killdoc"));
        jobOpen_ = false;
    }

    QStringList calls() {
        flush();
        return log_;
    }
    // The drawing calls of each job sent, a job ending at "enddoc"; a dropped one sends none.
    std::vector<QStringList> jobs() {
        std::vector<QStringList> found(1);
        for (const QString& call : calls()) {
            if (call == QLatin1String("enddoc"))
                found.emplace_back();
            else if (call == QLatin1String("killdoc"))
                found.back().clear();
            else if (call.startsWith(QLatin1String("text")) || call.startsWith(QLatin1String("line")))
                found.back() << call;
        }
        found.pop_back();
        return found;
    }

    ReadBackSurface drawing;
    int pageBreaks = 0;

private:
    void flush() {
        if (!drawing.calls().isEmpty()) jobOpen_ = true;
        log_ << drawing.calls();
        drawing.clear();
    }
    void note(const QString& call) {
        flush();
        log_ << call;
    }

    QStringList log_;
    bool jobOpen_ = false;
};

// A record of the conductor format with the values the overview prints.
inline Record overviewRecord(int number) {
    return {
        {"Bezeichnung1", QStringLiteral("SEIL %1").arg(number, 3, 10, QLatin1Char('0'))},
        {"Bezeichnung2", "B2"}, {"Norm", "EN 50182"}, {"Normjahr", 2005}, {"Normmonat", 3},
        {"Seilquerschnitt", static_cast<float>(number)}, {"Seildurchmesser", 9.5f}, {"Seilgewicht", 120.0f},
        {"DCwiderstand20Leiter", 0.25f}, {"Stromstaerke", 400.0f}, {"seiltemp_max", 80.0f},
    };
}

class OverviewTest : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        core::state().Druckmodus = 1;
        print::printState().Druckausrichtung_alt = 1;
    }

    // A conductor table of `records` records, SEIL 001 and on, their cross section their number.
    void createNumberedTable(const QString& table, int records) {
        db::Database database = db::Database::open(databasePath());
        conductor_db::createSeiltabelle(database, table);
        std::vector<Record> rows;
        for (int number = 1; number <= records; ++number) rows.push_back(overviewRecord(number));
        browse_test::addRecords(database, table, rows);
    }

    // The overview of the browse source as the print dialog runs it, recorded.
    static QStringList recordedOverview(RecordedPrintout& output) {
        print::Ausdruck_aktuelle_Seiltabelle(output);
        return output.calls();
    }
    static QStringList recordedOverview() {
        RecordedPrintout output;
        return recordedOverview(output);
    }
};

// The texts recorded at a row's top (2980 + 250k), in drawing order.
inline QStringList rowTexts(const QStringList& calls, int slot) {
    static const QRegularExpression pattern(QStringLiteral("^text \\S+ (\\S+) \"(.*)\" "));
    QStringList texts;
    const QString top = QString::number(2980 + 250 * slot);
    for (const QString& call : calls) {
        const QRegularExpressionMatch match = pattern.match(call);
        if (match.hasMatch() && match.captured(1) == top) texts << match.captured(2);
    }
    return texts;
}

}  // namespace zelvik::print_test
