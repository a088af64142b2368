// A window that may hold unsaved work answers whether it may close now, asking the user when it has to.
// The main window asks its children before anything ends Quillon without closing them.
#pragma once

namespace shell {

class UnloadQuery {
public:
    virtual ~UnloadQuery() = default;
    // True when the window may close (its work saved or given up); false when the user keeps it open.
    virtual bool QueryUnload() = 0;
    // The user has already agreed to close (QueryUnload said yes for this close): the next close of the
    // window must not ask again.
    virtual void UnloadAgreed() = 0;
};

} // namespace shell
