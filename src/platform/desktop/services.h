#pragma once

#include <QString>

namespace nb {

/// A section of services.ini.
enum class Service { Rates, Quotes, Geocoding, RoadDistance, Maps, AirportInfo, ProductSite };

/// The hosts and keys of the web services. The user edits the file, so it is read anew at every call;
/// it is written, with comments and for its owner's eyes only, when first needed.
class Services {
public:
    explicit Services(QString path) : path_(std::move(path)) {}

    /// Scheme and host, such as "https://example.org"; empty when the user left the host blank.
    QString address(Service service) const;

    /// The user's key; empty when there is none. Never show or store it.
    QString key(Service service) const;

    /// The text with the user's key, wherever it stands, replaced by asterisks: for what a reply or a
    /// failure may echo.
    QString masked(Service service, QString text) const;

    /// A sentence that tells the user which setting ("host", "key") to fill in, and where.
    QString howToSet(Service service, const QString& setting) const;

private:
    QString read(Service service, const QString& setting) const;
    void writeDefaults() const;

    QString path_;
};

} // namespace nb
