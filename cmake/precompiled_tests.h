// The outside headers that nearly every test needs.

#include "precompiled.h"

#include <gtest/gtest.h>
