#pragma once

#include "lib/math/geography.h"
#include "platform/desktop/clock.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace nb {
struct Context;
}

namespace nb::travel {

/// The coordinates of the first place of a geocoding reply, or none when it holds no place.
std::optional<lib::Place> parseCoordinates(const QByteArray& reply);

/// Asks the geocoding service where a place is, and keeps the reply in `LLResponse`. Without the
/// service it says so and gives none; a reply without coordinates says so and gives 0 and 0.
std::optional<lib::Place> locatePlace(Context& context, const QString& place, Milliseconds timeout = {});

/// The same without a word to the user: none whenever no coordinates came back.
std::optional<lib::Place> findPlace(Context& context, const QString& place, Milliseconds timeout = {});

} // namespace nb::travel
