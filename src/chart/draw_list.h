// One stored drawing (DrawRecord) and a chart window's list of 100 of them with the next free slot.
// Drawings live in memory only.
#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

namespace chart {

struct DrawRecord {
    qint16 DrawKind = 0;  // tool 1 to 21; 0 marks an empty slot
    float X1 = 0, Y1 = 0; // x in the price pane's units at store time, y a price
    float X2 = 0, Y2 = 0;
    float X3 = 0, Y3 = 0;      // the first click of the two-click tools
    float SavedScaleWidth = 0; // ScaleWidth of the pane at store time
    float SavedBars = 0;       // BarsShown + BarsMargin at store time
    float SavedScroll = 0;     // ScrollPos at store time
    qint16 DrawButton = 0;
    qint16 BarA = 0;
    qint16 IntParam = 0;
    qint16 SubKind = 0;
    float ParamValue = 0;
    QString MarkText;

    bool operator==(const DrawRecord&) const = default;
};

constexpr int DrawListSize = 100;

// Slots 1 to 100 and DrawCount, the slot the next drawing goes into.
class DrawRecordList {
public:
    qint16 DrawCount = 1;

    // Slot 1 to 100; any other slot reads as an empty record.
    const DrawRecord& at(int slot) const;
    // Writable slot 1 to 100; nullptr outside.
    DrawRecord* slot(int slot);

    // The store step: writes slot DrawCount (nothing when it lies outside 1 to 100), then raises DrawCount
    // while it is below 100, so a full list keeps replacing slot 100.
    void store(const DrawRecord& record);
    // Empties every slot (only DrawKind; the other fields stay until overwritten) and sets DrawCount to 1.
    void clear();
    // Removes the drawing stored last: when DrawCount is 2 or more, lowers it and empties that slot.
    // False when there was nothing to remove.
    bool removeLast();

private:
    std::array<DrawRecord, DrawListSize> slots_{};
};

} // namespace chart
