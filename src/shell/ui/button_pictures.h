// The toolbar pictures of the trading diary and the web window, drawn in code.
#pragma once

#include <QIcon>
#include <QString>

namespace shell {

constexpr int DiaryIconSize = 16;
constexpr int BrowserIconSize = 24;

// By the diary's image keys ("Open", "Save", ..., "dat", "tim"); a null icon for an unknown key.
QIcon diaryButtonIcon(const QString& image);
// By the web window's button keys ("Back", ..., "Search").
QIcon browserButtonIcon(const QString& key);

} // namespace shell
