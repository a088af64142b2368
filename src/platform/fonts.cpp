// The font substitution both programs install at start.
#include "fonts.h"

#include <QFont>
#include <QString>

namespace platform {

void installFontSubstitutes() {
    QFont::insertSubstitution(QStringLiteral("宋体"), QStringLiteral("WenQuanYi Micro Hei"));
}

} // namespace platform
