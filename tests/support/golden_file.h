#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace zelvik::testing {

// The lines of the golden file `name` in the folder golden/ beside the test
// source `testSource` (pass __FILE__). With ZELVIK_UPDATE_GOLDEN set, the
// actual lines are written into it instead, to be checked by hand.
inline QStringList golden(const char* testSource, const char* name, const QStringList& actual) {
    QFile file(QFileInfo(QString::fromUtf8(testSource)).dir().filePath(QStringLiteral("golden/") + QLatin1String(name)));
    if (qEnvironmentVariableIsSet("ZELVIK_UPDATE_GOLDEN")) {
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write((actual.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        return actual;
    }
    if (!file.open(QIODevice::ReadOnly)) return {QStringLiteral("cannot read ") + file.fileName()};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

inline void expectSameLines(const QStringList& actual, const QStringList& expected) {
    EXPECT_EQ(actual.size(), expected.size());
    for (qsizetype i = 0; i < std::min(actual.size(), expected.size()); ++i)
        EXPECT_EQ(actual[i], expected[i]) << "line " << i + 1;
}

}  // namespace zelvik::testing
