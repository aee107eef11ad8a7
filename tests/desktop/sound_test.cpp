/*
 * Checks that creating a Sound and stopping it leave the speaker module unloaded, and that the
 * first play loads it, even for a missing file.
 */
#include "platform/desktop/sound.h"
#include "platform/speaker/speaker.h"

#include <QCoreApplication>
#include <QLibrary>

#include <gtest/gtest.h>

namespace nb {
namespace {

TEST(Sound, LoadsItsModuleOnlyForTheFirstSound) {
    const QLibrary module(QCoreApplication::applicationDirPath() + '/' + Speaker::module.name);
    Sound sound(true);
    sound.stop();
    EXPECT_FALSE(module.isLoaded());
    sound.play("missing.wav");
    EXPECT_TRUE(module.isLoaded());
}

} // namespace
} // namespace nb
