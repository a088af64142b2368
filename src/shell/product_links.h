// The product's web addresses and the maker's mail address: configuration values of the build.
#pragma once

#include <QString>

namespace shell {

// The product's web site (a reserved domain until a real one is configured).
inline const QString ProductSite = QStringLiteral("https://www.example.com");
// The home page the web window opens.
inline const QString ProductHomePage = ProductSite + QStringLiteral("/");
// The search page of the web window's "Search" button.
inline const QString ProductSearchPage = ProductSite + QStringLiteral("/search/");
// The online manual of the help menu.
inline const QString OnlineManualAddress = ProductSite + QStringLiteral("/help/index.php3");
// The maker's mail address.
inline const QString MakerMail = QStringLiteral("quillon@example.com");

} // namespace shell
