#pragma once

#include <QString>
#include <QStringList>

#include <random>

namespace nb::monkey {

/// Keys that a user of a calculator presses, named as the driver names them.
const QStringList& keyNames();

/// A text such as a careless or curious user types: numbers, words, signs, formulas and nonsense.
QString rubbish(std::mt19937& random);

/// A reply to a question or prompt: agreeing, refusing, a number, a colour, a font or rubbish.
std::optional<QString> randomReply(std::mt19937& random);

} // namespace nb::monkey
