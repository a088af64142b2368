// The factory of Pennick's entry, report and settings windows.
#include "accounts/ui/account_windows.h"

namespace accounts {

void openAccountWindow(AccountWindow kind, AccountMainWindow& main, const QString& code) {
    // The windows are not built yet: their buttons do nothing.
    Q_UNUSED(kind);
    Q_UNUSED(main);
    Q_UNUSED(code);
}

} // namespace accounts
