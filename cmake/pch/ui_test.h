// The window set and GoogleTest, compiled once per build for the window tests. QtTest stays out: its
// headers read QT_TESTCASE_BUILDDIR, which differs between the test programs.
#pragma once

#include "ui.h"

#include <gtest/gtest.h>
