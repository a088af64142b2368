// Reading and saving the fee record through the settings window's boxes.
#include "accounts/fee_settings.h"

#include "platform/val.h"

namespace accounts {

void ReadA(AccountDb& db, FeeBoxes& boxes) {
    Result<RecordSet> r = db.query(StatementId::FeeTable);
    if (!r)
        return;
    for (int p = 1; p < r->fieldCount() && p <= int(boxes.size()); ++p)
        boxes[std::size_t(p - 1)] = r->cellText(0, p); // "--" also outside an empty set
}

FeeBoxesRead readFeeBoxes(const FeeBoxes& boxes) {
    FeeBoxesRead read;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const std::optional<double> v = platform::WholeNumber(boxes[i]);
        if (!v || !isFeeValue(*v, feeKindAt(i))) {
            read.badBox = int(i);
            return read;
        }
        read.record[i] = *v + 0.0; // -0 is stored as 0
    }
    return read;
}

Status WriteA(AccountDb& db, const FeeBoxes& boxes) {
    const FeeBoxesRead read = readFeeBoxes(boxes);
    if (read.badBox >= 0)
        return fail(InvalidNumberMessage);
    return db.writeFeeRecord(read.record);
}

} // namespace accounts
