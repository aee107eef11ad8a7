#pragma once

#include <QString>

namespace nb {

/// Where a program keeps its things. A folder is created when the first file is written into it.
struct Folders {
    /// The user's own folders, for the program of that name ("numbrava").
    static Folders ofUser(const QString& program);
    /// The same arrangement with everything below one folder.
    static Folders under(const QString& root, const QString& program);

    QString paperTapes() const { return documents + "/PaperTape"; }
    QString reports() const { return documents + "/Reports"; }
    QString spreadsheets() const { return documents + "/Spreadsheets"; }
    QString servicesFile() const { return settings + "/services.ini"; }

    QString working;
    QString documents;
    QString settings;
};

} // namespace nb
