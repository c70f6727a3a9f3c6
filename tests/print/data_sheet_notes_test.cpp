/*
 * Checks how the note of a record, its field Bemerkung, is split into lines and printed on the
 * data sheet. The tests either store one record through showOnlyRecord and look up the text drawn
 * at fixed positions, or call notePieces directly; the last one runs a PDF job and reads the words
 * back. The length of the note and the kind of sheet, 1 for conductors and 2 for busbars, decide
 * the font, the number of lines and their positions.
 */
#include "sheet_fixture.h"

#include "print/data_sheet_value_rows.h"
#include "support/pdf_tools.h"

#include <QTemporaryDir>

namespace zelvik::print_test {
namespace {

constexpr int kNoteX = 2900;
constexpr int kBoxRightEdge = 10800;

// A realistic note of n characters, none of them a blank at a line's break.
QString noteOf(int length) {
    // Decoded before it is cut, so that length counts characters; an umlaut takes two bytes in
    // UTF-8.
    const QString text = QString::fromUtf8(
        "Normseil nach DIN EN 50182, Verseilung rechtsgängig, Fettung Typ B bis auf die Außenlage; "
        "Lieferlänge 2000 m je Trommel, Prüfzeugnis 3.1 nach EN 10204 liegt vor; für Trassen mit "
        "erhöhter Eislast geeignet; Rechenwerte aus Herstellerangaben übernommen, Stand 2024-11; ok.");
    QString note = text.left(length);
    // A piece loses the blanks at its ends, so a blank beside a cut would vanish and the joined
    // lines would no longer equal the note. Each cut covers the character before it and the one
    // after. With length 85, cut 85 lies past the end, yet its second check still replaces a blank
    // at index 84, the last character.
    for (int cut : {80, 84, 85, 159, 169, 170}) {
        if (cut < note.size() && note.at(cut) == QLatin1Char(' ')) note[cut] = QLatin1Char('_');
        if (cut > 0 && cut <= note.size() && note.at(cut - 1) == QLatin1Char(' ')) note[cut - 1] = QLatin1Char('_');
    }
    return note;
}

// lineYs and lineLengths run in parallel: entry i of both belongs to printed line i, so they need
// the same size.
struct NoteCase {
    std::int16_t tabellenart;
    int length;
    const char* font;
    std::vector<int> lineYs;
    std::vector<int> lineLengths;
};

class SheetNotes : public SheetTest {};

TEST_F(SheetNotes, EveryCharacterOfANoteIsPrintedOnOneToThreeLinesInsideTheBox) {
    // The lengths sit on both sides of each limit. A conductor line holds 85 characters, so 171
    // gives 85 + 85 + 1; a busbar line holds 80, so 160 still fits two bold lines.
    const NoteCase cases[] = {
        {1, 85, "Arial 9 bold", {6400}, {85}},
        {1, 86, "Arial 8", {6300, 6500}, {85, 1}},
        {1, 170, "Arial 8", {6300, 6500}, {85, 85}},
        {1, 171, "Arial 8", {6240, 6410, 6580}, {85, 85, 1}},
        {1, 250, "Arial 8", {6240, 6410, 6580}, {85, 85, 80}},
        {2, 80, "Arial 9 bold", {6400}, {80}},
        {2, 81, "Arial 9 bold", {6300, 6500}, {80, 1}},
        {2, 160, "Arial 9 bold", {6300, 6500}, {80, 80}},
        // Too long for the busbar's two lines: the conductor rule, so that no line leaves the box.
        {2, 161, "Arial 8", {6300, 6500}, {85, 76}},
        {2, 250, "Arial 8", {6240, 6410, 6580}, {85, 85, 80}},
    };
    int table = 0;
    for (const NoteCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.tabellenart << ", length " << c.length);
        const QString note = noteOf(c.length);
        ASSERT_EQ(note.size(), c.length);
        showOnlyRecord({{"Bemerkung", note}}, c.tabellenart, QStringLiteral("NOTIZ %1").arg(++table));
        const QStringList calls = recordedSheet();
        QString printed;
        for (std::size_t line = 0; line < c.lineYs.size(); ++line) {
            const std::optional<DrawnText> piece = drawnAt(calls, kNoteX, c.lineYs[line]);
            ASSERT_TRUE(piece.has_value()) << "line " << line + 1;
            EXPECT_EQ(piece->font, QString::fromLatin1(c.font));
            EXPECT_EQ(piece->text.size(), c.lineLengths[line]) << "line " << line + 1;
            printed += piece->text;

            // The width depends on the font, so the printer gets the size and weight of the drawn
            // piece before measuring. A line starting at 2900 may be at most 7900 wide.
            printing::Printer& device = printing::printer();
            device.setFontSize(c.font == std::string("Arial 8") ? 8 : 9);
            device.setFontBold(c.font != std::string("Arial 8"));
            EXPECT_LE(kNoteX + device.textWidth(piece->text), kBoxRightEdge) << "line " << line + 1;
        }
        EXPECT_EQ(printed, note);
    }
}

TEST_F(SheetNotes, PiecesLoseTheirBlanksAndAnEmptyNotePrintsNothing) {
    const print::sheet_values::NoteLines blanks = print::sheet_values::notePieces(QStringLiteral("  kurz  "), 1);
    ASSERT_EQ(blanks.pieces.size(), 1u);
    EXPECT_EQ(blanks.pieces[0].second, QStringLiteral("kurz"));
    // 84 letters, two blanks and b make 87 characters. The cut after 85 leaves one blank at the
    // end of the first piece and one at the start of the second, and both are dropped.
    const QString broken = QString(84, QLatin1Char('a')) + QStringLiteral("  b");
    const print::sheet_values::NoteLines two = print::sheet_values::notePieces(broken, 1);
    ASSERT_EQ(two.pieces.size(), 2u);
    EXPECT_EQ(two.pieces[0].second, QString(84, QLatin1Char('a')));
    EXPECT_EQ(two.pieces[1].second, QStringLiteral("b"));
    EXPECT_TRUE(print::sheet_values::notePieces(QString(), 2).pieces.empty());
}

TEST_F(SheetNotes, EachLineBreakOfANotePrintsAsOneBlank) {
    const struct {
        const char* note;
        const char* printed;
    } cases[] = {
        {"Zeile eins 20°C\r\nLine two", "Zeile eins 20°C Line two"},
        {"eins\rzwei\ndrei", "eins zwei drei"},
        {"leer\r\n\r\nzwei", "leer  zwei"},
        {"\r\nam Rand\n", "am Rand"},
    };
    int table = 0;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.note);
        showOnlyRecord({{"Bemerkung", QString::fromUtf8(row.note)}}, 1, QStringLiteral("NOTIZ %1").arg(++table));
        EXPECT_EQ(textAt(kNoteX, 6400), QString::fromUtf8(row.printed));
    }
}

TEST_F(SheetNotes, ABreakCountsInTheNotesLengthAndItsCuts) {
    // 40 + 2 + 44 = 86 characters: two lines in Arial 8 plain, the break inside the first.
    const QString note = QString(40, QLatin1Char('x')) + QStringLiteral("\r\n") + QString(44, QLatin1Char('y'));
    showOnlyRecord({{"Bemerkung", note}});
    const QStringList calls = recordedSheet();
    const std::optional<DrawnText> first = drawnAt(calls, kNoteX, 6300);
    const std::optional<DrawnText> second = drawnAt(calls, kNoteX, 6500);
    ASSERT_TRUE(first && second);
    // The first line takes 85 stored characters, 40 + 2 + 43, but prints 84, because the break
    // shrinks to one blank only after the cut. Counted as one character, the break would make the
    // note 85 long and leave it on a single bold line.
    EXPECT_EQ(first->text, QString(40, QLatin1Char('x')) + QLatin1Char(' ') + QString(43, QLatin1Char('y')));
    EXPECT_EQ(second->text, QStringLiteral("y"));
    EXPECT_EQ(first->font, QStringLiteral("Arial 8"));
    EXPECT_EQ(second->font, QStringLiteral("Arial 8"));
}

TEST_F(SheetNotes, ANoteOfTwoLinesKeepsItsWordsApartInThePdf) {
    showOnlyRecord({{"Bemerkung", QString::fromUtf8("Zeile eins 20°C\r\nLine two")}});
    QTemporaryDir out;
    printing::routeJobs(printing::JobRoute::PdfFiles, out.filePath(QStringLiteral("note.pdf")));
    print::Datenblatt_zeichnen(printing::printer());
    // The job has to be ended before takeFinishedJobs can hand over its file.
    ASSERT_TRUE(printing::printer().EndDoc());
    const std::vector<printing::FinishedJob> jobs = printing::takeFinishedJobs();
    ASSERT_EQ(jobs.size(), 1u);
    const std::vector<testing::PdfPage> pages = testing::readPdfWords(jobs[0].file);
    ASSERT_EQ(pages.size(), 1u);
    for (const char* word : {"20°C", "Line", "two"})
        EXPECT_EQ(testing::wordsNamed(pages[0], QString::fromUtf8(word)).size(), 1u) << word;
    // A break dropped without a blank in its place would join the words on either side of it into
    // this one.
    EXPECT_TRUE(testing::wordsNamed(pages[0], QString::fromUtf8("20°CLine")).empty());
}

}  // namespace
}  // namespace zelvik::print_test
