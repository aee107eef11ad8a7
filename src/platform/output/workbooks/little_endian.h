/*
 * Appends numbers to one growing byte array. The methods that add bytes return the builder itself,
 * so a record's fields can be chained in the order in which they are stored.
 */
#pragma once

#include <QByteArray>
#include <QtEndian>

namespace nb::output {

/// Builds bytes from numbers, each with its lowest byte first.
class LittleEndian {
public:
    // The casts keep just the low bits and report nothing: u16(65537) stores 01 00, and u16(-1)
    // stores FF FF.
    LittleEndian& u8(qint64 value) { return put(static_cast<quint8>(value)); }
    LittleEndian& u16(qint64 value) { return put(static_cast<quint16>(value)); }
    LittleEndian& u32(qint64 value) { return put(static_cast<quint32>(value)); }
    LittleEndian& f64(double value) { return put(value); }
    LittleEndian& zeros(qsizetype count) { return raw(QByteArray(count, '\0')); }
    LittleEndian& raw(const QByteArray& more) {
        bytes_ += more;
        return *this;
    }

    const QByteArray& bytes() const { return bytes_; }
    qsizetype size() const { return bytes_.size(); }

private:
    template <class Number>
    LittleEndian& put(Number value) {
        char stored[sizeof value];
        qToLittleEndian(value, stored);
        bytes_.append(stored, sizeof stored);
        return *this;
    }

    QByteArray bytes_;
};

} // namespace nb::output
