/*
 * Gives the script window its search, sorting, printing, file exchange and clipboard copy, working
 * on book_ and the script numbered selected_ in it. keepEdit runs before book_ is read or
 * reordered. The file tools share one path, built from the working folder and the script's name;
 * an empty path means there is no file to use.
 */
#include "expr/scripts/script_window.h"

#include "platform/core/error.h"
#include "platform/desktop/desktop.h"
#include "platform/output/reports/reports.h"
#include "platform/ui/prompts/prompts.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>

// The script window's tools beyond editing and running: search, sort, print, files, clipboard.

namespace nb::expr {
namespace {

const QColor searchWaiting{0, 255, 0};
const QColor searchIdle{240, 240, 240};
const QColor copied{0, 255, 0};
constexpr double noticeSeconds = 4;

} // namespace

// The first press asks for a text and starts from the selected script; while the search is under
// way, later presses skip the question and go on to the next match. An empty answer starts no
// search.
void ScriptWindow::search() {
    keepEdit();
    if (!search_.isUnderWay()) {
        const QString text =
            context().prompts.inputBox("Script Search String", "Enter Script Name Search String");
        if (text.isEmpty())
            return;
        search_.start(text, selected_);
    }
    // The matches are worked out afresh at each press, so names changed or sorted in between are
    // taken into account.
    const std::optional<int> found = search_.next(book_.matching(search_.text()), book_.count());
    if (!found)
        return context().prompts.notice("No Script Names Match", noticeSeconds);
    searchKey_.setBackColor(search_.isUnderWay() ? searchWaiting : searchIdle);
    select(*found);
}

void ScriptWindow::resetSearch() {
    search_.reset();
    searchKey_.setBackColor(searchIdle);
}

void ScriptWindow::sortScripts(const QString& direction) {
    keepEdit();
    book_.sort(direction.trimmed().compare("DESCENDING", Qt::CaseInsensitive) == 0);
    // Sorting can renumber the scripts, so the old selected_ might stand for another one.
    select(1);
}

void ScriptWindow::print(bool all) {
    keepEdit();
    output::ReportRequest request{.table = &book_.table()};
    if (!all)
        request.filter = [selected = selected_](Record script) { return script.number() == selected; };
    output::printReport(context(), "Scripts", request);
}

QString ScriptWindow::filePath() const {
    return scriptFilePath(context().desktop.folders.working, book_.name(selected_));
}

QString ScriptWindow::quotedFileName() const {
    return '"' + QFileInfo(filePath()).fileName() + '"';
}

bool ScriptWindow::hasFile() const {
    if (!filePath().isEmpty())
        return true;
    context().prompts.messageBox("Script File", "A script file needs a script with a name.",
                                 Prompts::Icon::Exclamation);
    return false;
}

bool ScriptWindow::saveToFile() {
    keepEdit();
    if (!hasFile())
        return false;
    // QSaveFile replaces the real file only in commit, so a failed or short write leaves the
    // earlier file whole.
    QSaveFile file(filePath());
    const QByteArray bytes = book_.text(selected_).toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw Error("The script file cannot be written.", file.fileName());
    return true;
}

void ScriptWindow::editInEditor() {
    if (!saveToFile())
        return;
    // An Error from saving arises outside this try and goes on to the caller; only a failure to
    // open the editor becomes a notice.
    try {
        context().desktop.opener.editFile(filePath());
    } catch (const Error&) {
        context().prompts.notice("Feature not Available", noticeSeconds);
    }
}

void ScriptWindow::copyFromFile() {
    keepEdit();
    // With no script selected, the message about a missing name is skipped and the notice below
    // answers instead.
    if (selected_ != 0 && !hasFile())
        return;
    QFile file(filePath());
    if (selected_ == 0 || !file.exists())
        return context().prompts.notice(quotedFileName() + " does not yet exist", 0);
    if (!file.open(QIODevice::ReadOnly))
        throw Error("The script file cannot be read.", file.fileName());
    const QString text = QString::fromUtf8(file.readAll());
    book_.setText(selected_, text);
    text_.setText(text);
    boxChanged_ = false;
}

void ScriptWindow::copyToClipboard() {
    // Taken from the box rather than from book_, so text not yet stored is copied as well.
    QGuiApplication::clipboard()->setText(text_.text());
    copy_.setCaption("Copied...");
    copy_.setBackColor(copied);
    copied_.start();
}

} // namespace nb::expr
