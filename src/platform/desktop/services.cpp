/*
 * Answers which host and key a web service has, from a text file that is written with defaults
 * when it does not exist. Both questions go through one reader, which parses the file until the
 * first line that matches. A setting that has no line falls back to the table of defaults, but one
 * left blank stays blank, which is how a service is turned off.
 */
#include "platform/desktop/services.h"

#include "platform/core/error.h"
#include "platform/desktop/files.h"

#include <QFile>
#include <QFileInfo>

#include <array>

namespace nb {
namespace {

struct Section {
    const char* name;
    const char* purpose;
    const char* host;
    bool needsKey;
};

// In the order of Service.
constexpr std::array<Section, 7> sections{{
    {"rates", "Currency exchange rates", "openexchangerates.org", true},
    {"quotes", "Stock quotes", "www.alphavantage.co", true},
    {"geocoding", "Coordinates of a place name", "nominatim.openstreetmap.org", false},
    {"roads", "Road distances", "maps.googleapis.com", true},
    {"maps", "Driving routes, opened in the browser", "www.google.com", false},
    {"airports", "Airport information, opened in the browser", "www.airnav.com", false},
    {"product", "The product's web site, opened in the browser", "", false},
}};

const Section& sectionOf(Service service) {
    // The enumerator's value is the row's index, so both lists must change together; at() throws
    // for a value past the end.
    return sections.at(static_cast<size_t>(service));
}

QByteArray defaultContent() {
    QString text =
        "# The web services that Numbrava uses. A blank host or key turns its service off.\n"
        "# Hosts are reached by HTTPS. A server on this machine may be given as http://127.0.0.1:8080.\n";
    for (const Section& section : sections) {
        text += QString("\n# %1\n[%2]\nhost = %3\n").arg(section.purpose, section.name, section.host);
        if (section.needsKey)
            text += "key = \n";
    }
    return text.toUtf8();
}

} // namespace

QString Services::address(Service service) const {
    QString host = read(service, "host");
    while (host.endsWith('/'))
        host.chop(1);
    return host.isEmpty() || host.contains("://") ? host : "https://" + host;
}

QString Services::key(Service service) const {
    return read(service, "key");
}

QString Services::masked(Service service, QString text) const {
    const QString secret = key(service);
    if (!secret.isEmpty())
        text.replace(secret, QString(secret.size(), '*'));
    return text;
}

QString Services::howToSet(Service service, const QString& setting) const {
    return QString(R"(Fill in "%1" under [%2] in %3.)").arg(setting, sectionOf(service).name, path_);
}

QString Services::read(Service service, const QString& setting) const {
    if (!QFile::exists(path_))
        writeDefaults();
    const Section& wanted = sectionOf(service);
    QString section;
    for (const QString& untrimmed : QString::fromUtf8(readFile(path_)).split('\n')) {
        const QString line = untrimmed.trimmed();
        // Section and setting names match in any case. A line such as "# host = x" needs no rule
        // of its own, since its name reads as "# host". Only the first equals sign divides, so a
        // key may itself contain or end in one.
        if (line.startsWith('[') && line.endsWith(']'))
            section = line.mid(1, line.size() - 2).toLower();
        else if (section == wanted.name && line.section('=', 0, 0).trimmed().toLower() == setting)
            return line.section('=', 1).trimmed();
    }
    return setting == "host" ? wanted.host : "";
}

void Services::writeDefaults() const {
    createFolder(QFileInfo(path_).path());
    writeFile(path_, defaultContent());
    // Done while the file holds only the defaults, before the user has put a key in it.
    if (!QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner))
        throw Error(QString("Cannot keep %1 from other users.").arg(path_), path_);
}

} // namespace nb
