// The logic set and the Qt Widgets headers that most windows include, compiled once per build.
#pragma once

#include "logic.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
