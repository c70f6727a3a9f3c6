#include "started_program.h"
#include "core/program_state.h"
#include "editing/password_file.h"
#include "platform/system/document_opener.h"
#include "support/message_box_script.h"
#include "support/pdf_tools.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <set>

// The manuals the build lays beside the program, opened from the help menu as
// a user opens them and read back as a reader would see them.
namespace zelvik::app {
namespace {

using testing::MessageBoxScript;

const QString kProgramFolder = QStringLiteral(ZELVIK_PROGRAM_FOLDER);

void writeFile(const QString& path, const QByteArray& content) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// The program in the build's program folder, on a desktop of its own whose
// default application for PDF files notes every file it is given instead of
// showing it: the real opener runs, from the desktop's lists to the start.
class RecordingDesktop : public testing::FakeSystem {
public:
    RecordingDesktop() {
        folder = kProgramFolder;
        desktop_.configFolders << root_.filePath(QStringLiteral("config"));
        desktop_.dataFolders << root_.filePath(QStringLiteral("data"));
        const QString viewer = root_.filePath(QStringLiteral("viewer"));
        writeFile(viewer, QStringLiteral("#!/bin/sh\necho \"$1\" >> \"%1\"\n").arg(log()).toUtf8());
        QFile::setPermissions(viewer, QFile::permissions(viewer) | QFileDevice::ExeOwner);
        writeFile(desktop_.dataFolders.first() + QStringLiteral("/applications/viewer.desktop"),
                  ("[Desktop Entry]\nType=Application\nName=Viewer\nExec=" + viewer + " %f\n").toUtf8());
        writeFile(desktop_.configFolders.first() + QStringLiteral("/mimeapps.list"),
                  "[Default Applications]\napplication/pdf=viewer.desktop\n");
    }

    int openDocument(const QString& path) const override {
        ++opened_;
        return system::openWithDefaultApplication(path, desktop_);
    }

    // The files the viewer has been given, once it has been given all of them.
    QStringList viewedFiles() const {
        QElapsedTimer waited;
        waited.start();
        QStringList lines;
        while (waited.elapsed() < 10000) {
            lines = linesOfLog();
            if (lines.size() >= opened_) break;
            QThread::msleep(20);
        }
        return lines;
    }

private:
    QString log() const { return root_.filePath(QStringLiteral("viewer.log")); }

    QStringList linesOfLog() const {
        QFile file(log());
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir root_;
    system::DesktopFolders desktop_;
    mutable int opened_ = 0;
};

struct HelpItem {
    const char* item;
    const char* file;
};

class ShippedManuals : public testing::StartedProgramTest {
protected:
    // Chooses the item and waits for the viewer, so that each start is seen in turn.
    void chooseAndView(const HelpItem& row) {
        SCOPED_TRACE(row.item);
        menuItem(row.item).userChoose();
        const QStringList viewed = desktop.viewedFiles();
        ASSERT_EQ(viewed.size(), ++opened);
        EXPECT_EQ(viewed.last(), kProgramFolder + QLatin1Char('/') + QString::fromLatin1(row.file));
    }

    RecordingDesktop desktop;
    qsizetype opened = 0;
};

TEST_F(ShippedManuals, EachHelpItemHandsItsFileFromTheProgramFolderToTheViewerInEachLanguage) {
    MessageBoxScript noBox;  // "not found" or any other box fails the test
    startIn(1);
    chooseAndView({"muserbook", "plendor_benutzerhandbuch.pdf"});
    chooseAndView({"mshortdescription", "plendor_kurzbeschreibung.pdf"});
    menuItem("m_userinterface_english").userChoose();
    chooseAndView({"muserbook", "zelvik_usermanual.pdf"});
    chooseAndView({"mshortdescription", "zelvik_shortdescription.pdf"});
    EXPECT_TRUE(noBox.shown().empty());
}

struct ManualText {
    const char* file;
    const char* source;  // in docs/
    const char* titleWord;  // on the first page
    bool german;
    int maxPages;
    int pictures;  // the screenshots the source shows
};

const ManualText kManuals[] = {
    {"plendor_benutzerhandbuch.pdf", "plendor_benutzerhandbuch.md", "Benutzerhandbuch", true, 40, 6},
    {"zelvik_usermanual.pdf", "zelvik_usermanual.md", "manual", false, 40, 6},
    {"plendor_kurzbeschreibung.pdf", "plendor_kurzbeschreibung.md", "Kurzbeschreibung", true, 2, 1},
    {"zelvik_shortdescription.pdf", "zelvik_shortdescription.md", "description", false, 2, 1},
};

QString manualPath(const ManualText& manual) {
    return kProgramFolder + QLatin1Char('/') + QString::fromLatin1(manual.file);
}

// The page (from 1) of each picture embedded in the file, in order, as
// pdfimages lists them; none (and a failure that names the package) without the tool.
std::vector<int> picturePages(const QString& path) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdfimages"));
    if (tool.isEmpty()) {
        ADD_FAILURE() << "pdfimages is missing: install the package poppler-utils";
        return {};
    }
    QProcess process;
    process.start(tool, {QStringLiteral("-list"), path});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    std::vector<int> pages;
    for (const QString& line : lines.mid(2))  // below a heading of two lines
        pages.push_back(line.split(QLatin1Char(' '), Qt::SkipEmptyParts).value(0).toInt());
    return pages;
}

// The caption under each picture of the Markdown source, in order.
QStringList captionsIn(const ManualText& manual) {
    QFile source(QStringLiteral(ZELVIK_DOCS_FOLDER "/") + QString::fromLatin1(manual.source));
    if (!source.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << source.fileName().toStdString();
        return {};
    }
    static const QRegularExpression picture(QStringLiteral(R"(!\[[^\]]*\]\([^)]*\)\\\n\*([^*\n]+)\*)"));
    QStringList captions;
    for (const QRegularExpressionMatch& match : picture.globalMatch(QString::fromUtf8(source.readAll())))
        captions << match.captured(1);
    return captions;
}

// Whether the page holds the words of the text one after another.
bool holdsInOrder(const testing::PdfPage& page, const QString& text) {
    const QStringList wanted = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (std::size_t start = 0; start + wanted.size() <= page.words.size(); ++start) {
        bool all = true;
        for (qsizetype i = 0; i < wanted.size() && all; ++i) all = page.words[start + i].text == wanted[i];
        if (all) return true;
    }
    return false;
}

// The lines of text on the page, its number at the foot not counted.
int textLinesOn(const testing::PdfPage& page) {
    std::set<int> lines;
    for (const testing::PdfWord& word : page.words) lines.insert(static_cast<int>(word.yMin));
    return static_cast<int>(lines.size()) - 1;
}

// Words only one of the two languages uses, and often.
const std::set<QString> kGermanWords{"und", "der", "die", "das", "Sie", "mit", "nicht", "ein"};
const std::set<QString> kEnglishWords{"the", "and", "of", "you", "with", "not", "is", "to"};

int countOf(const std::vector<testing::PdfPage>& pages, const std::set<QString>& words) {
    int count = 0;
    for (const testing::PdfPage& page : pages) {
        for (const testing::PdfWord& word : page.words) count += words.count(word.text) ? 1 : 0;
    }
    return count;
}

bool contains(const std::vector<testing::PdfPage>& pages, const QString& text) {
    for (const testing::PdfPage& page : pages) {
        if (!testing::wordsNamed(page, text).empty()) return true;
    }
    return false;
}

TEST(ShippedManualFiles, EachHasPagesTextInItsOwnLanguageTheStandardPasswordAndItsPictures) {
    for (const ManualText& manual : kManuals) {
        SCOPED_TRACE(manual.file);
        const QString path = manualPath(manual);
        const std::vector<testing::PdfPage> pages = testing::readPdfWords(path);
        ASSERT_FALSE(pages.empty());
        EXPECT_LE(static_cast<int>(pages.size()), manual.maxPages);
        EXPECT_FALSE(testing::wordsNamed(pages.front(), QString::fromLatin1(manual.titleWord)).empty());

        const int german = countOf(pages, kGermanWords);
        const int english = countOf(pages, kEnglishWords);
        const int own = manual.german ? german : english;
        const int other = manual.german ? english : german;
        EXPECT_GE(own, 40) << "German words " << german << ", English words " << english;
        EXPECT_LT(other * 10, own) << "German words " << german << ", English words " << english;

        // The password messages send the user to the manual for it.
        EXPECT_TRUE(contains(pages, editing::kStandardPassword));
        EXPECT_EQ(static_cast<int>(picturePages(path).size()), manual.pictures);
    }
}

// Read page by page: each picture has its caption on its own page, and no page
// carries only a line or two of text torn from the page before.
TEST(ShippedManualFiles, APictureAndItsCaptionShareAPageAndNoPageHoldsJustALineOrTwo) {
    for (const ManualText& manual : kManuals) {
        SCOPED_TRACE(manual.file);
        const std::vector<testing::PdfPage> pages = testing::readPdfWords(manualPath(manual));
        ASSERT_FALSE(pages.empty());
        const std::vector<int> pictures = picturePages(manualPath(manual));
        const QStringList captions = captionsIn(manual);
        ASSERT_EQ(static_cast<int>(pictures.size()), manual.pictures);
        ASSERT_EQ(captions.size(), manual.pictures);
        for (int picture = 0; picture < manual.pictures; ++picture) {
            const int page = pictures[static_cast<std::size_t>(picture)];
            ASSERT_TRUE(page >= 1 && page <= static_cast<int>(pages.size()));
            EXPECT_TRUE(holdsInOrder(pages[static_cast<std::size_t>(page - 1)], captions[picture]))
                << "\"" << captions[picture].toStdString() << "\" is not on page " << page << " with its picture";
        }
        for (std::size_t page = 0; page < pages.size(); ++page) {
            const bool holdsPicture = std::find(pictures.begin(), pictures.end(), page + 1) != pictures.end();
            EXPECT_TRUE(holdsPicture || textLinesOn(pages[page]) >= 3)
                << "page " << page + 1 << " holds " << textLinesOn(pages[page]) << " line(s) of text";
        }
    }
}

}  // namespace
}  // namespace zelvik::app
