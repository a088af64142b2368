// Openers of the market-data windows.
#include "shell/ui/market_data_windows.h"

#include "marketdata/ui/conversion_window.h"
#include "marketdata/ui/data_source_dialog.h"
#include "shell/ui/main_commands_ui.h"
#include "shell/ui/main_window.h"

#include <QPointer>
#include <memory>

namespace shell {

void plugMarketDataWindows(frmMain& main) {
    MainCommands* commands = MainCommands::of(main);
    // Without a command layer, nothing is plugged.
    if (!commands)
        return;
    commands->windows().DataSet = [&main] {
        chart::ChartShared& shared = main.shared();
        marketdata::DataSet dialog(marketdata::ProgramVariant::Quillon, shared.programFolder, shared.source,
                                   &main);
        // Each rebuild request from the dialog reloads the stock list; the connection ends when
        // the dialog goes out of scope after exec returns.
        QObject::connect(&dialog, &marketdata::DataSet::rebuildStockList, &main, &frmMain::reloadStockList);
        dialog.exec();
    };
    // The opener and the program-end handler share one QPointer. It turns null once the window
    // closes and deletes itself, so the next call makes a new window instead of reusing it.
    const auto conversion = std::make_shared<QPointer<marketdata::DataCon>>();
    commands->windows().DataCon = [&main, conversion] {
        if (!*conversion) {
            chart::ChartShared& shared = main.shared();
            auto* window = new marketdata::DataCon(shared.programFolder, shared.source, &main);
            // Deleting on close is what clears the shared pointer.
            window->setAttribute(Qt::WA_DeleteOnClose);
            *conversion = window;
        }
        (*conversion)->show();
        (*conversion)->raise();
        (*conversion)->activateWindow();
    };
    // At program end, the open conversion window is closed; a null pointer means none is open.
    QObject::connect(&main, &frmMain::programEnd, &main, [conversion] {
        if (*conversion)
            (*conversion)->close();
    });
}

} // namespace shell
