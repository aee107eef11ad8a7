/*
 * Types, pastes and recalls numbers, and checks the value, the display and the tape they leave. An
 * entry is text until something reads it, so the cases cover how characters change that text, how
 * the current mode turns it into a number and how the format shows it again. Most cases start from
 * a fresh calculator, so nothing carries over between key sequences.
 */
#include "keyed_calculator.h"

namespace nb::calc {
namespace {

TEST(Entry, CharactersBuildTheEntry) {
    // The sign belongs to the whole number wherever it is typed: 2e_3 gives -2E3, and a second
    // sign cancels the first. A digit typed after = starts a new entry instead of extending the
    // result.
    expectDisplays({
        {".", "0."},
        {"_5", "-5"},
        {"5__", "5"},
        {"007", "7"},
        {"2e_3", "-2E3"},
        {"2 + 3 = 7", "7"},
        {"5 Back", "0"},
        {"1234 =", "1,234"},
    });
}

TEST(Entry, AnExponentMarkOverAZeroIsNoMark) {
    // In each case the active entry is zero when the mark arrives, be it untouched, typed, cleared
    // or a new operand after +.
    for (const char* keys : {"e", "0e", "7 + e", "5 Ce e", "5 + 3 = Clr e"})
        EXPECT_FALSE(KeyedCalculator(keys).state().typingExponent) << keys;
    for (const char* keys : {"2e", "7 + 2e"})
        EXPECT_TRUE(KeyedCalculator(keys).state().typingExponent) << keys;
}

TEST(Entry, ANumberTooLargeToHoldIsRefusedWithAMessage) {
    const QString tooLarge = "Too large a number: the calculator holds up to 1.79E+308";
    // The characters up to 9E30 are accepted; the last 9 would make 9E309, so it alone is refused
    // and the entry goes on as 9E30.
    KeyedCalculator typed("9e309");
    EXPECT_EQ(typed.display(), "9E30");
    EXPECT_EQ(typed.said, QStringList{tooLarge});
    EXPECT_EQ(typed.press("=").value(), 9e30);

    // A paste is refused as a whole, so the earlier 7 stays.
    KeyedCalculator pasted("7");
    pasted.calculator.paste("1E400");
    EXPECT_EQ(pasted.display(), "7");
    EXPECT_EQ(pasted.said, QStringList{tooLarge});
}

TEST(Entry, DecimalOverwriteMovesThePoint) {
    // A second point replaces the first, and goes to the end of the digits before the exponent
    // mark: 1.5E3 becomes 15.E3.
    for (const auto& [keys, shown] : {KeyCase{"12.5.", "125."}, KeyCase{"1.5e3.", "15.E3"}}) {
        KeyedCalculator keyed;
        keyed.calculator.setDecimalOverwrite(true);
        EXPECT_EQ(keyed.press(keys).display(), shown);
    }
}

TEST(Entry, BackReadsAResultPastItsSeparators) {
    KeyedCalculator keyed;
    keyed.calculator.setFormatPosition(3);
    // The result shows as 1,234.50; Back removes the final 0, and the comma must not stop the rest
    // from being read as 1234.5.
    EXPECT_EQ(keyed.press("1234.5 = Back").value(), 1234.5);
}

TEST(Entry, TheExponentEndsWithItsMarkOrItsEntry) {
    EXPECT_TRUE(KeyedCalculator("7e").state().typingExponent);
    for (const char* keys : {"7e Back", "7e1 @in-ft", "7e1 SQR", "7e1 Ce"})
        EXPECT_FALSE(KeyedCalculator(keys).state().typingExponent) << keys;
}

TEST(Modes, TimesAreMinutes) {
    // Digits after the point are minutes, filled up on the right: 1.5 is 1 hour 50, or 110.
    // Without a point the number is plain minutes, so 130 stays 130.
    expectValues(
        {{"Time 1.30", 90}, {"Time 1.5", 110}, {"Time 1.", 60}, {"Time 130", 130}, {"Time _0.20", -20}});
    // 598 / 5 is 119.6 minutes, which must round to 120 before it is split into hours, or it would
    // show as 1.60.
    expectDisplays({{"Time 135 =", "2.15"}, {"Time 1.00 - 1.20 =", "-0.20"}, {"Time 598 / 5 =", "2.00"}});
}

TEST(Modes, BinaryDigitsAreReadDirectly) {
    // Seventeen ones are 131071, so adding 1 gives 131072. A digit other than 0 or 1 makes the
    // whole entry count as 0.
    expectValues({{"Binary 101 Back", 2}, {"Binary 11111111111111111 + 1 =", 131072}, {"Binary 12", 0}});
    expectDisplays({{"Binary 1 - 11 =", "-10"}, {"6 Binary", "110"}, {"1e20 Binary", "1.00000000E+20"}});
}

TEST(Modes, AnEntryIsReadInTheModeItWasTypedIn) {
    // The typed text has to be read before the mode changes: 101 typed in Binary is 5, not one
    // hundred and one.
    expectValues({{"Binary 101 Decimal", 5}, {"Time 1.30 Decimal", 90}, {"7 + 2 Time", 0}});
}

TEST(Modes, TheDecimalsComeBack) {
    KeyedCalculator keyed;
    keyed.calculator.setFormatPosition(5);
    // Passing through two other modes must not overwrite the remembered decimal position; 5 stands
    // for four decimals.
    EXPECT_EQ(keyed.press("Time Binary").state().decimalModePosition, 5);
    EXPECT_EQ(keyed.press("1 Decimal").display(), "1.0000");
}

TEST(Modes, AFormatRewritesEveryLevel) {
    KeyedCalculator keyed("1000 + 2");
    keyed.calculator.setCommas(false, Taping::Silent);
    keyed.calculator.setFormatPosition(3);
    // The silent comma change writes nothing; the format change then writes both levels, already
    // without the comma.
    EXPECT_EQ(keyed.shortTape(), "1,000|[L1] +|1000.00|2.00|");
    EXPECT_EQ(keyed.state().picture.text(1234.5), "1234.50");
}

TEST(Exchange, RecallBringsBackWhatWasReplaced) {
    // Recall exchanges the entry with the stored value, so a second Recall undoes the first.
    // Clearing an entry that is already cleared must not overwrite the stored 9.
    expectValues({
        {"2 + 3 = 7 Recall", 5},
        {"2 + 3 = 7 Recall Recall", 7},
        {"9 Ce Recall", 9},
        {"9 + 1 Clr Recall", 9},
        {"9 SQR Recall", 9},
        {"9 Ce Ce Recall", 9},
        {"4 Recall", 4},
    });
}

TEST(Exchange, SwapTurnsTheOperandsRound) {
    KeyedCalculator keyed("5 - 3 Swap");
    EXPECT_EQ(keyed.value(), 5);
    EXPECT_EQ(keyed.shortTape(), "5|[L1] -|3|3|Swap 3 and 5|3 - 5|");
    EXPECT_EQ(keyed.press("=").value(), -2);
}

TEST(Exchange, ATransferFillsTheActiveLevel) {
    KeyedCalculator keyed("5 +");
    // Drops what "5 +" wrote, so that only the transfer's line is compared.
    keyed.tape.clear();
    keyed.calculator.transfer(3, " Sum = ");
    EXPECT_EQ(keyed.tape, "Sum =" + QString(17, ' ') + "3\n");
    // Typing 7 replaces the transferred 3, Recall brings the 3 back, and 5 + 3 gives 8.
    EXPECT_EQ(keyed.press("7 Recall =").value(), 8);
}

TEST(Exchange, AConstantReplacesTheEntry) {
    KeyedCalculator keyed("7");
    keyed.calculator.loadConstant("c", 299792458);
    EXPECT_EQ(keyed.value(), 299792458);
    EXPECT_EQ(keyed.shortTape(), "c Const = 299,792,458|");
}

TEST(Exchange, PasteFindsTheNumberInAText) {
    // A minus before or after the digits, or between them, negates the number, but one after the
    // exponent mark belongs to the exponent. Extra points are dropped, and a text without digits
    // gives 0.
    for (const auto& [clipboard, value] : std::initializer_list<KeyCase<double>>{{"$123.50-", -123.5},
                                                                                 {"1.2.3", 1.23},
                                                                                 {"5-12", -512},
                                                                                 {"1.5E-3", 0.0015},
                                                                                 {"-2e+02", -200},
                                                                                 {"abc", 0}}) {
        KeyedCalculator keyed;
        keyed.calculator.paste(clipboard);
        EXPECT_EQ(keyed.value(), value) << clipboard;
    }
    KeyedCalculator keyed("4 SQRT");
    keyed.calculator.paste("12");
    keyed.calculator.paste("-5");
    EXPECT_EQ(keyed.shortTape(), "Sqrt(4) = 2|[New Calc]|Paste[12] 12|[New Calc]|Paste[Minus(5)] -5|");
}

} // namespace
} // namespace nb::calc
