/*
 * Gives library tests a complete interpreter over a temporary store, plus helpers that evaluate
 * formulas and compare the results. The constructor installs the library with host callbacks that
 * write to a list in place of opening windows. Googletest builds a new fixture for each test, so
 * tables, notices and script variables don't carry over between tests.
 */
#pragma once

#include "lib/library.h"
#include "platform/core/error.h"
#include "platform/desktop/clock.h"
#include "platform/desktop/random.h"
#include "platform/script/interpreter.h"
#include "platform/tables/store.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>

namespace nb::lib {

/// The library as formulas see it, with a host that notes what it is asked to show.
class Library : public testing::Test {
protected:
    template <class Result>
    using Cases = std::initializer_list<std::pair<const char*, Result>>;

    Library() {
        // The callbacks copy this lambda because the local one ends with the constructor; the
        // captured fixture outlives them.
        const auto note = [this](const QString& first, const QString& second) {
            shown << first + "|" + second;
        };
        install(store, script, random,
                {.showsCommas = [] { return true; },
                 .showNotice = [note](const QString& text,
                                      double seconds) { note(text, QString::number(seconds)); },
                 .showBrief = note,
                 .askText =
                     [this, note](const QString& caption, const QString& prompt) {
                         // The prompt is noted first, then the preset answer returned, so a test
                         // sets the answer before it evaluates.
                         note(caption, prompt);
                         return answer;
                     }});
    }

    void expectTexts(Cases<const char*> cases) {
        for (const auto& [formula, expected] : cases)
            EXPECT_EQ(script.evaluate(formula).text().toStdString(), expected) << formula;
    }

    void expectExactly(Cases<double> cases) { expectWithin(0, cases); }

    /// `share` is the error allowed, as a share of the expected value.
    void expectWithin(double share, Cases<double> cases) {
        // The tolerance scales with the expected value: a share of 1e-14 on 100 allows 1e-12. An
        // expected 0 must be met exactly, whatever the share.
        for (const auto& [formula, expected] : cases)
            EXPECT_NEAR(script.evaluate(formula).number(), expected, std::abs(expected) * share) << formula;
    }

    void expectTrue(std::initializer_list<const char*> formulas) {
        for (const char* formula : formulas)
            EXPECT_TRUE(script.evaluate(formula).flag()) << formula;
    }

    void expectErrors(std::initializer_list<const char*> formulas) {
        for (const char* formula : formulas)
            EXPECT_THROW(script.evaluate(formula), Error) << formula;
    }

    // Declaration order matters: the store needs the folder, and the interpreter refers to store,
    // clock and random, so it is built last and destroyed before them.
    QTemporaryDir folder;
    Store store{folder.path()};
    Clock clock;
    Random random{1};
    Interpreter script{store, clock, random};

    QString answer;
    QStringList shown;
};

} // namespace nb::lib
