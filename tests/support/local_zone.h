#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

namespace nb::test {

/// The local time zone of the program for as long as this lives, for daylight-saving cases.
class LocalZone {
public:
    explicit LocalZone(const char* zone) : before_(qgetenv("TZ")) { setZone(zone); }
    ~LocalZone() { setZone(before_.isNull() ? nullptr : before_.constData()); }
    LocalZone(const LocalZone&) = delete;
    LocalZone& operator=(const LocalZone&) = delete;

private:
    static void setZone(const char* zone) {
        if (zone)
            qputenv("TZ", zone);
        else
            qunsetenv("TZ");
        tzset();
    }

    QByteArray before_;
};

} // namespace nb::test
