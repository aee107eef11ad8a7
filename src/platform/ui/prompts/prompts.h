#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QDialog;

namespace nb {

struct Desktop;
class Guard;
class Notice;
class StandIn;
class Timer;

/// What a file picker is opened with.
struct FileRequest {
    QString title = {};
    QStringList extensions = {}; ///< Without the dot; the first is added to a saved name without one.
    QString start = {};          ///< The folder to start in, or the file to propose.
    QString prompt = {};         ///< The label of the name box.
    QString acceptCaption = {};
};

/// The toolkit's own small ways to tell or ask the user something, and the one place where the
/// program waits for the user.
class Prompts {
public:
    explicit Prompts(Desktop& desktop, StandIn* standIn = nullptr);
    ~Prompts();

    /// Shows one line for some seconds, or until a key or a click, and returns at once.
    void notice(const QString& text, double seconds = 2);
    /// Takes a notice away early.
    void clearNotice();
    /// Shows one line and returns at the next key or click, or after `seconds` when above 0.
    void waitMessage(const QString& text, double seconds = 0);
    /// The look of a message box.
    enum class Icon { Information, Exclamation, Stop };
    /// The system's message box with an "OK" key.
    void messageBox(const QString& caption, const QString& message, Icon icon = Icon::Information);
    /// The system's message box with "Yes" and "No".
    bool confirm(const QString& caption, const QString& question);
    /// Asks for one line of text; gives the empty text when cancelled.
    QString inputBox(const QString& caption, const QString& prompt, const QString& proposal = {});

    /// The pickers give nothing when cancelled.
    std::optional<QString> pickFileToOpen(const FileRequest& request);
    std::optional<QString> pickFileToSave(const FileRequest& request);
    std::optional<QColor> pickColour(const QColor& start = Qt::white);
    std::optional<QFont> pickFont(const QFont& start);

    /// Shows any other of the system's dialogs and tells whether it was accepted.
    bool runModally(QDialog& dialog);

    /// Keeps events running until `done` holds. Every modal window waits through this.
    void waitUntil(const std::function<bool()>& done);

    /// Cancels the prompts that are open and any to come, because the program is ending.
    void cancelAll();

    /// Makes every wait end the action so far, so that it is stored.
    void waitInside(Guard& guard) { guard_ = &guard; }

    /// Who answers in the user's place, or null when a person is there.
    StandIn* standIn() const { return standIn_; }

private:
    std::optional<QString> pickFile(const FileRequest& request, bool toSave);
    bool showUntilClosed(QDialog& dialog, bool refusedAtOnce = false);

    StandIn* standIn_;
    Guard* guard_ = nullptr;
    std::unique_ptr<Notice> notice_;
    std::unique_ptr<Timer> noticeTimer_;
    std::vector<QDialog*> openDialogs_;
    bool isEnding_ = false;
};

} // namespace nb
