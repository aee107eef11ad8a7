#include "expr/scripts/script_book.h"

#include "expr/scripts/script_table.h"
#include "platform/tables/store.h"
#include "tools/udf_table.h"

#include <QDir>

namespace nb::expr {

using tools::udfTable;

ScriptBook::ScriptBook(Store& store) : store_(store) {}

Table& ScriptBook::table() const {
    return store_[scriptTable];
}

int ScriptBook::count() const {
    return table().count();
}

QStringList ScriptBook::names() const {
    const auto names = table().column(scriptTable.name);
    return {names.begin(), names.end()};
}

QString ScriptBook::name(int position) const {
    return table().has(position) ? table()[position][scriptTable.name] : QString();
}

QString ScriptBook::text(int position) const {
    return table().has(position) ? table()[position][scriptTable.text] : QString();
}

void ScriptBook::setText(int position, const QString& text) {
    if (table().has(position) && table()[position][scriptTable.text] != text)
        table()[position].set(scriptTable.text, text);
}

bool ScriptBook::isFreeName(const QString& name) const {
    const QString wanted = name.trimmed();
    if (wanted.isEmpty())
        return false;
    return !table().find([&](Record script) { return script[scriptTable.name].trimmed() == wanted; });
}

int ScriptBook::add(const QString& name) {
    const int number = store_.get(scriptCounter) + 1;
    store_.set(scriptCounter, number);
    return table()
        .append({{scriptTable.name, name},
                 {scriptTable.text, QString()},
                 {scriptTable.revertCopy, QString()},
                 {scriptTable.number, number}})
        .number();
}

void ScriptBook::rename(int position, const QString& name) {
    if (table().has(position))
        table()[position].set(scriptTable.name, name);
}

void ScriptBook::remove(int position) {
    if (!table().has(position))
        return;
    const int number = table()[position][scriptTable.number];
    table().remove(position);
    // Only the first slot is unlinked; any other that ran the script keeps its link.
    Table& functionSlots = store_[udfTable];
    if (auto linked = functionSlots.find([number](Record slot) {
            return slot[udfTable.runsScript] && static_cast<int>(slot[udfTable.script]) == number;
        }))
        linked->set({{udfTable.script, 0}, {udfTable.defined, false}, {udfTable.runsScript, false}});
}

void ScriptBook::sort(bool descending) {
    table().sort({descending ? nb::descending(SortKey(scriptTable.name)) : SortKey(scriptTable.name)});
}

std::vector<int> ScriptBook::matching(const QString& part) const {
    std::vector<int> found;
    Table& scripts = table();
    for (int position = 1; position <= scripts.count(); ++position) {
        if (scripts[position][scriptTable.name].contains(part, Qt::CaseInsensitive))
            found.push_back(position);
    }
    return found;
}

void ScriptSearch::start(const QString& text, int fallback) {
    text_ = text;
    passed_ = 0;
    fallback_ = fallback;
}

std::optional<int> ScriptSearch::next(const std::vector<int>& matches, int count) {
    if (matches.empty())
        return std::nullopt;
    if (passed_ >= static_cast<int>(matches.size())) {
        // The scripts changed since the last click: go back to where the search began.
        passed_ = 0;
        return fallback_ >= 1 && fallback_ <= count ? fallback_ : 1;
    }
    const int found = matches[passed_];
    passed_ = passed_ + 1 < static_cast<int>(matches.size()) ? passed_ + 1 : 0;
    return found;
}

QString withoutEmptyLines(QString text) {
    while (text.contains("\r\n\r\n"))
        text.replace("\r\n\r\n", "\r\n");
    return text;
}

QString withStoredLineEnds(QString text) {
    text.replace("\r\n", "\n").replace('\r', '\n');
    return text.replace("\n", "\r\n");
}

QString scriptFilePath(const QString& folder, const QString& scriptName) {
    QString name = scriptName.trimmed();
    if (name.isEmpty())
        return {};
    for (QChar& character : name) {
        if (character == '/' || character == '\\' || character.category() == QChar::Other_Control)
            character = '_';
    }
    return QDir(folder).filePath(name + ".prg");
}

} // namespace nb::expr
