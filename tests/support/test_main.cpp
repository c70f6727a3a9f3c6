#include "platform/printing/print_jobs.h"
#include "support/fake_printers.h"
#include "support/message_box_script.h"
#include "support/program_end_observer.h"
#include "support/unexpected_modal_window.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// Gives every test a data folder and settings store of its own, so that no test
// sees another's files and none touches the user's home.
class FreshFoldersPerTest : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override {
        root_ = std::make_unique<QTemporaryDir>();
        const QString data = root_->filePath(QStringLiteral("data"));
        const QString config = root_->filePath(QStringLiteral("config"));
        qputenv("XDG_DATA_HOME", data.toUtf8());
        qputenv("XDG_CONFIG_HOME", config.toUtf8());
        qputenv("HOME", root_->path().toUtf8());
    }
    void OnTestEnd(const testing::TestInfo&) override { root_.reset(); }

private:
    std::unique_ptr<QTemporaryDir> root_;
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshFoldersPerTest);
    // No test may meet a message box or modal window it did not script, nor end
    // the program unnoticed.
    zelvik::testing::MessageBoxScript noBoxExpected;
    zelvik::testing::UnexpectedModalWindow noModalWindowExpected;
    zelvik::testing::installFailingProgramEnd();
    // Nothing a test prints reaches a real printer, and no test sees the
    // machine's printers: none is installed unless a test installs its own.
    zelvik::printing::routeJobs(zelvik::printing::JobRoute::Discard);
    const zelvik::testing::FakePrinters noPrinterInstalled;
    return RUN_ALL_TESTS();
}
