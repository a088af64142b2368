// The logic set and GoogleTest, compiled once per build for the test programs.
#pragma once

#include "logic.h"

#include <gtest/gtest.h>
