// The standard and Qt Core headers that nearly every unit includes, compiled once per build and reused by
// every target (cmake/QuillonPch.cmake). Kept small: loading a set costs each unit time in proportion to
// its size, so a header that only some units include is cheaper left to them.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
