/*
 * Takes the fenced examples out of the language manual, runs them through the interpreter and
 * compares each outcome with the one written beside it, then checks that every registered routine
 * is mentioned there.
 */
#include "script/language_fixture.h"

#include <QFile>
#include <QRegularExpression>

namespace nb {
namespace {

/// Runs the examples of docs/language.md, which state their outcomes as `&& gives ...`.
struct Manual : LanguageTest {
    Manual() {
        QFile file(NUMBRAVA_SOURCE_DIR "/docs/language.md");
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        text = file.readAll();
    }

    QStringList blocks(const QString& kind) const {
        QStringList found;
        const QRegularExpression block("```" + kind + "\n([^`]*)\n```");
        for (const QRegularExpressionMatch& match : block.globalMatch(text))
            found.append(match.captured(1));
        // Without this, a kind with no blocks would let the loops below pass having run nothing.
        EXPECT_FALSE(found.isEmpty());
        return found;
    }

    static Case caseOf(const QString& example) {
        // What follows the last marker is expected, so 2 + 3 && gives 5 expects 5. The example
        // runs with its marker.
        return {example, example.section("&& gives ", -1).toStdString()};
    }

    QString text;
};

TEST_F(Manual, ExamplesGiveWhatTheySay) {
    for (const QString& line : blocks("formulas").join('\n').split('\n'))
        expectFormulas({caseOf(line)});
    for (const QString& script : blocks("script"))
        expectScripts({caseOf(script)});
}

TEST_F(Manual, NamesEveryBuiltIn) {
    for (const Routine* routine : interpreter.routines().all())
        EXPECT_TRUE(text.contains("`" + routine->name() + "(")) << routine->name().toStdString();
}

} // namespace
} // namespace nb
