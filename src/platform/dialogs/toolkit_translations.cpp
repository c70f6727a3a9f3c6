#include "platform/dialogs/toolkit_translations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace zelvik::dialogs {

bool installToolkitTranslations(const QLocale& locale) {
    static QPointer<QTranslator> installed;
    if (!installed.isNull()) {
        QCoreApplication::removeTranslator(installed);
        delete installed.data();
    }
    // A right-to-left translation would mirror every window: the geometry is
    // the program's own, in twips from the left.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    auto* translator = new QTranslator(QCoreApplication::instance());
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

}  // namespace zelvik::dialogs
