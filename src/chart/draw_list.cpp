// The store and clear steps of a chart window's drawing list.
#include "chart/draw_list.h"

namespace chart {

// Slot numbers count from 1, so slot n is held at index n - 1. An out-of-range slot reads one
// shared default record rather than failing.
const DrawRecord& DrawRecordList::at(int slot) const {
    static const DrawRecord empty{};
    return (slot >= 1 && slot <= DrawListSize) ? slots_[size_t(slot - 1)] : empty;
}

DrawRecord* DrawRecordList::slot(int slot) {
    return (slot >= 1 && slot <= DrawListSize) ? &slots_[size_t(slot - 1)] : nullptr;
}

void DrawRecordList::store(const DrawRecord& record) {
    if (DrawRecord* target = slot(DrawCount))
        *target = record;
    if (DrawCount < DrawListSize)
        ++DrawCount;
}

void DrawRecordList::clear() {
    for (DrawRecord& record : slots_)
        record.DrawKind = 0;
    DrawCount = 1;
}

// DrawCount 1 means the list is empty. With two drawings stored, DrawCount is 3: it drops to 2 and
// slot 2 is emptied.
bool DrawRecordList::removeLast() {
    if (DrawCount < 2)
        return false;
    --DrawCount;
    if (DrawRecord* target = slot(DrawCount))
        target->DrawKind = 0;
    return true;
}

} // namespace chart
