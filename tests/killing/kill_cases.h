#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace nb::killing {

/// Work that the program is killed in the middle of, and what must hold after each restart.
struct KillCase {
    QString name;
    bool isCompanion = false;
    /// Lines for the driver, carried out to a normal end before the first kill.
    QStringList setUp;
    /// The lines of the n-th action, from 1; a run carries out one action after another until it is killed.
    std::function<QStringList(int n)> action;
    /// Lines that each killed run begins with, such as opening the window that the actions work.
    QStringList opening = {};
    /// What is wrong with the stores below the root folder after a restart; nothing when all is whole.
    std::function<QStringList(const QString& root)> check;
    /// How far the work has gone, for telling.
    std::function<QString(const QString& root)> progress;
};

/// Memory sorts, stored sets, stock sales and pairing imports.
const std::vector<KillCase>& killCases();

} // namespace nb::killing
