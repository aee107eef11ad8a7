#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <functional>

/// Whole-file reading and writing. Each failure is an Error that names the file.
namespace nb {

/// The content of a file, or of a shipped resource (":/icons/app.svg").
QByteArray readFile(const QString& path);

/// Writes a file whole or not at all. Its folder must exist.
void writeFile(const QString& path, const QByteArray& content);
/// Writes a file whole or not at all, by `write`, which may write it piece by piece; an Error says why
/// it could not. What `write` throws leaves no file.
void writeFileBy(const QString& path, const std::function<void(QIODevice& file)>& write);

/// Creates a folder, with the folders above it.
void createFolder(const QString& folder);

/// Whether a name, joined to a folder, would stay inside it: not blank, no separator, no "..".
bool isPlainFileName(const QString& name);

/// The path for a name that a user or script gave, in a folder that is created if need be.
/// A name that is not plain is refused.
QString pathInside(const QString& folder, const QString& name);

} // namespace nb
