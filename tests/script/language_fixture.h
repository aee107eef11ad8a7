/*
 * Runs formulas and scripts on one interpreter and turns each outcome, a value or a thrown
 * `Error`, into a single text to compare. The `expect` methods go through `evaluate` or `run`, and
 * both of these through `outcomeOf`. GoogleTest builds a new fixture for each test, but the cases
 * of one list share the interpreter, so a script can affect those after it.
 */
#pragma once

#include "platform/core/date_text.h"
#include "platform/core/error.h"
#include "platform/core/number_text.h"
#include "platform/desktop/clock.h"
#include "platform/desktop/random.h"
#include "platform/script/interpreter.h"
#include "platform/tables/store.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace nb {

/// An interpreter on an empty store, with the clock stopped at noon on 1 March 2024.
class LanguageTest : public testing::Test {
protected:
    /// A text, and its value as the language would write it, or "! " and its error message.
    struct Case {
        QString text;
        std::string outcome;
    };

    // The tests' expected dates rest on this moment, including that the day before is February 29.
    LanguageTest() { clock.stopAt(QDateTime({2024, 3, 1}, {12, 0})); }

    std::string evaluate(const QString& formula) {
        return outcomeOf([&] { return interpreter.evaluate(formula); });
    }
    std::string run(const QString& script) {
        return outcomeOf([&] { return interpreter.run(script); });
    }

    void expectFormulas(std::initializer_list<Case> cases) {
        // A failed case does not stop the rest. Its text is cut to 200 characters, as some run to
        // hundreds of thousands.
        for (const Case& each : cases)
            EXPECT_EQ(evaluate(each.text), each.outcome) << each.text.left(200).toStdString();
    }
    void expectScripts(std::initializer_list<Case> cases) {
        for (const Case& each : cases)
            EXPECT_EQ(run(each.text), each.outcome) << each.text.left(200).toStdString();
    }

    // The order matters: each member is built from those above it, and destruction runs the other
    // way, so the folder is removed last.
    QTemporaryDir folder;
    Store store{folder.path()};
    Clock clock;
    Random random{1};
    Interpreter interpreter{store, clock, random};

private:
    static QString written(const Value& value) {
        // The quotes tell the text '1' from the number 1, and a text that begins with "! " from an
        // error.
        switch (value.kind()) {
        case Value::Kind::Number: return shortestText(value.number());
        case Value::Kind::Text: return "'" + value.text() + "'";
        case Value::Kind::Flag: return value.flag() ? ".T." : ".F.";
        case Value::Kind::Date: return dateText(value.date());
        case Value::Kind::DateTime: return dateTimeText(value.dateTime());
        case Value::Kind::Null: return ".NULL.";
        default: return describe(value.kind());
        }
    }

    // Only `Error` becomes text; any other exception goes on to GoogleTest and fails the test.
    static std::string outcomeOf(const std::function<Value()>& work) {
        try {
            return written(work()).toStdString();
        } catch (const Error& error) {
            return "! " + error.message().toStdString();
        }
    }
};

} // namespace nb
