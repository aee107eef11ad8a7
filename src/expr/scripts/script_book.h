#pragma once

#include "platform/tables/setting.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace nb {
class Store;
class Table;
} // namespace nb

namespace nb::expr {

/// The script window's place and size at its last close; 0 keeps the place it is given.
inline const Setting<int> scriptWindowTop{"nscriptt", 0};
inline const Setting<int> scriptWindowLeft{"nscriptl", 0};
inline const Setting<int> scriptWindowWidth{"nscriptw", 0};
inline const Setting<int> scriptWindowHeight{"nscripth", 0};
/// The position of the script that was selected when the window closed.
inline const Setting<int> selectedScript{"scriptno", 0};
/// The last permanent number given to a script; numbers are never given twice.
inline const Setting<int> scriptCounter{"nscptcnt", 0};

/// The general scripts as a whole: their names, their permanent numbers, and what adds, renames,
/// removes and sorts them. Positions are record numbers and change; links use the numbers.
class ScriptBook {
public:
    explicit ScriptBook(Store& store);

    Table& table() const;
    int count() const;
    QStringList names() const;
    QString name(int position) const;
    QString text(int position) const;
    void setText(int position, const QString& text);

    /// Whether a name may be given: it is not blank and no script bears it. Blanks at the ends do
    /// not count, and case does.
    bool isFreeName(const QString& name) const;
    /// Appends an empty script under the next number and gives its position.
    int add(const QString& name);
    void rename(int position, const QString& name);
    /// Removes the script, and unlinks the first function slot that runs it.
    void remove(int position);
    /// Orders the scripts by name, by character code.
    void sort(bool descending);
    /// The positions of the scripts whose names contain `part`, ignoring case.
    std::vector<int> matching(const QString& part) const;

private:
    Store& store_;
};

/// Where a search by name stands between two clicks: how many matches have been passed, and
/// where to go back to when the scripts have changed under it.
class ScriptSearch {
public:
    bool isUnderWay() const { return passed_ > 0; }
    const QString& text() const { return text_; }
    int passed() const { return passed_; }
    int fallback() const { return fallback_; }
    void start(const QString& text, int fallback);
    void reset() { passed_ = 0; }

    /// The position to show next among `matches`, or none when nothing matches at all.
    std::optional<int> next(const std::vector<int>& matches, int count);

private:
    QString text_;
    int passed_ = 0;
    int fallback_ = 1;
};

/// The text as it is printed: no empty lines.
QString withoutEmptyLines(QString text);
/// Line breaks as the script window stores them, CR LF.
QString withStoredLineEnds(QString text);

/// The file that a script is exchanged with: its name, trimmed, with ".prg", in `folder`. Path
/// separators and control characters in the name become "_", so the file never lies elsewhere.
/// A blank name has no file: the empty text, so that no hidden ".prg" is ever written.
QString scriptFilePath(const QString& folder, const QString& scriptName);

} // namespace nb::expr
