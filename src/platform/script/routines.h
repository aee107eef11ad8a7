#pragma once

#include "platform/script/callable.h"

#include <QStringList>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <vector>

namespace nb {

/// A function that formulas and scripts call by name, with what the catalogues say about it.
struct Routine {
    Callable call;
    QString category;
    QString help;
    /// Whether it is part of the language, and not one of the program's own.
    bool isBuiltIn = false;
    /// The bare function of a built-in that makes one number of another, for fast formulas.
    double (*arithmetic)(double) = nullptr;

    QString name() const { return call.name(); }
    /// As a user writes it: "Payment(amount, rate, periods)".
    QString signature() const;
};

/// The registry of routines. Names ignore case, and a routine replaces an earlier one of its name.
///
///     const auto finance = routines.category("Finance");
///     finance.add("Payment(amount, rate, periods)", payment, "The level payment that clears a loan.");
class Routines {
public:
    /// Adds routines under one heading of the catalogues.
    class Category {
    public:
        Category(Routines& routines, QString name) : routines_(routines), name_(std::move(name)) {}

        template <class Function>
        void add(const QString& signature, Function function, const QString& help) const {
            addCallable(Callable(signature, std::move(function)), help);
        }

    private:
        void addCallable(const Callable& callable, const QString& help) const;

        Routines& routines_;
        QString name_;
    };

    Category category(const QString& name) { return {*this, name}; }
    void add(const Routine& routine);

    /// The routine of that name, or null. The pointer stays good, and follows a replacement.
    const Routine* find(const QString& name) const;
    Routine* find(const QString& name);
    bool has(const QString& name) const { return find(name) != nullptr; }

    /// Calls a routine by name. One that is not there fails as it does in a script.
    Value call(const QString& name, Arguments arguments = {}) const;
    Value call(const QString& name, std::initializer_list<Value> arguments) const;

    /// Every routine, in the order of their names.
    std::vector<const Routine*> all() const;
    /// The categories in use, in the order in which they first appeared.
    const QStringList& categories() const { return categories_; }

    /// How many routines have been added or replaced.
    std::uint64_t additions() const { return additions_; }

private:
    std::uint64_t additions_ = 0;
    /// By name in upper case.
    std::map<QString, Routine> routines_;
    QStringList categories_;
};

/// Throws the error for a call of a routine that does not exist.
[[noreturn]] void throwUnknownRoutine(const QString& name);

} // namespace nb
