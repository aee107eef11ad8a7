/*
 * Checks the parts that touch the user's files and the desktop: paths, web addresses, service
 * settings and the single running program. Each test that writes uses its own temporary folder,
 * which is removed at its end. Unacceptable names and addresses must raise an Error.
 */
#include "platform/core/error.h"
#include "platform/desktop/files.h"
#include "platform/desktop/opener.h"
#include "platform/desktop/services.h"
#include "platform/desktop/single_instance.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace nb {
namespace {

TEST(Files, AGivenNameStaysInsideItsFolder) {
    const QTemporaryDir root;
    for (const char* name : {"", " ", ".", "..", "../x", "a/b", "a\\b", "a\nb"})
        EXPECT_THROW(pathInside(root.path(), name), Error) << name;

    // pathInside makes the missing folder "new"; writeFile by itself makes none, as the last check
    // shows.
    writeFile(pathInside(root.filePath("new"), "it's 100%.txt"), "kept");
    EXPECT_EQ(readFile(root.filePath("new/it's 100%.txt")), "kept");
    EXPECT_THROW(writeFile(root.filePath("missing/file"), "lost"), Error);
}

TEST(Opener, TakesOnlyWebAddresses) {
    Opener opener(false);
    for (const char* address : {"file:///etc/passwd", "--new-window", "javascript:alert(1)", "example.org"})
        EXPECT_THROW(opener.openAddress(address), Error) << address;
    opener.openAddress("https://example.org/a+b");
    EXPECT_EQ(opener.lastOpened(), "https://example.org/a+b");
}

TEST(Services, WritesAPrivateFileAtFirstNeedAndReadsTheUsersEdits) {
    const QTemporaryDir root;
    const QString path = root.filePath("config/services.ini");
    const Services services(path);
    EXPECT_EQ(services.address(Service::Rates), "https://openexchangerates.org");
    EXPECT_EQ(services.address(Service::ProductSite), "");
    EXPECT_EQ(services.key(Service::Rates), "");
    EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));

    // Edited behind the same Services object, which must see the change. Names match in either
    // case, values lose outer blanks but keep inner "=" and ",", and the final slash of an address
    // goes.
    writeFile(path, "[Rates]\n# key = no\nKey = a=b,c \nhost=http://127.0.0.1:81/\n[maps]\nhost =\n");
    EXPECT_EQ(services.key(Service::Rates), "a=b,c");
    EXPECT_EQ(services.address(Service::Rates), "http://127.0.0.1:81");
    EXPECT_EQ(services.address(Service::Maps), "");
    EXPECT_EQ(services.key(Service::Quotes), "");
}

TEST(SingleInstance, ASecondStartIsRefusedAndAnnouncedUntilTheFirstEnds) {
    const QTemporaryDir folder;
    auto first = std::make_unique<SingleInstance>(folder.path());
    bool announced = false;
    const Connection connection = first->anotherStarted.connect([&] { announced = true; });

    EXPECT_TRUE(first->isFirst());
    // Knocking while the first still opens its display: it hears of it once it answers.
    EXPECT_FALSE(SingleInstance(folder.path()).isFirst());
    // Gives the knock a chance to arrive, so that the silence is due to answerKnocks not having
    // been called.
    QCoreApplication::processEvents();
    EXPECT_FALSE(announced);
    first->answerKnocks();
    EXPECT_TRUE(QTest::qWaitFor([&] { return announced; }));

    // Destroying the first gives up its claim to the folder.
    first.reset();
    EXPECT_TRUE(SingleInstance(folder.path()).isFirst());
}

} // namespace
} // namespace nb
