#include "platform/ui/prompts/prompts.h"

#include "platform/ui/prompts/stand_in.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>

namespace nb {
namespace {

QStringList nameFilters(const QStringList& extensions) {
    QStringList filters;
    for (const QString& extension : extensions)
        filters += QString("%1 files (*.%2)").arg(extension.toUpper(), extension);
    // This entry comes last, so its index is one past the last extension; setUp() counts on that.
    return filters << "All files (*)";
}

QString withExtension(const QString& path, const QStringList& extensions) {
    // With "txt" and "csv", "report" becomes "report.txt", while "report.old" has a suffix and
    // stays as it is.
    const bool lacksOne = QFileInfo(path).suffix().isEmpty() && !extensions.isEmpty();
    return lacksOne ? path + "." + extensions.first() : path;
}

void setUp(QFileDialog& picker, const FileRequest& request, bool toSave) {
    picker.setAcceptMode(toSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    picker.setFileMode(toSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.prompt.isEmpty())
        picker.setLabelText(QFileDialog::FileName, request.prompt);
    if (!request.acceptCaption.isEmpty())
        picker.setLabelText(QFileDialog::Accept, request.acceptCaption);

    const QStringList filters = nameFilters(request.extensions);
    picker.setNameFilters(filters);
    picker.setDefaultSuffix(request.extensions.value(0));
    // The suffix follows the chosen filter. With two extensions "All files" has index 2, for which
    // value() gives an empty text, so no suffix is added. The request and the filters are copied
    // because the handler runs after this function has returned.
    QObject::connect(&picker, &QFileDialog::filterSelected,
                     [&picker, request, filters](const QString& filter) {
                         picker.setDefaultSuffix(request.extensions.value(filters.indexOf(filter)));
                     });
}

/// Reads "#ff8000", "red", "255,128,0", "RGB(255,128,0)" or a colour number with red in its low byte.
QColor colourNamed(QString text) {
    text.remove("RGB", Qt::CaseInsensitive).remove('(').remove(')').remove(' ');
    // A part that is no number counts as 0, and one outside 0 to 255 makes the colour invalid.
    if (const QStringList parts = text.split(','); parts.size() == 3)
        return {parts[0].toInt(), parts[1].toInt(), parts[2].toInt()};
    bool isNumber = false;
    const QRgb number = text.toUInt(&isNumber);
    // QRgb has blue in its low byte, so red and blue are swapped: 33023 is 0x0080FF and gives red
    // 255, green 128, blue 0.
    return isNumber ? QColor(qBlue(number), qGreen(number), qRed(number)) : QColor::fromString(text);
}

/// Reads "Family", "Family,12" or "Family,12,BI".
QFont fontNamed(const QString& text, QFont font) {
    const QStringList parts = text.split(',');
    font.setFamily(parts[0].trimmed());
    // A size that is missing, unreadable or not above 0 keeps that of the given font.
    if (const int size = parts.value(1).toInt(); size > 0)
        font.setPointSize(size);
    // A third part decides both styles, so "B" also turns italic off; without one the given font's
    // styles stay.
    if (parts.size() > 2) {
        font.setBold(parts[2].contains('B'));
        font.setItalic(parts[2].contains('I'));
    }
    return font;
}

std::optional<QString> pickedBy(StandIn& standIn) {
    const std::optional<QString> reply = standIn.reply();
    // An empty reply and exactly "no" count as a cancelled picker, like no reply.
    return reply && !reply->isEmpty() && *reply != "no" ? reply : std::nullopt;
}

} // namespace

std::optional<QString> Prompts::pickFileToOpen(const FileRequest& request) {
    return pickFile(request, false);
}

std::optional<QString> Prompts::pickFileToSave(const FileRequest& request) {
    return pickFile(request, true);
}

std::optional<QString> Prompts::pickFile(const FileRequest& request, bool toSave) {
    if (standIn_) {
        // A bare name is taken in the folder that the picker opens in, as the dialog takes it.
        std::optional<QString> path = pickedBy(*standIn_);
        // An absolute reply passes through filePath() unchanged. When the start is a file to
        // propose rather than a folder, the reply is taken as it stands.
        if (path && !request.start.isEmpty() && QFileInfo(request.start).isDir())
            path = QDir(request.start).filePath(*path);
        return path && toSave ? withExtension(*path, request.extensions) : path;
    }
    QFileDialog picker(nullptr, request.title, request.start);
    setUp(picker, request, toSave);
    if (!runModally(picker))
        return {};
    return picker.selectedFiles().value(0);
}

std::optional<QColor> Prompts::pickColour(const QColor& start) {
    if (standIn_) {
        // A refusal goes on as a null text and ends, like an unknown name, in an invalid colour,
        // which is reported as no pick.
        const QColor colour = colourNamed(pickedBy(*standIn_).value_or(QString()));
        return colour.isValid() ? std::optional(colour) : std::nullopt;
    }
    QColorDialog picker(start);
    return runModally(picker) ? std::optional(picker.selectedColor()) : std::nullopt;
}

std::optional<QFont> Prompts::pickFont(const QFont& start) {
    if (standIn_) {
        const std::optional<QString> name = pickedBy(*standIn_);
        return name ? std::optional(fontNamed(*name, start)) : std::nullopt;
    }
    QFontDialog picker(start);
    return runModally(picker) ? std::optional(picker.selectedFont()) : std::nullopt;
}

} // namespace nb
