/*
 * Runs the script calls that open web pages and reads back the last address handed to the
 * desktop's opener. The hosts come from a services file that setHosts() writes after the program
 * has started, so it must be called before the first page is asked for. Because the opener keeps
 * its last address, an unchanged one shows that a refused call opened nothing.
 */
#include "app/web/web_pages.h"
#include "platform/core/error.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/files.h"
#include "platform/ui/context.h"
#include "platform/ui/window_registry.h"
#include "support/test_program.h"

#include <gtest/gtest.h>

namespace nb::app::web {
namespace {

using test::TestProgram;

/// A program whose services file names these hosts.
void setHosts(TestProgram& test, const QString& airports, const QString& product, const QString& maps) {
    const QString path = test.context().desktop.folders.servicesFile();
    createFolder(test.context().desktop.folders.settings);
    writeFile(path, QString("[airports]\nhost = %1\n[product]\nhost = %2\n[maps]\nhost = %3\n")
                        .arg(airports, product, maps)
                        .toUtf8());
}

QString opened(TestProgram& test) {
    return test.context().desktop.opener.lastOpened();
}

TEST(WebPages, OpenTheFixedPagesAndOnlyWebAddresses) {
    TestProgram test;
    setHosts(test, "airports.test", "https://product.test/", "maps.test");
    test.run("NavigateToWebpage(1)");
    EXPECT_EQ(opened(test), "https://airports.test/");
    test.run("NavigateToWebpage(2)");
    EXPECT_EQ(opened(test), "https://product.test/");
    test.run("NavigateToWebpage(3)");
    EXPECT_EQ(opened(test), "https://product.test/");
    test.run(R"(NavigateToWebpage("https://example.org/a?b=1"))");
    EXPECT_EQ(opened(test), "https://example.org/a?b=1");

    for (const char* unsafe : {R"(NavigateToWebpage('" --new-window file:///etc/passwd'))",
                               R"(NavigateToWebpage("file:///etc/passwd"))", R"(NavigateToWebpage("-x"))"})
        EXPECT_THROW(test.run(unsafe), Error) << unsafe;
    EXPECT_EQ(opened(test), "https://example.org/a?b=1");
}

// A blank host has to raise an error and not build an address without a host.
TEST(WebPages, ABlankHostTurnsItsPageOff) {
    TestProgram test;
    setHosts(test, "", "", "");
    EXPECT_FALSE(hasPage(test.context(), Page::AirportInfo));
    EXPECT_THROW(test.run("NavigateToWebpage(1)"), Error);
    EXPECT_THROW(test.run(R"(ShowRouteInMILES("A", "B"))"), Error);
    EXPECT_TRUE(opened(test).isEmpty());
}

TEST(WebPages, RoutesOpenInTheBrowserAndOneTellsWhatItOpened) {
    TestProgram test;
    setHosts(test, "", "", "maps.test");
    // The space after the comma in the coordinates is dropped in the address.
    test.run(R"(ShowRouteInMILES("40.712800, -74.006000", "Boston"))");
    EXPECT_EQ(opened(test),
              "https://maps.test/maps/dir/40.712800,-74.006000/Boston/?hl=en&gl=us&ptm&entry=ttu&dirflg=d");

    test.run(R"(OpenDrivingRouteInBrowser("Salt Lake City", "Provo", 0))");
    EXPECT_TRUE(opened(test).endsWith("destination=Provo&travelmode=driving&units=imperial&dirflg=d"));
    ASSERT_FALSE(test.dialogs.isEmpty());
    EXPECT_EQ(test.dialogs.last(),
              "Route Ready!|Map opened in your browser!\nFrom: Salt Lake City\nTo: Provo");
    // The number 0 and .F. are not the same here: with 0 the address ends in "&dirflg=d", with .F.
    // it stops at the units.
    test.run(R"(OpenDrivingRouteInBrowser("A", "B", .F.))");
    EXPECT_TRUE(opened(test).endsWith("units=imperial"));
}

} // namespace
} // namespace nb::app::web

namespace nb::app::web {
namespace {

TEST(WebPages, AboutOpensTheProductSiteAndStaysOpen) {
    TestProgram test;
    setHosts(test, "", "product.test", "");
    QString shown;
    bool stayedOpen = false;
    // Must be set before the script runs, because DOFORM returns only once the window has closed.
    // The last click closes it, so whatever is checked later is copied out first.
    test.insideModalWindow = [&] {
        Window* about = test.context().windows.find("aboutcalc");
        ASSERT_NE(about, nullptr);
        Control& site = about->control("Label3");
        shown = site.caption() + "|" + site.toolTip();
        site.click();
        stayedOpen = test.context().windows.isOpen("aboutcalc");
        about->control("Command1").click();
    };
    test.run(R"(DOFORM("aboutcalc"))");
    EXPECT_EQ(shown, R"(https://product.test/|Click to open webpage "https://product.test/")");
    EXPECT_EQ(opened(test), "https://product.test/");
    EXPECT_TRUE(stayedOpen);
}

} // namespace
} // namespace nb::app::web
