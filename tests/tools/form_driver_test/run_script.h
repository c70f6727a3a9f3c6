#pragma once

#include "script_driver.h"

#include <QIODevice>
#include <QString>
#include <QTextStream>

#include <functional>

namespace form_driver {

// Runs the script through a driver, after `prepare` has added its commands; the output.
inline QString runScript(const QString& script, const std::function<void(ScriptDriver&)>& prepare = {}) {
    QString in = script;
    QString out;
    QTextStream input(&in, QIODevice::ReadOnly);
    QTextStream output(&out, QIODevice::WriteOnly);
    ScriptDriver driver(input, output);
    if (prepare) prepare(driver);
    driver.run();
    return out;
}

}  // namespace form_driver
