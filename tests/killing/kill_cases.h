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
    /// Readies the root folder before the setting up, such as writing the program's settings.
    std::function<void(const QString& root)> prepare = {};
    /// Lines for the driver, carried out to a normal end before the first kill.
    QStringList setUp;
    /// The lines of the n-th action, from 1; a run carries out one action after another until it is killed.
    std::function<QStringList(int n)> action;
    /// Lines that each killed run begins with, such as opening the window that the actions work.
    QStringList opening = {};
    /// Whether each run is killed as soon as its opening is stored, at once rather than at a moment
    /// drawn by chance, so that the kill comes before the database has copied it out of its log.
    bool killsOnceOpened = false;
    /// What is wrong with the stores below the root folder after a restart; nothing when all is whole.
    std::function<QStringList(const QString& root)> check;
    /// How far the work has gone, for telling.
    std::function<QString(const QString& root)> progress;
};

/// Every case: memory sorts, stored sets, cell changes in a large memory, stock sales, pairing
/// imports, the time log, saved equations, sudoku slots and the currency update.
const std::vector<KillCase>& killCases();

/// The cases of the windows that keep a list: the time log, saved equations and sudoku slots.
std::vector<KillCase> listCases();
/// The currency update, answered by a server on this machine.
KillCase ratesCase();

/// The working folder of a program below the root folder.
QString workingFolder(const QString& root, const QString& program);
/// "n TABLE", the records of a table in the store of that folder.
QString countOf(const QString& folder, const QString& table);

} // namespace nb::killing
