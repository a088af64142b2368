// Fuzz entry: bytes as each settings file of the program folder, read from memory through the item reader
// and taken as the programs take them: set1.dat (and the chart state it sets), Color1.dat, gp.dat,
// dateset.dat and Cdateset.dat.
#include "chart/chart_settings.h"
#include "chart/chart_state.h"
#include "fuzz_entry.h"
#include "marketdata/conversion_settings.h"
#include "marketdata/data_source.h"
#include "marketdata/text_quote_writer.h"
#include "platform/paths.h"
#include "platform/text_file.h"

#include <QByteArray>
#include <cstdlib>

QUILLON_FUZZ_ENTRY(SettingsFilesFuzz) {
    const QString text =
        platform::decodeGbkFile(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    {
        platform::ItemReader file(text);
        chart::SysSet settings;
        chart::ReadSysSet(file, settings);
        chart::ChartState state;
        state.ApplySettings(settings);
        if (state.KLineSel.isEmpty() || state.SubSel.isEmpty())
            std::abort();
    }
    {
        platform::ItemReader file(text);
        chart::ColorTable colours{};
        chart::ReadColorSet(file, colours);
    }
    {
        platform::ItemReader file(text);
        const QString code = chart::ReadLastCode(file);
        // Only a code the paths accept reaches the chart window's caption.
        if (!platform::isValidCode(code))
            std::abort();
    }
    {
        platform::ItemReader file(text);
        const DataSource source = marketdata::GetDateSet(file);
        (void)marketdata::readerOf(source.DataKind);
        (void)marketdata::textFormatOf(source.DataKind);
    }
    {
        platform::ItemReader file(text);
        const marketdata::CDateSet target = marketdata::LoadCDateSet(file);
        if (target.TargetFormat < 0 || target.TargetFormat >= marketdata::TargetLayoutCount)
            std::abort();
    }
    return 0;
}
